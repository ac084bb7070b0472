// Zooming with the mouse wheel: each notch scales the ranges about the world point under the
// pointer, and the notches of one gesture make a single zoom history entry.
#include <cmath>

#include "chart/Plotra.h"

namespace vexa {

bool TCustomPlotra::MouseBusy(TShiftState shift) const {
  return shift.contains(ssLeft) || shift.contains(ssRight) || shift.contains(ssMiddle) || MouseCapture() ||
         mouse_.DragActive || mouse_.BandActive;
}

bool TCustomPlotra::DoMouseWheel(TShiftState shift, int32_t wheel_delta, TPoint mouse_pos) {
  if (TCustomControl::DoMouseWheel(shift, wheel_delta, mouse_pos)) return true;
  if (!wheel_zoom_ || !InChartArea(mouse_pos.X, mouse_pos.Y)) return false;
  // The wheel belongs to the chart here, also when a drag makes it do nothing.
  if (wheel_delta == 0 || MouseBusy(shift)) return true;
  // Shift alone zooms X only, Ctrl alone Y only; both held count as neither.
  const bool only_x = shift.contains(ssShift) && !shift.contains(ssCtrl);
  const bool only_y = shift.contains(ssCtrl) && !shift.contains(ssShift);
  TViewStep step;
  // Turning away from the user (positive deltas) zooms in: the ranges narrow.
  step.Scale = std::pow(kZoomStepFactor, -static_cast<long double>(wheel_delta) / kWheelNotch);
  step.ZoomX = !only_y;
  step.ZoomY = !only_x;
  step.AboutPointer = true;
  step.Pointer = mouse_pos;
  const bool continues = mouse_.WheelGesture && mouse_.WheelAt == mouse_pos && ShowsCurrentZoomEntry();
  if (ApplyViewStep(step, continues)) {
    mouse_.WheelGesture = true;
    mouse_.WheelAt = mouse_pos;
  }
  return true;
}

}  // namespace vexa
