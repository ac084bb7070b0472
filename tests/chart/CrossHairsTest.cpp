#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/chart/PaintFixture.h"

namespace vexa {
namespace {

using test::PlainChart;
using test::Region;
using test::TPaintProbe;
using Rows = std::vector<std::string>;

// 120 x 60 with margins 10: the chart area spans x 10 ... 110 and y 10 ... 50; X 0 ... 100 and
// Y 0 ... 40 map to pixel (10 + x, 50 - y). Lime chart colour, all crosshairs on layer 1, painted
// once.
std::unique_ptr<TPaintProbe> CrossHairChart() {
  auto chart = PlainChart(120, 60, {10, 10, 10, 10});
  chart->Scale1X().SetRangeHigh(100);
  chart->Scale1Y().SetRangeHigh(40);
  chart->SetChartColor(clLime);
  for (int32_t i = 1; i <= kCrossHairCount; ++i) chart->CrossHair(i)->SetLayer(1);
  chart->Paint();
  return chart;
}

std::vector<int32_t> RedIn(const TBitmap& bmp, bool row, int32_t at) {
  std::vector<int32_t> out;
  const int32_t n = row ? bmp.Width() : bmp.Height();
  for (int32_t i = 0; i < n; ++i) {
    if ((row ? bmp.PixelAt(i, at) : bmp.PixelAt(at, i)) == ColorToPixel(clRed)) out.push_back(i);
  }
  return out;
}

std::vector<int32_t> Span(int32_t first, int32_t last) {
  std::vector<int32_t> out;
  for (int32_t i = first; i <= last; ++i) out.push_back(i);
  return out;
}

TEST(CrossHairsTest, LinesEndInsideTheFrameAndNeedAStrictlyInsidePosition) {
  struct Case {
    const char* what;
    int32_t width;
    double x, y;            // world position
    bool horizontal, vertical;  // whether each line is drawn
  };
  const Case cases[] = {
      {"in the middle", 1, 50, 20, true, true},
      {"on the left and bottom edges", 1, 0, 0, false, false},
      {"one pixel in", 1, 1, 1, true, true},
      {"on the right and top edges", 1, 100, 40, false, false},
      // Width 5: h = 2, so the position must lie more than 2 pixels inside.
      {"2 pixels in at width 5", 5, 2, 38, false, false},
      {"3 pixels in at width 5", 5, 3, 37, true, true},
      {"2 pixels from the right and bottom at width 5", 5, 98, 2, false, false},
      {"3 pixels from the right and bottom at width 5", 5, 97, 3, true, true},
  };
  for (const Case& c : cases) {
    auto chart = CrossHairChart();
    chart->SetCrossHairAttr(2, clRed, chBoth, psSolid, c.width);
    chart->SetCrossHairPos(2, c.x, c.y);
    const int32_t cx = 10 + static_cast<int32_t>(c.x);
    const int32_t cy = 50 - static_cast<int32_t>(c.y);
    const TBitmap& screen = chart->Screen();
    EXPECT_EQ(!RedIn(screen, true, cy).empty(), c.horizontal) << c.what;
    EXPECT_EQ(!RedIn(screen, false, cx).empty(), c.vertical) << c.what;
  }
  // A 1-pixel line keeps one pixel off the left and top edges and stops before the right and
  // bottom ones: the frame stays whole.
  auto chart = CrossHairChart();
  chart->SetCrossHairAttr(1, clRed, chBoth, psSolid, 1);
  chart->SetCrossHairPos(1, 50, 20);
  EXPECT_EQ(RedIn(chart->Screen(), true, 30), Span(11, 109));
  EXPECT_EQ(RedIn(chart->Screen(), false, 60), Span(11, 49));
}

TEST(CrossHairsTest, CrossBoxAndBox) {
  struct Case {
    TCrossHMode mode;
    Rows picture;  // x 55 ... 65, y 25 ... 35 around the centre (60, 30)
  };
  const Case cases[] = {
      {chCrossBox,
       {"gggggrggggg", "gggggrggggg", "gg.......gg", "gg.#####.gg", "gg.#grg#.gg", "rr.#rrr#.rr", "gg.#grg#.gg",
        "gg.#####.gg", "gg.......gg", "gggggrggggg", "gggggrggggg"}},
      {chBox,
       {"ggggggggggg", "grrrrrrrrrg", "grgggggggrg", "grgggggggrg", "grgggggggrg", "grgggggggrg", "grgggggggrg",
        "grgggggggrg", "grgggggggrg", "grrrrrrrrrg", "ggggggggggg"}},
  };
  for (const Case& c : cases) {
    auto chart = CrossHairChart();
    chart->SetCrossHairAttr(3, clRed, c.mode, psSolid, 1);
    chart->SetCrossHairPos(3, 50, 20);
    EXPECT_EQ(Region(chart->Screen(), 55, 25, 66, 36), c.picture) << int(c.mode);
  }
}

TEST(CrossHairsTest, ARefreshAlsoClearsWhatACrossBoxDrewOverTheMargins) {
  auto chart = CrossHairChart();
  chart->SetCrossHairAttr(1, clRed, chCrossBox, psSolid, 1);
  chart->SetCrossHairPos(1, 1, 20);
  EXPECT_EQ(Region(chart->Screen(), 0, 30, 10, 31), (Rows{"rrrrrrrr.#"}));  // the arm, then the two frames
  chart->SetCrossHairPos(1, 50, 20);
  EXPECT_EQ(Region(chart->Screen(), 0, 30, 10, 31), (Rows{".........."}));
  EXPECT_EQ(Region(chart->ControlBitmap(), 0, 30, 10, 31), (Rows{".........."}));
}

TEST(CrossHairsTest, CrossHairOneLiesOnTop) {
  auto chart = CrossHairChart();
  chart->SetCrossHairAttr(4, clBlue, chVert, psSolid, 1);
  chart->SetCrossHairAttr(1, clRed, chVert, psSolid, 1);
  chart->SetCrossHairPos(4, 50, 20);
  chart->SetCrossHairPos(1, 50, 20);
  EXPECT_EQ(chart->Screen().PixelAt(60, 30), ColorToPixel(clRed));
}

TEST(CrossHairsTest, RefreshCopiesInsteadOfRendering) {
  auto chart = CrossHairChart();
  int32_t renders = 0;
  chart->OnBeforeRenderData = [&](TObject*, TCanvas*, int32_t, int32_t) { ++renders; };
  chart->SetCrossHairAttr(1, clRed, chVert, psSolid, 1);
  chart->SetCrossHairPos(1, 50, 20);
  chart->SetCrossHairPos(1, 20, 20);
  EXPECT_EQ(renders, 0);
  EXPECT_TRUE(RedIn(chart->Screen(), false, 60).empty()) << "the old line is gone";
  EXPECT_EQ(RedIn(chart->Screen(), false, 30), Span(11, 49));
  EXPECT_EQ(RedIn(chart->ControlBitmap(), false, 30), Span(11, 49));
  EXPECT_TRUE(RedIn(chart->ChartBitmap(), false, 20).empty()) << "never part of the chart area's bitmap";

  // Switched off, a move neither notifies nor refreshes; switching off refreshes once more,
  // which also shows what was drawn on ChartBitmap since.
  chart->SetCrossHairAttr(1, clRed, chOff, psSolid, 1);
  EXPECT_TRUE(RedIn(chart->Screen(), false, 30).empty());
  int32_t notified = 0;
  chart->CrossHair1().OnChange = [&](TObject*) { ++notified; };
  chart->ChartBitmap().Canvas().SetPixel(5, 5, clBlue);
  chart->SetCrossHairPos(1, 20, 20);
  EXPECT_EQ(notified, 0);
  chart->SetCrossHairPos(1, 30, 20);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(chart->Screen().PixelAt(15, 15), ColorToPixel(clLime));
  chart->SetCrossHairAttr(1, clRed, chOff, psSolid, 1);
  EXPECT_EQ(chart->Screen().PixelAt(15, 15), ColorToPixel(clBlue));
  EXPECT_EQ(renders, 0);

  // Numbers outside 1 ... 4 are ignored.
  chart->SetCrossHairPos(0, 1, 1);
  chart->SetCrossHairAttr(5, clRed, chBoth, psSolid, 1);
  EXPECT_EQ(chart->CrossHair1().PosX(), 30);
}

// Cut at the top left by its parent, the chart's surface holds the part that shows: a crosshair
// refresh puts the changed parts there, in the surface's own pixels.
TEST(CrossHairsTest, RefreshOfAChartCutByItsParentShowsWhereTheChartShows) {
  TCustomControl parent(nullptr);
  parent.SetBounds(0, 0, 60, 30);
  auto chart = CrossHairChart();
  chart->SetParent(&parent);
  chart->SetBounds(-30, -20, 120, 60);
  chart->Paint();
  chart->SetCrossHairAttr(1, clRed, chBoth, psSolid, 1);
  chart->SetCrossHairPos(1, 50, 15);
  chart->SetCrossHairPos(1, 75, 25);
  const TBitmap& screen = chart->Screen();
  ASSERT_EQ(screen.Width(), 60);
  ASSERT_EQ(screen.Height(), 30);
  EXPECT_EQ(Region(screen, 0, 0, 60, 30), Region(chart->ControlBitmap(), 30, 20, 90, 50));
  EXPECT_EQ(RedIn(screen, false, 85 - 30), Span(0, 49 - 20)) << "the new vertical line, from its top within";
  EXPECT_EQ(RedIn(screen, false, 60 - 30), std::vector<int32_t>{25 - 20}) << "the old one is gone, the new one crosses";
}

}  // namespace
}  // namespace vexa
