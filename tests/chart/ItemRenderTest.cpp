/*
 * Renders chart items through the item-render fixture onto a small bitmap and reads rectangles of
 * it back as rows of letters, so each case pins down the exact pixels an item kind produces. The
 * main table runs every kind on a fresh white bitmap. Further tests cover how a long run of draws
 * is split into polylines, how pen changes and points without a pixel break a line, the colour of
 * a text drawn after a character mark, monochrome output, canvas offsets, and the skipping of
 * near-duplicate marks. The second argument of Item picks how coordinates are read: the cases use
 * 0 with world values, 1 with pixels, and 2 and 4 for mixes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/chart/ItemRenderFixture.h"

namespace vexa::test {
namespace {

// Stands for a point that has no pixel; a draw to it ends the current line.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// World (x, y) of the chart pixel (px, py).
constexpr double WX(double px) { return px; }
// World Y runs upward with pixel row 0 at world 100, so pixel row 3 is world 97; world X equals
// pixel X.
constexpr double WY(double py) { return 100.0 - py; }

// A nonzero text length is what marks an item hollow; a length of 1 is enough and stores no text.
void Hollow(TplChartItem& item) { item.Text.Length = 1; }

// Writes the three kind-specific parameters; any that are not given become 0.
TplChartItem Params(TplChartItem item, int32_t p1, int32_t p2 = 0, int32_t p3 = 0) {
  item.Param1 = p1;
  item.Param2 = p2;
  item.Param3 = p3;
  return item;
}

// A framed rectangle with lime and yellow edges between pixel corners.
TplChartItem Framed(TFrameStyle style, double x1, double y1, double x2, double y2) {
  // Pixel coordinates (mode 1). The two frame colours show as G and y in the pictures: lime on the
  // top and left of a lowered frame, yellow on its bottom and right.
  TplChartItem item = Item(ikRectFramed, 1, x1, y1, x2, y2);
  item.FrameStyle = style;
  item.Color2 = clLime;
  item.Color3 = clYellow;
  return item;
}

// One row of the kind table: the items rendered in order, the rectangle read back (right and
// bottom exclusive) and the expected letters, with R for the pen and B inside filled shapes.
struct KindCase {
  const char* name;
  std::vector<TplChartItem> items;
  TRect region;
  Rows rows;
};

class ItemRenderTest : public ItemRenderFixture {};

TEST_F(ItemRenderTest, EveryKindDrawsItsPixels) {
  // In the first case the pixel line from (2, 3) to (7, 3), read over x 1..8 and y 2..4, shows R
  // at x 2..6 only, so its end point is not drawn. Rectangles cover both corners: the 2..6 by 2..5
  // outline has five columns and four rows. The hollow rectangle gives its corners in reverse and
  // still draws the same outline.
  const KindCase cases[] = {
      {"line", {Item(ikLine, 1, 2, 3, 7, 3)}, {1, 2, 9, 5},
       {"........",
        ".RRRRR..",
        "........"}},
      {"line from world to pixel", {Item(ikLine, 2, WX(2), WY(3), 7, 3)}, {1, 2, 9, 5},
       {"........",
        ".RRRRR..",
        "........"}},
      {"line to itself", {Item(ikLine, 1, 4, 4, 4, 4)}, {3, 3, 6, 6},
       {"...",
        ".R.",
        "..."}},
      {"line in an undefined mode", {Item(ikLine, 4, 2, 3, 7, 3)}, {1, 2, 9, 5},
       {"........",
        "........",
        "........"}},
      {"line shifted", {Params(Item(ikLineShifted, 0, WX(2), WY(3), WX(7), WY(3)), 1, 2)}, {1, 2, 10, 7},
       {".........",
        ".........",
        ".........",
        "..RRRRR..",
        "........."}},
      {"rectangle", {Item(ikRect, 1, 2, 2, 6, 5)}, {1, 1, 8, 7},
       {".......",
        ".RRRRR.",
        ".RBBBR.",
        ".RBBBR.",
        ".RRRRR.",
        "......."}},
      {"hollow rectangle", {With(Item(ikRect, 1, 6, 5, 2, 2), Hollow)}, {1, 1, 8, 7},
       {".......",
        ".RRRRR.",
        ".R...R.",
        ".R...R.",
        ".RRRRR.",
        "......."}},
      // The hollow rectangle leaves the brush clear; the next one, of the same fill, is filled.
      {"filled after hollow", {With(Item(ikRect, 1, 12, 12, 16, 16), Hollow), Item(ikRect, 1, 2, 2, 6, 5)},
       {1, 1, 8, 7},
       {".......",
        ".RRRRR.",
        ".RBBBR.",
        ".RBBBR.",
        ".RRRRR.",
        "......."}},
      {"rectangle of one point", {Item(ikRect, 1, 4, 4, 4, 4)}, {3, 3, 6, 6},
       {"...",
        ".R.",
        "..."}},
      {"lowered frame", {Framed(fsLowered, 2, 2, 8, 6)}, {1, 1, 10, 8},
       {".........",
        ".GGGGGGy.",
        ".GBBBBBy.",
        ".GBBBBBy.",
        ".GBBBBBy.",
        ".Gyyyyyy.",
        "........."}},
      {"embossed frame", {Framed(fsEmbossed, 2, 2, 8, 6)}, {1, 1, 10, 8},
       {".........",
        ".yyyyyy..",
        ".yGGGGyG.",
        ".yGBBByG.",
        ".yyyyyyG.",
        "..GGGGGG.",
        "........."}},
      {"bar at 45 degrees", {Params(Item(ikBar3D, 0, WX(4), WY(10), WX(8), WY(14)), 45, 3)}, {1, 6, 13, 16},
       {"............",
        "............",
        ".....RRRRR..",
        "....RBBBRR..",
        "...RRRRRBR..",
        "...RBBBRBR..",
        "...RBBBRBR..",
        "...RBBBRR...",
        "...RRRRR....",
        "............"}},
      {"bar at 135 degrees", {Params(Item(ikBar3D, 0, WX(4), WY(10), WX(8), WY(14)), 135, 3)}, {1, 6, 13, 16},
       {"............",
        "............",
        ".RRRRR......",
        ".RRBBBR.....",
        ".RBRRRRR....",
        ".RBRBBBR....",
        ".RBRBBBR....",
        "..RRBBBR....",
        "...RRRRR....",
        "............"}},
      {"ellipse", {Item(ikEllipse, 0, WX(6), WY(6), 2, 2)}, {3, 3, 10, 10},
       {".......",
        "..RRR..",
        ".RBBBR.",
        ".RBBBR.",
        ".RBBBR.",
        "..RRR..",
        "......."}},
      {"pixel box", {Params(Item(ikPixelBox, 0, WX(6), WY(6)), 2, 1)}, {3, 4, 10, 9},
       {".......",
        ".RRRRR.",
        ".RBBBR.",
        ".RRRRR.",
        "......."}},
      {"cross around a centre", {Item(ikCross, 2, WX(6), WY(6), 3, 2)}, {2, 3, 11, 10},
       {".........",
        "....R....",
        "....R....",
        ".RRRRRRR.",
        "....R....",
        "....R....",
        "........."}},
      {"cross between pixel corners", {Item(ikCross, 1, 6, 6, 2, 1)}, {2, 3, 11, 10},
       {".........",
        ".........",
        ".........",
        "..RRRRR..",
        "....R....",
        "....R....",
        "........."}},
      {"vertical line", {Item(ikVertLine, 0, WX(5), 0)}, {3, 0, 8, 2},
       {"..R..",
        "..R.."}},
      {"horizontal line at a pixel", {Item(ikHorizLine, 1, 0, 3)}, {0, 2, 4, 5},
       {"....",
        "RRRR",
        "...."}},
      {"arrow without head", {Item(ikArrow, 1, 2, 10, 12, 10)}, {1, 9, 14, 12},
       {".............",
        ".RRRRRRRRRR..",
        "............."}},
      {"arrow", {Params(Item(ikArrow, 1, 2, 10, 14, 10), 5)}, {1, 7, 16, 14},
       {"...............",
        "........RR.....",
        "........RBRR...",
        ".RRRRRRRRBBBRR.",
        "........RBRR...",
        "........RR.....",
        "..............."}},
      {"open double arrow", {With(Params(Item(ikDoubleArrow, 1, 3, 10, 14, 10), 5), Hollow)}, {1, 7, 16, 14},
       {"...............",
        "......R..R.....",
        "....RR....RR...",
        "..RRRRRRRRRRRR.",
        "....RR....RR...",
        "......R..R.....",
        "..............."}},
      {"error bars", {Item(ikErrorBar, 0, WX(10), WY(10), -2, 3)}, {6, 6, 15, 14},
       {".........",
        ".RRRRRRR.",
        "....R....",
        "....R....",
        "....R....",
        "....R....",
        ".RRRRRRR.",
        "........."}},
      // A quarter counter-clockwise from east to north.
      {"arc", {Params(Item(ikArc, 0, WX(10), WY(10), 4, 4), 0, 157079633)}, {5, 5, 16, 16},
       {"...........",
        ".....RR....",
        ".......RR..",
        "........R..",
        ".........R.",
        ".........R.",
        "...........",
        "...........",
        "...........",
        "...........",
        "..........."}},
      {"mark", {Params(Item(ikMark, 0, WX(10), WY(10)), 0, 0, 2)}, {7, 7, 14, 14},
       {".......",
        "...R...",
        "...R...",
        ".RRRRR.",
        "...R...",
        "...R...",
        "......."}},
      {"mark just outside the range", {Params(Item(ikMark, 0, -0.5, WY(10)), 0, 0, 3)}, {0, 6, 5, 15},
       {".....",
        ".....",
        ".....",
        ".....",
        ".....",
        ".....",
        ".....",
        ".....",
        "....."}},
      {"vector continued by a draw", {Item(ikVector, 0, WX(2), WY(3), 5, 0), Item(ikDrawTo, 0, WX(7), WY(7))}, {1, 2, 9, 9},
       {"........",
        ".RRRRRR.",
        "......R.",
        "......R.",
        "......R.",
        "........",
        "........"}},
      // The second relative draw starts where the last move left the pen, not at the first's end.
      {"relative draws from the pen", {Item(ikMoveTo, 1, 2, 3), Item(ikDrawRel, 0, 4, 0), Item(ikDrawRel, 0, 0, 3)}, {1, 2, 8, 8},
       {".......",
        ".RRRRR.",
        "...RR..",
        "..R....",
        ".......",
        "......."}},
      {"relative move", {Item(ikMoveTo, 1, 2, 3), Item(ikMoveRel, 0, 3, 2), Item(ikDrawRel, 0, 2, 0)}, {1, 2, 9, 7},
       {"........",
        "........",
        "........",
        "....RR..",
        "........"}},
      {"draw with pixel X and world Y", {Item(ikMoveTo, 1, 2, 3), Item(ikDrawTo, 4, 6, WY(3))}, {1, 2, 8, 5},
       {".......",
        ".RRRR..",
        "......."}},
  };
  // Each case gets a white bitmap and a fresh Begin at offset 0, 0, so that no earlier case's
  // pixels show in its picture; SCOPED_TRACE names the failing case.
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    bmp_.Fill(ColorToPixel(clWhite));
    Begin(0, 0);
    Render(c.items);
    EXPECT_EQ(Picture(c.region.Left, c.region.Top, c.region.Right, c.region.Bottom), c.rows);
  }
}

// A row of 450 one-pixel dashed segments: each polyline restarts the dash pattern (18 on, 6 off,
// gaps in the brush colour), so the picture shows where the batches of 200, 200 and 53 points
// begin, and that they join without a gap.
class PolylineBatchTest : public ItemRenderFixture {
 protected:
  // At 460 by 3 pixels there is room for all 450 segments plus ten untouched pixels, with the line
  // on the middle row.
  PolylineBatchTest() : ItemRenderFixture(460, 3) {}
};

TEST_F(PolylineBatchTest, FourHundredFiftyDrawsMakeThreeJoinedPolylines) {
  // The move to pixel x 0 and 450 draws give 451 points. Every draw is dashed, so each restart of
  // the dash pattern shows.
  std::vector<TplChartItem> items{Item(ikMoveTo, 1, 0, 1)};
  for (int x = 1; x <= 450; ++x) items.push_back(With(Item(ikDrawTo, 1, x, 1), [](auto& i) { i.PenStyle = psDash; }));
  Render(items);

  std::string expected;
  for (int x = 0; x < 460; ++x) {
    // A batch of 200 points spans 199 pixels, and the next batch starts on the last point of the
    // one before: points 0..199, 199..398 and 398..450, the last holding 53 points. At x 200 the
    // pattern therefore counts from 199: (200 - 199) % 24 = 1, which is red.
    const int start = x >= 398 ? 398 : x >= 199 ? 199 : 0;
    // The final point at x 450 is not drawn, and everything beyond it stays white.
    expected += x >= 450 ? '.' : (x - start) % 24 < 18 ? 'R' : 'B';
  }
  EXPECT_EQ(Picture(0, 1, 460, 2), Rows{expected});
}

TEST_F(ItemRenderTest, PenChangesFlushAndPointsWithoutPixelBreakTheLine) {
  const auto draw = [](double x, double y, TColor colour) {
    return With(Item(ikDrawTo, 0, WX(x), WY(y)), [&](auto& i) { i.Color = colour; });
  };
  // On row 2 the colour changes from red to lime at x 5 with no gap, because the lime line starts
  // where the red one ended. On row 4 the NaN point ends the red line at x 4 and the next draw
  // only places the pen at x 8, so x 5..7 stay white. On row 6 the move has no pixel, so the first
  // draw starts the line at x 3 instead of drawing to it.
  Render({Item(ikMoveTo, 0, WX(1), WY(2)), draw(5, 2, clRed), draw(9, 2, clLime), draw(13, 2, clLime),
          Item(ikMoveTo, 0, WX(1), WY(4)), draw(5, 4, clRed), draw(kNaN, 4, clRed), draw(8, 4, clRed),
          draw(12, 4, clRed), draw(16, 4, clRed), Item(ikMoveTo, 0, kNaN, WY(6)), draw(3, 6, clRed),
          draw(7, 6, clRed)});
  EXPECT_EQ(Picture(0, 2, 18, 7), (Rows{
                                       ".RRRRGGGGGGGG.....",
                                       "..................",
                                       ".RRRR...RRRRRRRR..",
                                       "..................",
                                       "...RRRR...........",
                                   }));
}

// A character mark writes the pen colour into the font; a text in the earlier font colour after
// it is still drawn in its own colour: as it is without the mark.
TEST_F(ItemRenderTest, TextAfterACharacterMarkKeepsItsColour) {
  // The first text and the mark land off the bitmap.
  TplChartItem text = Item(ikText, 1, 60, 60);
  text.Text.Assign("W");
  text.LineWidth = 0;
  // Param1 is the size, 10; a LineWidth of 0 means the text sits in the record's short field and
  // refers to no long-text entry.
  text.Param1 = 10;
  // A mark whose type is the character 'W' draws that character in lime, at a pixel position off
  // the bitmap.
  TplChartItem mark = Params(Item(ikMark, 1, 90, 90), 0, 0, 'W');
  mark.Color = clLime;
  const TplChartItem shown = With(text, [](auto& i) { i.X = 2, i.Y = 10; });
  Render({text, mark, shown});
  // Snapshot of the text drawn after the mark. The same text drawn alone on a clean bitmap must
  // match it pixel for pixel.
  const Rows after_mark = Picture(0, 0, 24, 24);
  bmp_.Fill(ColorToPixel(clWhite));
  Begin(0, 0);
  Render({shown});
  EXPECT_EQ(after_mark, Picture(0, 0, 24, 24));
  // Guards against both pictures being blank, which would make the equality above prove nothing.
  EXPECT_NE(after_mark, Rows(24, std::string(24, '.')));
}

TEST_F(ItemRenderTest, MonochromeDrawsBlackOnSilver) {
  // The trailing true renders in monochrome: outlines come out as k (black) and the rectangle's
  // fill as s (silver).
  Render({Item(ikRect, 1, 2, 2, 6, 5), Item(ikLine, 1, 2, 7, 7, 7),
          With(Item(ikLine, 1, 2, 9, 7, 9), [](auto& i) { i.PenStyle = psDot; })},
         true);
  EXPECT_EQ(Picture(1, 1, 8, 10), (Rows{
                                      ".......",
                                      ".kkkkk.",
                                      ".ksssk.",
                                      ".ksssk.",
                                      ".kkkkk.",
                                      ".......",
                                      ".kkkkk.",
                                      ".......",
                                      ".kkkBB.",
                                  }));
}

TEST_F(ItemRenderTest, LinesAcrossTheChartAtControlZeroAndWithOffsets) {
  // The chart's pixel origin sits at canvas (7, 3). The pixel line from (0, 0) to itself marks
  // that origin at canvas row 3, column 7.
  Begin(7, 3);
  Render({Item(ikVertLine, 4, 50, 0), Item(ikHorizLine, 1, 0, 2), Item(ikLine, 1, 0, 0, 0, 0)});
  // Control X 0 is canvas X 7 - 5, and the vertical line starts at the chart's top, canvas Y 3;
  // the horizontal line at chart pixel 2 (canvas 5) starts at the chart's left edge, canvas X 7.
  EXPECT_EQ(Picture(0, 0, 12, 7), (Rows{
                                      "............",
                                      "............",
                                      "............",
                                      "..R....R....",
                                      "..R.........",
                                      "..R....RRRRR",
                                      "..R.........",
                                  }));
}

// Marks in three colours: a skipped mark leaves the colour of the one before it.
class DupMarkTest : public ItemRenderFixture {
 protected:
  // The bitmap is 240 by 120, so that with the chart shifted 110 pixels right a mark at chart x
  // 100 still lands on the bitmap, at 210.
  DupMarkTest() : ItemRenderFixture(240, 120) {}
  // A pixel-coordinate mark with its type in Param3 and its own colour.
  static TplChartItem Mark(double x, double y, int32_t type, TColor colour) {
    TplChartItem item = Params(Item(ikMark, 1, x, y), 0, 0, type);
    item.Color = colour;
    return item;
  }
};

TEST_F(DupMarkTest, MarksOfOneTypeNearADrawnOneAreSkipped) {
  chart_.SetAvoidDuplicateMarks(true);
  Begin(0, 0);
  Render({Mark(50, 50, 0, clRed), Mark(51, 49, 0, clLime), Mark(51, 49, 10, clBlue), Mark(60, 50, 0, clRed),
          Mark(60, 50, 256, clLime), Mark(62, 50, 0, clRed)});
  // A dot one pixel off is skipped, a ring (another type) is drawn around it; type 256 draws a
  // dot and is skipped like one; a dot two pixels off is drawn.
  EXPECT_EQ(Picture(49, 47, 64, 52), (Rows{
                                         "...............",
                                         ".BBB...........",
                                         ".B.B...........",
                                         ".BBB.......R.R.",
                                         "...............",
                                     }));

  // Beyond the chart's width the suppression square leaves the grid: both dots are drawn.
  Begin(110, 0);
  // Two dots on the same pixel, red then lime. The picture shows G, so the second dot was drawn
  // too.
  Render({Mark(100, 60, 0, clRed), Mark(100, 60, 0, clLime)});
  EXPECT_EQ(Picture(210, 60, 211, 61), Rows{"G"});
}

TEST_F(DupMarkTest, WithoutSuppressionEveryMarkIsDrawn) {
  // With suppression left at its default, the lime dot is drawn over the red one at the same
  // pixel.
  Render({Mark(50, 50, 0, clRed), Mark(50, 50, 0, clLime)});
  EXPECT_EQ(Picture(50, 50, 51, 51), Rows{"G"});
}

TEST_F(DupMarkTest, DistanceIsClampedAndUsed) {
  // Given values are held in 1..3: 10 becomes 3, while 0 and -4 become 1.
  for (const auto& [given, stored] : {std::pair{10, 3}, std::pair{0, 1}, std::pair{-4, 1}, std::pair{2, 2}}) {
    chart_.SetMinDupMarkDist(given);
    EXPECT_EQ(chart_.MinDupMarkDist(), stored);
  }
  chart_.SetAvoidDuplicateMarks(true);
  Begin(0, 0);
  // Distance 2: a dot two pixels off is skipped, one three pixels off is drawn.
  Render({Mark(50, 50, 0, clRed), Mark(52, 48, 0, clRed), Mark(53, 50, 0, clRed)});
  // The dot at (50, 50) is drawn. The one at (52, 48), two pixels off on both axes, is skipped.
  // The one at (53, 50), three pixels off, is drawn.
  EXPECT_EQ(Picture(50, 48, 54, 51), (Rows{
                                         "....",
                                         "....",
                                         "R..R",
                                     }));
}

}  // namespace
}  // namespace vexa::test
