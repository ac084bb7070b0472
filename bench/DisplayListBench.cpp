// Appending to the display list: 10 million DrawTo items into a fresh chart, as a long series
// would be added. Reports the time per item and how often the list's array was reallocated.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "chart/Plotra.h"

namespace vexa {
namespace {

constexpr int32_t kItems = 10'000'000;

int64_t g_reallocations = 0;

void* CountingRealloc(void* block, size_t size) {
  ++g_reallocations;
  return std::realloc(block, size);
}

void AppendDrawTo(benchmark::State& state) {
  TPlItemContainer::SetReallocFunction(&CountingRealloc);
  int64_t reallocations = 0;
  for (auto _ : state) {
    auto chart = std::make_unique<TCustomPlotra>(nullptr);
    chart->SetAllocSize(static_cast<int32_t>(state.range(0)));
    g_reallocations = 0;
    for (int32_t i = 0; i < kItems; ++i) chart->DrawTo(i, i * 0.25);
    reallocations = g_reallocations;
    benchmark::DoNotOptimize(chart->Items().Data());
    // Freeing a gigabyte is not part of appending.
    state.PauseTiming();
    chart.reset();
    state.ResumeTiming();
  }
  TPlItemContainer::SetReallocFunction(nullptr);
  state.SetItemsProcessed(state.iterations() * kItems);
  state.counters["reallocs"] = static_cast<double>(reallocations);
  state.counters["time_per_item"] =
      benchmark::Counter(static_cast<double>(kItems), benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(AppendDrawTo)->ArgName("AllocSize")->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vexa
