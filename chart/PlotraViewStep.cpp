// The steps of the wheel and the keys: every layer in use zoomed about a point or panned, painted
// once, recorded in the zoom history.
#include <optional>

#include "chart/Plotra.h"
#include "chart/RangeSteps.h"

namespace vexa {

namespace {

// The new range of one axis, or none when it keeps its range. `k` and `o` map its measure to
// pixels; `about` is the pixel to zoom about (none: the range's middle).
std::optional<TRangeStep> StepAxis(const TScaleProps& s, long double k, long double o, long double scale,
                                   std::optional<int32_t> about, long double pan) {
  if (pan != 0) return UsableStep(s, PanRange(s.Logarithmic(), s.RangeLow(), s.RangeHigh(), pan));
  if (scale == 1) return std::nullopt;
  if (!about) return UsableStep(s, ScaleRangeAbout(s, RangeMiddle(s), scale));
  // An axis without plot length has no point under the pointer.
  if (k == 0) return std::nullopt;
  return UsableStep(s, ScaleRangeAbout(s, (*about - o) / k, scale));
}

}  // namespace

bool TCustomPlotra::ApplyViewStep(const TViewStep& step, bool same_entry) {
  if (!same_entry && !ShowsCurrentZoomEntry()) PushZoomHistory();
  const std::array<TZoomHistoryEntry, kLayerCount> before = ShownRanges();
  const std::optional<int32_t> about_x = step.About ? std::optional(step.About->X) : std::nullopt;
  const std::optional<int32_t> about_y = step.About ? std::optional(step.About->Y) : std::nullopt;
  const bool suppressed = paint_suppressed_;
  paint_suppressed_ = true;
  try {
    for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
      if (!LayerInUse(layer)) continue;
      const TScaleProps& xs = XSettings(layer);
      const TScaleProps& ys = YSettings(layer);
      const TLayerTransform& t = Transform(layer);
      const TRangeStep x = StepAxis(xs, t.Kx, t.Ox, step.ZoomX ? step.Scale : 1, about_x, step.PanX)
                               .value_or(TRangeStep{xs.RangeLow(), xs.RangeHigh()});
      const TRangeStep y = StepAxis(ys, t.Ky, t.Oy, step.ZoomY ? step.Scale : 1, about_y, step.PanY)
                               .value_or(TRangeStep{ys.RangeLow(), ys.RangeHigh()});
      SetLayerRanges(layer, false, x.Low, y.Low, x.High, y.High, true);
    }
  } catch (...) {
    paint_suppressed_ = suppressed;
    throw;
  }
  const bool changed = ShownRanges() != before;
  if (!changed) {
    paint_suppressed_ = suppressed;
    return false;
  }
  if (same_entry) {
    RecordZoomHistoryEntry(CurrentZoomEntry());
  } else {
    PushZoomHistory();
  }
  SetPaintSuppressed(suppressed);
  if (OnZoomPan) OnZoomPan(this);
  return true;
}

}  // namespace vexa
