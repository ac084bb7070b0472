// Drawing marks: 100 000 marks per run on a chart-sized bitmap, of a pixel-pattern type and of
// filled types, spread over the bitmap as the points of a series would be.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/DrawMark.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

namespace vexa {
namespace {

constexpr int32_t kMarks = 100'000;
constexpr int32_t kWidth = 800;
constexpr int32_t kHeight = 600;

void DrawMarks(benchmark::State& state) {
  const auto type = static_cast<uint8_t>(state.range(0));
  TBitmap bitmap(kWidth, kHeight);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().SetColor(clRed);
  canvas.Brush().SetColor(clWhite);
  for (auto _ : state) {
    for (int32_t i = 0; i < kMarks; ++i) {
      // Steps of 7 and 13 pixels walk the whole bitmap without lining marks up.
      DrawMark(canvas, type, (i * 7) % kWidth, (i * 13) % kHeight);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kMarks);
  state.counters["time_per_mark"] = benchmark::Counter(
      static_cast<double>(kMarks), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// 3: large plus from a pixel pattern; 9: filled 7 x 7 square; 17: circle outline; 24: filled
// circle; 36: filled triangle.
BENCHMARK(DrawMarks)->ArgName("type")->Arg(3)->Arg(9)->Arg(17)->Arg(24)->Arg(36)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexa
