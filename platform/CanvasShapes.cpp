// Filled and outlined figures: rectangles, ellipses and their arcs, polygons.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/Canvas.h"
#include "platform/CanvasRaster.h"
#include "platform/Numeric.h"

namespace vexa {
namespace {

using raster::Int128;
using raster::TDevPoint;
using raster::TInk;
using raster::TSpan;
using raster::TSurface;

// The device box x1..x2 - 1 by y1..y2 - 1 of a figure given by two corners in any order.
struct TBox {
  TDevPoint TopLeft;
  TDevPoint BottomRight;  // exclusive
  int64_t Width() const { return BottomRight.X - TopLeft.X; }
  int64_t Height() const { return BottomRight.Y - TopLeft.Y; }
  // Figures of size 0 and 1 x 1 draw nothing.
  bool Draws() const { return Width() > 0 && Height() > 0 && (Width() > 1 || Height() > 1); }
};

TBox BoxOf(const TCanvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return TBox{raster::ToDevice(canvas, std::min(x1, x2), std::min(y1, y2)),
              raster::ToDevice(canvas, std::max(x1, x2), std::max(y1, y2))};
}

// The ellipse inscribed in a box: pixel (x, y) is inside when its centre lies within the ellipse
// around the box centre with semi-axes (width - 1/2) / 2 and (height - 1/2) / 2; that gives the
// classic small shapes (2 x 2 a block, 3 x 3 a plus, 4 x 4 and 5 x 5 without their corners).
// In doubled units from the centre, u = 2x - CX2 and v = 2y - CY2, with P = 2 height - 1 and
// Q = 2 width - 1, that is 4 u^2 P^2 + 4 v^2 Q^2 <= P^2 Q^2. The right side is odd, so no pixel
// centre lies on the edge and integers decide every pixel exactly.
struct TOval {
  int64_t CX2 = 0;
  int64_t CY2 = 0;
  int64_t P = 0;
  int64_t Q = 0;
  int64_t Top = 0;
  int64_t Bottom = -1;  // inclusive; no rows when Bottom < Top
};

// Up to these P and Q the exact test fits 64 and 128 bits; larger ovals reach far beyond any surface.
constexpr int64_t kSmallOvalLimit = int64_t{1} << 15;
constexpr int64_t kExactOvalLimit = int64_t{1} << 31;

TOval OvalIn(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  if (right <= left || bottom <= top) return {};
  const int64_t w = right - left;
  const int64_t h = bottom - top;
  return TOval{2 * left + w - 1, 2 * top + h - 1, 2 * h - 1, 2 * w - 1, top, bottom - 1};
}

// The largest u >= 0 with 4 u^2 P^2 <= Q^2 (P^2 - 4 v^2), or -1 when row v misses the oval;
// Wide must hold P^2 Q^2 with room to spare.
template <class Wide>
int64_t ExactReach(const TOval& o, int64_t v) {
  const Wide room = Wide{o.P} * o.P - Wide{4} * v * v;
  if (room < 0) return -1;
  const Wide limit = Wide{o.Q} * o.Q * room;
  const Wide scale = Wide{4} * o.P * o.P;
  // The floating estimate is off by at most one either way.
  auto u = static_cast<int64_t>(std::sqrt(static_cast<double>(limit) / static_cast<double>(scale)));
  while (Wide{u} * u * scale > limit) --u;
  while (Wide{u + 1} * (u + 1) * scale <= limit) ++u;
  return u;
}

// Huge ovals: the same test in long double, as closely as it resolves.
TSpan ApproximateRow(const TOval& o, int64_t y) {
  const long double cx = o.CX2 / 2.0L;
  const long double d = (y - o.CY2 / 2.0L) / (o.P / 4.0L);
  const long double q = 1 - d * d;
  if (q < 0) return {};
  const long double half = o.Q / 4.0L * std::sqrt(q);
  return TSpan{ToIntegral<int64_t>(std::ceil(cx - half)), ToIntegral<int64_t>(std::floor(cx + half))};
}

TSpan OvalRow(const TOval& o, int64_t y) {
  if (y < o.Top || y > o.Bottom) return {};
  if (o.P >= kExactOvalLimit || o.Q >= kExactOvalLimit) return ApproximateRow(o, y);
  const int64_t v = 2 * y - o.CY2;
  const bool small = o.P < kSmallOvalLimit && o.Q < kSmallOvalLimit;
  int64_t reach = small ? ExactReach<int64_t>(o, v) : ExactReach<Int128>(o, v);
  // u = 2x - CX2 has the parity of CX2.
  if (((reach ^ o.CX2) & 1) != 0) --reach;
  if (reach < 0) return {};
  return TSpan{(o.CX2 - reach) / 2, (o.CX2 + reach) / 2};
}

// The inside of a 1-pixel outline on a row: the pixels whose four neighbours are all in the oval.
TSpan ThinInside(const TSpan& above, const TSpan& row, const TSpan& below) {
  if (above.Empty() || below.Empty()) return {};
  return TSpan{std::max({row.L + 1, above.L, below.L}), std::min({row.R - 1, above.R, below.R})};
}

// The oval a pen `width` pixels wide covers when centred on the box's edge, and the oval within.
struct TOutline {
  TOval Outer;
  TOval Inner;
};

TOutline OutlineOf(const TBox& box, int32_t width) {
  const int64_t after = (width - 1) / 2;
  const int64_t before = width - 1 - after;
  const TDevPoint a = box.TopLeft;
  const TDevPoint b = box.BottomRight;
  return TOutline{OvalIn(a.X - before, a.Y - before, b.X + after, b.Y + after),
                  OvalIn(a.X + 1 + after, a.Y + 1 + after, b.X - 1 - before, b.Y - 1 - before)};
}

// Calls visit(y, row) for every visible row of an oval.
template <class Visit>
void ForEachOvalRow(const TSurface& s, const TOval& o, Visit visit) {
  const int64_t last = std::min(s.Bottom - 1, o.Bottom);
  for (int64_t y = std::max(s.Top, o.Top); y <= last; ++y) {
    const TSpan row = OvalRow(o, y);
    if (!row.Empty()) visit(y, row);
  }
}

// Calls visit(y, outer, inside) for every visible row of the oval outline drawn with a pen
// `width` pixels wide and centred on the box's edge; `inside` is the part within the outline.
template <class Visit>
void ForEachOutlineRow(const TSurface& s, const TBox& box, int32_t width, Visit visit) {
  const TOutline oval = OutlineOf(box, width);
  const int64_t first = std::max(s.Top, oval.Outer.Top);
  const int64_t last = std::min(s.Bottom - 1, oval.Outer.Bottom);
  // Each outer row is found once and kept while it is the row above or below.
  TSpan above = OvalRow(oval.Outer, first - 1);
  TSpan row = OvalRow(oval.Outer, first);
  for (int64_t y = first; y <= last; ++y) {
    const TSpan below = OvalRow(oval.Outer, y + 1);
    if (!row.Empty()) {
      TSpan inside = width > 1 ? OvalRow(oval.Inner, y) : ThinInside(above, row, below);
      inside = TSpan{std::max(inside.L, row.L), std::min(inside.R, row.R)};
      visit(y, row, inside);
    }
    above = row;
    row = below;
  }
}

// Directions in doubled device units with y pointing up, so that the box centre is integral.
struct TVector {
  Int128 X;
  Int128 Y;
};
Int128 Cross(const TVector& a, const TVector& b) { return a.X * b.Y - a.Y * b.X; }
Int128 Dot(const TVector& a, const TVector& b) { return a.X * b.X + a.Y * b.Y; }

// The counter-clockwise sweep from one ray to another around the centre of a box.
class TSweep {
 public:
  TSweep(const TBox& box, TDevPoint from, TDevPoint to)
      : cx_(box.TopLeft.X + box.BottomRight.X - 1), cy_(box.TopLeft.Y + box.BottomRight.Y - 1),
        start_(Direction(from)), end_(Direction(to)) {
    const Int128 turn = Cross(start_, end_);
    full_ = turn == 0 && Dot(start_, end_) > 0;
    reflex_ = turn < 0;
  }

  bool Contains(int64_t x, int64_t y) const {
    if (full_) return true;
    const TVector p = Offset(x, y);
    // Beyond half a turn: everything but the open sweep from the end back to the start.
    if (reflex_) return !(Cross(end_, p) > 0 && Cross(p, start_) > 0);
    return Cross(start_, p) >= 0 && Cross(p, end_) >= 0;
  }

 private:
  TVector Offset(int64_t x, int64_t y) const { return TVector{Int128{2} * x - cx_, Int128{cy_} - Int128{2} * y}; }
  // A ray towards the centre itself points along +x.
  TVector Direction(TDevPoint p) const {
    const TVector v = Offset(p.X, p.Y);
    return v.X == 0 && v.Y == 0 ? TVector{1, 0} : v;
  }

  int64_t cx_;
  int64_t cy_;
  TVector start_;
  TVector end_;
  bool full_ = false;
  bool reflex_ = false;
};

// The column where the edge from `from` to `to` crosses row y, rounded up. Edges shorter than
// 2^31 both ways fit 64 bits, which spares a 128-bit division on every row of usual figures.
int64_t EdgeCrossing(TDevPoint from, TDevPoint to, int64_t y) {
  if (to.Y < from.Y) std::swap(from, to);
  const int64_t run = to.X - from.X;
  const int64_t rise = to.Y - from.Y;
  constexpr int64_t kShort = int64_t{1} << 31;
  if (run > -kShort && run < kShort && rise < kShort) return from.X + raster::CeilDiv((y - from.Y) * run, rise);
  return from.X + static_cast<int64_t>(raster::CeilDiv(Int128{y - from.Y} * run, Int128{rise}));
}

// Alternate-rule fill: on each row, from the ceiling of one edge crossing to the ceiling of the
// next minus one; an edge counts on its top row and not on its bottom row.
template <class PointAt>
void FillPolygon(const TSurface& s, size_t n, PointAt at, TInk ink, std::vector<int64_t>& crossings) {
  int64_t top = std::numeric_limits<int64_t>::max();
  int64_t bottom = std::numeric_limits<int64_t>::min();
  for (size_t i = 0; i < n; ++i) {
    top = std::min(top, at(i).Y);
    bottom = std::max(bottom, at(i).Y);
  }
  const int64_t first = std::max(s.Top, top);
  const int64_t last = std::min(s.Bottom - 1, bottom - 1);
  for (int64_t y = first; y <= last; ++y) {
    crossings.clear();
    TDevPoint from = at(n - 1);
    for (size_t i = 0; i < n; ++i) {
      const TDevPoint to = at(i);
      if (y >= std::min(from.Y, to.Y) && y < std::max(from.Y, to.Y)) crossings.push_back(EdgeCrossing(from, to, y));
      from = to;
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) s.Span(y, crossings[k], crossings[k + 1] - 1, ink);
  }
}

}  // namespace

void TCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const TBox box = BoxOf(*this, x1, y1, x2, y2);
  const TSurface s = raster::SurfaceOf(*this);
  if (!box.Draws() || s.Empty()) return;
  const raster::TStroke stroke = raster::StrokeOf(*this);
  const TInk brush = raster::BrushInk(*this);
  const int64_t l = box.TopLeft.X;
  const int64_t t = box.TopLeft.Y;
  const int64_t r = box.BottomRight.X - 1;
  const int64_t b = box.BottomRight.Y - 1;
  if (!stroke.Visible) {
    if (raster::BrushSolid(*this)) s.Box(l, t, r, b, brush);
    return;
  }
  if (raster::BrushSolid(*this)) s.Box(l + 1, t + 1, r - 1, b - 1, brush);
  if (stroke.Width == 1 && (l == r || t == b)) {
    // A one-pixel-thin rectangle is a single line, each pixel drawn once.
    raster::StrokeSegment(s, stroke, box.TopLeft, TDevPoint{l == r ? l : r + 1, t == b ? t : b + 1}, 0);
    return;
  }
  const TDevPoint corners[] = {{l, t}, {r, t}, {r, b}, {l, b}};
  raster::StrokePath(s, stroke, 4, [&](size_t i) { return corners[i]; }, true);
}

void TCanvas::FillRect(const TRect& rect) {
  if (!raster::BrushSolid(*this)) return;
  const TDevPoint a = raster::ToDevice(*this, rect.Left, rect.Top);
  const TDevPoint b = raster::ToDevice(*this, rect.Right, rect.Bottom);
  const TSurface s = raster::SurfaceOf(*this, a.X, a.Y, b.X, b.Y);
  if (s.Empty()) return;
  // The brush is copied whatever the pen mode.
  s.Box(a.X, a.Y, b.X - 1, b.Y - 1, TInk{ColorToPixel(brush_.Color()), false});
}

void TCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const TBox box = BoxOf(*this, x1, y1, x2, y2);
  const TSurface s = raster::SurfaceOf(*this);
  if (!box.Draws() || s.Empty()) return;
  const raster::TStroke stroke = raster::StrokeOf(*this);
  const TInk brush = raster::BrushInk(*this);
  const bool fill = raster::BrushSolid(*this);
  // Without a pen, or with a brush in the pen's ink as filled marks have, each row is one run.
  if (!stroke.Visible || (fill && brush == stroke.Pen)) {
    if (!stroke.Visible && !fill) return;
    const TInk ink = stroke.Visible ? stroke.Pen : brush;
    const TOval oval = OutlineOf(box, stroke.Visible ? stroke.Width : 1).Outer;
    ForEachOvalRow(s, oval, [&](int64_t y, const TSpan& row) { s.Span(y, row.L, row.R, ink); });
    return;
  }
  ForEachOutlineRow(s, box, stroke.Width, [&](int64_t y, const TSpan& row, const TSpan& inside) {
    if (inside.Empty()) {
      s.Span(y, row.L, row.R, stroke.Pen);
      return;
    }
    s.Span(y, row.L, inside.L - 1, stroke.Pen);
    if (fill) s.Span(y, inside.L, inside.R, brush);
    s.Span(y, inside.R + 1, row.R, stroke.Pen);
  });
}

void TCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                  int32_t y4) {
  const TBox box = BoxOf(*this, x1, y1, x2, y2);
  const TSurface s = raster::SurfaceOf(*this);
  const raster::TStroke stroke = raster::StrokeOf(*this);
  if (!box.Draws() || s.Empty() || !stroke.Visible) return;
  const TSweep sweep(box, raster::ToDevice(*this, x3, y3), raster::ToDevice(*this, x4, y4));
  const auto plot = [&](int64_t y, int64_t l, int64_t r) {
    const TSpan span = s.Clip(l, r);
    for (int64_t x = span.L; x <= span.R; ++x) {
      if (sweep.Contains(x, y)) stroke.Pen.Put(s.At(x, y));
    }
  };
  ForEachOutlineRow(s, box, stroke.Width, [&](int64_t y, const TSpan& row, const TSpan& inside) {
    if (inside.Empty()) {
      plot(y, row.L, row.R);
      return;
    }
    plot(y, row.L, inside.L - 1);
    plot(y, inside.R + 1, row.R);
  });
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  const TSurface s = raster::SurfaceOf(*this);
  if (points.size() < 2 || s.Empty()) return;
  const auto at = [&](size_t i) { return raster::ToDevice(*this, points[i]); };
  if (raster::BrushSolid(*this) && points.size() >= 3) FillPolygon(s, points.size(), at, raster::BrushInk(*this), polygon_crossings_);
  raster::StrokePath(s, raster::StrokeOf(*this), points.size(), at, true);
}

}  // namespace vexa
