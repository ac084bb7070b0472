/*
 * Draws one display-list item per call. The chart entry points build a TItemRenderer on the stack
 * for each item, and Render dispatches by Kind. Each coordinate is read as a world value mapped
 * through WorldToPixel less the margin, as a rounded chart pixel, or as control zero. The offset
 * is then added and the result clamped. DrawTo and DrawRel points collect in the shared polyline
 * batch, and the shape, mark and move kinds flush that batch before they draw. Pen and brush go
 * through the pen cache, which InitPenCache aligns with the canvas before the items of a paint.
 */
#include "chart/ItemRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "base/DrawMark.h"
#include "base/NumericHelpers.h"
#include "platform/Numeric.h"
#include "platform/Printer.h"

namespace vexa {

namespace {

// Every canvas coordinate computed here passes through ClampCoordinate, so it lies in -30000 ...
// 30000; for example 40000 becomes 30000.
constexpr int32_t kClampLimit = 30000;
// Half the opening of an arrow head: 20 degrees.
constexpr double kArrowWingAngle = 0.3490658503988659;
// Arc angles are stored in units of 1E-8 radian; the direction points lie this far out.
constexpr double kArcAngleUnit = 1E-8;
constexpr double kArcReach = 1E8;
// Mark types from this value up are character marks: PutMark realises a font for them before
// drawing.
constexpr uint8_t kFirstCharacterMark = 52;

// Takes int64 so that sums of int32 values with offsets cannot overflow before the clamp.
int32_t ClampCoordinate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -kClampLimit, kClampLimit)); }

// For example, X 29990 shifted by 20 gives 30000, not 30010.
TPoint Shifted(TPoint p, int64_t dx, int64_t dy) { return {ClampCoordinate(p.X + dx), ClampCoordinate(p.Y + dy)}; }

// The larger X and the larger Y one further, so that a rectangle's right and bottom edges lie on
// the given points.
void ExtendToInclusive(TPoint& a, TPoint& b) {
  // For example, a = (10, 5) and b = (3, 8) become a = (11, 5) and b = (3, 9); with equal X it is
  // b.X that grows.
  ++(a.X > b.X ? a.X : b.X);
  ++(a.Y > b.Y ? a.Y : b.Y);
}

// Whether low ... high meets the axis's range (its ends in either order); never for a value that
// is not a number.
bool Overlaps(const TScaleProps& axis, double low, double high) {
  const double lo = std::min(axis.RangeLow(), axis.RangeHigh());
  const double hi = std::max(axis.RangeLow(), axis.RangeHigh());
  // Ends are sorted first, so a range of 10 ... 0 behaves as 0 ... 10, and low -5, high 3 overlaps
  // it.
  return high >= lo && low <= hi;
}

}  // namespace

// Clamps both coordinates in place and reports whether either changed: (50000, 10) becomes (30000,
// 10) and returns true.
bool TCustomPlotra::ClampPoint(int32_t& x, int32_t& y) {
  const int32_t cx = ClampCoordinate(x);
  const int32_t cy = ClampCoordinate(y);
  const bool changed = cx != x || cy != y;
  x = cx;
  y = cy;
  return changed;
}

void TCustomPlotra::SetAvoidDuplicateMarks(bool value) {
  if (avoid_duplicate_marks_ == value) return;
  avoid_duplicate_marks_ = value;
  Paint();
}

// The clamp comes before the comparison, so 0 is stored as 1, and a value equal to the stored one
// after clamping repaints nothing.
void TCustomPlotra::SetMinDupMarkDist(int32_t value) {
  value = std::clamp(value, 1, kMaxDupMarkDist);
  if (min_dup_mark_dist_ == value) return;
  min_dup_mark_dist_ = value;
  Paint();
}

// The grid is resized to the control and emptied only while avoidance is on, so the first mark of
// the paint finds no earlier marks.
void TCustomPlotra::PrepareDupMarkGrid() {
  if (avoid_duplicate_marks_) item_render_.DupMarks.Reset(Width(), Height(), min_dup_mark_dist_);
}

// Canvas and cache receive the same values here, so the cached setters that follow compare against
// what the canvas really holds.
void TCustomPlotra::InitPenCache(TCanvas& canvas, int32_t offs_x, int32_t offs_y) {
  const TColor colour = ChartColor();
  item_render_.PenCache = {colour, psSolid, LineWidth(), colour, colour};
  canvas.Pen().SetWidth(LineWidth());
  canvas.Pen().SetColor(colour);
  canvas.Pen().SetStyle(psSolid);
  canvas.Brush().SetColor(colour);
  canvas.Font().SetColor(colour);
  // The no-update flag keeps text output from moving the canvas pen position, which FromPen reads.
  canvas.SetTextAlign(TA_LEFT | TA_TOP | TA_NOUPDATECP);
  // Restart drops points left by an earlier paint, so the first DrawTo starts at the offset.
  item_render_.Polyline.Restart({offs_x, offs_y});
  canvas.MoveTo(offs_x, offs_y);
}

void TCustomPlotra::RenderItem(TCanvas& canvas, const TplChartItem& item, int32_t index, bool is_annotation,
                               const TLongTextArray& long_texts, bool monochrome, int32_t offs_x, int32_t offs_y) {
  // The renderer holds references to the chart's render state and the canvas, so it lives only for
  // this one item.
  TItemRenderer(*this, canvas, monochrome, offs_x, offs_y).Render(item, index, is_annotation, long_texts);
}

void TCustomPlotra::FlushPolyline(TCanvas& canvas) { item_render_.Polyline.Flush(canvas); }

void TCustomPlotra::AddPolylinePoint(int32_t x, int32_t y, TCanvas& canvas) { item_render_.Polyline.Add({x, y}, canvas); }

void TItemRenderer::Render(const TplChartItem& item, int32_t index, bool is_annotation,
                           const TLongTextArray& long_texts) {
  const uint8_t kind = item.Kind;
  // The batch is flushed before the width changes, so the collected points are drawn with the
  // width they were collected under; text kinds never change the width.
  if (kind != ikText && kind != ikTextOffset && item.LineWidth != state_.PenCache.PenWidth) {
    Flush();
    state_.PenCache.PenWidth = item.LineWidth;
    canvas_.Pen().SetWidth(item.LineWidth);
  }
  switch (kind) {
    case ikDrawTo: DrawToItem(item); return;
    case ikDrawRel: DrawRel(item); return;
    case ikMark: DrawMarkItem(item); return;
    case ikLine:
    case ikLineShifted:
    case ikRect:
    case ikEllipse:
    case ikPixelBox: DrawSimpleShape(item); return;
    case ikRectFramed: DrawRectFramed(item); return;
    case ikBar3D: DrawBar3D(item); return;
    case ikText:
    case ikTextOffset: DrawText(item, index, is_annotation, long_texts); return;
    case ikMoveTo: MoveToItem(item); return;
    case ikMoveRel: MoveRel(item); return;
    case ikArrow: DrawArrow(item, false); return;
    case ikDoubleArrow: DrawArrow(item, true); return;
    case ikErrorBar: DrawErrorBar(item); return;
    case ikArc: DrawArc(item); return;
    case ikVector: DrawVector(item); return;
    case ikVertLine: DrawAxisLine(item, true); return;
    case ikHorizLine: DrawAxisLine(item, false); return;
    case ikCross: DrawCross(item); return;
    // Unknown kinds draw nothing and leave the batch as it is.
    default: return;
  }
}

// --- Coordinates

TItemRenderer::TPointReading TItemRenderer::OnePointReading(uint8_t mode) {
  // The one-point reading matches the first point of TwoPoints: mode 2 reads world and mode 3
  // reads pixel; 0, 2 and unknown modes read world.
  switch (mode) {
    case 1: case 3: return {rdPixel, rdPixel};
    case 4: return {rdPixel, rdWorld};
    case 5: return {rdWorld, rdPixel};
    default: return {rdWorld, rdWorld};
  }
}

namespace {

// One canvas coordinate: a mapped control pixel less the margin, or a chart pixel, or control 0;
// false for a world value without a pixel or a pixel value that is not finite.
bool CanvasCoordinate(TItemRenderer::TReading reading, int32_t mapped, double value, int32_t margin, int32_t offs,
                      int32_t& out) {
  // Worked example: a world value mapped to 130 with margin 40 and offset 5 gives 95; control zero
  // with the same margin and offset gives -35.
  int64_t v = 0;
  switch (reading) {
    case TItemRenderer::rdWorld:
      if (mapped == kNoPixel) return false;
      v = int64_t{mapped} - margin;
      break;
    case TItemRenderer::rdPixel:
      if (!std::isfinite(value)) return false;
      v = RoundInt(value);
      break;
    case TItemRenderer::rdControlZero: v = -int64_t{margin}; break;
  }
  out = ClampCoordinate(v + offs);
  return true;
}

}  // namespace

bool TItemRenderer::CanvasPoint(const TplChartItem& item, double x, double y, TPointReading how, TPoint& p) const {
  int32_t px = 0;
  int32_t py = 0;
  // WorldToPixel is called only when a coordinate needs it; for pixel readings px and py stay 0
  // and are not read.
  if (how.X == rdWorld || how.Y == rdWorld) chart_.WorldToPixel(item.Layer, x, y, px, py);
  // Short-circuit: p.X may already be written when the Y coordinate fails.
  return CanvasCoordinate(how.X, px, x, chart_.MarginLeft(), offs_x_, p.X) &&
         CanvasCoordinate(how.Y, py, y, chart_.MarginTop(), offs_y_, p.Y);
}

bool TItemRenderer::TwoPoints(const TplChartItem& item, TPoint& p1, TPoint& p2) const {
  constexpr TPointReading world{rdWorld, rdWorld};
  constexpr TPointReading pixel{rdPixel, rdPixel};
  // Modes 4 and 5 are accepted only for arrows; mode 2 reads the first point as world and the
  // second as pixels, and mode 3 the reverse.
  const bool arrow = item.Kind == ikArrow || item.Kind == ikDoubleArrow;
  TPointReading first;
  TPointReading second;
  switch (item.CoordMode) {
    case 0: first = second = world; break;
    case 1: first = second = pixel; break;
    case 2: first = world, second = pixel; break;
    case 3: first = pixel, second = world; break;
    case 4:
      if (!arrow) return false;
      first = second = {rdPixel, rdWorld};
      break;
    case 5:
      if (!arrow) return false;
      first = second = {rdWorld, rdPixel};
      break;
    default: return false;
  }
  return CanvasPoint(item, item.X, item.Y, first, p1) && CanvasPoint(item, item.X2, item.Y2, second, p2);
}

// --- Pen and brush

void TItemRenderer::SetPenColor(TColor color) {
  if (state_.PenCache.PenColor == color) return;
  state_.PenCache.PenColor = color;
  canvas_.Pen().SetColor(color);
}

// Used after the canvas pen was set directly, which left the cache disagreeing with the canvas.
void TItemRenderer::ForcePenColor(TColor color) {
  state_.PenCache.PenColor = color;
  canvas_.Pen().SetColor(color);
}

void TItemRenderer::SetPenStyle(TPenStyle style) {
  if (state_.PenCache.PenStyle == style) return;
  state_.PenCache.PenStyle = style;
  canvas_.Pen().SetStyle(style);
}

void TItemRenderer::SetBrushColor(TColor color) {
  if (state_.PenCache.BrushColor == color) return;
  state_.PenCache.BrushColor = color;
  canvas_.Brush().SetColor(color);
}

void TItemRenderer::SetSolidBrush(TColor color) {
  // The style check lets the call through after SetFillBrush left a clear brush, even when the
  // cached colour already matches.
  if (state_.PenCache.BrushColor == color && canvas_.Brush().Style() == bsSolid) return;
  state_.PenCache.BrushColor = color;
  canvas_.Brush().SetColor(color);
}

// Line kinds keep item.FillColor even in monochrome; DrawTowards compares against the same value,
// so the two agree.
void TItemRenderer::SetLineColors(const TplChartItem& item) {
  SetPenColor(PenColorOf(item));
  SetPenStyle(item.PenStyle);
  SetBrushColor(item.FillColor);
}

void TItemRenderer::SetFilledColors(const TplChartItem& item) {
  SetPenColor(PenColorOf(item));
  SetPenStyle(item.PenStyle);
  SetBrushColor(FillColorOf(item));
}

void TItemRenderer::SetFillBrush(const TplChartItem& item) {
  // The clear style is set past the cache; the cached brush colour is left unchanged.
  if (item.Text.Hollow()) {
    canvas_.Brush().SetStyle(bsClear);
  } else {
    SetSolidBrush(FillColorOf(item));
  }
}

// --- Polyline batch

// The path of every point of a long series, kept free of calls: a world point is mapped here,
// the other readings go through CanvasPoint.
void TItemRenderer::DrawToItem(const TplChartItem& item) {
  const TPointReading how = OnePointReading(item.CoordMode);
  TPoint p;
  if (how.X == rdWorld && how.Y == rdWorld) {
    int32_t px = 0;
    int32_t py = 0;
    chart_.WorldToPixel(item.Layer, item.X, item.Y, px, py);
    // A point without a pixel ends the run, so no segment is drawn across the gap and the next
    // point starts fresh.
    if (px == kNoPixel || py == kNoPixel) {
      BreakPolyline();
      return;
    }
    // Same arithmetic as CanvasCoordinate for a world reading, inlined.
    p = {ClampCoordinate(int64_t{px} - chart_.MarginLeft() + offs_x_), ClampCoordinate(int64_t{py} - chart_.MarginTop() + offs_y_)};
  } else if (!CanvasPoint(item, item.X, item.Y, how, p)) {
    BreakPolyline();
    return;
  }
  DrawTowards(item, p);
}

inline void TItemRenderer::DrawTowards(const TplChartItem& item, TPoint p) {
  const TPenCache& cache = state_.PenCache;
  const TColor pen = PenColorOf(item);
  // Flushing before the pen changes keeps the points already collected in their own colour and
  // style.
  if (cache.PenColor != pen || cache.PenStyle != item.PenStyle || cache.BrushColor != item.FillColor) {
    Flush();
    SetLineColors(item);
  }
  state_.Polyline.Add(p, canvas_);
}

void TItemRenderer::BreakPolyline() {
  Flush();
  state_.Polyline.LoseCurrentPoint();
}

// Flushing first draws the collected run before the current point moves; on failure the canvas pen
// stays, and the next DrawTo starts a run at its own point.
void TItemRenderer::MoveToItem(const TplChartItem& item) {
  Flush();
  TPoint p;
  if (!CanvasPoint(item, item.X, item.Y, OnePointReading(item.CoordMode), p)) {
    state_.Polyline.LoseCurrentPoint();
    return;
  }
  state_.Polyline.SetCurrentPoint(p);
  canvas_.MoveTo(p.X, p.Y);
}

bool TItemRenderer::FromPen(const TplChartItem& item, TPoint& q) const {
  if (!std::isfinite(item.X) || !std::isfinite(item.Y)) return false;
  // The rounded offsets are added to the canvas pen position and clamped.
  q = Shifted(canvas_.PenPos(), RoundInt(item.X), RoundInt(item.Y));
  return true;
}

void TItemRenderer::MoveRel(const TplChartItem& item) {
  TPoint q;
  if (!FromPen(item, q)) {
    BreakPolyline();
    return;
  }
  // The offset is taken from the pen position before this flush moves the pen.
  Flush();
  state_.Polyline.SetCurrentPoint(q);
  canvas_.MoveTo(q.X, q.Y);
}

void TItemRenderer::DrawRel(const TplChartItem& item) {
  TPoint q;
  if (FromPen(item, q)) {
    DrawTowards(item, q);
  } else {
    BreakPolyline();
  }
}

// (X, Y) is a world start and (X2, Y2) a pixel offset to the head.
void TItemRenderer::DrawVector(const TplChartItem& item) {
  Flush();
  SetLineColors(item);
  TPoint a;
  if (!WorldPoint(item, item.X, item.Y, a) || !std::isfinite(item.X2) || !std::isfinite(item.Y2)) {
    state_.Polyline.LoseCurrentPoint();
    return;
  }
  const TPoint b = Shifted(a, RoundInt(item.X2), RoundInt(item.Y2));
  if (a == b) {
    SinglePixel(a, PenColorOf(item));
    return;
  }
  state_.Polyline.SetCurrentPoint(a);
  // The two points stay in the batch, so a following DrawTo with the same pen continues from the
  // head.
  state_.Polyline.Add(b, canvas_);
}

// --- Shapes

void TItemRenderer::Line(TPoint a, TPoint b) {
  canvas_.MoveTo(a.X, a.Y);
  canvas_.LineTo(b.X, b.Y);
}

void TItemRenderer::RectangleThrough(TPoint a, TPoint b) {
  ExtendToInclusive(a, b);
  canvas_.Rectangle(a.X, a.Y, b.X, b.Y);
}

void TItemRenderer::EllipseThrough(TPoint a, TPoint b) {
  ExtendToInclusive(a, b);
  canvas_.Ellipse(a.X, a.Y, b.X, b.Y);
}

// Coinciding points draw one pixel in pixel_colour instead of a degenerate shape.
void TItemRenderer::Shape(TShape shape, TPoint a, TPoint b, TColor pixel_colour) {
  if (a == b) {
    SinglePixel(a, pixel_colour);
    return;
  }
  switch (shape) {
    case shLine: Line(a, b); return;
    case shRectangle: RectangleThrough(a, b); return;
    case shEllipse: EllipseThrough(a, b); return;
  }
}

void TItemRenderer::DrawSimpleShape(const TplChartItem& item) {
  Flush();
  const bool line = item.Kind == ikLine || item.Kind == ikLineShifted;
  // Line kinds leave the brush style alone; filled kinds set a clear or a solid brush.
  if (line) {
    SetLineColors(item);
  } else {
    SetFilledColors(item);
    SetFillBrush(item);
  }
  TPoint a;
  TPoint b;
  bool found = false;
  switch (item.Kind) {
    case ikLine:
    case ikRect: found = TwoPoints(item, a, b); break;
    case ikLineShifted:
      found = WorldPoint(item, item.X, item.Y, a) && WorldPoint(item, item.X2, item.Y2, b);
      // The shifted line moves both world points by Param1, Param2 pixels; the shift runs even
      // when a point failed, but nothing is drawn then.
      a = Shifted(a, item.Param1, item.Param2);
      b = Shifted(b, item.Param1, item.Param2);
      break;
    case ikEllipse:
      // The ellipse bounds are the centre plus and minus the radii X2 and Y2, in world units.
      found = WorldPoint(item, item.X - item.X2, item.Y - item.Y2, a) &&
              WorldPoint(item, item.X + item.X2, item.Y + item.Y2, b);
      break;
    case ikPixelBox:
      found = WorldPoint(item, item.X, item.Y, a);
      // A box of half-size Param1 by Param2 around the point: for (100, 50) with Param1 3 and
      // Param2 2, a = (97, 48) and b = (103, 52), extended to (104, 53) when drawn.
      b = Shifted(a, item.Param1, item.Param2);
      a = Shifted(a, -int64_t{item.Param1}, -int64_t{item.Param2});
      break;
    default: break;
  }
  if (!found) return;
  // Lines draw as lines, ellipses as ellipses, and rectangles and pixel boxes as rectangles.
  Shape(line ? shLine : item.Kind == ikEllipse ? shEllipse : shRectangle, a, b, PenColorOf(item));
}

void TItemRenderer::DrawRectFramed(const TplChartItem& item) {
  Flush();
  const TColor fill = FillColorOf(item);
  // Pen and brush both take the fill colour, so the body shows no outline of its own.
  SetPenColor(fill);
  SetBrushColor(fill);
  SetPenStyle(item.PenStyle);
  TPoint a;
  TPoint b;
  if (!TwoPoints(item, a, b)) return;
  if (a == b) {
    SinglePixel(a, fill);
    return;
  }
  // x1 left, x2 right, y1 the bottom edge, y2 the top edge.
  const int32_t x1 = std::min(a.X, b.X);
  const int32_t x2 = std::max(a.X, b.X);
  const int32_t y1 = std::max(a.Y, b.Y);
  const int32_t y2 = std::min(a.Y, b.Y);
  canvas_.Rectangle(x1, y1, x2, y2);

  TColor first = item.Color2;
  TColor second = item.Color3;
  // Lowered and embossed put Color2 first; raised and engraved put Color3 first; other frame
  // styles draw the body only.
  switch (item.FrameStyle) {
    case fsRaised:
    case fsEngraved: std::swap(first, second); break;
    case fsLowered:
    case fsEmbossed: break;
    default: return;
  }
  // The first edge pen bypasses the cache; the cache ends with the second.
  canvas_.Pen().SetColor(first);
  // Raised and lowered: the first colour runs up the left edge and along the top, and the second
  // runs down the right edge and back along the bottom.
  if (item.FrameStyle == fsLowered || item.FrameStyle == fsRaised) {
    canvas_.MoveTo(x1, y1);
    canvas_.LineTo(x1, y2);
    canvas_.LineTo(x2, y2);
    ForcePenColor(second);
    canvas_.LineTo(x2, y1);
    canvas_.LineTo(x1, y1);
    return;
  }
  // Engraved and embossed draw two offset outlines: for x1 10, x2 20, y2 5, y1 15, the first
  // covers 11 ... 20 by 6 ... 15 and the second 10 ... 19 by 5 ... 14.
  canvas_.MoveTo(x1 + 1, y1);
  canvas_.LineTo(x1 + 1, y2 + 1);
  canvas_.LineTo(x2, y2 + 1);
  canvas_.LineTo(x2, y1);
  canvas_.LineTo(x1 + 1, y1);
  ForcePenColor(second);
  canvas_.MoveTo(x1, y1 - 1);
  canvas_.LineTo(x1, y2);
  canvas_.LineTo(x2 - 1, y2);
  canvas_.LineTo(x2 - 1, y1 - 1);
  canvas_.LineTo(x1, y1 - 1);
}

void TItemRenderer::DrawBar3D(const TplChartItem& item) {
  Flush();
  SetFilledColors(item);
  TPoint a;
  TPoint b;
  if (!WorldPoint(item, item.X, item.Y, a) || !WorldPoint(item, item.X2, item.Y2, b)) return;
  // x1 left, y1 the top edge.
  int32_t x1 = std::min(a.X, b.X);
  int32_t x2 = std::max(a.X, b.X);
  const int32_t y1 = std::min(a.Y, b.Y);
  const int32_t y2 = std::max(a.Y, b.Y);
  // Param1 is the depth angle in degrees and Param2 the depth in pixels; dy is negated because
  // canvas Y grows downward. For 45 degrees and a depth of 10, dx is 7 and dy is -7.
  const double angle = item.Param1 * std::numbers::pi / 180.0;
  const int32_t dx = RoundInt(std::cos(angle) * item.Param2);
  const int32_t dy = -RoundInt(std::sin(angle) * item.Param2);
  // Past 90 degrees the depth goes to the left.
  if (item.Param1 > 90) std::swap(x1, x2);
  const auto deep = [&](int32_t x, int32_t y) { return Shifted({x, y}, dx, dy); };
  const std::array<TPoint, 4> top{{{x1, y1}, deep(x1, y1), deep(x2, y1), {x2, y1}}};
  const std::array<TPoint, 4> side{{deep(x2, y1), {x2, y1}, {x2, y2}, deep(x2, y2)}};
  // The top and side faces are drawn first, so the front rectangle drawn after them covers their
  // shared edges.
  canvas_.Polygon(top);
  canvas_.Polygon(side);
  RectangleThrough({x1, y1}, {x2, y2});
}

void TItemRenderer::DrawArrow(const TplChartItem& item, bool both_ends) {
  Flush();
  SetFilledColors(item);
  const bool open = item.Text.Hollow();
  SetFillBrush(item);
  TPoint p1;
  TPoint p2;
  if (!TwoPoints(item, p1, p2)) return;
  const TColor pen = PenColorOf(item);
  if (p1 == p2) {
    SinglePixel(p1, pen);
    return;
  }
  const TColor fill = FillColorOf(item);
  // A styled shaft in the fill colour would hide its gaps.
  const bool contrast_gaps = item.PenStyle != psSolid && fill == pen;
  if (contrast_gaps) canvas_.Brush().SetColor(ContrastColor(pen));
  Line(p1, p2);
  // Restoring the fill colour makes the brush match the cache again.
  if (contrast_gaps) canvas_.Brush().SetColor(fill);
  // Param1 is the head length in pixels; below 1 only the shaft is drawn.
  if (item.Param1 < 1) return;

  const int32_t dx = p2.X - p1.X;
  const int32_t dy = p2.Y - p1.Y;
  double theta;
  // Theta is the screen bearing from p1 to p2: 0 or 2 pi up, pi/2 right, pi down. For p1 (0, 0) to
  // p2 (10, 0) with length 10, theta is pi/2 and the head at p2 has wings at (1, -3) and (1, 3).
  if (dx == 0) {
    theta = dy > 0 ? std::numbers::pi : 2.0 * std::numbers::pi;
  } else {
    theta = std::atan(static_cast<double>(dy) / dx) + (dx > 0 ? std::numbers::pi / 2.0 : 3.0 * std::numbers::pi / 2.0);
  }
  // Heads use a solid pen whatever the shaft style, and the cache records it.
  SetPenStyle(psSolid);
  // At p1, sign +1 turns the wings the other way, so that head points back along the shaft.
  if (both_ends) DrawArrowHead(p1, theta, item.Param1, 1, open);
  DrawArrowHead(p2, theta, item.Param1, -1, open);
}

// The head's wings lie at tip + sign * L * (sin(theta +- phi), -cos(theta +- phi)).
void TItemRenderer::DrawArrowHead(TPoint tip, double theta, int32_t length, int32_t sign, bool open) {
  const auto wing = [&](double angle) {
    return Shifted(tip, sign * int64_t{RoundInt(std::sin(angle) * length)},
                   -sign * int64_t{RoundInt(std::cos(angle) * length)});
  };
  const TPoint w1 = wing(theta + kArrowWingAngle);
  const TPoint w2 = wing(theta - kArrowWingAngle);
  if (open) {
    Line(tip, w1);
    Line(tip, w2);
  } else {
    const std::array<TPoint, 3> head{tip, w1, w2};
    canvas_.Polygon(head);
  }
}

void TItemRenderer::DrawCross(const TplChartItem& item) {
  Flush();
  SetPenColor(PenColorOf(item));
  SetPenStyle(item.PenStyle);
  SetSolidBrush(FillColorOf(item));
  TPoint a;
  TPoint b;
  switch (item.CoordMode) {
    case 0:
    case 1: {
      const TPointReading how = item.CoordMode == 0 ? TPointReading{rdWorld, rdWorld} : TPointReading{rdPixel, rdPixel};
      // In modes 0 and 1 the corners are X -+ X2 and Y +- Y2 in the mode's units; mode 2 takes the
      // centre in world units and the half-sizes in pixels.
      if (!CanvasPoint(item, item.X - item.X2, item.Y + item.Y2, how, a) ||
          !CanvasPoint(item, item.X + item.X2, item.Y - item.Y2, how, b)) {
        return;
      }
      break;
    }
    case 2: {
      TPoint c;
      if (!WorldPoint(item, item.X, item.Y, c) || !std::isfinite(item.X2) || !std::isfinite(item.Y2)) return;
      const int64_t hx = RoundInt(item.X2);
      const int64_t hy = RoundInt(item.Y2);
      a = Shifted(c, -hx, -hy);
      b = Shifted(c, hx, hy);
      break;
    }
    default: return;
  }
  if (a == b) {
    SinglePixel(a, PenColorOf(item));
    // The current point becomes the centre, so a following DrawTo joins from there.
    state_.Polyline.SetCurrentPoint(a);
    return;
  }
  ExtendToInclusive(a, b);
  // For a = (10, 10) and b = (19, 19), extended to (20, 20), mx and my are 15; the arms run 10 ...
  // 20 through that centre.
  const int32_t mx = static_cast<int32_t>(Div(int64_t{a.X} + b.X, 2));
  const int32_t my = static_cast<int32_t>(Div(int64_t{a.Y} + b.Y, 2));
  Line({mx, a.Y}, {mx, b.Y});
  Line({a.X, my}, {b.X, my});
  state_.Polyline.SetCurrentPoint({mx, my});
}

void TItemRenderer::DrawAxisLine(const TplChartItem& item, bool vertical) {
  Flush();
  // Set whatever the cache holds, so that a clear brush left by a hollow item becomes solid.
  ForcePenColor(PenColorOf(item));
  state_.PenCache.PenStyle = item.PenStyle;
  canvas_.Pen().SetStyle(item.PenStyle);
  state_.PenCache.BrushColor = item.FillColor;
  canvas_.Brush().SetColor(item.FillColor);

  // Modes 4 and up read control zero, odd modes read pixels and even modes read world.
  const TReading reading = item.CoordMode >= 4 ? rdControlZero : item.CoordMode % 2 == 1 ? rdPixel : rdWorld;
  TPoint p;
  if (vertical) {
    if (!CanvasPoint(item, item.X, 0.0, {reading, rdControlZero}, p)) return;
    // The line spans the plot height from the offset: with Height 300, MarginTop 20, MarginBottom
    // 30 and offset 0 it runs from 0 to 250.
    const int32_t bottom = ClampCoordinate(int64_t{offs_y_} + chart_.Height() - chart_.MarginBottom() - chart_.MarginTop());
    Line({p.X, ClampCoordinate(offs_y_)}, {p.X, bottom});
  } else {
    if (!CanvasPoint(item, 0.0, item.Y, {rdControlZero, reading}, p)) return;
    const int32_t right = ClampCoordinate(int64_t{offs_x_} + chart_.Width() - chart_.MarginLeft() - chart_.MarginRight());
    Line({ClampCoordinate(offs_x_), p.Y}, {right, p.Y});
  }
}

void TItemRenderer::DrawArc(const TplChartItem& item) {
  Flush();
  const TColor pen = PenColorOf(item);
  SetPenColor(pen);
  TPoint a;
  TPoint b;
  TPoint c;
  if (!WorldPoint(item, item.X - item.X2, item.Y - item.Y2, a) || !WorldPoint(item, item.X + item.X2, item.Y + item.Y2, b) ||
      !WorldPoint(item, item.X, item.Y, c)) {
    return;
  }
  if (a == b) {
    SinglePixel(a, pen);
    return;
  }
  // The bounds come from the centre plus and minus X2, Y2, in world units.
  ExtendToInclusive(a, b);
  // Direction points far out on the rays from the centre; canvas coordinates keep them in range.
  const auto direction = [&](int32_t angle) {
    // Y is subtracted because canvas Y grows downward: Param1 157079633 is about pi/2, giving a
    // point 1E8 straight above the centre.
    const double s = angle * kArcAngleUnit;
    return TPoint{c.X + RoundInt(std::cos(s) * kArcReach), c.Y - RoundInt(std::sin(s) * kArcReach)};
  };
  const TPoint start = direction(item.Param1);
  const TPoint end = direction(item.Param2);
  canvas_.Arc(a.X, a.Y, b.X, b.Y, start.X, start.Y, end.X, end.Y);
}

// --- Marks and error bars

bool TItemRenderer::MarkVisible(const TplChartItem& item) const {
  // In mode 0 the world point must lie within both axis ranges; in other modes it must lie within
  // the plot area in pixels (for example Width 400 with margins 50 and 20 gives 330). A value that
  // is not a number fails either test.
  if (item.CoordMode == 0) {
    return Overlaps(chart_.XSettings(item.Layer), item.X, item.X) && Overlaps(chart_.YSettings(item.Layer), item.Y, item.Y);
  }
  const double width = chart_.Width() - chart_.MarginRight() - chart_.MarginLeft();
  const double height = chart_.Height() - chart_.MarginBottom() - chart_.MarginTop();
  return item.X >= 0.0 && item.X <= width && item.Y >= 0.0 && item.Y <= height;
}

void TItemRenderer::PutMark(uint8_t type, TPoint p, int32_t char_size) {
  if (type >= kFirstCharacterMark) {
    // Param1 of the item arrives here as the character size.
    RealiseFontForCanvas(canvas_, char_size);
    // A character mark writes the pen colour into the font.
    state_.PenCache.FontColor = canvas_.Pen().Color();
  }
  DrawMark(canvas_, type, p.X, p.Y);
}

void TItemRenderer::DrawMarkItem(const TplChartItem& item) {
  Flush();
  if (!MarkVisible(item)) return;
  SetPenColor(PenColorOf(item));
  SetPenStyle(item.PenStyle);
  TPoint p;
  // Modes other than 0 read pixels, matching MarkVisible.
  const TPointReading how = item.CoordMode == 0 ? TPointReading{rdWorld, rdWorld} : TPointReading{rdPixel, rdPixel};
  if (!CanvasPoint(item, item.X, item.Y, how, p)) return;
  const auto type = static_cast<uint8_t>(item.Param3);
  // Admit also records the mark, so a second mark of this type within the distance is skipped.
  if (chart_.AvoidDuplicateMarks() && !state_.DupMarks.Admit(p.X, p.Y, type)) return;
  PutMark(type, p, item.Param1);
}

void TItemRenderer::DrawErrorBar(const TplChartItem& item) {
  Flush();
  const double e1 = std::fabs(item.X2);
  const double e2 = std::fabs(item.Y2);
  // The bar is skipped when the spans built from e1 below and e2 above the centre miss either axis
  // range.
  if (!Overlaps(chart_.XSettings(item.Layer), item.X - e1, item.X + e2) ||
      !Overlaps(chart_.YSettings(item.Layer), item.Y - e1, item.Y + e2)) {
    return;
  }
  SetLineColors(item);
  TPoint c;
  if (!WorldPoint(item, item.X, item.Y, c)) return;
  // Param1 non-zero means horizontal arms; it is also passed to PutMark as the character size.
  const bool horizontal = item.Param1 != 0;
  for (const double e : {-e1, e2}) {
    TPoint end;
    const bool finite = horizontal ? WorldPoint(item, item.X + e, item.Y, end) : WorldPoint(item, item.X, item.Y + e, end);
    // An end without a pixel drops that arm only; the other arm is still drawn.
    if (!finite) continue;
    if (horizontal) {
      Line(c, {end.X, c.Y});
      // Each arm ends in a cross cap running from 3 pixels before to 4 pixels after the arm's
      // line.
      Line({end.X, c.Y - 3}, {end.X, c.Y + 4});
    } else {
      Line(c, {c.X, end.Y});
      Line({c.X - 3, end.Y}, {c.X + 4, end.Y});
    }
  }
  // The mark is drawn at the centre even when both arms were skipped.
  PutMark(static_cast<uint8_t>(item.Param3), c, item.Param1);
}

}  // namespace vexa
