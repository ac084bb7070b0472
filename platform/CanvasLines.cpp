// Pen strokes: the 1-pixel line walk, clipped analytically before its loop; wide pens are in
// CanvasWidePen.cpp.
#include <utility>

#include "platform/Canvas.h"
#include "platform/CanvasRaster.h"

namespace vexa {
namespace raster {
namespace {

// One axis of a line: start coordinate, signed length and the visible range (inclusive).
struct TAxis {
  int64_t Start;
  int64_t Delta;
  int64_t Lo;
  int64_t Hi;
};

// The visible part of a 1-pixel line as an incremental walk over the bitmap.
struct TWalk {
  int64_t Index = 0;  // pixel offset of the first visible step
  int64_t First = 0;  // number of that step along the line
  int64_t Count = 0;
  int64_t StepMajor = 0;
  int64_t StepMinor = 0;
  int64_t Error = 0;
  int64_t Increment = 0;
  int64_t Denominator = 0;
};

// Step i of a line draws major coordinate Start + sign * i and minor coordinate
// Start + sign * floor((2 i |dm| + bias) / (2 |dM|)): the nearest pixel, an exact tie going to the
// smaller coordinate (bias |dM| - 1 when the minor coordinate grows, |dM| when it falls).
struct TLine {
  TAxis Major;
  TAxis Minor;
  int64_t Length;  // |dM|, steps drawn without the end point
  int64_t Rise;    // |dm|
  int64_t Bias;
  bool XMajor;

  Int128 Denominator() const { return Int128{2} * Length; }
  // First step whose minor offset (in the line's own direction) is at least k.
  Int128 FirstStepReaching(Int128 k) const { return CeilDiv(k * Denominator() - Bias, Int128{2} * Rise); }
};

// Each field is chosen on its own rather than as a whole axis picked from two built ones: copying
// those whole through the stack stalled every segment until the copies landed.
TLine LineOf(const TSurface& s, TDevPoint a, TDevPoint b) {
  const int64_t dx = b.X - a.X;
  const int64_t dy = b.Y - a.Y;
  const int64_t length_x = dx < 0 ? -dx : dx;
  const int64_t length_y = dy < 0 ? -dy : dy;
  const bool x_major = length_x >= length_y;
  TLine line;
  line.XMajor = x_major;
  line.Major.Start = x_major ? a.X : a.Y;
  line.Major.Delta = x_major ? dx : dy;
  line.Major.Lo = x_major ? s.Left : s.Top;
  line.Major.Hi = x_major ? s.Right - 1 : s.Bottom - 1;
  line.Minor.Start = x_major ? a.Y : a.X;
  line.Minor.Delta = x_major ? dy : dx;
  line.Minor.Lo = x_major ? s.Top : s.Left;
  line.Minor.Hi = x_major ? s.Bottom - 1 : s.Right - 1;
  line.Length = x_major ? length_x : length_y;
  line.Rise = x_major ? length_y : length_x;
  line.Bias = line.Minor.Delta < 0 ? line.Length : line.Length - 1;
  return line;
}

// Offsets from an axis's start that stay inside its visible range, in the line's direction.
std::pair<Int128, Int128> VisibleOffsets(const TAxis& axis) {
  if (axis.Delta < 0) return {Int128{axis.Start} - axis.Hi, Int128{axis.Start} - axis.Lo};
  return {Int128{axis.Lo} - axis.Start, Int128{axis.Hi} - axis.Start};
}

bool WhollyVisible(const TAxis& axis) {
  const int64_t end = axis.Start + axis.Delta;
  return axis.Start >= axis.Lo && axis.Start <= axis.Hi && end >= axis.Lo && end <= axis.Hi;
}

// The steps [first, last] of the line that land inside the clip rectangle, exactly those the
// unclipped walk would draw there.
std::pair<Int128, Int128> VisibleSteps(const TLine& line) {
  Int128 first = 0;
  Int128 last = Int128{line.Length} - 1;
  // Most lines lie inside the surface; they skip the 128-bit divisions below.
  if (WhollyVisible(line.Major) && WhollyVisible(line.Minor)) return {first, last};
  const auto [major_lo, major_hi] = VisibleOffsets(line.Major);
  first = std::max(first, major_lo);
  last = std::min(last, major_hi);
  const auto [minor_lo, minor_hi] = VisibleOffsets(line.Minor);
  if (line.Rise == 0) {
    if (minor_lo > 0 || minor_hi < 0) return {1, 0};
  } else {
    first = std::max(first, line.FirstStepReaching(minor_lo));
    last = std::min(last, line.FirstStepReaching(minor_hi + 1) - 1);
  }
  return {first, last};
}

// Returns a walk with Count 0 when nothing of the line is visible.
TWalk WalkOf(const TSurface& s, const TLine& line) {
  TWalk walk;
  if (line.Length == 0) return walk;
  const auto [first, last] = VisibleSteps(line);
  if (first > last) return walk;
  const Int128 numerator = Int128{2} * first * line.Rise + line.Bias;
  // From the first step the minor offset is 0 (Bias < Denominator); no division needed.
  const auto rise = first == 0 ? int64_t{0} : static_cast<int64_t>(numerator / line.Denominator());
  const auto step = static_cast<int64_t>(first);
  const int64_t major = line.Major.Start + (line.Major.Delta < 0 ? -step : step);
  const int64_t minor = line.Minor.Start + (line.Minor.Delta < 0 ? -rise : rise);
  const bool x_major = line.XMajor;
  const int64_t x = x_major ? major : minor;
  const int64_t y = x_major ? minor : major;
  const int64_t along = line.Major.Delta < 0 ? -1 : 1;
  const int64_t across = line.Minor.Delta < 0 ? -1 : 1;
  walk.Index = y * s.Stride + x;
  walk.First = step;
  walk.Count = static_cast<int64_t>(last - first) + 1;
  walk.StepMajor = x_major ? along : along * s.Stride;
  walk.StepMinor = x_major ? across * s.Stride : across;
  walk.Error = first == 0 ? line.Bias : static_cast<int64_t>(numerator % line.Denominator());
  walk.Increment = 2 * line.Rise;
  walk.Denominator = 2 * line.Length;
  return walk;
}

template <class Plot>
void Walk(const TSurface& s, const TWalk& w, Plot plot) {
  int64_t index = w.Index;
  int64_t error = w.Error;
  for (int64_t n = 1;; ++n) {
    plot(s.Bits[index]);
    if (n == w.Count) break;
    index += w.StepMajor;
    error += w.Increment;
    if (error >= w.Denominator) {
      error -= w.Denominator;
      index += w.StepMinor;
    }
  }
}

void StrokeThin(const TSurface& s, const TStroke& stroke, const TWalk& w, int64_t phase) {
  const uint32_t pen = stroke.Pen.Pixel;
  if (stroke.Dash.Period == 0) {
    if (stroke.Pen.Xor) {
      Walk(s, w, [pen](uint32_t& p) { p ^= pen; });
    } else {
      Walk(s, w, [pen](uint32_t& p) { p = pen; });
    }
    return;
  }
  const TDash dash = stroke.Dash;
  int32_t position = static_cast<int32_t>((phase + w.First) % dash.Period);
  Walk(s, w, [&](uint32_t& p) {
    if ((dash.Mask >> position) & 1u) {
      stroke.Pen.Put(p);
    } else if (stroke.FillGaps) {
      stroke.Gap.Put(p);
    }
    if (++position == dash.Period) position = 0;
  });
}

}  // namespace

int64_t StrokeSegment(const TSurface& s, const TStroke& stroke, TDevPoint a, TDevPoint b, int64_t phase) {
  if (stroke.Width > 1) {
    StrokeWide(s, stroke, a, b);
    return 0;
  }
  const TLine line = LineOf(s, a, b);
  const TWalk walk = WalkOf(s, line);
  if (walk.Count > 0) StrokeThin(s, stroke, walk, phase);
  return stroke.Dash.Period == 0 ? 0 : (phase + line.Length) % stroke.Dash.Period;
}

}  // namespace raster

void TCanvas::LineTo(int32_t x, int32_t y) {
  const TPoint from = pen_pos_;
  pen_pos_ = {x, y};
  const raster::TStroke stroke = raster::StrokeOf(*this);
  const raster::TSurface surface = raster::SurfaceOf(*this);
  if (!stroke.Visible || surface.Empty()) return;
  raster::StrokeSegment(surface, stroke, raster::ToDevice(*this, from), raster::ToDevice(*this, x, y), 0);
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  const raster::TSurface surface = raster::SurfaceOf(*this);
  const raster::TStroke stroke = raster::StrokeOf(*this);
  if (stroke.SolidCopy()) {
    raster::StrokeColumnRuns(surface, stroke, *this, points);
  } else {
    const auto at = [&](size_t i) { return raster::ToDevice(*this, points[i]); };
    raster::StrokePath(surface, stroke, points.size(), at, false);
  }
}

}  // namespace vexa
