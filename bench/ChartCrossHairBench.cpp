// The crosshair refresh of the program's chart (431 x 351, margins 55/5/22/40) following the
// pointer, with 10 and with 1 000 000 display-list items: it copies the parts of the picture
// the crosshair covered and must cost the same whatever the list holds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "chart/Plotra.h"

namespace vexa {
namespace {

class TBenchChart : public TCustomPlotra {
 public:
  TBenchChart() : TCustomPlotra(nullptr) {}
  using TCustomPlotra::Paint;
};

// The program's chart with `items` points of a noisy series over X 0 ... 400, Y -30 ... 150.
std::unique_ptr<TBenchChart> ProgramChart(int32_t items) {
  auto chart = std::make_unique<TBenchChart>();
  chart->SetAutoRedraw(false);
  chart->SetBounds(0, 0, 431, 351);
  chart->SetMarginLeft(55);
  chart->SetMarginRight(5);
  chart->SetMarginTop(22);
  chart->SetMarginBottom(40);
  chart->SetLayerRanges(1, false, 0, -30, 400, 150, false);
  chart->SetAllocSize(std::min(items + 1, TCustomPlotra::kMaxAllocSize));
  chart->MoveTo(0.0, 0.0);
  uint32_t noise = 1;
  for (int32_t i = 0; i < items; ++i) {
    noise = noise * 1664525u + 1013904223u;
    chart->DrawTo(400.0 * i / items, static_cast<double>(noise >> 24) * 150.0 / 256.0);
  }
  chart->SetPaintSuppressed(false);
  chart->SetCrossHairAttr(1, 0x808000, chBoth, psSolid, 1);
  return chart;
}

void CrossHairRefresh(benchmark::State& state) {
  auto chart = ProgramChart(static_cast<int32_t>(state.range(0)));
  chart->Paint();
  double x = 0;
  for (auto _ : state) {
    x = x >= 390 ? 10 : x + 7;
    chart->SetCrossHairPos(1, x, 60 + x / 10);
  }
  benchmark::DoNotOptimize(chart->ControlBitmap().Bits());
}
BENCHMARK(CrossHairRefresh)->Arg(10)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexa
