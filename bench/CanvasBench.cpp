// The canvas operations every chart paint is made of: lines (short, long and clipped, in each
// octant, and wide), a noisy polyline (thin and wide), filled rectangles and circles, a text label
// and a whole-surface bitmap copy.
// Counters named "pixel" show the time per drawn pixel.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

namespace vexa {
namespace {

// The chart area of the program's window; surfaces of this size are copied on every paint.
constexpr int32_t kSurfaceWidth = 431;
constexpr int32_t kSurfaceHeight = 351;

// Line directions, one per octant: a major step of 2 and a minor step of 1, both signs.
constexpr TPoint kOctants[] = {{2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}};

void ReportPerPixel(benchmark::State& state, int64_t pixels) {
  state.counters["pixel"] = benchmark::Counter(static_cast<double>(pixels),
                                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A 1-pixel line of `range(1)` pixels along its major axis in octant `range(0)`, drawn from the
// middle of a bitmap large enough to hold it; range(2) 1 uses a dashed pen.
void LineInOctant(benchmark::State& state) {
  const TPoint dir = kOctants[state.range(0)];
  const auto pixels = static_cast<int32_t>(state.range(1));
  TBitmap bitmap(2 * pixels + 2, 2 * pixels + 2);
  TCanvas& canvas = bitmap.Canvas();
  if (state.range(2) != 0) canvas.Pen().SetStyle(psDash);
  const int32_t centre = pixels + 1;
  const int32_t to_x = centre + dir.X * pixels / 2;
  const int32_t to_y = centre + dir.Y * pixels / 2;
  for (auto _ : state) {
    canvas.MoveTo(centre, centre);
    canvas.LineTo(to_x, to_y);
    benchmark::ClobberMemory();
  }
  ReportPerPixel(state, pixels);
}
BENCHMARK(LineInOctant)
    ->ArgNames({"octant", "pixels", "dashed"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {8, 400}, {0}})
    ->ArgsProduct({{0, 1}, {400}, {1}});

// A line drawn with a pen `range(1)` pixels wide, 400 pixels along its major axis in octant
// `range(0)`.
void WideLine(benchmark::State& state) {
  const TPoint dir = kOctants[state.range(0)];
  constexpr int32_t kPixels = 400;
  TBitmap bitmap(2 * kPixels + 20, 2 * kPixels + 20);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().SetWidth(static_cast<int32_t>(state.range(1)));
  const int32_t centre = kPixels + 10;
  for (auto _ : state) {
    canvas.MoveTo(centre, centre);
    canvas.LineTo(centre + dir.X * kPixels / 2, centre + dir.Y * kPixels / 2);
    benchmark::ClobberMemory();
  }
  ReportPerPixel(state, kPixels);
}
BENCHMARK(WideLine)->ArgNames({"octant", "width"})->ArgsProduct({{0, 1}, {3, 5}});

// Lines with far-off end points on the program's surface: range(0) 0 misses the bitmap, 1 is
// the row from (-30000, 5) to (30000, 5) of which 431 pixels show, 2 crosses it diagonally in
// each octant. What they cost beyond the visible pixels is the clipping constant.
void ClippedLine(benchmark::State& state) {
  struct Far {
    TPoint from, to;
  };
  static const std::vector<Far> kCases[] = {
      {{{-30000, -5}, {30000, -7}}, {{-5, -30000}, {-9, 30000}}, {{30000, 30000}, {29000, -30000}}},
      {{{-30000, 5}, {30000, 5}}},
      {{{-30000, -29500}, {30000, 30500}}, {{30000, -30000}, {-30000, 30000}}, {{200, -30000}, {230, 30000}}},
  };
  const std::vector<Far>& lines = kCases[state.range(0)];
  TBitmap bitmap(kSurfaceWidth, kSurfaceHeight);
  TCanvas& canvas = bitmap.Canvas();
  for (auto _ : state) {
    for (const Far& line : lines) {
      canvas.MoveTo(line.from.X, line.from.Y);
      canvas.LineTo(line.to.X, line.to.Y);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(ClippedLine)->ArgName("case")->DenseRange(0, 2);

// A 200-point trace of short noisy segments across the surface, as a data series is drawn, with
// a pen `range(0)` pixels wide.
void NoisyPolyline(benchmark::State& state) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int32_t> noise(-6, 6);
  std::vector<TPoint> points;
  int32_t y = kSurfaceHeight / 2;
  for (int32_t i = 0; i < 200; ++i) {
    y = std::clamp(y + noise(random), 0, kSurfaceHeight - 1);
    points.push_back({i * 2 + 15, y});
  }
  TBitmap bitmap(kSurfaceWidth, kSurfaceHeight);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().SetWidth(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    canvas.Polyline(points);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size() - 1));
}
BENCHMARK(NoisyPolyline)->ArgName("width")->Arg(1)->Arg(3);

// A filled rectangle with its 1-pixel outline, `range(0)` pixels square.
void FilledRectangle(benchmark::State& state) {
  const auto side = static_cast<int32_t>(state.range(0));
  TBitmap bitmap(side + 2, side + 2);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(clRed);
  for (auto _ : state) {
    canvas.Rectangle(1, 1, side + 1, side + 1);
    benchmark::ClobberMemory();
  }
  ReportPerPixel(state, int64_t{side} * side);
}
BENCHMARK(FilledRectangle)->ArgName("side")->Arg(4)->Arg(64)->Arg(300);

// A filled circle `range(0)` pixels across, outlined by a pen `range(1)` pixels wide.
void FilledEllipse(benchmark::State& state) {
  const auto side = static_cast<int32_t>(state.range(0));
  const auto pen = static_cast<int32_t>(state.range(1));
  TBitmap bitmap(side + 2 * pen, side + 2 * pen);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(clRed);
  canvas.Pen().SetWidth(pen);
  for (auto _ : state) {
    canvas.Ellipse(pen, pen, side + pen, side + pen);
    benchmark::ClobberMemory();
  }
  ReportPerPixel(state, int64_t{side} * side);
}
BENCHMARK(FilledEllipse)->ArgNames({"side", "pen"})->ArgsProduct({{7, 64, 300}, {1, 3}});

// The whole surface copied onto another, as the chart area reaches the control bitmap.
void SurfaceCopy(benchmark::State& state) {
  TBitmap source(kSurfaceWidth, kSurfaceHeight);
  source.Fill(0x123456);
  TBitmap target(kSurfaceWidth, kSurfaceHeight);
  target.Canvas().SetCopyMode(state.range(0) != 0 ? cmSrcAnd : cmSrcCopy);
  for (auto _ : state) {
    target.Canvas().Draw(0, 0, source);
    benchmark::ClobberMemory();
  }
  ReportPerPixel(state, int64_t{kSurfaceWidth} * kSurfaceHeight);
}
BENCHMARK(SurfaceCopy)->ArgName("and")->Arg(0)->Arg(1);

constexpr const char* kLabel = "Y: 12.5 mA";

void SetupFont(TCanvas& canvas) {
  canvas.Font().SetName("MS Sans Serif");
  canvas.Font().SetSize(8);
  canvas.Font().SetColor(clBlack);
}

// A 10-character label with its glyphs already cached, on a clear or an opaque brush.
void TextOutLabel(benchmark::State& state) {
  TBitmap bitmap(200, 40);
  TCanvas& canvas = bitmap.Canvas();
  SetupFont(canvas);
  canvas.Brush().SetStyle(state.range(0) != 0 ? bsSolid : bsClear);
  for (auto _ : state) {
    canvas.TextOut(10, 10, kLabel);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(TextOutLabel)->ArgName("opaque")->Arg(0)->Arg(1);

// A label far outside the bitmap costs no glyph work.
void TextOutClippedAway(benchmark::State& state) {
  TBitmap bitmap(200, 40);
  SetupFont(bitmap.Canvas());
  for (auto _ : state) {
    bitmap.Canvas().TextOut(10, 30000, kLabel);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(TextOutClippedAway);

void TextWidthLabel(benchmark::State& state) {
  TBitmap bitmap(1, 1);
  SetupFont(bitmap.Canvas());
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

}  // namespace
}  // namespace vexa
