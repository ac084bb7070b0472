// The chart's mapping and range setting: WorldToPixel per point on a linear and a logarithmic
// layer, PixelToWorld, one SetLayerRanges on layer 1 (which synchronises all 32 axis objects
// when every other layer follows layer 1), and the full AxesChanged round over the 16 layers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "chart/Plotra.h"

namespace vexa {
namespace {

// The program's chart: 431 x 351 pixels, margins 55/5/22/40, X 0 ... 400, Y -30 ... 150.
void ProgramChart(TCustomPlotra& chart) {
  chart.SetBounds(0, 0, 431, 351);
  chart.SetMarginLeft(55);
  chart.SetMarginRight(5);
  chart.SetMarginTop(22);
  chart.SetMarginBottom(40);
  chart.SetLayerRanges(1, false, 0, -30, 400, 150, false);
  chart.SetLayerRanges(2, false, 0.01, 1, 1000, 1e6, false);
  chart.Scale2X().SetLogarithmic(true);
  chart.Scale2Y().SetLogarithmic(true);
}

// range(0): the layer (1 linear, 2 logarithmic on both axes).
void WorldToPixel(benchmark::State& state) {
  TCustomPlotra chart(nullptr);
  ProgramChart(chart);
  const auto layer = static_cast<int32_t>(state.range(0));
  std::vector<double> xs(1024);
  for (size_t i = 0; i < xs.size(); ++i) xs[i] = 0.5 + static_cast<double>(i) * 0.39;
  for (auto _ : state) {
    int64_t sum = 0;
    for (double x : xs) {
      int32_t px = 0;
      int32_t py = 0;
      chart.WorldToPixel(layer, x, x * 0.7 + 1, px, py);
      sum += px + py;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(xs.size()));
}
BENCHMARK(WorldToPixel)->Arg(1)->Arg(2);

void PixelToWorld(benchmark::State& state) {
  TCustomPlotra chart(nullptr);
  ProgramChart(chart);
  for (auto _ : state) {
    double sum = 0;
    for (int32_t p = 0; p < 1024; ++p) {
      double x = 0;
      double y = 0;
      chart.PixelToWorld(1, p % 431, p % 351, x, y);
      sum += x + y;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(PixelToWorld);

// Layers 2 ... 16 follow layer 1 on both axes, so that one call sets all 32 axis objects.
void SetLayerRangesAllJoined(benchmark::State& state) {
  TCustomPlotra chart(nullptr);
  ProgramChart(chart);
  chart.Scale2X().SetLogarithmic(false);
  chart.Scale2Y().SetLogarithmic(false);
  for (int32_t layer = 2; layer <= kLayerCount; ++layer) {
    chart.JointLayers().SetXControlledBy(layer, 1);
    chart.JointLayers().SetYControlledBy(layer, 1);
  }
  double shift = 0;
  for (auto _ : state) {
    shift = shift > 100 ? 0 : shift + 0.5;
    chart.SetLayerRanges(1, false, shift, -30, 400 + shift, 150, false);
  }
}
BENCHMARK(SetLayerRangesAllJoined);

void AxesChangedRound(benchmark::State& state) {
  TCustomPlotra chart(nullptr);
  ProgramChart(chart);
  for (auto _ : state) chart.AxesChanged(nullptr);
}
BENCHMARK(AxesChangedRound);

}  // namespace
}  // namespace vexa
