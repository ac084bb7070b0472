// The paint pipeline: the picture is built in ControlBitmap (window colour, shadow, caption,
// axes) and ChartBitmap (the chart area), and reaches the control's canvas in one copy.
#include <algorithm>
#include <array>
#include <string>

#include "platform/Numeric.h"
#include "chart/Plotra.h"
#include "platform/Printer.h"

namespace vexa {

// Turns control pixels into ChartBitmap pixels by taking off the top-left margins, then adds the
// offset. For example, x=60 with margin_left_ 50 and offset 0 gives 10.
TPoint TCustomPlotra::ChartToCanvas(int32_t x, int32_t y, int32_t offs_x, int32_t offs_y) const {
  return {Saturated(int64_t{x} - margin_left_ + offs_x), Saturated(int64_t{y} - margin_top_ + offs_y)};
}

// Nothing is painted while paint is suppressed or the component is loading. Otherwise it paints
// only when visible, or at design time whether visible or not.
bool TCustomPlotra::CanPaint() const {
  if (paint_suppressed_ || ComponentState().contains(csLoading)) return false;
  return Visible() || ComponentState().contains(csDesigning);
}

// The decorations go into ControlBitmap first. ChartBitmap is then resized, cleared to the
// background and given the data and the mouse trace before it is copied in at the margins.
void TCustomPlotra::Paint() {
  if (!CanPaint()) return;
  DrawDecorations();
  ResizeChartBitmap();
  TBitmap& chart = *chart_bitmap_;
  DrawBackground(chart.Canvas(), 0, 0, chart.Width(), chart.Height());
  RenderToBitmap(chart, 0, 0, false, false);
  DrawMouseTrace();
  TCanvas& control = control_bitmap_->Canvas();
  control.SetCopyMode(cmSrcCopy);
  control.Draw(margin_left_, margin_top_, chart);
  // From here on ControlBitmap's chart area is ChartBitmap's picture; a crosshair refresh
  // copies what is written to ChartBitmap since.
  chart.ForgetChanges();
  cross_hair_save_count_ = 0;
  PresentControlBitmap();
}

// ControlBitmap is resized to the control each time and filled with the window colour, so nothing
// from the last paint survives. OnScalesRendered then gets its canvas with offset 0,0.
void TCustomPlotra::DrawDecorations() {
  UpdateTransform();
  TBitmap& bitmap = *control_bitmap_;
  bitmap.SetSize(Width(), Height());
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().SetStyle(psSolid);
  canvas.Pen().SetMode(pmCopy);
  canvas.Pen().SetColor(wind_color_);
  canvas.Brush().SetColor(wind_color_);
  canvas.Rectangle(0, 0, bitmap.Width(), bitmap.Height());
  if (shadow_width_ > 0) DrawShadow(canvas);
  DrawCaption(canvas);
  DrawAxes();
  if (OnScalesRendered) OnScalesRendered(this, &canvas, 0, 0);
}

// With s=5 on a 200x100 control, the squares (195,0)-(200,5) and (0,95)-(5,100) get the background
// colour. The bands run along the bottom and right, and the frame is drawn round (0,0)-(195,95).
void TCustomPlotra::DrawShadow(TCanvas& canvas) {
  const int32_t s = shadow_width_;
  const int32_t w = control_bitmap_->Width();
  const int32_t h = control_bitmap_->Height();
  canvas.Pen().SetColor(shadow_bak_color_);
  canvas.Brush().SetColor(shadow_bak_color_);
  canvas.Rectangle(w - s, 0, w, s);
  canvas.Rectangle(0, h - s, s, h);
  // A flying card's bands start one shadow width in; a box's reach the edges, edged in black.
  canvas.Brush().SetColor(shadow_color_);
  const bool flying = shadow_style_ == ssFlying;
  canvas.Pen().SetColor(flying ? shadow_color_ : clBlack);
  const int32_t f = flying ? s - 1 : 0;
  const std::array<TPoint, 4> bottom{{{f, h - s}, {s - 1, h - 1}, {w - 1, h - 1}, {w - s, h - s}}};
  const std::array<TPoint, 4> right{{{w - s, h - s}, {w - 1, h - 1}, {w - 1, s - 1}, {w - s, f}}};
  canvas.Polygon(bottom);
  canvas.Polygon(right);
  canvas.Pen().SetColor(clBlack);
  canvas.Pen().SetStyle(psSolid);
  canvas.MoveTo(0, 0);
  canvas.LineTo(w - s, 0);
  canvas.LineTo(w - s, h - s);
  canvas.LineTo(0, h - s);
  canvas.LineTo(0, 0);
}

void TCustomPlotra::DrawCaption(TCanvas& canvas) {
  canvas.Pen().SetColor(chart_frame_color_);
  canvas.Brush().SetStyle(bsClear);
  canvas.SetFont(Font());
  RealiseFontForCanvas(canvas, Font().Size());
  std::string text = Caption();
  int32_t text_width = canvas.TextWidth(text);
  const int64_t area_width = ChartAreaWidth();
  // CaptionTrim is a percentage of the chart area width, and 0 leaves the text whole. With area
  // 400 and trim 50 the limit is 200, so a 30-character caption 300 pixels wide keeps
  // Round(30*200/300)-2 = 18 characters plus "...".
  if (caption_trim_ != 0 && text_width > 0) {
    const int32_t limit = RoundInt(static_cast<double>(area_width) * 0.01 * caption_trim_);
    if (text_width > limit) {
      const int64_t keep = Round(static_cast<double>(text.size()) * limit / text_width) - 2;
      text.resize(static_cast<size_t>(std::clamp<int64_t>(keep, 0, static_cast<int64_t>(text.size()))));
      text += "...";
      text_width = canvas.TextWidth(text);
    }
  }
  int64_t x = caption_pos_x_;
  switch (caption_anchor_horiz_) {
    case cahControlLeft: break;
    case cahChartLeft: x += margin_left_; break;
    case cahChartCenter: x += margin_left_ + Div(area_width, 2); break;
    case cahChartRight: x += int64_t{Width()} - margin_right_ - shadow_width_; break;
    case cahControlRight: x += Width(); break;
  }
  int64_t y = caption_pos_y_;
  switch (caption_anchor_vert_) {
    case cavControlTop: break;
    case cavChartTop: y += margin_top_; break;
    case cavChartCenter: y += margin_top_ + Div(ChartAreaHeight(), 2); break;
    // The shadow is not taken off here, unlike on the right.
    case cavChartBottom: y += int64_t{Height()} - margin_bottom_; break;
    case cavControlBottom: y += Height(); break;
  }
  // Text is always drawn from its left edge, so right and centre alignment move x back by the
  // measured width.
  if (caption_alignment_ == taRightJustify) x -= text_width;
  if (caption_alignment_ == taCenter) x -= text_width / 2;
  canvas.SetTextAlign(TA_LEFT | TA_TOP | TA_NOUPDATECP);
  canvas.TextOut(Saturated(x), Saturated(y), text);
}

// Every layer's axes are synced and painted, whether the layer is in use or not, with all X axes
// before any Y axis.
void TCustomPlotra::DrawAxes() {
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    SyncAxis(XAxis(layer), XSettings(layer));
    XAxis(layer).ForcePaint();
  }
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    SyncAxis(YAxis(layer), YSettings(layer));
    YAxis(layer).ForcePaint();
  }
}

// Each segment runs from point k-1 to point k and uses the later point's colour and XOR flag. A
// point marked as a stroke end starts no segment, and a segment with either end off the plane is
// skipped. The pen and brush settings are put back afterwards.
void TCustomPlotra::DrawMouseTrace() {
  const int32_t count = std::min(mouse_trace_count_, kMouseTraceCapacity);
  if (count <= 0) return;
  TCanvas& canvas = chart_bitmap_->Canvas();
  TPen& pen = canvas.Pen();
  const TColor color = pen.Color();
  const int32_t width = pen.Width();
  const TPenStyle style = pen.Style();
  const TBrushStyle brush_style = canvas.Brush().Style();
  const auto& trace = *mouse_trace_;
  for (int32_t k = 1; k < count; ++k) {
    const TMouseTracePoint& from = trace[static_cast<size_t>(k - 1)];
    const TMouseTracePoint& to = trace[static_cast<size_t>(k)];
    if ((from.Flags & TMouseTracePoint::kStrokeEnd) != 0) continue;
    TPoint a;
    TPoint b;
    WorldToPixel(active_layer_, from.X, from.Y, a.X, a.Y);
    WorldToPixel(active_layer_, to.X, to.Y, b.X, b.Y);
    if (a.X == kNoPixel || a.Y == kNoPixel || b.X == kNoPixel || b.Y == kNoPixel) continue;
    pen.SetColor(to.Color);
    pen.SetMode((to.Flags & TMouseTracePoint::kXor) != 0 ? pmXor : pmCopy);
    a = ChartToCanvas(a.X, a.Y, 0, 0);
    b = ChartToCanvas(b.X, b.Y, 0, 0);
    canvas.MoveTo(a.X, a.Y);
    canvas.LineTo(b.X, b.Y);
    pen.SetMode(pmCopy);
  }
  pen.SetColor(color);
  pen.SetWidth(width);
  pen.SetStyle(style);
  canvas.Brush().SetStyle(brush_style);
}

void TCustomPlotra::PresentControlBitmap() {
  TBitmap& bitmap = *control_bitmap_;
  // Crosshairs are drawn into ControlBitmap before the copy, so they reach the screen together
  // with the picture.
  DrawCrossHairs(0, 0, bitmap);
  // Only what changed since the last presentation: after a full paint that is everything,
  // after a crosshair refresh the old and new crosshair lines.
  // The surface holds the part of the chart that shows: its clip rectangles are moved by Origin.
  TCanvas& screen = Canvas();
  screen.SetCopyMode(cmSrcCopy);
  const TPoint o = screen.Origin();
  // Each changed rectangle becomes a clip, and the whole bitmap is drawn at 0,0 through it, so
  // only that rectangle is copied.
  for (const TRect& changed : bitmap.ChangedRects()) {
    screen.SetClipRect(Rect(changed.Left + o.X, changed.Top + o.Y, changed.Right + o.X, changed.Bottom + o.Y));
    screen.Draw(0, 0, bitmap);
  }
  screen.ResetClipRect();
  // Forgetting the changes after copying means the next presentation copies only what is drawn
  // after this point.
  bitmap.ForgetChanges();
}

}  // namespace vexa
