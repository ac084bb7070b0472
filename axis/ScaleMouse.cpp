// Panning and zooming an axis with the mouse: a left-button drag inside the axis band changes the
// range by MouseAction, always computed from the range and pointer at the start of the drag.
#include "axis/Scale.h"
#include "axis/ZoomPan.h"

namespace vexa {

bool TScale::InAxisBand(int32_t x, int32_t y) const {
  // The pointer must be strictly inside the margins along the axis and strictly inside the control
  // across it.
  if (Vertical()) return 0 < x && x < Width() && margin_top_ < y && y < Height() - margin_bottom_;
  return margin_left_ < x && x < Width() - margin_right_ && 0 < y && y < Height();
}

void TScale::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  TCustomControl::MouseMove(shift, x, y);
  // A move without the left button, or outside the band, neither starts nor ends a drag. Only
  // MouseUp clears dragging_.
  if (!shift.contains(ssLeft) || !InAxisBand(x, y)) return;
  // The first qualifying move only records the pointer and range at the start; the range changes
  // from the next move on.
  if (!dragging_) {
    drag_start_ = {x, y};
    drag_start_low_ = settings_.RangeLow;
    drag_start_high_ = settings_.RangeHigh;
    dragging_ = true;
    return;
  }
  const std::optional<TZoomPanRange> range = CalcZoomPan({.X = x,
                                                          .Y = y,
                                                          .StartX = drag_start_.X,
                                                          .StartY = drag_start_.Y,
                                                          .Width = Width(),
                                                          .Height = Height(),
                                                          .MarginLeft = margin_left_,
                                                          .MarginRight = margin_right_,
                                                          .MarginTop = margin_top_,
                                                          .MarginBottom = margin_bottom_,
                                                          .StartLow = drag_start_low_,
                                                          .StartHigh = drag_start_high_,
                                                          .Mode = mouse_action_,
                                                          .Orientation = settings_.ScaleType,
                                                          .Log = settings_.Logarithmic,
                                                          .RangeLow = settings_.RangeLow,
                                                          .RangeHigh = settings_.RangeHigh});
  // When CalcZoomPan returns no range, the range stays as it is and OnZoomPan is not raised.
  if (!range) return;
  const bool suppressed = paint_suppressed_;
  // SetRange runs suppressed so that it does not repaint. SetPaintSuppressed then repaints once,
  // but only if the saved flag was false.
  paint_suppressed_ = true;
  SetRange(range->Low, range->High);
  SetPaintSuppressed(suppressed);
  if (OnZoomPan) OnZoomPan(this);
}

void TScale::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  // Any button release ends the drag, so the next drag records a fresh starting point.
  dragging_ = false;
  TCustomControl::MouseUp(button, shift, x, y);
}

void TScale::DblClick() {
  // Only maPan and maZoom swap with each other; maZoomDrag and the other modes stay unchanged.
  if (mouse_action_ == maPan)
    mouse_action_ = maZoom;
  else if (mouse_action_ == maZoom)
    mouse_action_ = maPan;
  TCustomControl::DblClick();
}

}  // namespace vexa
