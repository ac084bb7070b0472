// Full paints of the chart: the program's window chart with its 802 items, and one noisy series of
// 10^4 ... 10^6 DrawTo items over the whole width, to show that the cost grows linearly with
// the items. Each reports the heap allocations made by one RenderData after the first paint,
// which should be none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "chart/Plotra.h"
#include "platform/Random.h"

namespace {

std::atomic<int64_t> g_allocations{0};

}  // namespace

// Every heap allocation of the program goes through here and is counted. The pair hands the
// blocks to malloc and free, which g++ cannot see through and warns about.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace vexa {
namespace {

class TBenchPlotra : public TPlotra {
 public:
  TBenchPlotra() : TPlotra(nullptr) {}
  using TCustomPlotra::Paint;
  using TCustomPlotra::StorePaintSuppressed;
};

// The window's chart: 431 x 351, margins 55/5/22/40, the bottom and left axes of layer 1 and a
// dotted horizontal grid, X over 0 ... x_high.
std::unique_ptr<TBenchPlotra> ProgramChart(double x_high) {
  auto chart = std::make_unique<TBenchPlotra>();
  chart->SetAutoRedraw(false);
  chart->SetMarginLeft(55);
  chart->SetMarginRight(5);
  chart->SetMarginTop(22);
  chart->SetMarginBottom(40);
  chart->SetBounds(0, 0, 431, 351);
  chart->SetGridStyle(gsHorizDotLines);
  chart->SetGridDx(20.0);
  chart->SetGridDy(50.0);
  chart->SetGridColor(clOlive);
  chart->SetLayerRanges(1, false, 0.0, -30.0, x_high, 150.0, false);
  chart->StorePaintSuppressed(false);
  return chart;
}

// The program's first series, noise included, at position t of 0 ... 400.
double NoisySeries(double t) {
  const double s = std::sin(0.04 * t);
  const double r1 = Random();
  const double r2 = Random();
  return s * (t / 10.0) + t / 10.0 + 20.0 * (r1 + r2);
}

// Paints once untimed (the bitmaps, glyphs and grid reach their size), then times full paints
// and counts the allocations of one RenderData.
void TimePaints(benchmark::State& state, TBenchPlotra& chart, int64_t items) {
  chart.Paint();
  for (auto _ : state) {
    chart.Paint();
    benchmark::ClobberMemory();
  }
  const int64_t before = g_allocations.load();
  chart.RenderToBitmap(chart.ChartBitmap(), 0, 0, false, false);
  state.counters["allocs_per_render"] = static_cast<double>(g_allocations.load() - before);
  state.SetItemsProcessed(state.iterations() * items);
}

void ProgramWindowChart(benchmark::State& state) {
  auto chart = ProgramChart(400.0);
  SetRandSeed(0);
  chart->SetDataColor(clBlue);
  chart->MoveTo(0, 0);
  for (int32_t i = 1; i <= 400; ++i) chart->DrawTo(i, NoisySeries(i));
  chart->SetDataColor(clRed);
  chart->MoveTo(0, 40);
  for (int32_t i = 1; i <= 400; ++i) chart->DrawTo(i, std::sin(0.05 * i) * (i / 20.0) + 40.0);
  TimePaints(state, *chart, chart->ItemCount());
}
BENCHMARK(ProgramWindowChart)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void DenseSeries(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  auto chart = ProgramChart(n);
  SetRandSeed(0);
  chart->SetAllocSize(n);
  chart->SetDataColor(clBlue);
  chart->MoveTo(0, 0);
  for (int32_t i = 1; i < n; ++i) chart->DrawTo(i, NoisySeries(400.0 * i / n));
  TimePaints(state, *chart, n);
}
BENCHMARK(DenseSeries)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The floor under DenseSeries/1000000 on this machine: one pass over the records reading the
// fields the renderer reads, without drawing. Its time tells how loaded the machine is.
void ReadRecords(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  auto chart = ProgramChart(n);
  chart->SetAllocSize(n);
  for (int32_t i = 1; i < n; ++i) chart->DrawTo(i, NoisySeries(400.0 * i / n));
  const TPlItemContainer& items = chart->Items();
  for (auto _ : state) {
    double sum = 0.0;
    for (int32_t i = 0; i < chart->ItemCount(); ++i) {
      const TplChartItem& item = items[i];
      sum += item.X + item.Y + item.ItemClass + item.Kind + item.Layer + item.Color + item.CoordMode;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(ReadRecords)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace vexa
