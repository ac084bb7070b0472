/*
 * Checks TCanvas::Draw and StretchDraw on bitmaps built from character pictures. Draw is checked
 * for placement, clipping to the target and combining pixels by cmSrcCopy or cmSrcAnd. It is also
 * checked when a bitmap draws onto itself. StretchDraw is checked to take the nearest source
 * pixel, with exact ties going to the smaller index, for enlarged, shrunk, mirrored and partly
 * hidden rectangles, and with an origin and AND mode. Paint builds inputs from pictures, and
 * Picture turns the result back into text for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "tests/platform/CanvasPicture.h"

namespace vexa {
namespace {

using testing::Picture;
using testing::Rows;

// A bitmap drawn from a picture in the characters of CanvasPicture.h.
void Paint(TBitmap& bmp, const std::vector<std::string>& rows) {
  // The width comes from the first row, so every row must be at least that long.
  bmp.SetSize(static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size()));
  for (int32_t y = 0; y < bmp.Height(); ++y) {
    for (int32_t x = 0; x < bmp.Width(); ++x) {
      const char c = rows[y][x];
      // Any other character, such as '.', paints white.
      const TColor color = c == 'r' ? clRed : c == 'g' ? clLime : c == 'b' ? clBlue : c == '#' ? clBlack : clWhite;
      bmp.SetPixelAt(x, y, ColorToPixel(color));
    }
  }
}

TEST(CanvasCopy, DrawCopiesTheSourceAtItsPositionClippedToTheTarget) {
  TBitmap source;
  Paint(source, {"rgb", "#.r"});
  TBitmap bmp(6, 5);
  bmp.Canvas().Draw(2, 1, source);
  // At (-1, -1) only source pixels (1, 1) and (2, 1) land inside, at target (0, 0) and (1, 0).
  // That gives the white pixel and the 'r' in the top row.
  bmp.Canvas().Draw(-1, -1, source);
  bmp.Canvas().Draw(4, 4, source);
  // This and the next call fall wholly outside the 6 x 5 target, to the right and above, and must
  // change nothing.
  bmp.Canvas().Draw(6, 0, source);
  bmp.Canvas().Draw(0, -2, source);
  EXPECT_EQ(Picture(bmp), Rows({".r....", "..rgb.", "..#.r.", "......", "....rg"}));
}

TEST(CanvasCopy, DrawWithSourceAndCombinesEachPixelByAnd) {
  TBitmap source(2, 1);
  source.SetPixelAt(0, 0, 0xFF00FF);
  source.SetPixelAt(1, 0, 0x00FFFF);
  TBitmap bmp(3, 1);
  bmp.Fill(0xFFFF00);
  bmp.Canvas().SetCopyMode(cmSrcAnd);
  bmp.Canvas().Draw(1, 0, source);
  EXPECT_EQ(bmp.PixelAt(0, 0), 0xFFFF00u);
  // 0xFFFF00 AND 0xFF00FF gives 0xFF0000, and 0xFFFF00 AND 0x00FFFF gives 0x00FF00. The pixel left
  // of the source keeps its fill.
  EXPECT_EQ(bmp.PixelAt(1, 0), 0xFF0000u);
  EXPECT_EQ(bmp.PixelAt(2, 0), 0x00FF00u);
}

// The expected result draws from an independent copy of the same picture. The overlapping
// self-draw must match it for shifts in every direction, whichever way the copy loop runs.
TEST(CanvasCopy, DrawOntoItselfReadsTheSourceBeforeOverwritingIt) {
  const std::vector<std::string> start = {"rgb#", "#brg", ".r#b"};
  for (const TCopyMode mode : {cmSrcCopy, cmSrcAnd}) {
    for (const TPoint at : {TPoint{1, 1}, TPoint{1, 0}, TPoint{-1, 0}, TPoint{0, -1}, TPoint{-1, 1}}) {
      SCOPED_TRACE(::testing::Message() << "mode " << int{mode} << " at " << at.X << ", " << at.Y);
      TBitmap self;
      Paint(self, start);
      TBitmap copy;
      Paint(copy, start);
      TBitmap expected;
      Paint(expected, start);
      self.Canvas().SetCopyMode(mode);
      expected.Canvas().SetCopyMode(mode);
      self.Canvas().Draw(at.X, at.Y, self);
      expected.Canvas().Draw(at.X, at.Y, copy);
      EXPECT_EQ(Picture(self), Picture(expected));
    }
  }
}

TEST(CanvasCopy, StretchDrawTakesTheNearestSourceColumnAndRowWithTiesToTheSmaller) {
  // A 10-pixel source stretched to 23 pixels either way: destination pixel 11 has its centre on
  // the border of source pixels 4 and 5 and takes 4.
  const std::vector<int32_t> expected = {0, 0, 1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8, 9, 9};
  TBitmap source(10, 10);
  for (int32_t y = 0; y < 10; ++y) {
    // Each value packs its source row and column as 16 * y + x, so every destination pixel shows
    // exactly which source pixel it took.
    for (int32_t x = 0; x < 10; ++x) source.SetPixelAt(x, y, static_cast<uint32_t>(16 * y + x));
  }
  TBitmap bmp(23, 23);
  bmp.Canvas().StretchDraw({0, 0, 23, 23}, source);
  for (int32_t y = 0; y < 23; ++y) {
    for (int32_t x = 0; x < 23; ++x) {
      ASSERT_EQ(bmp.PixelAt(x, y), static_cast<uint32_t>(16 * expected[y] + expected[x])) << x << ", " << y;
    }
  }
}

TEST(CanvasCopy, StretchDrawPicksTheNearestSourcePixelByCopyMode) {
  TBitmap square;
  Paint(square, {"rg", "b#"});
  TBitmap large;
  Paint(large, {"r.g.", "....", "b.#.", "...."});
  TBitmap strip;
  Paint(strip, {"rgb"});
  struct StretchCase {
    const char* name;
    const TBitmap* source;
    TRect dest;
    std::string picture;
  };
  // In "down", destination pixel 0 has its centre at 0.5 * 2 = 1.0, on the border of source
  // columns 0 and 1, and takes 0. In "3 to 5", the centres 0.3, 0.9, 1.5, 2.1 and 2.7 pick columns
  // 0, 0, 1, 2, 2. "mirrored" swaps the corners to flip both axes.
  const StretchCase cases[] = {
      {"up", &square, {0, 0, 4, 4}, Rows({"rrgg.", "rrgg.", "bb##.", "bb##.", "....."})},
      {"down", &large, {1, 1, 3, 3}, Rows({".....", ".rg..", ".b#..", ".....", "....."})},
      {"3 to 5", &strip, {0, 2, 5, 3}, Rows({".....", ".....", "rrgbb", ".....", "....."})},
      {"mirrored", &square, {4, 4, 0, 0}, Rows({"##bb.", "##bb.", "ggrr.", "ggrr.", "....."})},
      {"partly outside", &square, {-2, 3, 2, 7}, Rows({".....", ".....", ".....", "gg...", "gg..."})},
  };
  for (const StretchCase& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap bmp(5, 5);
    bmp.Canvas().StretchDraw(c.dest, *c.source);
    EXPECT_EQ(Picture(bmp), c.picture);
  }

  TBitmap anded;
  Paint(anded, {"...", "###"});
  anded.Canvas().SetCopyMode(cmSrcAnd);
  anded.Canvas().SetOrigin({1, 0});
  // With origin (1, 0) the rectangle lands on device (0, 0)-(2, 2) at 1:1. ANDing onto the white
  // row leaves the source colours, and ANDing onto the black row leaves black.
  anded.Canvas().StretchDraw({-1, 0, 1, 2}, square);
  EXPECT_EQ(Picture(anded), Rows({"rg.", "###"}));
}

}  // namespace
}  // namespace vexa
