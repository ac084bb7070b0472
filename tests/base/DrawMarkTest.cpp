/*
 * Draws each mark type centred on a 21 × 21 bitmap and compares its red pixels, written as rows of
 * '#' and '.', with the expected shapes. The fixture fills the bitmap white and sets a red pen and
 * a blue brush, so any pixel painted in the brush colour would not count as '#'. Circle and
 * character marks are compared with a reference drawn by the canvas itself. A second fixture
 * repeats the pattern marks on the printer canvas, where they turn into lines.
 */
#include "base/DrawMark.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "tests/base/PixelArt.h"

namespace vexa {
namespace {

using test::Art;
using Rows = std::vector<std::string>;

// With a centre at 10 there is room for a reach of up to 10 pixels on every side.
constexpr int kSize = 21;  // the mark is centred on (10, 10)
constexpr int kCentre = 10;

class DrawMarkTest : public ::testing::Test {
 protected:
  DrawMarkTest() : bmp_(kSize, kSize) {
    bmp_.Fill(ColorToPixel(clWhite));
    canvas().Pen().SetColor(clRed);
    canvas().Brush().SetColor(clBlue);
  }
  TCanvas& canvas() { return bmp_.Canvas(); }
  // The square of `reach` pixels around the centre.
  Rows Around(int reach) {
    return Art(bmp_, kCentre - reach, kCentre - reach, kCentre + reach + 1, kCentre + reach + 1, clRed);
  }
  // Everything outside that square is still white.
  bool OnlyAround(int reach) {
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const bool inside = std::abs(x - kCentre) <= reach && std::abs(y - kCentre) <= reach;
        if (!inside && bmp_.PixelAt(x, y) != ColorToPixel(clWhite)) return false;
      }
    }
    return true;
  }
  TBitmap bmp_;
};

struct MarkCase {
  uint8_t type;
  int reach;
  Rows rows;
};

// Shapes whose pixels follow from the raster rules: patterns, rectangles, lines, polygons.
TEST_F(DrawMarkTest, ShapesOnBitmapCanvas) {
  // Type 0 is a single pixel, type 9 a full 7 × 7 block, and type 18 a 7 × 7 chequer.
  const MarkCase cases[] = {
      {0, 1, {"...", ".#.", "..."}},
      {1, 2, {".....", "..#..", ".###.", "..#..", "....."}},
      {2, 3, {".......", "...#...", "...#...", ".#####.", "...#...", "...#...", "......."}},
      {3, 3, {"...#...", "...#...", "...#...", "#######", "...#...", "...#...", "...#..."}},
      {4, 2, {".....", ".#.#.", "..#..", ".#.#.", "....."}},
      {5, 3, {".......", ".#...#.", "..#.#..", "...#...", "..#.#..", ".#...#.", "......."}},
      {6, 3, {"#.....#", ".#...#.", "..#.#..", "...#...", "..#.#..", ".#...#.", "#.....#"}},
      {7, 2, {".....", ".###.", ".###.", ".###.", "....."}},
      {9, 3, {"#######", "#######", "#######", "#######", "#######", "#######", "#######"}},
      {10, 2, {".....", ".###.", ".#.#.", ".###.", "....."}},
      {12, 3, {"#######", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#######"}},
      {13, 3, {"...#...", "..#.#..", ".#...#.", "#..#..#", ".#...#.", "..#.#..", "...#..."}},
      {19, 3, {"...#...", "..#.#..", ".#...#.", "#.....#", ".#...#.", "..#.#..", "...#..."}},
      {14, 2, {"..#..", ".###.", "#####", ".###.", "..#.."}},
      {18, 3, {"#.#.#.#", ".#.#.#.", "#.#.#.#", ".#.#.#.", "#.#.#.#", ".#.#.#.", "#.#.#.#"}},
      {20, 3, {".......", ".......", ".......", "...#...", "..#.#..", ".#...#.", "......."}},
      {23, 4, {".........", ".#.....#.", "..#...#..", "...#.#...", "....#....", ".........", ".........",
               ".........", "........."}},
      {25, 3, {"##...##", "###.###", ".#####.", "..###..", ".#####.", "###.###", "##...##"}},
      {29, 2, {".....", ".....", "#####", ".###.", "..#.."}},
      {31, 2, {".....", ".....", "#####", ".#.#.", "..#.."}},
      {41, 3, {".......", ".....##", "...####", ".######", "...####", ".....##", "......."}},
      {44, 3, {".......", "##.....", "#.##...", "#...##.", "#.##...", "##.....", "......."}},
      {38, 3, {".......", "#######", "...#...", "...#...", "...#...", "#######", "......."}},
      {48, 3, {"#######", "#..#..#", "#..#..#", "#######", "#..#..#", "#..#..#", "#######"}},
      {49, 4, {"....#....", "....#....", "..#####..", "..#.#.#..", "#########", "..#.#.#..", "..#####..",
               "....#....", "....#...."}},
      {50, 4, {"....#....", ".#..#..#.", "..#.#.#..", "...###...", "#########", "...###...", "..#.#.#..",
               ".#..#..#.", "....#...."}},
      {51, 4, {"....#....", "...###...", "....#....", ".#..#..#.", "#########", ".#..#..#.", "....#....",
               "...###...", "....#...."}},
  };
  for (const MarkCase& c : cases) {
    // Refilling before each case keeps the pixels of the previous mark out of the next comparison.
    bmp_.Fill(ColorToPixel(clWhite));
    DrawMark(canvas(), c.type, kCentre, kCentre);
    EXPECT_EQ(Around(c.reach), c.rows) << "type " << int{c.type};
    EXPECT_TRUE(OnlyAround(c.reach)) << "type " << int{c.type};
  }
}

// Type 37 has a stem that covers the centre and the seven rows above it, and a seven-pixel bar on
// the centre row.
TEST_F(DrawMarkTest, StemReachesEightPixelsUp) {
  DrawMark(canvas(), 37, kCentre, kCentre);
  const Rows column = Art(bmp_, kCentre, kCentre - 9, kCentre + 1, kCentre + 1, clRed);
  EXPECT_EQ(column, (Rows{".", ".", "#", "#", "#", "#", "#", "#", "#", "#"}));
  EXPECT_EQ(Art(bmp_, kCentre - 4, kCentre, kCentre + 5, kCentre + 1, clRed), (Rows{".#######."}));
}

// The circles come from the canvas's ellipse; the mark fixes the box, the fill and the colour.
TEST_F(DrawMarkTest, CirclesUseTheirBoxAndFill) {
  struct CircleCase {
    uint8_t type;
    TRect box;
    bool filled;
  };
  // Each box is an offset from the centre for Ellipse. Types 27 and 28 use an even-sized box from
  // -2 to 2.
  const CircleCase cases[] = {
      {16, {-2, -2, 3, 3}, false}, {17, {-3, -3, 4, 4}, false}, {24, {-3, -3, 4, 4}, true},
      {26, {-2, -2, 3, 3}, true},  {27, {-2, -2, 2, 2}, false}, {28, {-2, -2, 2, 2}, true},
  };
  for (const CircleCase& c : cases) {
    bmp_.Fill(ColorToPixel(clWhite));
    DrawMark(canvas(), c.type, kCentre, kCentre);
    TBitmap expected(kSize, kSize);
    expected.Fill(ColorToPixel(clWhite));
    expected.Canvas().Pen().SetColor(clRed);
    // A filled circle is painted with the pen colour, red, and not with the blue brush.
    if (c.filled) {
      expected.Canvas().Brush().SetColor(clRed);
    } else {
      expected.Canvas().Brush().SetStyle(bsClear);
    }
    expected.Canvas().Ellipse(kCentre + c.box.Left, kCentre + c.box.Top, kCentre + c.box.Right,
                              kCentre + c.box.Bottom);
    EXPECT_EQ(Art(bmp_, clRed), Art(expected, clRed)) << "type " << int{c.type};
  }
  // A filled circle has the mark colour inside, an open one leaves the background.
  bmp_.Fill(ColorToPixel(clWhite));
  DrawMark(canvas(), 24, kCentre, kCentre);
  EXPECT_EQ(bmp_.PixelAt(kCentre, kCentre), ColorToPixel(clRed));
  bmp_.Fill(ColorToPixel(clWhite));
  DrawMark(canvas(), 17, kCentre, kCentre);
  EXPECT_EQ(bmp_.PixelAt(kCentre, kCentre), ColorToPixel(clWhite));
  EXPECT_EQ(bmp_.PixelAt(kCentre + 3, kCentre), ColorToPixel(clRed));
}

// After a shape the brush has the caller's colour and is solid, whatever it was before.
TEST_F(DrawMarkTest, BrushStateAfterShapes) {
  // When the brush was clear before the call, it must come back solid but with the same lime
  // colour.
  for (uint8_t type : {0, 1, 7, 14, 16, 31, 48, 50, 51}) {
    for (bool clear_before : {false, true}) {
      canvas().Brush().SetColor(clLime);
      if (clear_before) canvas().Brush().SetStyle(bsClear);
      const TColor colour_before = canvas().Brush().Color();
      DrawMark(canvas(), type, kCentre, kCentre);
      EXPECT_EQ(canvas().Brush().Style(), bsSolid) << int{type} << " " << clear_before;
      EXPECT_EQ(canvas().Brush().Color(), colour_before) << int{type} << " " << clear_before;
    }
  }
}

TEST_F(DrawMarkTest, ShapesOutsideTheBitmapDrawNothingButKeepTheBrushRule) {
  canvas().Brush().SetStyle(bsClear);
  // At (-20, 40) each mark lies fully outside the 21 × 21 bitmap.
  for (uint8_t type : {3, 9, 24, 37, 51}) DrawMark(canvas(), type, -20, 40);
  EXPECT_EQ(Art(bmp_, clRed), Art(TBitmap(kSize, kSize), clRed));
  EXPECT_EQ(canvas().Brush().Style(), bsSolid);
  // A mark across the edge draws its visible part.
  DrawMark(canvas(), 9, 0, 0);
  EXPECT_EQ(Art(bmp_, 0, 0, 5, 5, clRed), (Rows{"####.", "####.", "####.", "####.", "....."}));
}

TEST_F(DrawMarkTest, CharacterMarksAreCentredText) {
  struct CharCase {
    uint8_t type;
    const char* text;
  };
  // Types 200..209 draw the digits 0..9. Other listed types such as 52, 65 and 255 draw their own
  // character code.
  const CharCase cases[] = {{205, "5"}, {53, "5"}, {200, "0"}, {209, "9"}, {65, "A"}, {52, "4"}, {255, "\xFF"}};
  canvas().Font().SetHeight(-13);
  for (const CharCase& c : cases) {
    bmp_.Fill(ColorToPixel(clWhite));
    canvas().Brush().SetColor(clBlue);
    DrawMark(canvas(), c.type, kCentre, kCentre);
    EXPECT_EQ(canvas().Font().Color(), clRed);
    EXPECT_EQ(canvas().Brush().Style(), bsClear);

    TBitmap expected(kSize, kSize);
    expected.Fill(ColorToPixel(clWhite));
    TCanvas& e = expected.Canvas();
    e.SetFont(canvas().Font());
    e.Brush().SetStyle(bsClear);
    const int w = e.TextWidth(c.text);
    const int h = e.TextHeight(c.text);
    // The reference text is centred with integer halves of the text's width and height.
    e.TextOut(kCentre - w / 2, kCentre - h / 2, c.text);
    EXPECT_EQ(Art(bmp_, clRed), Art(expected, clRed)) << "type " << int{c.type};
  }
  // Something was drawn at all, and in the pen colour.
  bmp_.Fill(ColorToPixel(clWhite));
  DrawMark(canvas(), 65, kCentre, kCentre);
  // Without this check, a mark that drew nothing and a reference that drew nothing would still
  // compare equal.
  EXPECT_NE(Art(bmp_, clRed), Art(TBitmap(kSize, kSize), clRed));
}

// On the printer's canvas the pixel patterns become lines and the bold cross is shorter.
class PrinterMarkTest : public ::testing::Test {
 protected:
  // A fresh page for each test. The destructor resets the page again so the next test starts
  // blank.
  PrinterMarkTest() {
    Printer().SetPage(kSize, kSize, 300);
    Printer().Canvas().Pen().SetColor(clRed);
    Printer().Canvas().Pen().SetWidth(1);
  }
  ~PrinterMarkTest() override { Printer().SetPage(kSize, kSize, 300); }
};

TEST_F(PrinterMarkTest, PatternShapesBecomeLines) {
  // Types 1, 3, 4 and 25 turn into lines of a different shape than on the bitmap, while type 7
  // keeps its block.
  const MarkCase cases[] = {
      {1, 2, {"..#..", "..#..", "####.", "..#..", "....."}},
      {3, 4, {"....#....", "....#....", "....#....", "....#....", "########.", "....#....", "....#....",
              "....#....", "........."}},
      {4, 2, {"#....", ".#.#.", "..#..", ".#.#.", "#...."}},
      {25, 3, {"##.....", "###.##.", ".#####.", "..###..", ".#####.", "###.##.", "##....."}},
      {7, 2, {".....", ".###.", ".###.", ".###.", "....."}},
  };
  for (const MarkCase& c : cases) {
    Printer().SetPage(kSize, kSize, 300);
    DrawMark(Printer().Canvas(), c.type, kCentre, kCentre);
    EXPECT_EQ(Art(Printer().Page(), kCentre - c.reach, kCentre - c.reach, kCentre + c.reach + 1,
                  kCentre + c.reach + 1, clRed),
              c.rows)
        << "type " << int{c.type};
  }
}

// The chequer is 25 zero-length lines on paper: a one-pixel pen draws no pixel for them, the
// round caps of a 3-pixel pen make dots that close up into a 9 x 9 block.
TEST_F(PrinterMarkTest, ChequerIsZeroLengthLines) {
  const std::pair<int, Rows> cases[] = {
      {1, Rows(9, ".........")},
      // The 3-pixel dot is a plus sign: the corners between dots stay open at the edges.
      {3, Rows{".#.#.#.#.", "#########", ".#######.", "#########", ".#######.", "#########", ".#######.", "#########",
               ".#.#.#.#."}},
  };
  for (const auto& [width, rows] : cases) {
    Printer().SetPage(kSize, kSize, 300);
    // The pen width decides whether the zero-length lines leave any pixel at all.
    Printer().Canvas().Pen().SetWidth(width);
    DrawMark(Printer().Canvas(), 18, kCentre, kCentre);
    EXPECT_EQ(Art(Printer().Page(), kCentre - 4, kCentre - 4, kCentre + 5, kCentre + 5, clRed), rows) << width;
  }
}

}  // namespace
}  // namespace vexa
