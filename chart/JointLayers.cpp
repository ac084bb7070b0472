/*
 * Keeps, for each axis direction, 16 entries in which entry L is the layer whose range layer L
 * follows. SetXControlledBy and SetYControlledBy both go through Join. Join calls CheckJoin first,
 * so a refused join throws before any entry changes. It then stores the entry and, when a chart is
 * attached, copies the controller's ranges into the layer before OnChange fires.
 */
#include "chart/JointLayers.h"

#include <string>

#include "chart/Plotra.h"

namespace vexa {

TJointLayers::TJointLayers(TCustomPlotra* chart) : chart_(chart) {
  // Each entry starts as its own layer number, so every layer starts free.
  for (int32_t i = 0; i < kLayerCount; ++i) x_[i] = y_[i] = i + 1;
}

int32_t TJointLayers::Entry(const TEntries& entries, int32_t layer) {
  return layer >= 1 && layer <= kLayerCount ? entries[layer - 1] : 0;
}

void TJointLayers::CheckJoin(const TEntries& entries, int32_t layer, int32_t controller) {
  if (layer < 1 || layer > kLayerCount) throw EVexaPlotraError("Layer " + std::to_string(layer) + " is out of range");
  if (controller < 1 || controller > kLayerCount) {
    throw EVexaPlotraError("Destination layer " + std::to_string(controller) + " is out of range");
  }
  // Freeing a layer (controller equal to layer) is always allowed once both numbers are in range.
  if (controller == layer) return;
  // A controller must itself be free; this keeps joins one level deep.
  if (entries[controller - 1] != controller) {
    throw EVexaPlotraError("Destination layer " + std::to_string(controller) + " is already joined");
  }
  std::string followers;
  // Lists the other layers that follow `layer`. For example, if layers 5 and 7 have entry 3,
  // joining layer 3 is refused with "(5, 7)".
  for (int32_t k = 1; k <= kLayerCount; ++k) {
    if (k == layer || entries[k - 1] != layer) continue;
    if (!followers.empty()) followers += ", ";
    followers += std::to_string(k);
  }
  if (!followers.empty()) {
    throw EVexaPlotraError("Layer " + std::to_string(layer) + " is joined by other layers (" + followers + ")");
  }
}

void TJointLayers::Join(TEntries& entries, bool horizontal, int32_t layer, int32_t controller) {
  CheckJoin(entries, layer, controller);
  entries[layer - 1] = controller;
  if (controller == layer) return;
  if (chart_ != nullptr) {
    // Only the joined axis takes the controller's range. For an X join, xs is the controller's X
    // and ys is the layer's own Y, so the Y range passes through unchanged.
    const TScaleProps& xs = chart_->XSettings(horizontal ? controller : layer);
    const TScaleProps& ys = chart_->YSettings(horizontal ? layer : controller);
    // The join adds no history entry and ignores the pan limits.
    chart_->ApplyLayerRanges(layer, false, xs.RangeLow(), ys.RangeLow(), xs.RangeHigh(), ys.RangeHigh(), false);
  }
  if (OnChange) OnChange(this);
}

void TJointLayers::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TJointLayers*>(source);
  if (other == nullptr) return TPersistent::Assign(source);
  x_ = other->x_;
  y_ = other->y_;
  OnChange = other->OnChange;
  chart_ = other->chart_;
}

void TJointLayers::AssignTo(TPersistent& dest) const {
  if (auto* joint = dynamic_cast<TJointLayers*>(&dest)) return joint->Assign(this);
  TPersistent::AssignTo(dest);
}

}  // namespace vexa
