#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "tests/platform/CanvasPicture.h"

namespace vexa {
namespace {

using testing::InkedPixels;
using testing::Picture;
using testing::Rows;

// Black pen, red brush.
TBitmap& Prepared(TBitmap& bmp) {
  bmp.Canvas().Brush().SetColor(clRed);
  return bmp;
}

struct BoxCase {
  const char* name;
  TRect box;
  std::string picture;
};

TEST(CanvasShape, RectangleCoversLeftToRightMinusOneByTopToBottomMinusOne) {
  const BoxCase cases[] = {
      {"4 x 3", {1, 1, 5, 4}, Rows({"......", ".####.", ".#rr#.", ".####.", "......"})},
      {"corners swapped", {5, 4, 1, 1}, Rows({"......", ".####.", ".#rr#.", ".####.", "......"})},
      {"one corner swapped", {5, 1, 1, 4}, Rows({"......", ".####.", ".#rr#.", ".####.", "......"})},
      {"2 x 2", {2, 1, 4, 3}, Rows({"......", "..##..", "..##..", "......", "......"})},
      {"1 x 2", {1, 1, 2, 3}, Rows({"......", ".#....", ".#....", "......", "......"})},
      {"3 x 1", {1, 1, 4, 2}, Rows({"......", ".###..", "......", "......", "......"})},
      {"1 x 1", {1, 1, 2, 2}, Rows({"......", "......", "......", "......", "......"})},
      {"empty", {1, 1, 1, 4}, Rows({"......", "......", "......", "......", "......"})},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap bmp(6, 5);
    Prepared(bmp).Canvas().Rectangle(c.box);
    EXPECT_EQ(Picture(bmp), c.picture);
  }
}

TEST(CanvasShape, RectangleWithClearPenFillsItsWholeBoxAndClearBrushLeavesTheInside) {
  TBitmap no_pen(6, 5);
  Prepared(no_pen).Canvas().Pen().SetStyle(psClear);
  no_pen.Canvas().Rectangle(1, 1, 5, 4);
  EXPECT_EQ(Picture(no_pen), Rows({"......", ".rrrr.", ".rrrr.", ".rrrr.", "......"}));

  TBitmap no_brush(6, 5);
  no_brush.Canvas().Brush().SetStyle(bsClear);
  no_brush.Canvas().Rectangle(1, 1, 5, 4);
  EXPECT_EQ(Picture(no_brush), Rows({"......", ".####.", ".#..#.", ".####.", "......"}));
}

TEST(CanvasShape, RectangleOutlineContinuesTheDashPatternAroundItsCorners) {
  TBitmap bmp(6, 5);
  Prepared(bmp).Canvas().Pen().SetStyle(psDot);
  bmp.Canvas().Rectangle(0, 0, 6, 5);
  // Clockwise from the top-left corner: 3 on, 3 off, and so on over 18 border pixels.
  EXPECT_EQ(Picture(bmp), Rows({"###rrr", "rrrrr#", "rrrrr#", "rrrrr#", "###rrr"}));
}

TEST(CanvasShape, FillRectUsesTheBrushOnlyAndCopiesWhateverThePenMode) {
  TBitmap bmp(6, 4);
  Prepared(bmp).Canvas().Pen().SetMode(pmXor);
  bmp.Canvas().FillRect({1, 1, 4, 3});
  bmp.Canvas().FillRect({1, 1, 4, 3});
  bmp.Canvas().FillRect({5, 3, 4, 1});  // reversed: nothing
  EXPECT_EQ(Picture(bmp), Rows({"......", ".rrr..", ".rrr..", "......"}));
  bmp.Canvas().Brush().SetStyle(bsClear);
  bmp.Canvas().FillRect({0, 0, 6, 4});
  EXPECT_EQ(Picture(bmp), Rows({"......", ".rrr..", ".rrr..", "......"}));
}

TEST(CanvasShape, EllipseSmallAndLargerSizesFillWithTheBrushAndOutlineWithThePen) {
  const BoxCase cases[] = {
      {"0 size", {1, 1, 1, 5}, Rows({".........", ".........", ".........", ".........", ".........", "........."})},
      {"1 x 1", {1, 1, 2, 2}, Rows({".........", ".........", ".........", ".........", ".........", "........."})},
      {"1 x 4", {1, 1, 2, 5}, Rows({".........", ".#.......", ".#.......", ".#.......", ".#.......", "........."})},
      {"3 x 1", {1, 1, 4, 2}, Rows({".........", ".###.....", ".........", ".........", ".........", "........."})},
      {"2 x 2", {1, 1, 3, 3}, Rows({".........", ".##......", ".##......", ".........", ".........", "........."})},
      {"3 x 3", {1, 1, 4, 4}, Rows({".........", "..#......", ".#r#.....", "..#......", ".........", "........."})},
      {"4 x 4", {1, 1, 5, 5}, Rows({".........", "..##.....", ".#rr#....", ".#rr#....", "..##.....", "........."})},
      {"5 x 5", {6, 6, 1, 1}, Rows({".........", "..###....", ".#rrr#...", ".#rrr#...", ".#rrr#...", "..###...."})},
      {"6 x 4", {1, 1, 7, 5}, Rows({".........", "...##....", ".##rr##..", ".##rr##..", "...##....", "........."})},
      {"7 x 5", {1, 1, 8, 6}, Rows({".........", "...###...", "..#rrr#..", ".#rrrrr#.", "..#rrr#..", "...###..."})},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap bmp(9, 6);
    Prepared(bmp).Canvas().Ellipse(c.box.Left, c.box.Top, c.box.Right, c.box.Bottom);
    EXPECT_EQ(Picture(bmp), c.picture);
  }
}

TEST(CanvasShape, EllipseWithClearPenIsFilledOverItsWholeShape) {
  TBitmap bmp(9, 6);
  Prepared(bmp).Canvas().Pen().SetStyle(psClear);
  bmp.Canvas().Ellipse(1, 1, 8, 6);
  EXPECT_EQ(Picture(bmp), Rows({".........", "...rrr...", "..rrrrr..", ".rrrrrrr.", "..rrrrr..", "...rrr..."}));
}

TEST(CanvasShape, WidePenOutlineOfAnEllipseIsCentredOnItsEdge) {
  TBitmap bmp(11, 11);
  Prepared(bmp).Canvas().Pen().SetWidth(3);
  bmp.Canvas().Ellipse(1, 1, 10, 10);
  const std::string picture = Picture(bmp);
  // Three pixels deep at the middle of every side, the brush inside.
  EXPECT_EQ(picture.substr(5 * 12, 12), "###rrrrr###\n");
  EXPECT_EQ(picture.substr(0 * 12 + 5, 1), "#");
  EXPECT_EQ(picture.substr(2 * 12 + 5, 1), "#");
  EXPECT_EQ(picture.substr(3 * 12 + 5, 1), "r");
}

TEST(CanvasShape, PolygonFillsFromTheCeilingOfTheLeftEdgeToTheCeilingOfTheRightEdgeMinusOne) {
  struct PolygonCase {
    const char* name;
    std::vector<TPoint> points;
    std::string picture;
  };
  const PolygonCase cases[] = {
      {"square", {{1, 1}, {5, 1}, {5, 4}, {1, 4}}, Rows({"........", ".rrrr...", ".rrrr...", ".rrrr...", "........", "........"})},
      {"slanted right edge", {{0, 0}, {3, 6}, {0, 6}}, Rows({"........", "r.......", "r.......", "rr......", "rr......", "rrr....."})},
      {"slanted left edge", {{7, 0}, {7, 6}, {4, 6}}, Rows({"........", "........", "......r.", "......r.", ".....rr.", ".....rr."})},
      {"hole by the alternate rule", {{0, 0}, {8, 0}, {8, 6}, {0, 6}, {0, 0}, {2, 2}, {2, 4}, {6, 4}, {6, 2}, {2, 2}},
       Rows({"rrrrrrrr", "rrrrrrrr", "rr....rr", "rr....rr", "rrrrrrrr", "rrrrrrrr"})},
  };
  for (const PolygonCase& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap bmp(8, 6);
    Prepared(bmp).Canvas().Pen().SetStyle(psClear);
    bmp.Canvas().Polygon(c.points);
    EXPECT_EQ(Picture(bmp), c.picture);
  }
}

TEST(CanvasShape, PolygonOutlineIncludesEveryVertex) {
  TBitmap bmp(8, 7);
  Prepared(bmp).Canvas().Polygon(std::vector<TPoint>{{1, 1}, {6, 1}, {6, 5}, {1, 5}});
  EXPECT_EQ(Picture(bmp), Rows({"........", ".######.", ".#rrrr#.", ".#rrrr#.", ".#rrrr#.", ".######.", "........"}));

  TBitmap triangle(8, 7);
  triangle.Canvas().Brush().SetStyle(bsClear);
  triangle.Canvas().Polygon(std::vector<TPoint>{{0, 0}, {6, 3}, {0, 6}});
  for (const TPoint vertex : {TPoint{0, 0}, TPoint{6, 3}, TPoint{0, 6}}) {
    EXPECT_EQ(triangle.Canvas().Pixel(vertex.X, vertex.Y), clBlack) << vertex.X << ", " << vertex.Y;
  }
}

// Pixels of the 9 x 9 circle outline drawn by Ellipse, with a clear brush.
std::vector<TPoint> CircleOutline() {
  TBitmap bmp(9, 9);
  bmp.Canvas().Brush().SetStyle(bsClear);
  bmp.Canvas().Ellipse(0, 0, 9, 9);
  return InkedPixels(bmp);
}

std::vector<TPoint> ArcPixels(TPoint start, TPoint end) {
  TBitmap bmp(9, 9);
  bmp.Canvas().Arc(0, 0, 9, 9, start.X, start.Y, end.X, end.Y);
  return InkedPixels(bmp);
}

TEST(CanvasShape, ArcRunsCounterClockwiseFromTheStartRayToTheEndRay) {
  const TPoint east{100, 4};
  const TPoint north{4, -100};
  const TPoint west{-100, 4};
  const std::vector<TPoint> quarter = ArcPixels(east, north);
  ASSERT_FALSE(quarter.empty());
  for (const TPoint p : quarter) EXPECT_TRUE(p.X >= 4 && p.Y <= 4) << p.X << ", " << p.Y;
  EXPECT_NE(std::find(quarter.begin(), quarter.end(), TPoint{8, 4}), quarter.end());
  EXPECT_NE(std::find(quarter.begin(), quarter.end(), TPoint{4, 0}), quarter.end());

  // The other way round covers the remaining three quarters; together they are the whole outline.
  const std::vector<TPoint> rest = ArcPixels(north, east);
  for (const TPoint p : rest) EXPECT_FALSE(p.X > 4 && p.Y < 4) << p.X << ", " << p.Y;
  std::vector<TPoint> both = quarter;
  for (const TPoint p : rest) {
    if (std::find(both.begin(), both.end(), p) == both.end()) both.push_back(p);
  }
  EXPECT_EQ(testing::RowMajor(both), CircleOutline());

  // Half a turn from east to west is the upper half; equal rays give the whole outline.
  for (const TPoint p : ArcPixels(east, west)) EXPECT_LE(p.Y, 4) << p.X << ", " << p.Y;
  EXPECT_EQ(ArcPixels(east, TPoint{50, 4}), CircleOutline());
}

TEST(CanvasShape, OriginShiftsAndClipRectLimitsEveryFigure) {
  TBitmap bmp(8, 6);
  TCanvas& canvas = Prepared(bmp).Canvas();
  canvas.SetOrigin({2, 1});
  canvas.SetClipRect({0, 0, 5, 4});
  canvas.Rectangle(0, 0, 5, 4);
  canvas.MoveTo(-2, 3);  // device row 4, below the clip rectangle
  canvas.LineTo(10, 3);
  canvas.SetPixel(2, 2, clLime);
  canvas.SetPixel(4, 2, clLime);  // device (6, 3), right of it
  EXPECT_EQ(canvas.Pixel(4, 2), clNone);
  EXPECT_EQ(canvas.Pixel(2, 2), clLime);
  EXPECT_EQ(Picture(bmp), Rows({"........", "..###...", "..#rr...", "..#rg...", "........", "........"}));
}

}  // namespace
}  // namespace vexa
