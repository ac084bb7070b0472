#pragma once
// Device-space raster primitives behind TCanvas: the clipped target surface, inks, dash patterns
// and pen strokes. Device coordinates are 64-bit so that an int32 logical point plus the canvas
// origin never overflows; products of two of them use 128-bit integers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>
#include <span>

#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Types.h"

namespace vexa {

namespace raster {

using Int128 = __int128;

struct TDevPoint {
  int64_t X = 0;
  int64_t Y = 0;
};

// Floor and ceiling of a / b for b > 0, in 64 or 128 bits.
template <class Int>
constexpr Int FloorDiv(Int a, Int b) {
  const Int q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}
template <class Int>
constexpr Int CeilDiv(Int a, Int b) { return -FloorDiv(-a, b); }

// How a resolved colour lands on a pixel: replacing it (pmCopy) or XORed into it (pmXor).
struct TInk {
  uint32_t Pixel = 0;
  bool Xor = false;
  void Put(uint32_t& p) const { p = Xor ? p ^ Pixel : Pixel; }
  bool operator==(const TInk&) const = default;
};

// Pixel columns L..R of one row; empty when L > R.
struct TSpan {
  int64_t L = 0;
  int64_t R = -1;
  bool Empty() const { return L > R; }
};

// The target's pixels and the device clip rectangle (right and bottom exclusive).
struct TSurface {
  uint32_t* Bits = nullptr;
  int64_t Stride = 0;
  int64_t Left = 0;
  int64_t Top = 0;
  int64_t Right = 0;
  int64_t Bottom = 0;

  bool Empty() const { return Left >= Right || Top >= Bottom; }
  uint32_t& At(int64_t x, int64_t y) const { return Bits[y * Stride + x]; }
  bool HasRow(int64_t y) const { return y >= Top && y < Bottom; }
  // The part of columns l..r that lies inside the clip rectangle.
  TSpan Clip(int64_t l, int64_t r) const { return TSpan{std::max(l, Left), std::min(r, Right - 1)}; }
  // Inks columns l..r of row y, clipped.
  void Span(int64_t y, int64_t l, int64_t r, TInk ink) const;
  // Inks the box l..r by t..b (inclusive), clipped.
  void Box(int64_t l, int64_t t, int64_t r, int64_t b, TInk ink) const;
};

// The part of a device box (64-bit, so that far-off coordinates cannot overflow) inside `clip`;
// each side then fits 32 bits. An empty `clip` (even one with its sides crossed) gives an empty box.
inline TRect Clipped(int64_t l, int64_t t, int64_t r, int64_t b, const TRect& clip) {
  const auto within = [](int64_t v, int32_t lo, int32_t hi) {
    return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(v, lo), hi));
  };
  return TRect{within(l, clip.Left, clip.Right), within(t, clip.Top, clip.Bottom), within(r, clip.Left, clip.Right),
               within(b, clip.Top, clip.Bottom)};
}

// The canvas's target within its clip rectangle, all of which counts as changed.
TSurface SurfaceOf(TCanvas& canvas);
// The same, further limited to device columns l..r - 1 and rows t..b - 1: only that is drawn and
// counts as changed.
TSurface SurfaceOf(TCanvas& canvas, int64_t l, int64_t t, int64_t r, int64_t b);
// The device point of logical (x, y); inline, as polygon fills map every edge on every row.
inline TDevPoint ToDevice(const TCanvas& canvas, int64_t x, int64_t y) {
  const TPoint origin = canvas.Origin();
  return TDevPoint{x + origin.X, y + origin.Y};
}
inline TDevPoint ToDevice(const TCanvas& canvas, TPoint p) { return ToDevice(canvas, p.X, p.Y); }

// A dash pattern as a bit mask over one period (bit i: pixel i of the period is drawn).
struct TDash {
  uint32_t Mask = 0;
  int32_t Period = 0;  // 0: solid
};

class TWidePath;

// The canvas pen as strokes use it, resolved once per operation.
struct TStroke {
  TInk Pen;
  TInk Gap;  // the brush colour that fills the gaps of a dashed line (set for dashed pens only)
  bool FillGaps = false;
  TDash Dash;
  int32_t Width = 1;
  bool Visible = true;
  // Where a wide pen gathers its path; kept by the canvas, so that strokes do not allocate.
  TWidePath* Wide = nullptr;

  // A solid 1-pixel pen that replaces pixels: its pixels do not depend on the order in which the
  // segments are drawn.
  bool SolidCopy() const { return Width == 1 && Dash.Period == 0 && !Pen.Xor; }
};

TStroke StrokeOf(const TCanvas& canvas);

// A wide pen's path as one region: the pen's round dot (the filled ellipse of a Width x Width
// box, its pixels taken as whole squares) swept along every segment. Each pixel of the region
// is drawn once, so that XOR toggles it once wherever segments overlap or meet.
class TWidePath {
 public:
  void Clear() { segments_.clear(); }
  void Add(TDevPoint a, TDevPoint b) { segments_.push_back(a.Y <= b.Y ? TSegment{a, b} : TSegment{b, a}); }
  void Draw(const TSurface& s, const TStroke& stroke);

 private:
  struct TSegment {
    TDevPoint A;
    TDevPoint B;  // A.Y <= B.Y
  };
  void PrepareDot(int32_t pen_width);
  TSpan SegmentRow(const TSegment& g, int64_t y) const;
  void DrawUnion(const TSurface& s, int64_t y, TInk ink);

  std::vector<TSegment> segments_;
  std::vector<size_t> active_;  // the segments that reach the current row
  std::vector<TSpan> spans_;    // their columns on it
  // The dot's rows -dot_before_ .. dot_after_, columns relative to its centre.
  std::vector<TSpan> dot_;
  std::vector<int64_t> dot_quarter_;
  int32_t dot_width_ = 0;
  int64_t dot_before_ = 0;
  int64_t dot_after_ = 0;
};

// One segment of a wide pen, a region of its own.
void StrokeWide(const TSurface& surface, const TStroke& stroke, TDevPoint a, TDevPoint b);
// The brush colour with the pen mode, as shapes fill their inside.
TInk BrushInk(const TCanvas& canvas);
bool BrushSolid(const TCanvas& canvas);

// One pen segment from a to b. A 1-pixel pen draws a and leaves out b, continuing the dash
// pattern from `phase`; a wide pen draws its region, which includes both points.
// Returns the dash phase after the segment.
int64_t StrokeSegment(const TSurface& surface, const TStroke& stroke, TDevPoint a, TDevPoint b, int64_t phase);

// Strokes the path through at(0) ... at(n - 1), back to at(0) when closed; the dash pattern runs
// on across the vertices, and a wide pen draws the whole path as one region.
template <class PointAt>
void StrokePath(const TSurface& surface, const TStroke& stroke, size_t n, PointAt at, bool closed) {
  if (n < 2 || !stroke.Visible || surface.Empty()) return;
  if (stroke.Width > 1) {
    stroke.Wide->Clear();
    for (size_t i = 1; i < n; ++i) stroke.Wide->Add(at(i - 1), at(i));
    if (closed) stroke.Wide->Add(at(n - 1), at(0));
    stroke.Wide->Draw(surface, stroke);
    return;
  }
  int64_t phase = 0;
  TDevPoint from = at(0);
  for (size_t i = 1; i < n; ++i) {
    const TDevPoint to = at(i);
    phase = StrokeSegment(surface, stroke, from, to, phase);
    from = to;
  }
  if (closed) StrokeSegment(surface, stroke, from, at(0), phase);
}

// Strokes the polyline through the logical `points` of `canvas` with a SolidCopy pen, exactly as
// segment by segment, but writes a column once for every stretch of the path that stays in it.
void StrokeColumnRuns(const TSurface& surface, const TStroke& stroke, const TCanvas& canvas,
                      std::span<const TPoint> points);

}  // namespace raster
}  // namespace vexa
