/*
 * Draws frames of each style into a small bitmap filled with green and turns every pixel into a
 * letter. The resulting rows of text are compared with expected pictures, some written out by hand
 * and some built by Bevel from four stroke colours. The tests also cover style values outside the
 * named range, edges at the limits of int32_t, and which canvas state DrawFrame changes.
 */
#include "base/DrawFrame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "tests/base/PixelArt.h"

namespace vexa {
namespace {

using Rows = std::vector<std::string>;

// Five different colours make each stroke recognisable in the letter picture.
constexpr TColor kHighlight = clWhite;
constexpr TColor kLight = clSilver;
constexpr TColor kShadow = clGray;
constexpr TColor kDark = clBlack;
constexpr TColor kPlain = clRed;

// Colours as letters: W white, S silver, G grey, K black, R red, '.' untouched (a green background).
std::string Letter(uint32_t pixel) {
  const std::pair<TColor, char> names[] = {{clWhite, 'W'}, {clSilver, 'S'}, {clGray, 'G'},
                                           {clBlack, 'K'}, {clRed, 'R'},    {clGreen, '.'}};
  for (const auto& [colour, letter] : names) {
    if (pixel == ColorToPixel(colour)) return std::string(1, letter);
  }
  return "?";
}

Rows Picture(const TBitmap& bmp) {
  Rows rows;
  for (int y = 0; y < bmp.Height(); ++y) {
    std::string row;
    for (int x = 0; x < bmp.Width(); ++x) row += Letter(bmp.PixelAt(x, y));
    rows.push_back(row);
  }
  return rows;
}

// Sets the pen width to one pixel, so that each stroke covers exactly one row or column.
Rows Framed(TFrameStyle style, int left, int top, int right, int bottom, int width = 10, int height = 10) {
  TBitmap bmp(width, height);
  bmp.Fill(ColorToPixel(clGreen));
  bmp.Canvas().Pen().SetWidth(1);
  DrawFrame(bmp.Canvas(), style, left, top, right, bottom, kHighlight, kLight, kShadow, kDark, kPlain);
  return Picture(bmp);
}

// The bevel of a 10 x 10 rectangle at the origin with the four stroke colours: outer upper
// left, outer lower right, inner upper left, inner lower right.
Rows Bevel(char c1, char c2, char c3, char c4) {
  Rows rows(10, std::string(10, '.'));
  auto paint = [&](int x0, int y0, int x1, int y1, char c) {
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = c;
    }
  };
  paint(0, 0, 0, 8, c1);
  paint(0, 0, 9, 0, c1);
  paint(9, 1, 9, 9, c2);
  paint(0, 9, 9, 9, c2);
  paint(1, 1, 8, 1, c3);
  paint(1, 2, 1, 7, c3);
  paint(8, 2, 8, 8, c4);
  paint(1, 8, 8, 8, c4);
  return rows;
}

TEST(DrawFrame, BevelStyles) {
  const Rows lowered = {
      "GGGGGGGGGG", "GKKKKKKKKW", "GK......SW", "GK......SW", "GK......SW",
      "GK......SW", "GK......SW", "GK......SW", "GSSSSSSSSW", "WWWWWWWWWW",
  };
  EXPECT_EQ(Framed(fsLowered, 0, 0, 9, 9), lowered);
  EXPECT_EQ(Bevel('G', 'W', 'K', 'S'), lowered);
  EXPECT_EQ(Framed(fsRaised, 0, 0, 9, 9), Bevel('W', 'K', 'S', 'G'));
  EXPECT_EQ(Framed(fsEmbossed, 0, 0, 9, 9), Bevel('W', 'G', 'G', 'W'));
  EXPECT_EQ(Framed(fsEngraved, 0, 0, 9, 9), Bevel('G', 'W', 'W', 'G'));
}

TEST(DrawFrame, SimpleOutlineAndStyleValues) {
  const Rows ring = {
      "..........", "..........", "..........", "..RRRRRR..", "..R....R..",
      "..R....R..", "..RRRRRR..", "..........", "..........", "..........",
  };
  // fsSimple draws the plain colour on exactly the rectangle 2..7 × 3..6, with the right and
  // bottom edges included.
  EXPECT_EQ(Framed(fsSimple, 2, 3, 7, 6), ring);
  // Only the low seven bits count.
  EXPECT_EQ(Framed(static_cast<TFrameStyle>(129), 2, 3, 7, 6), ring);
  const Rows untouched(10, std::string(10, '.'));
  // fsNone and the unused values 6, 7 and 127 must leave every pixel green.
  for (int style : {int{fsNone}, 6, 7, 127}) {
    EXPECT_EQ(Framed(static_cast<TFrameStyle>(style), 0, 0, 9, 9), untouched) << style;
  }
}

// Edges anywhere in the integer range: the strokes one pixel beyond them saturate, and what
// lies on the bitmap is drawn as for any large frame.
TEST(DrawFrame, EdgesAtTheEndsOfTheIntegerRange) {
  constexpr int kMax = std::numeric_limits<int32_t>::max();
  constexpr int kMin = std::numeric_limits<int32_t>::min();
  const Rows loweredCorner = {
      "..........", "..........", "..........", "..GGGGGGGG", "..GKKKKKKK",
      "..GK......", "..GK......", "..GK......", "..GK......", "..GK......",
  };
  // A frame from (2,3) out to the int32_t maximum shows only its lowered top-left corner on the
  // bitmap.
  EXPECT_EQ(Framed(fsLowered, 2, 3, kMax, kMax), loweredCorner);
  const Rows untouched(10, std::string(10, '.'));
  for (int style = fsNone; style <= fsEngraved; ++style) {
    SCOPED_TRACE(style);
    const auto s = static_cast<TFrameStyle>(style);
    EXPECT_EQ(Framed(s, kMin, kMin, kMin, kMin), untouched);
    EXPECT_EQ(Framed(s, kMax, kMax, kMax, kMax), untouched);
    EXPECT_EQ(Framed(s, kMin, kMin, kMax, kMax), untouched);
  }
}

// Only the pen changes: it is left at the shadow colour, and the brush keeps its colour and stays
// solid.
TEST(DrawFrame, ChangesOnlyThePenColour) {
  TBitmap bmp(10, 10);
  TCanvas& c = bmp.Canvas();
  c.Brush().SetColor(clLime);
  c.Pen().SetColor(clBlue);
  DrawFrame(c, fsRaised, 0, 0, 9, 9, kHighlight, kLight, kShadow, kDark, kPlain);
  EXPECT_EQ(c.Pen().Color(), kShadow);
  EXPECT_EQ(c.Brush().Color(), clLime);
  EXPECT_EQ(c.Brush().Style(), bsSolid);
}

}  // namespace
}  // namespace vexa
