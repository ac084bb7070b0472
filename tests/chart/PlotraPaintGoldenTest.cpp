/*
 * Paints two fully set-up charts and compares each screen bitmap with a stored golden image
 * through MatchesGolden. ShownChart builds every chart the same way, with automatic redraw off, so
 * that each test's settings reach the screen only through its single Paint call. The first test
 * covers a layout with axes on all four sides, two layers, a shadow, a dotted grid and a caption.
 * The second covers logarithmic axes on both scales.
 */
#include <gtest/gtest.h>

#include "tests/chart/PaintFixture.h"
#include "tests/support/Golden.h"

namespace vexa {
namespace {

using test::TPaintProbe;

// A chart as a program would set it up: the standard layout's axes shown, Arial labels.
std::unique_ptr<TPaintProbe> ShownChart(int32_t width, int32_t height, TplLayout layout) {
  auto chart = std::make_unique<TPaintProbe>();
  // With redraw off, none of the setters below repaints, so the golden image shows only the state
  // at the explicit Paint.
  chart->SetAutoRedraw(false);
  chart->SetBounds(0, 0, width, height);
  chart->SetStandardLayout(layout);
  chart->Font().SetName("Arial");
  chart->Font().SetHeight(-13);
  chart->StorePaintSuppressed(false);
  return chart;
}

TEST(PlotraPaintGoldenTest, TwoLayersOfAxesOnEachSideWithGridShadowAndCaption) {
  auto chart = ShownChart(420, 300, pll_X2Both_Y2Both);
  chart->SetShadowWidth(6);
  chart->SetShadowStyle(ssFlying);
  chart->SetCaption("Two layers, four axes");
  chart->SetGridStyle(gsDotLines);
  chart->SetGridColor(clGray);
  chart->SetGridDx(50);
  chart->SetGridDy(25);
  chart->Scale1X().SetCaption("time [s]");
  chart->Scale2X().SetCaption("distance [m]");
  chart->Scale1Y().SetCaption("current");
  chart->Scale2Y().SetCaption("voltage");
  // After the layer number and the false that keeps the history untouched come X low, Y low, X
  // high and Y high: layer 1 spans X 0 ... 400 and Y -25 ... 150, layer 2 X -1000 ... 5000 and Y 0
  // ... 12.
  chart->SetLayerRanges(1, false, 0, -25, 400, 150, false);
  chart->SetLayerRanges(2, false, -1000, 0, 5000, 12, false);
  chart->Paint();
  EXPECT_TRUE(MatchesGolden(chart->Screen(), "chart/layout_x2both_y2both"));
}

TEST(PlotraPaintGoldenTest, LogarithmicAxesWithTheOneTwoFiveGrid) {
  auto chart = ShownChart(360, 260, pll_X1Bottom_Y1Left);
  // Both ends of X 1 ... 1000 and Y 0.1 ... 100 are already positive when the two axes turn
  // logarithmic below.
  chart->SetLayerRanges(1, false, 1, 0.1, 1000, 100, false);
  chart->Scale1X().SetLogarithmic(true);
  chart->Scale1Y().SetLogarithmic(true);
  chart->SetGridStyle(gsLines);
  chart->SetGridColor(clSilver);
  chart->SetGridDx(-2);
  chart->SetGridDy(-2);
  chart->SetCaption("1-2-5 grid");
  chart->Paint();
  EXPECT_TRUE(MatchesGolden(chart->Screen(), "chart/logarithmic_125_grid"));
}

}  // namespace
}  // namespace vexa
