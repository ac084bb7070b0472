// The chart area's geometry: margins, shadow, control size and the isometric mode.
#include <algorithm>
#include <cstdint>

#include "platform/Bitmap.h"
#include "platform/Numeric.h"
#include "chart/Plotra.h"

namespace vexa {

namespace {

// Neither side of the chart area bitmap grows beyond this, whatever the margins say.
constexpr int64_t kMaxChartBitmapSide = 32768;

// The area width is the last pixel offset, so the side is one pixel more; for example, area 399
// gives a 400-pixel side. Negative sides become 0, and large ones stop at kMaxChartBitmapSide.
int32_t BitmapSide(int64_t area) { return static_cast<int32_t>(std::clamp<int64_t>(area + 1, 0, kMaxChartBitmapSide)); }

// The sum is made in 64 bits and clamped into int32, so huge margins cannot overflow the minimum
// size.
int32_t MinimumSide(int64_t margins, int32_t room) {
  return static_cast<int32_t>(std::clamp<int64_t>(margins + room, 0, INT32_MAX));
}

}  // namespace

void TCustomPlotra::ResizeChartBitmap() {
  chart_bitmap_->SetSize(BitmapSide(ChartAreaWidth()), BitmapSide(ChartAreaHeight()));
}

// The Y centre is kept, and the Y span is set so that equal world lengths take the screen lengths
// given by aspect_y_/aspect_x_. Example: X span 10, area 401 by 201 pixels, both aspects 1: the Y
// span becomes 10*201/401, about 5.01, around the old centre.
void TCustomPlotra::MakeIsometric(int32_t layer) {
  const TScaleProps& xs = XSettings(layer);
  TScaleProps& ys = YSettings(layer);
  const double centre = (ys.RangeHigh() + ys.RangeLow()) / 2;
  const long double across = static_cast<long double>(ChartAreaWidth()) + 1;
  const long double down = static_cast<long double>(ChartAreaHeight()) + 1;
  if (across == 0 || aspect_x_ == 0) return;
  const long double span = (static_cast<long double>(xs.RangeHigh()) - xs.RangeLow()) * down / across * aspect_y_ /
                           aspect_x_;
  // A NaN span also fails this test, so the range stays unchanged.
  if (!(std::fabs(span) <= std::numeric_limits<double>::max())) return;
  ys.SetRangeHigh(centre + static_cast<double>(span) / 2);
  ys.SetRangeLow(centre - static_cast<double>(span) / 2);
}

void TCustomPlotra::SetIsometric(bool value) {
  isometric_ = value;
  if (!value) return;
  // Switching off leaves the ranges alone. Switching on records the adjusted ranges as one
  // zoom-history step.
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) MakeIsometric(layer);
  PushZoomHistory();
  RequestRepaint();
}

void TCustomPlotra::FitLayerAxes(int32_t layer) {
  TScale& x = XAxis(layer);
  SyncAxis(x, XSettings(layer));
  x.SetMarginLeft(margin_left_);
  // The shadow is added to the right and bottom margins. The sum is made in 64 bits before
  // Saturated narrows it.
  x.SetMarginRight(Saturated(int64_t{margin_right_} + shadow_width_ - 1));
  TScale& y = YAxis(layer);
  SyncAxis(y, YSettings(layer));
  y.SetMarginTop(margin_top_);
  y.SetMarginBottom(Saturated(int64_t{margin_bottom_} + shadow_width_ - 1));
}

// The order matters: the isometric ranges use the new area size, and the transform uses the ranges
// and margins set before it.
void TCustomPlotra::MarginsChanged() {
  ResizeChartBitmap();
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    if (isometric_) MakeIsometric(layer);
    FitLayerAxes(layer);
  }
  UpdateTransform();
  RequestRepaint();
}

void TCustomPlotra::SetMarginLeft(int32_t value) {
  margin_left_ = value;
  MarginsChanged();
}

void TCustomPlotra::SetMarginRight(int32_t value) {
  margin_right_ = value;
  MarginsChanged();
}

void TCustomPlotra::SetMarginTop(int32_t value) {
  margin_top_ = value;
  MarginsChanged();
}

void TCustomPlotra::SetMarginBottom(int32_t value) {
  margin_bottom_ = value;
  MarginsChanged();
}

void TCustomPlotra::SetShadowWidth(int32_t value) {
  shadow_width_ = std::clamp(value, 0, kMaxShadowWidth);
  MarginsChanged();
}

void TCustomPlotra::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  const TPaintHold hold(*this);
  // Each side is raised to fit its margins and shadow plus 20 or 80 pixels of plot.
  height = std::max(height, MinimumSide(int64_t{margin_top_} + margin_bottom_ + shadow_width_, 20));
  width = std::max(width, MinimumSide(int64_t{margin_left_} + margin_right_ + shadow_width_, 80));
  // The whole picture is drawn off screen, so the chart is never larger than a bitmap can be.
  const TSize size = LargestBitmapSize(width, height);
  width = size.cx;
  height = size.cy;
  TCustomControl::SetBounds(left, top, width, height);
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    if (isometric_) MakeIsometric(layer);
    // Layers without axis objects are skipped after their isometric ranges are adjusted.
    if (x_axes_[layer - 1] == nullptr) continue;
    XAxis(layer).SetBounds(0, 0, Width(), Height());
    YAxis(layer).SetBounds(0, 0, Width(), Height());
    FitLayerAxes(layer);
  }
  TCustomControl::SetBounds(left, top, width, height);
  // Either bitmap may not exist yet.
  if (control_bitmap_ != nullptr) control_bitmap_->SetSize(Width(), Height());
  if (chart_bitmap_ != nullptr) ResizeChartBitmap();
  UpdateTransform();
}

}  // namespace vexa
