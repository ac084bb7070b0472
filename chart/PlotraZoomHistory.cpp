// The zoom history: recording the ranges of all layers in a ring of kZoomHistoryDepth entries,
// and stepping back and forward through it as a browser steps through visited pages.
#include <algorithm>

#include "chart/Plotra.h"

namespace vexa {

namespace {

// Entry numbers run 1 ... kZoomHistoryDepth around the ring.
int32_t WrapEntry(int32_t entry) { return (entry - 1 + 2 * kZoomHistoryDepth) % kZoomHistoryDepth + 1; }

}  // namespace

void TCustomPlotra::PushZoomHistory() {
  if (ComponentState().contains(csLoading)) return;
  mouse_.WheelGesture = false;
  RecordZoomHistoryEntry(zoom_history_index_);
  zoom_history_index_ = WrapEntry(zoom_history_index_ + 1);
  zoom_steps_.Recorded = std::min(zoom_steps_.Recorded + 1, kZoomHistoryDepth);
  zoom_steps_.Forward = 0;
}

void TCustomPlotra::ClearZoomHistory() {
  for (auto& layer : zoom_history_) layer.fill({});
  zoom_history_index_ = 1;
  zoom_steps_ = {};
  PushZoomHistory();
}

TZoomHistoryEntry TCustomPlotra::ZoomHistory(int32_t layer, int32_t entry) const {
  if (!ValidLayer(layer) || entry < 1 || entry > kZoomHistoryDepth) return {};
  return zoom_history_[layer - 1][entry - 1];
}

std::array<TZoomHistoryEntry, kLayerCount> TCustomPlotra::ShownRanges() const {
  std::array<TZoomHistoryEntry, kLayerCount> shown;
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    const TScaleProps& xs = XSettings(layer);
    const TScaleProps& ys = YSettings(layer);
    shown[static_cast<size_t>(layer - 1)] = {xs.RangeLow(), ys.RangeHigh(), xs.RangeHigh(), ys.RangeLow()};
  }
  return shown;
}

int32_t TCustomPlotra::CurrentZoomEntry() const { return WrapEntry(zoom_history_index_ - 1); }

void TCustomPlotra::RecordZoomHistoryEntry(int32_t entry) {
  const std::array<TZoomHistoryEntry, kLayerCount> shown = ShownRanges();
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    zoom_history_[layer - 1][entry - 1] = shown[static_cast<size_t>(layer - 1)];
  }
}

bool TCustomPlotra::ShowsCurrentZoomEntry() const {
  if (zoom_steps_.Recorded == 0) return false;
  const std::array<TZoomHistoryEntry, kLayerCount> shown = ShownRanges();
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    if (zoom_history_[layer - 1][CurrentZoomEntry() - 1] != shown[static_cast<size_t>(layer - 1)]) return false;
  }
  return true;
}

void TCustomPlotra::RecordShownView() {
  if (!ShowsCurrentZoomEntry()) PushZoomHistory();
}

bool TCustomPlotra::CanZoomBack() const {
  return zoom_steps_.Recorded >= 2 || (zoom_steps_.Recorded == 1 && !ShowsCurrentZoomEntry());
}

bool TCustomPlotra::CanZoomForward() const { return zoom_steps_.Forward > 0 && ShowsCurrentZoomEntry(); }

bool TCustomPlotra::ZoomBack() {
  if (!CanZoomBack()) return false;
  RecordShownView();
  zoom_history_index_ = WrapEntry(zoom_history_index_ - 1);
  --zoom_steps_.Recorded;
  ++zoom_steps_.Forward;
  ShowZoomHistoryEntry(CurrentZoomEntry());
  return true;
}

bool TCustomPlotra::ZoomForward() {
  if (!CanZoomForward()) return false;
  ShowZoomHistoryEntry(zoom_history_index_);
  zoom_history_index_ = WrapEntry(zoom_history_index_ + 1);
  ++zoom_steps_.Recorded;
  --zoom_steps_.Forward;
  return true;
}

void TCustomPlotra::ShowZoomHistoryEntry(int32_t entry) {
  mouse_.WheelGesture = false;
  TPaintHold hold(*this);
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    const TZoomHistoryEntry& e = zoom_history_[layer - 1][entry - 1];
    SetLayerRanges(layer, false, e.XLow, e.YLow, e.XHigh, e.YHigh, false);
  }
  // A joined axis shows its controller's range and a refused range keeps the old one: the entry
  // becomes what is shown, so that it counts as the current one.
  RecordZoomHistoryEntry(entry);
  hold.PaintOnce();
  if (OnZoomPan) OnZoomPan(this);
}

}  // namespace vexa
