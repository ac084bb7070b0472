// Dragging a single axis by grabbing it beside the chart: the strips the axes lie in, the hit
// test of presses and double clicks, and the drag step, which leaves the range arithmetic to
// the axis engine's CalcZoomPan.
#include <optional>

#include "axis/ZoomPan.h"
#include "chart/MouseRanges.h"
#include "chart/Plotra.h"

namespace vexa {

namespace {

// Depth of the strip an axis can be grabbed in: the hit test finds X axes only within the
// first 40 pixels, a drag under way continues within 50.
constexpr int32_t kYAxisHitDepth = 50;
constexpr int32_t kXAxisHitDepth = 40;
constexpr int32_t kDragDepth = 50;

// Strictly between `from` and `from + depth` (depth > 0), or between `from - depth` and `from`.
bool InStrip(int64_t v, int64_t from, int32_t depth) {
  return depth > 0 ? from < v && v < from + depth : from + depth < v && v < from;
}

// The range CalcZoomPan gives one axis for this step of the drag, when the mouse may set it.
// The start range stands in for the current one, which a pan keeps up to rounding, so that the
// result does not depend on the path the pointer took.
std::optional<TZoomPanRange> AxisDragRange(TZoomPanDrag drag, const TScaleProps& s, double start_low,
                                           double start_high) {
  drag.StartLow = drag.RangeLow = start_low;
  drag.StartHigh = drag.RangeHigh = start_high;
  drag.Mode = s.MouseAction();
  drag.Orientation = s.ScaleType();
  drag.Log = s.Logarithmic();
  const std::optional<TZoomPanRange> r = CalcZoomPan(drag);
  if (r && !UsableMouseRange(s, r->Low, r->High)) return std::nullopt;
  return r;
}

}  // namespace

bool TCustomPlotra::InXAxisBand(int32_t layer, int32_t y, int32_t depth) const {
  const TScalePropsHoriz& s = XSettings(layer);
  if (s.ScaleLocation() == slBottom) return InStrip(y, int64_t{Height()} - margin_bottom_ + s.ScalePos(), depth);
  return InStrip(y, int64_t{margin_top_} - s.ScalePos(), -depth);
}

bool TCustomPlotra::InYAxisBand(int32_t layer, int32_t x, int32_t depth) const {
  const TScalePropsVert& s = YSettings(layer);
  if (s.ScaleLocation() == slRight) return InStrip(x, int64_t{Width()} - margin_right_ + s.ScalePos(), depth);
  return InStrip(x, int64_t{margin_left_} - s.ScalePos(), -depth);
}

int32_t TCustomPlotra::AxisHitTest(int32_t x, int32_t y) const {
  const bool beside_y_axes = margin_top_ < y && y < int64_t{Height()} - margin_bottom_;
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    if (beside_y_axes && YSettings(layer).Visible() && InYAxisBand(layer, x, kYAxisHitDepth)) return layer;
  }
  const bool beside_x_axes = margin_left_ < x && x < int64_t{Width()} - margin_right_;
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    if (beside_x_axes && XSettings(layer).Visible() && InXAxisBand(layer, y, kXAxisHitDepth)) return -layer;
  }
  return 0;
}

void TCustomPlotra::AxisDragStep(TShiftState shift, int32_t x, int32_t y) {
  if (!LeftHeld(shift)) return;
  if (!mouse_.DragActive) {
    if (AxisHitTest(x, y) != 0) {
      TakeDragStart(x, y);
      mouse_.DragActive = true;
    }
    return;
  }
  // Visibility is not tested here: a drag under way goes on over an axis that is not shown.
  const bool beside_x_axes = margin_left_ < x && x < int64_t{Width()} - margin_right_;
  const bool beside_y_axes = margin_top_ < y && y < int64_t{Height()} - margin_bottom_;
  bool changed = false;
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    const TDragStart& s = mouse_.DragStart[static_cast<size_t>(layer - 1)];
    const TZoomPanDrag drag{x, y, s.StartX, s.StartY, Width(), Height(), margin_left_, margin_right_, margin_top_,
                            margin_bottom_};
    const TScaleProps& xs = XSettings(layer);
    if (xs.MouseAction() != maNone && beside_x_axes && !mouse_.BandActive && InXAxisBand(layer, y, kDragDepth)) {
      if (const auto r = AxisDragRange(drag, xs, s.StartXLow, s.StartXHigh)) {
        SetLayerRanges(layer, false, r->Low, YSettings(layer).RangeLow(), r->High, YSettings(layer).RangeHigh(), true);
        changed = true;
      }
    }
    const TScaleProps& ys = YSettings(layer);
    if (ys.MouseAction() != maNone && beside_y_axes && !mouse_.BandActive && InYAxisBand(layer, x, kDragDepth)) {
      if (const auto r = AxisDragRange(drag, ys, s.StartYLow, s.StartYHigh)) {
        SetLayerRanges(layer, false, XSettings(layer).RangeLow(), r->Low, XSettings(layer).RangeHigh(), r->High, true);
        changed = true;
      }
    }
  }
  if (changed && OnZoomPan) OnZoomPan(this);
}

}  // namespace vexa
