// The four crosshairs: drawn last, on ControlBitmap only, so that moving one costs copies of
// the parts of the picture it covered instead of a new rendering of the chart.
#include <algorithm>
#include <cstddef>

#include "platform/Numeric.h"
#include "chart/Plotra.h"

namespace vexa {

namespace {

// Reach of the crossbox's arms from its centre, and of the box's frame.
constexpr int32_t kCrossBoxArm = 13;
constexpr int32_t kBoxHalf = 4;

TRect Inflated(int64_t left, int64_t top, int64_t right, int64_t bottom, int32_t by) {
  return Rect(Saturated(left - by), Saturated(top - by), Saturated(right + by), Saturated(bottom + by));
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
  RestoreUnderCrossHairs();
  // ChartBitmap may have been drawn on since it was copied: those parts again.
  TBitmap& chart = *chart_bitmap_;
  TCanvas& control = control_bitmap_->Canvas();
  control.SetCopyMode(cmSrcCopy);
  for (const TRect& r : chart.ChangedRects()) {
    control.SetClipRect(Rect(Saturated(int64_t{r.Left} + margin_left_), Saturated(int64_t{r.Top} + margin_top_),
                             Saturated(int64_t{r.Right} + margin_left_),
                             Saturated(int64_t{r.Bottom} + margin_top_)));
    control.Draw(margin_left_, margin_top_, chart);
  }
  control.ResetClipRect();
  chart.ForgetChanges();
  PresentControlBitmap();
}

void TCustomPlotra::RestoreUnderCrossHairs() {
  PutBackUnderCrossHairs(*control_bitmap_);
  cross_hair_save_count_ = 0;
}

void TCustomPlotra::PutBackUnderCrossHairs(TBitmap& bitmap) const {
  for (int32_t i = cross_hair_save_count_ - 1; i >= 0; --i) {
    const TSavedPixels& saved = cross_hair_saves_[static_cast<size_t>(i)];
    const TRect& r = saved.Box;
    // The bitmap keeps its size between paints; a box of an earlier size is not put back.
    if (r.Right > bitmap.Width() || r.Bottom > bitmap.Height()) continue;
    uint32_t* bits = bitmap.BitsWithin(r);
    const auto width = static_cast<size_t>(r.Width());
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
      std::copy_n(saved.Pixels.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(y - r.Top) * width), width,
                  bits + static_cast<size_t>(y) * static_cast<size_t>(bitmap.Width()) + static_cast<size_t>(r.Left));
    }
  }
}

template <typename Draw>
void TCustomPlotra::DrawCrossHairPart(TBitmap& bitmap, const TRect& box, bool remember, Draw draw) {
  const TRect r = Rect(std::max(box.Left, 0), std::max(box.Top, 0), std::min(box.Right, bitmap.Width()),
                       std::min(box.Bottom, bitmap.Height()));
  if (r.Width() <= 0 || r.Height() <= 0) return;
  if (remember && cross_hair_save_count_ < static_cast<int32_t>(cross_hair_saves_.size())) {
    TSavedPixels& saved = cross_hair_saves_[static_cast<size_t>(cross_hair_save_count_++)];
    saved.Box = r;
    const auto width = static_cast<size_t>(r.Width());
    saved.Pixels.resize(width * static_cast<size_t>(r.Height()));
    const TBitmap& source = bitmap;
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
      std::copy_n(source.ScanLine(y) + r.Left, width,
                  saved.Pixels.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(y - r.Top) * width));
    }
  }
  // Drawing within the part's box also makes the bitmap count just that box as changed.
  bitmap.Canvas().SetClipRect(r);
  draw();
}

void TCustomPlotra::DrawCrossHairs(int32_t offs_x, int32_t offs_y, TBitmap& bitmap) {
  const bool remember = &bitmap == control_bitmap_.get() && offs_x == 0 && offs_y == 0;
  // What the last crosshairs covered must be back first, or it would be kept as lying under.
  if (remember) RestoreUnderCrossHairs();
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
      DrawCrossHairPart(bitmap, Inflated(x1, cy, x2 + 1, cy + 1, reach), remember, [&] {
        canvas.MoveTo(Saturated(x1), Saturated(cy));
        canvas.LineTo(Saturated(x2), Saturated(cy));
      });
    }
    if ((mode == chVert || mode == chBoth) && inside_x) {
      const int64_t y1 = top + h + 1 - offs_y;
      const int64_t y2 = bottom - h - offs_y;
      DrawCrossHairPart(bitmap, Inflated(cx, y1, cx + 1, y2 + 1, reach), remember, [&] {
        canvas.MoveTo(Saturated(cx), Saturated(y1));
        canvas.LineTo(Saturated(cx), Saturated(y2));
      });
    }
    if (!inside_x || !inside_y) continue;
    // Both tests passed, so the centre lies well inside the 32-bit range.
    const int32_t x = Saturated(cx);
    const int32_t y = Saturated(cy);
    if (mode == chCrossBox) {
      const int32_t arm = kCrossBoxArm;
      DrawCrossHairPart(bitmap, Inflated(cx - arm, cy - arm, cx + arm + 2, cy + arm + 2, reach), remember, [&] {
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
      DrawCrossHairPart(bitmap, Inflated(cx - kBoxHalf, cy - kBoxHalf, cx + kBoxHalf + 1, cy + kBoxHalf + 1, reach),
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
