// One full render of an axis 400 pixels long: ticks, labels, caption and base line, as the chart
// draws each of its 32 axes on every paint (transparent onto its off-screen canvas) and as a
// stand-alone opaque axis (background, frame and a copy to the target).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "axis/Scale.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

namespace vexa {
namespace {

enum TAxisKind : int64_t { akLinear, akLogarithmic, akDateTime };

void ConfigureKind(TScale& scale, TAxisKind kind) {
  switch (kind) {
    case akLinear:
      scale.SetRange(-3.5, 117.25);
      scale.SetMinTicks(5);
      break;
    case akLogarithmic:
      scale.SetRange(0.02, 5000.0);
      scale.SetLogarithmic(true);
      scale.SetMinTicks(8);  // 2 ... 9 within each decade as well
      break;
    case akDateTime:
      scale.SetLabelType(ftDateTime);
      scale.SetRange(46000.25, 46000.75);  // six in the morning to six in the evening
      break;
  }
}

// range(0): the kind of axis; range(1): 1 for opaque.
void RenderAxis(benchmark::State& state) {
  const auto kind = static_cast<TAxisKind>(state.range(0));
  const bool opaque = state.range(1) != 0;
  TBitmap target(480, 80);
  TScale scale(nullptr);
  scale.SetBounds(0, 0, 440, 60);  // 400 pixels between the margins
  scale.SetScaleType(sctXT);
  scale.SetCaption("mA");
  scale.SetTransparent(!opaque);
  scale.SetEmbedded(true);
  ConfigureKind(scale, kind);
  scale.SetTargetCanvas(&target.Canvas(), 20, 10);
  for (auto _ : state) {
    scale.ForcePaint();
    benchmark::ClobberMemory();
  }
  state.counters["ticks"] = scale.NumTicks();
}
BENCHMARK(RenderAxis)
    ->ArgNames({"kind", "opaque"})
    ->ArgsProduct({{akLinear, akLogarithmic, akDateTime}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexa
