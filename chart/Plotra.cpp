#include "chart/Plotra.h"

namespace vexa {

TCustomPlotra::TCustomPlotra(TComponent* owner) : TCustomControl(owner) {}

TCustomPlotra::~TCustomPlotra() {
  LeaveDataGroup();
  HandOverDataGroup();
}

void TCustomPlotra::SetClassDefault(uint8_t value) {
  if (value != 255) class_default_ = value;
}

void TCustomPlotra::SetActiveLayer(int32_t value) {
  if (value >= 1 && value <= kLayerCount) active_layer_ = value;
}

void TCustomPlotra::RequestRepaint() {
  if (auto_redraw_ || ComponentState().contains(csDesigning)) Paint();
}

}  // namespace vexa
