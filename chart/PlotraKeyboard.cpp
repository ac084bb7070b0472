// The chart's keys while it has the focus: arrows pan the layers in use, + and - zoom them about
// the middle of their ranges, Tab passes the focus on.
#include <optional>

#include "chart/Plotra.h"
#include "platform/Forms.h"

namespace vexa {

namespace {

struct TKeyStep {
  long double Scale = 1;
  long double PanX = 0;
  long double PanY = 0;
};

// Arrows show what lies beyond that edge of the chart area, whatever the axis's direction: the
// ranges move by a part of the plot length toward that edge.
std::optional<TKeyStep> StepOfKey(uint16_t key) {
  const long double pan = TCustomPlotra::kKeyPanStep;
  const long double zoom = TCustomPlotra::kZoomStepFactor;
  switch (key) {
    case VK_LEFT: return TKeyStep{1, -pan, 0};
    case VK_RIGHT: return TKeyStep{1, pan, 0};
    case VK_UP: return TKeyStep{1, 0, pan};
    case VK_DOWN: return TKeyStep{1, 0, -pan};
    case VK_ADD:
    case VK_OEM_PLUS: return TKeyStep{1 / zoom, 0, 0};
    case VK_SUBTRACT:
    case VK_OEM_MINUS: return TKeyStep{zoom, 0, 0};
    default: return std::nullopt;
  }
}

}  // namespace

void TCustomPlotra::KeyDown(uint16_t& key, TShiftState shift) {
  mouse_.WheelGesture = false;
  TCustomControl::KeyDown(key, shift);
  // Ctrl and Alt combinations are the program's.
  if (shift.contains(ssCtrl) || shift.contains(ssAlt)) return;
  // The chart asks for Tab but has no use for it: it moves the focus on, so Tab never traps it.
  if (key == VK_TAB) {
    if (TForm* form = ParentForm()) form->SelectNext(!shift.contains(ssShift));
    return;
  }
  const std::optional<TKeyStep> k = StepOfKey(key);
  if (!k || MouseBusy(shift)) return;
  TViewStep step;
  step.Scale = k->Scale;
  step.ZoomX = step.ZoomY = k->Scale != 1;
  step.PanX = k->PanX;
  step.PanY = k->PanY;
  ApplyViewStep(step, false);
}

}  // namespace vexa
