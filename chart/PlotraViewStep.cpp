// The steps of the wheel and the keys: every layer in use zoomed about a point or panned, painted
// once, recorded in the zoom history.
#include <optional>

#include "chart/Plotra.h"
#include "chart/RangeSteps.h"

namespace vexa {

namespace {

// The new range of one axis, or none when it keeps its range. `k` and `o` map its measure to
// pixels; with `at_pixel` the zoom keeps the point under `pixel`, else the range's middle.
std::optional<TRangeStep> StepAxis(const TScaleProps& s, long double k, long double o, long double scale,
                                   bool at_pixel, int32_t pixel, long double pan) {
  if (pan != 0) return UsableStep(s, PanRange(s.Logarithmic(), s.RangeLow(), s.RangeHigh(), pan));
  if (scale == 1) return std::nullopt;
  if (!at_pixel) return UsableStep(s, ScaleRangeAbout(s, RangeMiddle(s), scale));
  // An axis without plot length has no point under the pointer.
  if (k == 0) return std::nullopt;
  return UsableStep(s, ScaleRangeAbout(s, (pixel - o) / k, scale));
}

}  // namespace

bool TCustomPlotra::ApplyViewStep(const TViewStep& step, bool same_entry) {
  if (!same_entry) RecordShownView();
  const std::array<TZoomHistoryEntry, kLayerCount> before = ShownRanges();
  TPaintHold hold(*this);
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    if (!LayerInUse(layer)) continue;
    const TScaleProps& xs = XSettings(layer);
    const TScaleProps& ys = YSettings(layer);
    const TLayerTransform& t = Transform(layer);
    const TRangeStep x = StepAxis(xs, t.Kx, t.Ox, step.ZoomX ? step.Scale : 1, step.AboutPointer, step.Pointer.X, step.PanX)
                             .value_or(TRangeStep{xs.RangeLow(), xs.RangeHigh()});
    const TRangeStep y = StepAxis(ys, t.Ky, t.Oy, step.ZoomY ? step.Scale : 1, step.AboutPointer, step.Pointer.Y, step.PanY)
                             .value_or(TRangeStep{ys.RangeLow(), ys.RangeHigh()});
    SetLayerRanges(layer, false, x.Low, y.Low, x.High, y.High, true);
  }
  if (ShownRanges() == before) return false;
  if (same_entry) {
    RecordZoomHistoryEntry(CurrentZoomEntry());
  } else {
    PushZoomHistory();
  }
  hold.PaintOnce();
  if (OnZoomPan) OnZoomPan(this);
  return true;
}

}  // namespace vexa
