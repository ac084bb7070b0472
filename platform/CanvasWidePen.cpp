// The wide pen: a path drawn as one region, the pen's round dot swept along each segment.
#include <algorithm>
#include <limits>

#include "platform/CanvasRaster.h"
#include "platform/EllipseOutline.h"

namespace vexa::raster {
namespace {

// Products T * dx with T up to 2 |dy| + 1 fit 64 bits below these lengths; longer segments,
// which reach far beyond any surface, take 128-bit arithmetic.
constexpr int64_t kShortRun = int64_t{1} << 31;
constexpr int64_t kShortRise = int64_t{1} << 30;

// The widest dot drawn: every row costs a step per dot row, and a wider pen covers any surface
// near its path anyway.
constexpr int32_t kWidestDot = 4096;

// floor((t * dx + offset) / (2 dy)) for dy > 0, exact for any segment.
int64_t ScaledFloor(int64_t t, int64_t dx, int64_t offset, int64_t dy) {
  if (dx > -kShortRun && dx < kShortRun && dy < kShortRise) return FloorDiv(t * dx + offset, 2 * dy);
  return static_cast<int64_t>(FloorDiv(Int128{t} * dx + offset, Int128{2} * dy));
}

}  // namespace

void TWidePath::PrepareDot(int32_t pen_width) {
  const int32_t width = std::min(pen_width, kWidestDot);
  if (width == dot_width_) return;
  dot_width_ = width;
  dot_before_ = width / 2;
  dot_after_ = (width - 1) / 2;
  const TOval dot(-dot_before_, -dot_before_, dot_after_ + 1, dot_after_ + 1, dot_quarter_);
  dot_.clear();
  for (int64_t y = -dot_before_; y <= dot_after_; ++y) dot_.push_back(dot.Row(y).Whole());
}

// The columns of row y that the dot covers somewhere along the segment. Each dot row b, a strip
// of whole pixel squares, meets row y for the stretch of the segment where its centre is within
// half a pixel of y - b; along that stretch the strip's columns sweep from one end to the other.
// All strips share the dot's middle column, so together they cover one run.
TSpan TWidePath::SegmentRow(const TSegment& g, int64_t y) const {
  const int64_t dx = g.B.X - g.A.X;
  const int64_t dy = g.B.Y - g.A.Y;
  const int64_t rise = y - g.A.Y;
  TSpan span{std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
  const int64_t last = std::min(dot_after_, rise);
  for (int64_t b = std::max(-dot_before_, rise - dy); b <= last; ++b) {
    const TSpan strip = dot_[static_cast<size_t>(b + dot_before_)];
    int64_t from = std::min<int64_t>(0, dx);
    int64_t to = std::max<int64_t>(0, dx);
    if (dy != 0) {
      // The stretch is t = T / (2 dy) for T in t0 .. t1, within the segment.
      const int64_t k = rise - b;
      const int64_t t0 = std::max<int64_t>(0, 2 * k - 1);
      const int64_t t1 = std::min(2 * dy, 2 * k + 1);
      const int64_t near = dx < 0 ? t1 : t0;
      const int64_t far = dx < 0 ? t0 : t1;
      from = -ScaledFloor(-near, dx, dy, dy);  // ceil((near dx - dy) / (2 dy))
      to = ScaledFloor(far, dx, dy, dy);
    }
    span.L = std::min(span.L, g.A.X + strip.L + from);
    span.R = std::max(span.R, g.A.X + strip.R + to);
  }
  return span;
}

void TWidePath::Draw(const TSurface& s, const TStroke& stroke) {
  PrepareDot(stroke.Width);
  // Only segments whose dot can reach the surface count; they are taken in order of their top.
  std::erase_if(segments_, [&](const TSegment& g) {
    return g.B.Y + dot_after_ < s.Top || g.A.Y - dot_before_ >= s.Bottom ||
           std::max(g.A.X, g.B.X) + dot_after_ < s.Left || std::min(g.A.X, g.B.X) - dot_before_ >= s.Right;
  });
  if (segments_.empty()) return;
  std::sort(segments_.begin(), segments_.end(), [](const TSegment& a, const TSegment& b) { return a.A.Y < b.A.Y; });
  int64_t bottom = std::numeric_limits<int64_t>::min();
  for (const TSegment& g : segments_) bottom = std::max(bottom, g.B.Y + dot_after_);
  const int64_t last = std::min(s.Bottom - 1, bottom);
  size_t next = 0;
  active_.clear();
  for (int64_t y = std::max(s.Top, segments_.front().A.Y - dot_before_); y <= last; ++y) {
    for (; next < segments_.size() && segments_[next].A.Y - dot_before_ <= y; ++next) active_.push_back(next);
    spans_.clear();
    for (size_t k = 0; k < active_.size();) {
      const TSegment& g = segments_[active_[k]];
      if (g.B.Y + dot_after_ < y) {
        active_[k] = active_.back();
        active_.pop_back();
        continue;
      }
      spans_.push_back(SegmentRow(g, y));
      ++k;
    }
    DrawUnion(s, y, stroke.Pen);
  }
}

// Inks the union of the row's spans, each pixel once.
void TWidePath::DrawUnion(const TSurface& s, int64_t y, TInk ink) {
  std::sort(spans_.begin(), spans_.end(), [](const TSpan& a, const TSpan& b) { return a.L < b.L; });
  TSpan run{};
  for (const TSpan& span : spans_) {
    if (!run.Empty() && span.L <= run.R + 1) {
      run.R = std::max(run.R, span.R);
      continue;
    }
    s.Span(y, run.L, run.R, ink);
    run = span;
  }
  s.Span(y, run.L, run.R, ink);
}

void StrokeWide(const TSurface& s, const TStroke& stroke, TDevPoint a, TDevPoint b) {
  stroke.Wide->Clear();
  stroke.Wide->Add(a, b);
  stroke.Wide->Draw(s, stroke);
}

}  // namespace vexa::raster
