// Text on the canvas: a 10-character label drawn and measured with the glyphs already cached.
#include <benchmark/benchmark.h>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

namespace vexa {
namespace {

constexpr const char* kLabel = "Y: 12.5 mA";

void SetupFont(TCanvas& canvas, const char* name, TFontStyles style) {
  canvas.Font().SetName(name);
  canvas.Font().SetSize(8);
  canvas.Font().SetStyle(style);
  canvas.Font().SetColor(clBlack);
}

void TextOutLabel(benchmark::State& state) {
  TBitmap bitmap(200, 40);
  TCanvas& canvas = bitmap.Canvas();
  SetupFont(canvas, "MS Sans Serif", {});
  canvas.Brush().SetStyle(state.range(0) != 0 ? bsSolid : bsClear);
  for (auto _ : state) {
    canvas.TextOut(10, 10, kLabel);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(TextOutLabel)->ArgName("opaque")->Arg(0)->Arg(1);

void TextWidthLabel(benchmark::State& state) {
  TBitmap bitmap(1, 1);
  SetupFont(bitmap.Canvas(), "MS Sans Serif", {});
  for (auto _ : state) benchmark::DoNotOptimize(bitmap.Canvas().TextWidth(kLabel));
}
BENCHMARK(TextWidthLabel);

// Two fonts in turn, as axis captions and tick labels are drawn: each call finds its face anew.
void TextWidthTwoFonts(benchmark::State& state) {
  TBitmap bitmap(1, 1);
  TCanvas& canvas = bitmap.Canvas();
  TFont regular;
  TFont bold;
  regular.SetName("Arial");
  bold.SetName("Arial");
  bold.SetStyle({fsBold});
  for (auto _ : state) {
    canvas.SetFont(regular);
    benchmark::DoNotOptimize(canvas.TextWidth(kLabel));
    canvas.SetFont(bold);
    benchmark::DoNotOptimize(canvas.TextWidth(kLabel));
  }
}
BENCHMARK(TextWidthTwoFonts);

// A label far outside the bitmap costs no glyph work.
void TextOutClippedAway(benchmark::State& state) {
  TBitmap bitmap(200, 40);
  SetupFont(bitmap.Canvas(), "MS Sans Serif", {});
  for (auto _ : state) {
    bitmap.Canvas().TextOut(10, 30000, kLabel);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(TextOutClippedAway);

}  // namespace
}  // namespace vexa
