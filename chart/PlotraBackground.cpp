// The chart area's background: an image file in one of three fill modes, or the chart colour
// with a shaded area given in world coordinates of the active layer.
#include <exception>

#include "chart/Plotra.h"

namespace vexa {

void TCustomPlotra::DrawBackground(TCanvas& canvas, int32_t left, int32_t top, int32_t width, int32_t height) {
  const TRect area = Rect(left, top, Saturated(int64_t{left} + width), Saturated(int64_t{top} + height));
  canvas.Pen().SetStyle(psSolid);
  canvas.Pen().SetMode(pmCopy);
  canvas.Brush().SetColor(chart_color_);
  canvas.Pen().SetColor(chart_frame_color_);
  if (!back_ground_img_->Name().empty()) {
    if (DrawBackgroundImage(canvas, area)) return;
    canvas.Rectangle(area);
    // Clearing the name repaints through its notification; the paint under way draws the
    // chart colour anyway, and a nested paint would draw its trace and data a second time.
    const TPaintHold hold(*this);
    back_ground_img_->SetName("");
    return;
  }
  canvas.Rectangle(area);
  DrawBackgroundAreas(canvas, area);
}

bool TCustomPlotra::DrawBackgroundImage(TCanvas& canvas, const TRect& area) {
  TBitmap& image = *background_bitmap_;
  try {
    image.LoadFromFile(back_ground_img_->Name());
  } catch (const std::exception&) {
    return false;
  }
  const int32_t wi = image.Width();
  const int32_t hi = image.Height();
  switch (back_ground_img_->FillMode()) {
    case bfSimple:
      canvas.Rectangle(area);
      canvas.StretchDraw(Rect(area.Left, area.Top, Saturated(int64_t{area.Left} + wi), Saturated(int64_t{area.Top} + hi)),
                         image);
      break;
    case bfStretch:
      canvas.StretchDraw(area, image);
      break;
    case bfTile:
      // An empty image has no tile size to step by.
      if (wi <= 0 || hi <= 0) break;
      for (int64_t x = area.Left; x < area.Right; x += wi) {
        for (int64_t y = area.Top; y < area.Bottom; y += hi) {
          canvas.StretchDraw(Rect(static_cast<int32_t>(x), static_cast<int32_t>(y), Saturated(x + wi),
                                  Saturated(y + hi)),
                             image);
        }
      }
      break;
  }
  return true;
}

void TCustomPlotra::DrawBackgroundAreas(TCanvas& canvas, const TRect& area) {
  const TBGAreaMode mode = back_ground_img_->AreaMode();
  if (mode == bamNone) return;
  int32_t x_left;
  int32_t y_top;
  int32_t x_right;
  int32_t y_bottom;
  WorldToPixel(active_layer_, back_ground_img_->AreaLeft(), back_ground_img_->AreaTop(), x_left, y_top);
  WorldToPixel(active_layer_, back_ground_img_->AreaRight(), back_ground_img_->AreaBottom(), x_right, y_bottom);
  // A border that is not a number has no place to shade from.
  if (x_left == kNoPixel || y_top == kNoPixel || x_right == kNoPixel || y_bottom == kNoPixel) return;
  ClampPoint(x_left, y_top);
  ClampPoint(x_right, y_bottom);
  const TPoint lt = ChartToCanvas(x_left, y_top, area.Left, area.Top);
  const TPoint rb = ChartToCanvas(x_right, y_bottom, area.Left, area.Top);
  const int32_t l = area.Left;
  const int32_t t = area.Top;
  const int32_t r = area.Right;
  const int32_t b = area.Bottom;
  canvas.Pen().SetColor(back_ground_img_->AreaColor());
  canvas.Brush().SetColor(back_ground_img_->AreaColor());
  const auto fill = [&canvas](int32_t x1, int32_t y1, int32_t x2, int32_t y2) { canvas.Rectangle(x1, y1, x2, y2); };
  switch (mode) {
    case bamNone: break;
    case bamLeft: fill(l, t, lt.X, b); break;
    case bamRight: fill(rb.X, t, r, b); break;
    case bamTop: fill(l, t, r, lt.Y); break;
    case bamBottom: fill(l, rb.Y, r, b); break;
    case bamVStripe: fill(lt.X, t, rb.X, b); break;
    case bamHStripe: fill(l, lt.Y, r, rb.Y); break;
    case bamRect: fill(lt.X, lt.Y, rb.X, rb.Y); break;
    case bamRectInv:
      fill(l, t, r, lt.Y);
      fill(l, rb.Y, r, b);
      fill(l, t, lt.X, b);
      fill(rb.X, t, r, b);
      break;
    case bamVStripeInv:
      fill(l, t, lt.X, b);
      fill(rb.X, t, r, b);
      break;
    case bamHStripeInv:
      fill(l, t, r, lt.Y);
      fill(l, rb.Y, r, b);
      break;
  }
}

}  // namespace vexa
