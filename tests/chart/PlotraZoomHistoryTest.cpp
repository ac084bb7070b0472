// Zoom back and forward through the chart's recorded ranges.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "chart/Plotra.h"

namespace vexa {
namespace {

// Layer 1 shows X 1 ... 11, the only entry of a cleared history.
std::unique_ptr<TCustomPlotra> NewChart() {
  auto chart = std::make_unique<TCustomPlotra>(nullptr);
  chart->SetLayerRanges(1, false, 1, 0, 11, 1, false);
  chart->ClearZoomHistory();
  return chart;
}

// Runs space-separated steps: pN sets layer 1 to X N ... N + 10 with a history push, sN sets it
// without one, b steps back, f forward.
void RunSteps(TCustomPlotra& chart, const std::string& steps) {
  std::istringstream in(steps);
  std::string step;
  while (in >> step) {
    const double x = step.size() > 1 ? std::stod(step.substr(1)) : 0;
    switch (step[0]) {
      case 'p': chart.SetLayerRanges(1, true, x, 0, x + 10, 1, false); break;
      case 's': chart.SetLayerRanges(1, false, x, 0, x + 10, 1, false); break;
      case 'b': chart.ZoomBack(); break;
      case 'f': chart.ZoomForward(); break;
    }
  }
}

TEST(PlotraZoomHistoryTest, StepsThroughTheRecordedRangesAsABrowserDoes) {
  std::string twenty_pushes;
  for (int i = 2; i <= 21; ++i) twenty_pushes += " p" + std::to_string(i);
  const std::string fifteen_backs = " b b b b b b b b b b b b b b b";
  const struct {
    std::string steps;
    double x_low;
    bool can_back, can_forward;
  } cases[] = {
      {"", 1, false, false},
      {"b f", 1, false, false},
      {"p20 b", 1, false, true},
      {"p20 p30 b", 20, true, true},
      {"p20 p30 b b f", 20, true, true},
      {"p20 p30 b b f f f", 30, true, false},
      {"p20 p30 b p40", 40, true, false},
      {"p20 p30 b p40 f", 40, true, false},
      {"p20 p30 b p40 b", 20, true, true},
      {"p20 p30 b p40 b b", 1, false, true},
      // Ranges shown but never pushed are recorded by the step, so forward returns to them.
      {"p20 s50 b", 20, true, true},
      {"p20 s50 b f", 50, true, false},
      {"s50 b f", 50, true, false},
      // Ranges set after a step back are a new page: forward is refused, back records them.
      {"p20 p30 b s50 f", 50, true, false},
      {"p20 p30 b s50 b f", 50, true, false},
      // The ring keeps 16 entries: lower ends 6 ... 21 after 20 pushes.
      {twenty_pushes + fifteen_backs, 6, false, true},
      {twenty_pushes + fifteen_backs + " b", 6, false, true},
      {twenty_pushes + fifteen_backs + " f f f", 9, true, true},
      {twenty_pushes + " b b p99" + fifteen_backs, 6, false, true},
  };
  for (const auto& c : cases) {
    auto chart = NewChart();
    RunSteps(*chart, c.steps);
    EXPECT_EQ(chart->Scale1X().RangeLow(), c.x_low) << c.steps;
    EXPECT_EQ(chart->Scale1X().RangeHigh(), c.x_low + 10) << c.steps;
    EXPECT_EQ(chart->CanZoomBack(), c.can_back) << c.steps;
    EXPECT_EQ(chart->CanZoomForward(), c.can_forward) << c.steps;
  }
}

TEST(PlotraZoomHistoryTest, AStepSetsEveryLayerJoinedLayersFollowAndNothingIsPushed) {
  auto chart = NewChart();
  chart->JointLayers().SetXControlledBy(2, 1);
  chart->SetLayerRanges(3, false, 7, 8, 9, 10, false);
  RunSteps(*chart, "p20");
  EXPECT_EQ(chart->ZoomHistoryIndex(), 3) << "one entry for a layer and the layer following it";
  chart->SetLayerRanges(3, true, 70, 80, 90, 100, false);
  int zoom_pans = 0;
  chart->OnZoomPan = [&](TObject* sender) { zoom_pans += sender == chart.get(); };
  const int32_t index = chart->ZoomHistoryIndex();
  EXPECT_TRUE(chart->ZoomBack());
  EXPECT_EQ(chart->ZoomHistoryIndex(), index - 1) << "the step moved back one entry and pushed none";
  EXPECT_EQ(chart->Scale3X().RangeLow(), 7);
  EXPECT_EQ(chart->Scale3Y().RangeHigh(), 10);
  EXPECT_TRUE(chart->ZoomBack());
  EXPECT_EQ(chart->Scale1X().RangeLow(), 1);
  EXPECT_EQ(chart->Scale2X().RangeLow(), 1) << "the joined axis follows its controller";
  EXPECT_EQ(zoom_pans, 2);
  EXPECT_FALSE(chart->ZoomBack());
  EXPECT_EQ(zoom_pans, 2) << "a refused step changes nothing";

  TCustomPlotra copy(nullptr);
  copy.Assign(chart.get());
  EXPECT_TRUE(copy.CanZoomForward()) << "a copy takes the position in the history";
  EXPECT_FALSE(copy.CanZoomBack());
}

}  // namespace
}  // namespace vexa
