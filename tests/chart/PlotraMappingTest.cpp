/*
 * Checks the world-to-pixel mapping of a chart set up like the program's. The corners of its world
 * ranges must land on the chart area's corners and map back exactly, and non-finite world values
 * must give kNoPixel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "chart/Plotra.h"

namespace vexa {
namespace {

// The program's chart: 431 x 351 pixels, margins 55/5/22/40, X 0 ... 400, Y -30 ... 150.
std::unique_ptr<TCustomPlotra> ProgramChart() {
  auto chart = std::make_unique<TCustomPlotra>(nullptr);
  chart->SetBounds(0, 0, 431, 351);
  chart->SetMarginLeft(55);
  chart->SetMarginRight(5);
  chart->SetMarginTop(22);
  chart->SetMarginBottom(40);
  chart->Scale1X().SetRangeHigh(400);
  chart->Scale1X().SetRangeLow(0);
  chart->Scale1Y().SetRangeHigh(150);
  chart->Scale1Y().SetRangeLow(-30);
  return chart;
}

TEST(PlotraMappingTest, WorldCornersMapToTheChartAreaCorners) {
  auto chart = ProgramChart();
  struct Case {
    double x, y;
    int32_t px, py;
  };
  // X 0 ... 400 spans 431 − 55 − 5 = 371 pixels, from 55 to 426. Y 150 ... −30 spans 351 − 22 − 40
  // = 289 rows, from 22 down to 311, so pixel Y grows as world Y falls.
  for (const Case& c : {Case{0, -30, 55, 311}, Case{400, 150, 426, 22}}) {
    int32_t px = 0;
    int32_t py = 0;
    chart->WorldToPixel(1, c.x, c.y, px, py);
    EXPECT_EQ(px, c.px) << c.x;
    EXPECT_EQ(py, c.py) << c.y;
    double x = 0;
    double y = 0;
    chart->PixelToWorld(1, px, py, x, y);
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
  }
}

TEST(PlotraMappingTest, NonFiniteWorldValuesGiveNoPixel) {
  auto chart = ProgramChart();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double v : {nan, inf, -inf}) {
    int32_t px = 0;
    int32_t py = 0;
    chart->WorldToPixel(1, v, v, px, py);
    EXPECT_EQ(px, kNoPixel);
    EXPECT_EQ(py, kNoPixel);
  }
}

}  // namespace
}  // namespace vexa
