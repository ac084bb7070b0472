// Dragging the whole chart: the pans (maPan, maPanHoriz, maPanVert, maPanGrid) and the zoom drag
// (maZoomDrag). Every step is computed from the drag start, never from the previous step.
#include <algorithm>
#include <cmath>

#include "chart/MouseRanges.h"
#include "chart/Plotra.h"
#include "chart/RangeSteps.h"

namespace vexa {

namespace {

// The lower end snapped to the pan grid (truncated toward zero, then the offset added); the
// width stays the start width.
TRangeStep SnapToGrid(TRangeStep r, long double start_low, long double start_high, double dx, double offset) {
  if (dx <= 0) return r;
  const long double low = std::trunc(r.Low / dx) * dx + offset;
  return {low, start_high - (start_low - low)};
}

// A zoom about the start range's middle by factor f, which is kept large enough that the range
// keeps its direction and at least `min_range` of width: a long drag never flips or collapses it.
TRangeStep ZoomRange(long double start_low, long double start_high, long double f, double min_range) {
  const long double width = start_high - start_low;
  if (width != 0) f = std::max(f, min_range / std::fabs(width));
  const long double centre = (start_high + start_low) / 2;
  const long double half = width * f / 2;
  return {centre - half, centre + half};
}

}  // namespace

void TCustomPlotra::TakeDragStart(int32_t x, int32_t y) {
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    TDragStart& s = mouse_.DragStart[static_cast<size_t>(layer - 1)];
    s = {x, y, XSettings(layer).RangeLow(), XSettings(layer).RangeHigh(), YSettings(layer).RangeLow(),
         YSettings(layer).RangeHigh()};
  }
}

void TCustomPlotra::DragStep(TShiftState shift, int32_t x, int32_t y) {
  if (!LeftHeld(shift)) return;
  if (!mouse_.DragActive) {
    TakeDragStart(x, y);
    mouse_.DragActive = true;
    return;
  }
  if (!InChartArea(x, y)) return;
  TPaintHold hold(*this);
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    if (!LayerInUse(layer)) continue;
    if (mouse_action_ == maZoomDrag) {
      ZoomDragLayer(layer, x, y);
    } else {
      PanLayer(layer, x, y);
    }
  }
  hold.PaintOnce();
  if (OnZoomPan) OnZoomPan(this);
}

// Pans scale with the start range, which the current range equals up to rounding, so that a drag
// does not depend on its path.
void TCustomPlotra::PanLayer(int32_t layer, int32_t x, int32_t y) {
  const TDragStart& s = mouse_.DragStart[static_cast<size_t>(layer - 1)];
  const TScaleProps& xs = XSettings(layer);
  const TScaleProps& ys = YSettings(layer);
  const bool grid = mouse_action_ == maPanGrid;
  if (grid && (xs.Logarithmic() || ys.Logarithmic())) return;
  TRangeStep nx{xs.RangeLow(), xs.RangeHigh()};
  TRangeStep ny{ys.RangeLow(), ys.RangeHigh()};
  // No plot length (margins fill the control): no pan along that axis instead of a division by 0.
  const int64_t w = ChartAreaWidth();
  const int64_t h = ChartAreaHeight();
  if (mouse_action_ != maPanVert && w > 0) {
    TRangeStep r = PanRange(xs.Logarithmic(), s.StartXLow, s.StartXHigh, static_cast<long double>(s.StartX - x) / w);
    if (grid) r = SnapToGrid(r, s.StartXLow, s.StartXHigh, pan_grid_dx_, pan_grid_offs_x_);
    if (UsableMouseRange(xs, r.Low, r.High)) nx = r;
  }
  if (mouse_action_ != maPanHoriz && h > 0) {
    TRangeStep r = PanRange(ys.Logarithmic(), s.StartYLow, s.StartYHigh, static_cast<long double>(y - s.StartY) / h);
    if (grid) r = SnapToGrid(r, s.StartYLow, s.StartYHigh, pan_grid_dy_, pan_grid_offs_y_);
    if (UsableMouseRange(ys, r.Low, r.High)) ny = r;
  }
  SetLayerRanges(layer, false, nx.Low, ny.Low, nx.High, ny.High, true);
}

void TCustomPlotra::ZoomDragLayer(int32_t layer, int32_t x, int32_t y) {
  const TDragStart& s = mouse_.DragStart[static_cast<size_t>(layer - 1)];
  const TScaleProps& xs = XSettings(layer);
  const TScaleProps& ys = YSettings(layer);
  TRangeStep nx{xs.RangeLow(), xs.RangeHigh()};
  TRangeStep ny{ys.RangeLow(), ys.RangeHigh()};
  // The factors use the whole control's size; an empty control zooms nothing.
  if (Width() > 0) {
    const long double fx = 1 - static_cast<long double>(x - s.StartX) / Width();
    const TRangeStep r = ZoomRange(s.StartXLow, s.StartXHigh, fx, xs.MinRange());
    if (UsableMouseRange(xs, r.Low, r.High)) nx = r;
    if (isometric_) {
      const TRangeStep ry = ZoomRange(s.StartYLow, s.StartYHigh, fx, ys.MinRange());
      if (UsableMouseRange(ys, ry.Low, ry.High)) ny = ry;
    }
  }
  if (!isometric_ && Height() > 0) {
    const long double fy = 1 + static_cast<long double>(y - s.StartY) / Height();
    const TRangeStep r = ZoomRange(s.StartYLow, s.StartYHigh, fy, ys.MinRange());
    if (UsableMouseRange(ys, r.Low, r.High)) ny = r;
  }
  SetLayerRanges(layer, false, nx.Low, ny.Low, nx.High, ny.High, true);
}

}  // namespace vexa
