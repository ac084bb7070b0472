#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/chart/PaintFixture.h"

namespace vexa {
namespace {

using test::PlainChart;
using test::TPaintProbe;

// Chart area 100 x 20 pixels at the control's corner: X 0 ... 100 and Y 0 ... 20 map to pixel
// (x, 20 - y); the grid is red, the frame black.
std::unique_ptr<TPaintProbe> GridChart(GridStyleType style, double dx, double dy) {
  auto chart = PlainChart(100, 20);
  chart->Scale1X().SetRangeHigh(100);
  chart->Scale1Y().SetRangeHigh(20);
  chart->SetGridColor(clRed);
  chart->SetGridStyle(style);
  chart->SetGridDx(dx);
  chart->SetGridDy(dy);
  return chart;
}

void SetXRange(TPaintProbe& chart, double low, double high, bool logarithmic) {
  chart.Scale1X().SetRangeHigh(high);
  chart.Scale1X().SetRangeLow(low);
  chart.Scale1X().SetLogarithmic(logarithmic);
}

std::vector<int32_t> RedColumns(const TBitmap& bmp, int32_t y) {
  std::vector<int32_t> out;
  for (int32_t x = 0; x < bmp.Width(); ++x) {
    if (bmp.PixelAt(x, y) == ColorToPixel(clRed)) out.push_back(x);
  }
  return out;
}

std::vector<int32_t> RedRows(const TBitmap& bmp, int32_t x) {
  std::vector<int32_t> out;
  for (int32_t y = 0; y < bmp.Height(); ++y) {
    if (bmp.PixelAt(x, y) == ColorToPixel(clRed)) out.push_back(y);
  }
  return out;
}

// Chart-bitmap columns of world X values of layer 1.
std::vector<int32_t> ColumnsOf(const TPaintProbe& chart, const std::vector<double>& xs) {
  std::vector<int32_t> out;
  for (double x : xs) {
    int32_t px = 0;
    int32_t py = 0;
    chart.WorldToPixel(1, x, 1, px, py);
    out.push_back(px - chart.MarginLeft());
  }
  return out;
}

TEST(PlotraGridTest, VerticalLinesStandAtTheStepsOfEachKind) {
  struct Case {
    const char* what;
    double low, high;
    bool logarithmic;
    double dx;
    std::vector<double> lines;  // those not hidden under the frame at x = 0
  };
  const Case cases[] = {
      {"fixed step from the first multiple of it", -5, 95, false, 20, {0, 20, 40, 60, 80}},
      {"decades; the line at 1 lies under the frame", 1, 1000, true, -1, {10, 100}},
      {"1-2-5 steps start above the low end", 1, 1000, true, -2, {2, 5, 10, 20, 50, 100, 200, 500}},
      {"1 ... 9 steps", 1, 1000, true, -3, {2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200,
                                             300, 400, 500, 600, 700, 800, 900}},
      {"1-2-5 from a low end between the steps", 3, 300, true, -2, {5, 10, 20, 50, 100, 200}},
  };
  for (const Case& c : cases) {
    auto chart = GridChart(gsVertLines, c.dx, 0);
    SetXRange(*chart, c.low, c.high, c.logarithmic);
    chart->Paint();
    EXPECT_EQ(RedColumns(chart->ChartBitmap(), 10), ColumnsOf(*chart, c.lines)) << c.what;
  }
}

TEST(PlotraGridTest, StepZeroFollowsTheTicksOfTheAxis) {
  auto chart = GridChart(gsVertLines, 0, 0);
  chart->SetMarginBottom(30);
  chart->SetBounds(0, 0, 100, 50);
  chart->Scale1X().SetVisible(true);
  chart->Paint();
  const TScale& axis = chart->XAxis(1);
  ASSERT_GT(axis.NumTicks(), 2);
  std::vector<double> ticks;
  for (int32_t i = 1; i <= axis.NumTicks(); ++i) {
    if (axis.TickValue(i) > 0 && axis.TickValue(i) < 100) ticks.push_back(axis.TickValue(i));
  }
  EXPECT_EQ(RedColumns(chart->ChartBitmap(), 10), ColumnsOf(*chart, ticks));
}

TEST(PlotraGridTest, EachStyleDrawsItsLinesOrDots) {
  // Lines run from the low end of the other axis up to, not onto, its high end.
  const std::vector<int32_t> full_column = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  // psDot: 3 on, 3 off from the low end (under the frame) on; the gaps in the chart colour.
  const std::vector<int32_t> dotted_column = {1, 2, 6, 7, 8, 12, 13, 14, 18, 19};
  struct Case {
    GridStyleType style;
    std::vector<int32_t> rows_at_x10;     // column 10: a vertical line, or dots
    std::vector<int32_t> columns_at_y15;  // row 15 (Y = 5): a horizontal line, or dots
  };
  const Case cases[] = {
      {gsPoints, {5, 10, 15}, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
      {gsVertLines, full_column, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
      {gsVertDotLines, dotted_column, {}},
      {gsHorizLines, {5, 10, 15}, {}},
      {gsLines, full_column, {}},
      {gsDotLines, dotted_column, {}},
  };
  for (const Case& c : cases) {
    auto chart = GridChart(c.style, 10, 5);
    chart->Paint();
    const TBitmap& bmp = chart->ChartBitmap();
    EXPECT_EQ(RedRows(bmp, 10), c.rows_at_x10) << int(c.style);
    if (!c.columns_at_y15.empty()) {
      EXPECT_EQ(RedColumns(bmp, 15), c.columns_at_y15) << int(c.style);
    }
  }
  // Whole horizontal lines, solid or dotted from the left end.
  auto solid = GridChart(gsHorizLines, 10, 5);
  solid->Paint();
  EXPECT_EQ(RedColumns(solid->ChartBitmap(), 15).size(), 99u);
  auto dotted = GridChart(gsHorizDotLines, 10, 5);
  dotted->Paint();
  std::vector<int32_t> start = RedColumns(dotted->ChartBitmap(), 15);
  start.resize(dotted_column.size());
  EXPECT_EQ(start, dotted_column);
}

TEST(PlotraGridTest, EachDirectionStopsAfterAThousandLinesOrDots) {
  // 2000 steps of 1 over 0 ... 2000: the lines end at X = 999, pixel 50.
  auto lines = GridChart(gsVertLines, 1, 0);
  SetXRange(*lines, 0, 2000, false);
  lines->Paint();
  const std::vector<int32_t> columns = RedColumns(lines->ChartBitmap(), 10);
  ASSERT_FALSE(columns.empty());
  EXPECT_EQ(columns.back(), 50);
  // Dots count over all columns together: the first column (X = 0 at pixel 5) takes them all,
  // Y = 0 ... 9.99 in steps of 0.01, rows 20 down to 10.
  auto dots = GridChart(gsPoints, 10, 0.01);
  SetXRange(*dots, -5, 95, false);
  dots->Paint();
  EXPECT_EQ(RedRows(dots->ChartBitmap(), 5), (std::vector<int32_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
  EXPECT_TRUE(RedRows(dots->ChartBitmap(), 15).empty());
}

TEST(PlotraGridTest, NextGridValueStepsInEachMode) {
  auto chart = GridChart(gsNone, 0, 0);
  struct Case {
    bool logarithmic;
    double g, current, next;
  };
  const Case cases[] = {
      {false, 2.5, 10, 12.5}, {false, -2, 10, 12},  // linear: |g| whatever its sign
      {true, 3, 10, 13},      {true, -1, 20, 200},  //
      {true, -2, 1, 2},       {true, -2, 2e3, 5e3}, {true, -2, 5e-3, 1e-2},
      {true, -2, 3, 5},       {true, -2, 7, 10},  // off the 1-2-5 sequence: its next value
      {true, -3, 1e5, 2e5},   {true, -3, 9, 10},    {true, -3, 9e-2, 0.1},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(chart->NextGridValue(c.logarithmic, 2, false, c.g, c.current), c.next)
        << c.logarithmic << ' ' << c.g << ' ' << c.current;
  }
}

}  // namespace
}  // namespace vexa
