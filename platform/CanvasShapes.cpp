// Filled and outlined figures: rectangles, ellipses and their arcs, polygons.
#include <algorithm>
#include <limits>
#include <vector>

#include "platform/Canvas.h"
#include "platform/CanvasRaster.h"
#include "platform/EllipseOutline.h"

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
  bool Empty() const { return Width() < 1 || Height() < 1; }
  // Figures of size 0 and 1 x 1 draw nothing.
  bool Draws() const { return Width() > 0 && Height() > 0 && (Width() > 1 || Height() > 1); }
};

TBox BoxOf(const TCanvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return TBox{raster::ToDevice(canvas, std::min(x1, x2), std::min(y1, y2)),
              raster::ToDevice(canvas, std::max(x1, x2), std::max(y1, y2))};
}

// The box a pen draws a figure around: an inside-frame pen wider than one pixel shrinks it by
// w div 2 on the left and top and (w - 1) div 2 on the right and bottom, so that the whole line
// stays inside the box. Empty when the pen is wider than the box.
TBox PenBox(TBox box, const TPen& pen) {
  if (pen.Style() != psInsideFrame || pen.Width() <= 1) return box;
  box.TopLeft.X += pen.Width() / 2;
  box.TopLeft.Y += pen.Width() / 2;
  box.BottomRight.X -= (pen.Width() - 1) / 2;
  box.BottomRight.Y -= (pen.Width() - 1) / 2;
  return box;
}

// Without a pen a figure is one pixel smaller to the right and bottom.
TBox ClearPenBox(TBox box) {
  --box.BottomRight.X;
  --box.BottomRight.Y;
  return box;
}

// How far a pen `width` pixels wide reaches beyond its path before (left, up) and after it.
struct TPenReach {
  int64_t Before;
  int64_t After;
};
TPenReach ReachOf(int32_t width) { return TPenReach{width / 2, (width - 1) / 2}; }

// The visible rows of an oval's filled shape in one ink.
void FillOval(const TSurface& s, const raster::TOval& oval, TInk ink) {
  const int64_t last = std::min(s.Bottom - 1, oval.Bottom());
  for (int64_t y = std::max(s.Top, oval.Top()); y <= last; ++y) {
    const TSpan row = oval.Row(y).Whole();
    s.Span(y, row.L, row.R, ink);
  }
}

// The ellipse a pen `width` pixels wide draws around a box: the outer oval reaches the pen's
// width beyond the box's outline, the inner one starts where the pen ends.
struct TOutline {
  raster::TOval Outer;
  raster::TOval Inner;
};

TOutline OutlineOf(const TBox& box, int32_t width, std::vector<int64_t> (&quarters)[2]) {
  const TPenReach reach = ReachOf(width);
  const TDevPoint a = box.TopLeft;
  const TDevPoint b = box.BottomRight;
  const raster::TOval outer(a.X - reach.Before, a.Y - reach.Before, b.X + reach.After, b.Y + reach.After, quarters[0]);
  if (width == 1) return TOutline{outer, raster::TOval(0, 0, 0, 0, quarters[1])};
  return TOutline{outer, raster::TOval(a.X + 1 + reach.After, a.Y + 1 + reach.After, b.X - 1 - reach.Before,
                                       b.Y - 1 - reach.Before, quarters[1])};
}

// Calls visit(y, left, right, inside) for every visible row of the outline a pen `width` pixels
// wide draws around the box: the pen covers `left` and `right` (either may be empty), `inside`
// is what the outline encloses on the row.
template <class Visit>
void ForEachOutlineRow(const TSurface& s, const TBox& box, int32_t width, std::vector<int64_t> (&quarters)[2],
                       Visit visit) {
  const TOutline outline = OutlineOf(box, width, quarters);
  const int64_t last = std::min(s.Bottom - 1, outline.Outer.Bottom());
  for (int64_t y = std::max(s.Top, outline.Outer.Top()); y <= last; ++y) {
    const raster::TOvalRow row = outline.Outer.Row(y);
    if (width == 1) {
      visit(y, row.Left, row.Right, row.Inside);
    } else if (!outline.Inner.HasRow(y)) {
      visit(y, row.Whole(), TSpan{}, TSpan{});
    } else {
      const TSpan whole = row.Whole();
      const TSpan inner = outline.Inner.Row(y).Whole();
      const TSpan inside{std::max(inner.L, whole.L), std::min(inner.R, whole.R)};
      visit(y, TSpan{whole.L, inside.L - 1}, TSpan{inside.R + 1, whole.R}, inside);
    }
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

// A rectangle's outline with the brush inside it, where the pen does not reach.
void DrawBox(const TSurface& s, const TBox& box, const raster::TStroke& stroke, bool fill, TInk brush) {
  const int64_t l = box.TopLeft.X;
  const int64_t t = box.TopLeft.Y;
  const int64_t r = box.BottomRight.X - 1;
  const int64_t b = box.BottomRight.Y - 1;
  const TPenReach reach = ReachOf(stroke.Width);
  if (fill) s.Box(l + 1 + reach.After, t + 1 + reach.After, r - 1 - reach.Before, b - 1 - reach.Before, brush);
  if (stroke.Width == 1 && (l == r || t == b)) {
    // A one-pixel-thin rectangle is a single line, each pixel drawn once.
    raster::StrokeSegment(s, stroke, box.TopLeft, TDevPoint{l == r ? l : r + 1, t == b ? t : b + 1}, 0);
    return;
  }
  const TDevPoint corners[] = {{l, t}, {r, t}, {r, b}, {l, b}};
  raster::StrokePath(s, stroke, 4, [&](size_t i) { return corners[i]; }, true);
}

// What Rectangle and Ellipse share: the figure's box, its inks, and the two cases drawn in one
// ink. `fill_figure(s, box, ink)` fills the figure of a box; `draw_framed(s, box, stroke, fill,
// brush)` draws the outline with the brush inside.
template <class FillFigure, class DrawFramed>
void DrawFigure(TCanvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, FillFigure fill_figure,
                DrawFramed draw_framed) {
  const TBox box = BoxOf(canvas, x1, y1, x2, y2);
  const TSurface s = raster::SurfaceOf(canvas);
  if (!box.Draws() || s.Empty()) return;
  const raster::TStroke stroke = raster::StrokeOf(canvas);
  const TInk brush = raster::BrushInk(canvas);
  const bool fill = raster::BrushSolid(canvas);
  if (!stroke.Visible) {
    if (fill) fill_figure(s, ClearPenBox(box), brush);
    return;
  }
  const TBox framed = PenBox(box, canvas.Pen());
  // A pen wider than the box covers all of the figure.
  if (framed.Empty()) {
    fill_figure(s, box, stroke.Pen);
    return;
  }
  draw_framed(s, framed, stroke, fill, brush);
}

}  // namespace

void TCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const auto fill_box = [](const TSurface& s, const TBox& box, TInk ink) {
    s.Box(box.TopLeft.X, box.TopLeft.Y, box.BottomRight.X - 1, box.BottomRight.Y - 1, ink);
  };
  DrawFigure(*this, x1, y1, x2, y2, fill_box, DrawBox);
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
  const auto fill_oval = [this](const TSurface& s, const TBox& box, TInk ink) {
    FillOval(s, raster::TOval(box.TopLeft.X, box.TopLeft.Y, box.BottomRight.X, box.BottomRight.Y, quarters_[0]), ink);
  };
  const auto draw_framed = [&](const TSurface& s, const TBox& framed, const raster::TStroke& stroke, bool fill,
                               TInk brush) {
    // With a brush in the pen's ink, as filled marks have, each row is one run.
    if (fill && brush == stroke.Pen) {
      FillOval(s, OutlineOf(framed, stroke.Width, quarters_).Outer, brush);
      return;
    }
    ForEachOutlineRow(s, framed, stroke.Width, quarters_,
                      [&](int64_t y, const TSpan& left, const TSpan& right, const TSpan& inside) {
                        s.Span(y, left.L, left.R, stroke.Pen);
                        s.Span(y, right.L, right.R, stroke.Pen);
                        if (fill) s.Span(y, inside.L, inside.R, brush);
                      });
  };
  DrawFigure(*this, x1, y1, x2, y2, fill_oval, draw_framed);
}

void TCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                  int32_t y4) {
  const TBox box = BoxOf(*this, x1, y1, x2, y2);
  const TSurface s = raster::SurfaceOf(*this);
  const raster::TStroke stroke = raster::StrokeOf(*this);
  if (!box.Draws() || s.Empty() || !stroke.Visible) return;
  const TSweep sweep(box, raster::ToDevice(*this, x3, y3), raster::ToDevice(*this, x4, y4));
  const auto plot = [&](int64_t y, const TSpan& part) {
    const TSpan span = s.Clip(part.L, part.R);
    for (int64_t x = span.L; x <= span.R; ++x) {
      if (sweep.Contains(x, y)) stroke.Pen.Put(s.At(x, y));
    }
  };
  ForEachOutlineRow(s, box, stroke.Width, quarters_, [&](int64_t y, const TSpan& left, const TSpan& right, const TSpan&) {
    plot(y, left);
    plot(y, right);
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
