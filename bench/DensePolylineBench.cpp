// A frame of the program's two data series at N points each on the chart's 371 x 289 area,
// handed to the canvas in polylines of 200 points as the chart's renderer does (each batch starts
// with the last point of the one before). Dense series put thousands of segments into every
// pixel column.
//
// path 0 draws every segment with the plain per-segment line walk, the way every pen drew before
// solid pens merged segments into column runs; path 1 is TCanvas::Polyline. Both produce the
// same pixels, so the two rows of one N compare like with like within one run. path 2 only reads
// every point once, the floor under any exact drawing of the data on this machine at this moment.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/CanvasRaster.h"
#include "platform/Numeric.h"
#include "platform/Random.h"

namespace vexa {
namespace {

constexpr int32_t kAreaWidth = 371;
constexpr int32_t kAreaHeight = 289;
constexpr size_t kBatch = 200;

struct TSeries {
  std::vector<TPoint> Blue;
  std::vector<TPoint> Red;
};

// x 0 ... n maps to 0 ... 370, y -30 ... 150 to 288 ... 0, rounded to the nearest pixel.
TPoint Map(double i, double n, double y) {
  return TPoint{RoundInt(i * (kAreaWidth - 1) / n), RoundInt((150.0 - y) * (kAreaHeight - 1) / 180.0)};
}

TSeries MakeSeries(int64_t n) {
  TSeries series;
  SetRandSeed(20240611);
  const auto count = static_cast<double>(n);
  for (int64_t i = 0; i <= n; ++i) {
    const double at = static_cast<double>(i) * 400.0 / count;
    const double r1 = Random();
    const double r2 = Random();
    const double blue = std::sin(0.04 * at) * (at / 10.0) + at / 10.0 + 20.0 * (r1 + r2);
    const double red = std::sin(0.05 * at) * (at / 20.0) + 40.0;
    series.Blue.push_back(Map(static_cast<double>(i), count, blue));
    series.Red.push_back(Map(static_cast<double>(i), count, red));
  }
  return series;
}

// The series in batches of at most kBatch points, each starting where the previous one ended.
template <class Draw>
void DrawInBatches(std::span<const TPoint> points, Draw draw) {
  for (size_t start = 0; start + 1 < points.size(); start += kBatch - 1) {
    draw(points.subspan(start, std::min(kBatch, points.size() - start)));
  }
}

void PlainWalk(TCanvas& canvas, std::span<const TPoint> points) {
  raster::StrokePath(
      raster::SurfaceOf(canvas), raster::StrokeOf(canvas), points.size(),
      [&](size_t i) { return raster::ToDevice(canvas, points[i]); }, false);
}

void ReadOnly(std::span<const TPoint> points) {
  int32_t lowest = points[0].Y;
  for (const TPoint p : points) lowest = std::min(lowest, p.Y);
  benchmark::DoNotOptimize(lowest);
}

void TwoSeriesFrame(benchmark::State& state) {
  const TSeries series = MakeSeries(state.range(0));
  const int64_t path = state.range(1);
  TBitmap bitmap(kAreaWidth, kAreaHeight);
  TCanvas& canvas = bitmap.Canvas();
  const auto draw = [&](std::span<const TPoint> batch) {
    if (path == 0) {
      PlainWalk(canvas, batch);
    } else if (path == 1) {
      canvas.Polyline(batch);
    } else {
      ReadOnly(batch);
    }
  };
  for (auto _ : state) {
    canvas.Pen().SetColor(clBlue);
    DrawInBatches(series.Blue, draw);
    canvas.Pen().SetColor(clRed);
    DrawInBatches(series.Red, draw);
    benchmark::ClobberMemory();
  }
  const auto segments = static_cast<double>(series.Blue.size() - 1 + series.Red.size() - 1);
  state.counters["segment"] =
      benchmark::Counter(segments, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(TwoSeriesFrame)
    ->ArgNames({"N", "path"})
    ->ArgsProduct({{400, 10000, 100000, 1000000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexa
