// Dense polylines with a solid copying pen. A data series far longer than the bitmap is wide puts
// thousands of consecutive segments into one pixel column; such vertical segments are merged into
// one run of rows per column and the run is written once. Every other segment takes the ordinary
// line walk. As all pixels get the same value, the order of writing does not matter: the result is
// exactly that of drawing segment by segment.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/CanvasRaster.h"

namespace vexa::raster {
namespace {

// Rows Lo..Hi (logical, unclipped) of the column of a chain of points that share one column.
struct TColumnRun {
  int32_t Column;
  int32_t Lo;
  int32_t Hi;
};

void WriteColumn(const TSurface& s, const TCanvas& canvas, const TColumnRun& run, uint32_t pixel) {
  const TDevPoint top = ToDevice(canvas, run.Column, run.Lo);
  if (top.X < s.Left || top.X >= s.Right) return;
  const int64_t first = std::max(top.Y, s.Top);
  const int64_t last = std::min(top.Y + (int64_t{run.Hi} - run.Lo), s.Bottom - 1);
  if (first > last) return;
  uint32_t* p = &s.At(top.X, first);
  for (int64_t y = first; y <= last; ++y, p += s.Stride) *p = pixel;
}

// The path's end point is left out unless the chain has passed its row before: when the last point
// (with any repeats of it) lies beyond all earlier points of the chain, the run ends a row short of
// it. Returns false when nothing of the chain is drawn (all its points are one).
bool LeaveOutEnd(std::span<const TPoint> chain, TColumnRun& run) {
  if (run.Lo == run.Hi) return false;
  const int32_t end = chain.back().Y;
  if (end != run.Lo && end != run.Hi) return true;
  auto earlier = chain.rbegin();
  while (earlier->Y == end) ++earlier;
  if (std::any_of(earlier, chain.rend(), [end](const TPoint p) { return p.Y == end; })) return true;
  if (end == run.Lo) {
    ++run.Lo;
  } else {
    --run.Hi;
  }
  return true;
}

}  // namespace

// A chain of points in one column draws exactly the rows between its highest and lowest point:
// each vertical step covers the rows from its start to the row before its end, and the segment
// that leaves the column starts at the chain's last point. Only at the path's end is the last
// point left out.
void StrokeColumnRuns(const TSurface& surface, const TStroke& stroke, const TCanvas& canvas,
                      std::span<const TPoint> points) {
  if (points.size() < 2 || !stroke.Visible || surface.Empty()) return;
  const uint32_t pixel = stroke.Pen.Pixel;
  size_t chain_start = 0;
  TColumnRun run{points[0].X, points[0].Y, points[0].Y};
  for (size_t i = 1; i < points.size(); ++i) {
    const TPoint to = points[i];
    if (to.X == run.Column) {
      run.Lo = std::min(run.Lo, to.Y);
      run.Hi = std::max(run.Hi, to.Y);
      continue;
    }
    const TPoint from = points[i - 1];
    // A chain of one row is just where the segment leaving it starts.
    if (run.Lo != run.Hi) WriteColumn(surface, canvas, run, pixel);
    StrokeSegment(surface, stroke, ToDevice(canvas, from), ToDevice(canvas, to), 0);
    chain_start = i;
    run = TColumnRun{to.X, to.Y, to.Y};
  }
  if (LeaveOutEnd(points.subspan(chain_start), run)) WriteColumn(surface, canvas, run, pixel);
}

}  // namespace vexa::raster
