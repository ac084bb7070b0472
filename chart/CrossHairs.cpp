// The four crosshairs: drawn last, on ControlBitmap only, so that moving one costs copies of
// the parts of the picture it covered instead of a new rendering of the chart.
#include <algorithm>

#include "chart/Plotra.h"

namespace vexa {

namespace {

// Reach of the crossbox's arms from its centre, and of the box's frame.
constexpr int32_t kCrossBoxArm = 13;
constexpr int32_t kBoxHalf = 4;

TRect Inflated(int64_t left, int64_t top, int64_t right, int64_t bottom, int32_t by) {
  const auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  return Rect(clamp(left - by), clamp(top - by), clamp(right + by), clamp(bottom + by));
}

}  // namespace

void TCustomPlotra::SetCrossHairPos(int32_t index, double x, double y) {
  TCrossHair* cross_hair = CrossHair(index);
  if (cross_hair == nullptr) return;
  cross_hair->SetPosXY(x, y);
  if (cross_hair->Mode() != chOff) RefreshCrossHairs();
}

void TCustomPlotra::SetCrossHairAttr(int32_t index, TColor color, TCrossHMode mode, TPenStyle line_type,
                                     int32_t line_wid) {
  TCrossHair* cross_hair = CrossHair(index);
  if (cross_hair == nullptr) return;
  cross_hair->SetColor(color);
  cross_hair->SetMode(mode);
  cross_hair->SetLineType(line_type);
  cross_hair->SetLineWid(line_wid);
  // Also when switched off: that takes it off the screen.
  RefreshCrossHairs();
}

void TCustomPlotra::RefreshCrossHairs() {
  // Before the first paint, and while painting waits, there is no picture to show.
  if (!CanPaint()) return;
  TBitmap& chart = *chart_bitmap_;
  TCanvas& control = control_bitmap_->Canvas();
  const TRect area = Rect(margin_left_, margin_top_, SaturatePixel(int64_t{margin_left_} + chart.Width()),
                          SaturatePixel(int64_t{margin_top_} + chart.Height()));
  // ControlBitmap's chart area differs from ChartBitmap only under the last crosshairs and
  // where ChartBitmap was written since the last copy.
  const auto restore = [&](const TRect& r) {
    control.SetClipRect(r);
    control.Draw(margin_left_, margin_top_, chart);
  };
  control.SetCopyMode(cmSrcCopy);
  for (int32_t i = 0; i < cross_hair_box_count_; ++i) restore(cross_hair_boxes_[static_cast<size_t>(i)]);
  for (const TRect& r : chart.ChangedRects()) {
    restore(Rect(SaturatePixel(int64_t{r.Left} + area.Left), SaturatePixel(int64_t{r.Top} + area.Top),
                 SaturatePixel(int64_t{r.Right} + area.Left), SaturatePixel(int64_t{r.Bottom} + area.Top)));
  }
  control.ResetClipRect();
  chart.ForgetChanges();
  PresentControlBitmap();
}

template <typename Draw>
void TCustomPlotra::DrawCrossHairPart(TCanvas& canvas, const TRect& box, bool remember, Draw draw) {
  if (remember && cross_hair_box_count_ < static_cast<int32_t>(cross_hair_boxes_.size())) {
    cross_hair_boxes_[static_cast<size_t>(cross_hair_box_count_++)] = box;
  }
  // Drawing within the part's box also makes the bitmap count just that box as changed.
  canvas.SetClipRect(box);
  draw();
}

void TCustomPlotra::DrawCrossHairs(int32_t offs_x, int32_t offs_y, TBitmap& bitmap) {
  const bool remember = &bitmap == control_bitmap_.get() && offs_x == 0 && offs_y == 0;
  if (remember) cross_hair_box_count_ = 0;
  if (std::all_of(cross_hairs_.begin(), cross_hairs_.end(), [](const auto& c) { return c->Mode() == chOff; })) return;
  TCanvas& canvas = bitmap.Canvas();
  TPen& pen = canvas.Pen();
  const TColor pen_color = pen.Color();
  const int32_t pen_width = pen.Width();
  const TPenStyle pen_style = pen.Style();
  const TBrushStyle brush_style = canvas.Brush().Style();
  // The chart area's edges; lines keep h + 1 pixels inside the left and top ones and h inside
  // the right and bottom ones, so they never cover the chart frame.
  const int64_t left = margin_left_;
  const int64_t top = margin_top_;
  const int64_t right = int64_t{Width()} - margin_right_ - shadow_width_;
  const int64_t bottom = int64_t{Height()} - margin_bottom_ - shadow_width_;
  for (int32_t i = kCrossHairCount - 1; i >= 0; --i) {
    const TCrossHair& c = *cross_hairs_[static_cast<size_t>(i)];
    const TCrossHMode mode = c.Mode();
    if (mode == chOff) continue;
    int32_t px;
    int32_t py;
    WorldToPixel(c.Layer(), c.PosX(), c.PosY(), px, py);
    pen.SetColor(c.Color());
    pen.SetWidth(c.LineWid());
    pen.SetStyle(c.LineType());
    canvas.Brush().SetColor(chart_color_);
    const int32_t h = pen.Width() / 2;
    // Strict tests: a crosshair on the edge (or without a pixel) has no part in that direction.
    const bool inside_x = px != kNoPixel && left + h < px && px < right - h;
    const bool inside_y = py != kNoPixel && top + h < py && py < bottom - h;
    const int64_t cx = int64_t{px} - offs_x;
    const int64_t cy = int64_t{py} - offs_y;
    const int32_t reach = h + 1;
    if ((mode == chHoriz || mode == chBoth) && inside_y) {
      const int64_t x1 = left + h + 1 - offs_x;
      const int64_t x2 = right - h - offs_x;
      DrawCrossHairPart(canvas, Inflated(x1, cy, x2 + 1, cy + 1, reach), remember, [&] {
        canvas.MoveTo(SaturatePixel(x1), SaturatePixel(cy));
        canvas.LineTo(SaturatePixel(x2), SaturatePixel(cy));
      });
    }
    if ((mode == chVert || mode == chBoth) && inside_x) {
      const int64_t y1 = top + h + 1 - offs_y;
      const int64_t y2 = bottom - h - offs_y;
      DrawCrossHairPart(canvas, Inflated(cx, y1, cx + 1, y2 + 1, reach), remember, [&] {
        canvas.MoveTo(SaturatePixel(cx), SaturatePixel(y1));
        canvas.LineTo(SaturatePixel(cx), SaturatePixel(y2));
      });
    }
    if (!inside_x || !inside_y) continue;
    // Both tests passed, so the centre lies well inside the 32-bit range.
    const int32_t x = SaturatePixel(cx);
    const int32_t y = SaturatePixel(cy);
    if (mode == chCrossBox) {
      const int32_t arm = kCrossBoxArm;
      DrawCrossHairPart(canvas, Inflated(cx - arm, cy - arm, cx + arm + 2, cy + arm + 2, reach), remember, [&] {
        canvas.MoveTo(x - arm, y);
        canvas.LineTo(x + arm + 1, y);
        canvas.MoveTo(x, y - arm);
        canvas.LineTo(x, y + arm + 1);
        canvas.Brush().SetStyle(bsClear);
        pen.SetStyle(psSolid);
        pen.SetColor(clWhite);
        canvas.Rectangle(x - 3, y - 3, x + 4, y + 4);
        pen.SetColor(clBlack);
        canvas.Rectangle(x - 2, y - 2, x + 3, y + 3);
      });
    } else if (mode == chBox) {
      DrawCrossHairPart(canvas, Inflated(cx - kBoxHalf, cy - kBoxHalf, cx + kBoxHalf + 1, cy + kBoxHalf + 1, reach),
                        remember, [&] {
                          canvas.Brush().SetStyle(bsClear);
                          canvas.Rectangle(x - kBoxHalf, y - kBoxHalf, x + kBoxHalf + 1, y + kBoxHalf + 1);
                        });
    }
  }
  canvas.ResetClipRect();
  pen.SetColor(pen_color);
  pen.SetWidth(pen_width);
  pen.SetStyle(pen_style);
  canvas.Brush().SetStyle(brush_style);
}

}  // namespace vexa
