/*
 * Pins down how TCanvas draws rectangles, ellipses, polygons and arcs. Each test draws a figure on
 * a fresh small bitmap and compares the result with an ASCII picture or with the pixel list of
 * another drawing. Most tests start from Prepared, so pen and brush show as different characters.
 * Box figures accept corners in either order, and the expected pictures fix which edge pixels are
 * included. Arcs and inside-frame pens are checked against the full ellipse a 1-pixel pen draws in
 * the same box rather than against fixed pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "tests/platform/CanvasPicture.h"

namespace vexa {
namespace {

using testing::InkedPixels;
using testing::RowOrder;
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

// The outline covers columns Left to Right - 1 and rows Top to Bottom - 1, with the brush inside:
// {1, 1, 5, 4} inks x 1 to 4 and y 1 to 3. A box one pixel wide and tall draws nothing, while 1 x
// 2 draws a two-pixel line.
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

// With no pen, the brush alone covers one pixel less to the right and bottom: {1, 0, 6, 5} fills x
// 1 to 4 and y 0 to 3, and a box one pixel wide fills nothing.
TEST(CanvasShape, ClearPenFillsTheFigureOnePixelSmallerToTheRightAndBottom) {
  using Figure = void (TCanvas::*)(int32_t, int32_t, int32_t, int32_t);
  struct ClearPenCase {
    const char* name;
    // Points at the four-coordinate overload, so one loop can call Rectangle and Ellipse alike.
    Figure figure;
    TRect box;
    std::string picture;
  };
  const ClearPenCase cases[] = {
      {"rectangle 5 x 5", &TCanvas::Rectangle, {1, 0, 6, 5}, Rows({".rrrr..", ".rrrr..", ".rrrr..", ".rrrr..", "......."})},
      {"rectangle 4 x 3", &TCanvas::Rectangle, {5, 4, 1, 1}, Rows({".......", ".rrr...", ".rrr...", ".......", "......."})},
      {"rectangle 1 x 3", &TCanvas::Rectangle, {1, 1, 2, 4}, Rows({".......", ".......", ".......", ".......", "......."})},
      {"ellipse 2 x 2", &TCanvas::Ellipse, {1, 1, 3, 3}, Rows({".......", ".r.....", ".......", ".......", "......."})},
      {"ellipse 6 x 5", &TCanvas::Ellipse, {0, 0, 6, 5}, Rows({".rrr...", "rrrrr..", "rrrrr..", ".rrr...", "......."})},
  };
  for (const ClearPenCase& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap bmp(7, 5);
    Prepared(bmp).Canvas().Pen().SetStyle(psClear);
    (bmp.Canvas().*c.figure)(c.box.Left, c.box.Top, c.box.Right, c.box.Bottom);
    EXPECT_EQ(Picture(bmp), c.picture);
  }
}

TEST(CanvasShape, RectangleWithClearBrushLeavesTheInside) {
  TBitmap no_brush(6, 5);
  no_brush.Canvas().Brush().SetStyle(bsClear);
  no_brush.Canvas().Rectangle(1, 1, 5, 4);
  EXPECT_EQ(Picture(no_brush), Rows({"......", ".####.", ".#..#.", ".####.", "......"}));
}

TEST(CanvasShape, RectangleOutlineContinuesTheDashPatternAroundItsCorners) {
  TBitmap bmp(6, 5);
  // The gaps in the dotted border show the red brush, not white.
  Prepared(bmp).Canvas().Pen().SetStyle(psDot);
  bmp.Canvas().Rectangle(0, 0, 6, 5);
  // Clockwise from the top-left corner: 3 on, 3 off, and so on over 18 border pixels.
  EXPECT_EQ(Picture(bmp), Rows({"###rrr", "rrrrr#", "rrrrr#", "rrrrr#", "###rrr"}));
}

// FillRect ignores the xor pen mode: a second xor fill of the same box would undo the first, yet
// the area stays red. A clear brush makes FillRect paint nothing.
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

// Boxes under three pixels across in either direction get no brush, so 2 x 3 is all pen, while 3 x
// 3 is a plus with one red centre. A width of 1 draws a line the full height, so 1 x 4 inks four
// pixels, yet 1 x 1 inks none.
TEST(CanvasShape, EllipseSmallAndLargerSizesFillWithTheBrushAndOutlineWithThePen) {
  const BoxCase cases[] = {
      {"0 size", {1, 1, 1, 5}, Rows({".........", ".........", ".........", ".........", ".........", "........."})},
      {"1 x 1", {1, 1, 2, 2}, Rows({".........", ".........", ".........", ".........", ".........", "........."})},
      {"1 x 4", {1, 1, 2, 5}, Rows({".........", ".#.......", ".#.......", ".#.......", ".#.......", "........."})},
      {"3 x 1", {1, 1, 4, 2}, Rows({".........", ".###.....", ".........", ".........", ".........", "........."})},
      {"2 x 2", {1, 1, 3, 3}, Rows({".........", ".##......", ".##......", ".........", ".........", "........."})},
      {"2 x 3", {1, 1, 3, 4}, Rows({".........", ".##......", ".##......", ".##......", ".........", "........."})},
      {"3 x 2", {1, 1, 4, 3}, Rows({".........", ".###.....", ".###.....", ".........", ".........", "........."})},
      {"2 x 4", {7, 1, 9, 5}, Rows({".........", ".......##", ".......##", ".......##", ".......##", "........."})},
      {"4 x 2", {1, 4, 5, 6}, Rows({".........", ".........", ".........", ".........", ".####....", ".####...."})},
      {"3 x 3", {1, 1, 4, 4}, Rows({".........", "..#......", ".#r#.....", "..#......", ".........", "........."})},
      {"4 x 4", {1, 1, 5, 5}, Rows({".........", "..##.....", ".#rr#....", ".#rr#....", "..##.....", "........."})},
      {"5 x 5", {6, 6, 1, 1}, Rows({".........", "..###....", ".#rrr#...", ".#rrr#...", ".#rrr#...", "..###...."})},
      {"6 x 4", {1, 1, 7, 5}, Rows({".........", "..####...", ".#rrrr#..", ".#rrrr#..", "..####...", "........."})},
      {"7 x 5", {1, 1, 8, 6}, Rows({".........", "...###...", ".##rrr##.", ".#rrrrr#.", ".##rrr##.", "...###..."})},
      {"3 x 5", {5, 0, 8, 5}, Rows({"......#..", ".....#r#.", ".....#r#.", ".....#r#.", "......#..", "........."})},
      {"8 x 3", {0, 2, 8, 5}, Rows({".........", ".........", "..####...", "##rrrr##.", "..####...", "........."})},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap bmp(9, 6);
    Prepared(bmp).Canvas().Ellipse(c.box.Left, c.box.Top, c.box.Right, c.box.Bottom);
    EXPECT_EQ(Picture(bmp), c.picture);
  }
}

TEST(CanvasShape, EllipseOutlineOfMediumSizesFollowsTheIntegerEllipseWalk) {
  const BoxCase cases[] = {
      {"8 x 8", {5, 5, 13, 13},
       Rows({"..............",
             "..............",
             "..............",
             "..............",
             "..............",
             ".......####...",
             "......#gggg#..",
             ".....#gggggg#.",
             ".....#gggggg#.",
             ".....#gggggg#.",
             ".....#gggggg#.",
             "......#gggg#..",
             ".......####...",
             ".............."})},
      {"16 x 16", {5, 5, 21, 21},
       Rows({"......................",
             "......................",
             "......................",
             "......................",
             "......................",
             "..........######......",
             ".........#gggggg#.....",
             ".......##gggggggg##...",
             ".......#gggggggggg#...",
             "......#gggggggggggg#..",
             ".....#gggggggggggggg#.",
             ".....#gggggggggggggg#.",
             ".....#gggggggggggggg#.",
             ".....#gggggggggggggg#.",
             ".....#gggggggggggggg#.",
             ".....#gggggggggggggg#.",
             "......#gggggggggggg#..",
             ".......#gggggggggg#...",
             ".......##gggggggg##...",
             ".........#gggggg#.....",
             "..........######......",
             "......................"})},
      {"12 x 5", {1, 2, 13, 7},
       Rows({"..............",
             "..............",
             "....######....",
             "..##gggggg##..",
             ".#gggggggggg#.",
             "..##gggggg##..",
             "....######....",
             ".............."})},
      {"5 x 11", {3, 1, 8, 12},
       Rows({".........",
             ".....#...",
             "....#g#..",
             "...#ggg#.",
             "...#ggg#.",
             "...#ggg#.",
             "...#ggg#.",
             "...#ggg#.",
             "...#ggg#.",
             "...#ggg#.",
             "....#g#..",
             ".....#...",
             "........."})},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The bitmap ends one pixel past the box, so each picture also shows that nothing lands in
    // column Right or row Bottom.
    TBitmap bmp(c.box.Right + 1, c.box.Bottom + 1);
    bmp.Canvas().Brush().SetColor(clLime);
    bmp.Canvas().Ellipse(c.box.Left, c.box.Top, c.box.Right, c.box.Bottom);
    EXPECT_EQ(Picture(bmp), c.picture);
  }
}

TEST(CanvasShape, WidePenOutlineOfAnEllipseIsCentredOnItsEdge) {
  TBitmap bmp(11, 11);
  Prepared(bmp).Canvas().Pen().SetWidth(3);
  bmp.Canvas().Ellipse(1, 1, 10, 10);
  // Each picture row holds 11 characters plus '\n', so pixel (x, y) sits at index y * 12 + x.
  const std::string picture = Picture(bmp);
  // Three pixels deep at the middle of every side, the brush inside.
  EXPECT_EQ(picture.substr(5 * 12, 12), "###rrrrr###\n");
  // In column 5, the pen covers rows 0 to 2 around the top edge row 1, and the brush starts at row
  // 3.
  EXPECT_EQ(picture.substr(0 * 12 + 5, 1), "#");
  EXPECT_EQ(picture.substr(2 * 12 + 5, 1), "#");
  EXPECT_EQ(picture.substr(3 * 12 + 5, 1), "r");
}

// A 3-pixel solid pen reaches one pixel past every side of the box {1, 1, 10, 8}, to x 0 to 10 and
// y 0 to 8, and leaves the four corner pixels blank. psInsideFrame keeps the same pen within x 1
// to 9 and y 1 to 7, leaving only x 4 to 6 of row 4 to the brush.
TEST(CanvasShape, WideRectangleHasRoundCornersAndAnInsideFramePenKeepsItInTheBox) {
  const std::pair<TPenStyle, std::string> cases[] = {
      {psSolid, Rows({".#########.", "###########", "###########", "###rrrrr###", "###rrrrr###", "###rrrrr###",
                      "###########", "###########", ".#########."})},
      {psInsideFrame, Rows({"...........", "..#######..", ".#########.", ".#########.", ".###rrr###.", ".#########.",
                            ".#########.", "..#######..", "..........."})},
  };
  for (const auto& [style, picture] : cases) {
    SCOPED_TRACE(int{style});
    TBitmap bmp(11, 9);
    Prepared(bmp).Canvas().Pen().SetStyle(style);
    bmp.Canvas().Pen().SetWidth(3);
    bmp.Canvas().Rectangle(1, 1, 10, 8);
    EXPECT_EQ(Picture(bmp), picture);
  }
}

TEST(CanvasShape, InsideFramePenKeepsAWideEllipseWithinTheOneItsBoxHas) {
  const TRect boxes[] = {{1, 1, 12, 9}, {2, 0, 10, 14}, {0, 3, 14, 6}, {3, 3, 8, 8}};
  for (const TRect& box : boxes) {
    for (const int32_t width : {2, 3, 4, 5}) {
      SCOPED_TRACE(::testing::Message() << "box " << box.Left << ", " << box.Top << ", " << box.Right << ", "
                                        << box.Bottom << " width " << width);
      TBitmap thin(14, 14);
      Prepared(thin).Canvas().Ellipse(box.Left, box.Top, box.Right, box.Bottom);
      TBitmap framed(14, 14);
      Prepared(framed).Canvas().Pen().SetStyle(psInsideFrame);
      framed.Canvas().Pen().SetWidth(width);
      framed.Canvas().Ellipse(box.Left, box.Top, box.Right, box.Bottom);
      // Pen and brush together cover exactly the ellipse a 1-pixel pen draws in the box.
      EXPECT_EQ(InkedPixels(framed), InkedPixels(thin));
      // The pen reaches `width` pixels in from the middle of the left edge.
      const int32_t middle = (box.Top + box.Bottom - 1) / 2;
      // For box {1, 1, 12, 9}, the middle row is (1 + 9 - 1) / 2 = 4, and a 3-pixel pen inks x 1
      // to 3 there; reach is capped at Right for a narrow box.
      const int32_t reach = std::min(box.Left + width, box.Right);
      for (int32_t x = box.Left; x < reach; ++x) EXPECT_EQ(framed.Canvas().Pixel(x, middle), clBlack) << x;
      // The brush shows next to the pen only when the box is more than twice the pen width both
      // ways. Box {3, 3, 8, 8} is 5 wide, not over 6 for width 3, so x 6 of row 5 is pen too.
      const bool room = box.Right - box.Left > 2 * width && box.Bottom - box.Top > 2 * width;
      if (reach < box.Right) {
        EXPECT_EQ(framed.Canvas().Pixel(reach, middle), room ? clRed : clBlack);
      }
    }
  }
  // A pen wider than the box covers all of its figure.
  TBitmap narrow(9, 6);
  // A 7-pixel pen is wider than both figures, so the ellipse {1, 1, 8, 4} and the rectangle {1, 4,
  // 5, 6} come out all pen.
  Prepared(narrow).Canvas().Pen().SetStyle(psInsideFrame);
  narrow.Canvas().Pen().SetWidth(7);
  narrow.Canvas().Ellipse(1, 1, 8, 4);
  narrow.Canvas().Rectangle(1, 4, 5, 6);
  EXPECT_EQ(Picture(narrow), Rows({".........", "..#####..", ".#######.", "..#####..", ".####....", ".####...."}));
}

// In "slanted right edge", the right edge x = y / 2 is 1.5 at y = 3, so row 3 fills x 0 to 1; at y
// = 0 it is 0, and row 0 stays empty. The square leaves its bottom row 4 unfilled. The last path
// goes round twice, and its inner square stays white.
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
  // Unlike Rectangle, the polygon outline inks the far corner (6, 5) itself, so the square spans x
  // 1 to 6 and y 1 to 5.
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

// Pixels of the arc of the same 9 x 9 box, drawn with the default pen, between the rays toward
// start and end.
std::vector<TPoint> ArcPixels(TPoint start, TPoint end) {
  TBitmap bmp(9, 9);
  bmp.Canvas().Arc(0, 0, 9, 9, start.X, start.Y, end.X, end.Y);
  return InkedPixels(bmp);
}

// The box {0, 0, 9, 9} has its centre pixel at (4, 4), so these points lie far out due east, north
// and west of it. With y growing downward, counter-clockwise runs from east up through north.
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
  // No pixel of the long way round lies strictly inside the upper-right quarter.
  for (const TPoint p : rest) EXPECT_FALSE(p.X > 4 && p.Y < 4) << p.X << ", " << p.Y;
  std::vector<TPoint> both = quarter;
  // Pixels found in both arcs, such as their shared end pixels, are added only once.
  for (const TPoint p : rest) {
    if (std::find(both.begin(), both.end(), p) == both.end()) both.push_back(p);
  }
  EXPECT_EQ(testing::RowMajor(both), CircleOutline());

  // Half a turn from east to west is the upper half; equal rays give the whole outline.
  for (const TPoint p : ArcPixels(east, west)) EXPECT_LE(p.Y, 4) << p.X << ", " << p.Y;
  // (50, 4) points due east just as (100, 4) does, so the start and end rays coincide.
  EXPECT_EQ(ArcPixels(east, TPoint{50, 4}), CircleOutline());
}

// Pixels drawn by `draw` on a bitmap large enough for the random figures below.
template <class Draw>
std::vector<TPoint> Inked(int32_t pen_width, Draw draw) {
  // A clear brush means only the pen's pixels are inked and compared.
  TBitmap bmp(40, 40);
  bmp.Canvas().Brush().SetStyle(bsClear);
  bmp.Canvas().Pen().SetWidth(pen_width);
  draw(bmp.Canvas());
  return InkedPixels(bmp);
}

TEST(CanvasShape, ArcIsThePartOfTheEllipseOutlineBetweenItsDirections) {
  // The seed is fixed. Corners from -8 to 47 let boxes come out reversed and reach past the 40 x
  // 40 bitmap, and directions up to 300 away can point anywhere.
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int32_t> corner(-8, 47);
  std::uniform_int_distribution<int32_t> direction(-300, 300);
  std::uniform_int_distribution<int32_t> width(1, 4);
  for (int n = 0; n < 400; ++n) {
    const TRect box{corner(random), corner(random), corner(random), corner(random)};
    const TPoint start{direction(random), direction(random)};
    const TPoint end{direction(random), direction(random)};
    // The first 200 figures use a 1-pixel pen and the rest a pen 1 to 4 wide, so thin and wide
    // outlines are both covered.
    const int32_t pen = n < 200 ? 1 : width(random);
    SCOPED_TRACE(::testing::Message() << "box " << box.Left << ", " << box.Top << ", " << box.Right << ", "
                                      << box.Bottom << " from " << start.X << ", " << start.Y << " to " << end.X
                                      << ", " << end.Y << " pen " << pen);
    const std::vector<TPoint> outline =
        Inked(pen, [&](TCanvas& c) { c.Ellipse(box.Left, box.Top, box.Right, box.Bottom); });
    const auto arc = [&](TPoint from, TPoint to) {
      return Inked(pen, [&](TCanvas& c) { c.Arc(box.Left, box.Top, box.Right, box.Bottom, from.X, from.Y, to.X, to.Y); });
    };
    const std::vector<TPoint> there = arc(start, end);
    const std::vector<TPoint> back = arc(end, start);
    // InkedPixels yields row-major order, which binary_search and set_union need along with
    // RowOrder. The ASSERT stops the test at the first arc pixel outside the outline.
    for (const TPoint p : there) ASSERT_TRUE(std::binary_search(outline.begin(), outline.end(), p, RowOrder)) << p.X << ", " << p.Y;
    // The way there and the way back together make up the whole outline.
    std::vector<TPoint> both;
    std::set_union(there.begin(), there.end(), back.begin(), back.end(), std::back_inserter(both), RowOrder);
    EXPECT_EQ(both, outline);
  }
}

// The clip rectangle is in device pixels. After the shift by (2, 1), the rectangle outline would
// span x 2 to 6 and y 1 to 4, but the clip {0, 0, 5, 4} keeps only x 2 to 4 and y 1 to 3.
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
  // Reading a pixel outside the clip rectangle gives clNone, although that device pixel is white
  // in the bitmap.
  EXPECT_EQ(canvas.Pixel(4, 2), clNone);
  // (2, 2) maps to device (4, 3), the clip's bottom-right pixel, and reads back through the same
  // origin.
  EXPECT_EQ(canvas.Pixel(2, 2), clLime);
  EXPECT_EQ(Picture(bmp), Rows({"........", "..###...", "..#rr...", "..#rg...", "........", "........"}));
}

}  // namespace
}  // namespace vexa
