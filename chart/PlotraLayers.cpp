// Layer ranges: synchronising the axis objects, setting ranges of joined layers, pan limits and
// the recording of the zoom history.
#include <cfloat>
#include <cmath>

#include "chart/Plotra.h"
#include "platform/Numeric.h"

namespace vexa {

namespace {

// Whether a requested range end can be stored as a Double.
bool Storable(long double v) { return std::fabs(v) <= DBL_MAX; }

// In these pan modes ClampToPanLimits shifts the whole range and keeps its width, instead of only
// cutting the end that crosses.
bool ShiftsX(TMouseActMode m) { return m == maPan || m == maPanHoriz || m == maPanGrid; }
bool ShiftsY(TMouseActMode m) { return m == maPan || m == maPanVert || m == maPanGrid; }

// Writes a requested range into one axis's settings when it is wide enough; true when an end
// was written. A logarithmic axis takes each end only at or above its floor.
bool StoreRange(TScaleProps& s, long double low, long double high) {
  // An end beyond double range rejects both ends. A span below 99% of MinRange is refused, so
  // zooming in stops near the minimum; for example, MinRange 1e-6 still accepts a span of
  // 0.995e-6.
  if (!Storable(low) || !Storable(high)) return false;
  if (0.99L * s.MinRange() > std::fabs(low - high)) return false;
  if (!s.Logarithmic()) {
    s.StoreRange(static_cast<double>(low), static_cast<double>(high));
    return true;
  }
  // Each end is judged alone. A low below kLogFloor keeps the old low while a valid high is still
  // taken, and false comes back only when both ends are refused.
  const bool take_low = low >= TScaleProps::kLogFloor;
  const bool take_high = high >= TScaleProps::kLogFloor;
  s.StoreRange(take_low ? static_cast<double>(low) : s.RangeLow(), take_high ? static_cast<double>(high) : s.RangeHigh());
  return take_low || take_high;
}

}  // namespace

// The axis is placed relative to the opposite edge of the control. For sctXB the bottom margin is
// ScalePos + Height - margin_top_ - 1, summed in 64 bits before Saturated narrows it. Scale types
// outside the switch keep their margins.
void TCustomPlotra::SyncAxis(TScale& a, const TScaleProps& s) {
  a.SetScaleType(s.ScaleType());
  const int64_t p = s.ScalePos();
  const int64_t w = Width();
  const int64_t h = Height();
  switch (s.ScaleType()) {
    case sctXB: a.SetMarginBottom(Saturated(p + h - margin_top_ - 1)); break;
    case sctXT: a.SetMarginTop(Saturated(p + h - margin_bottom_ - shadow_width_)); break;
    case sctYL: a.SetMarginLeft(Saturated(p + w - margin_right_ - shadow_width_)); break;
    case sctYR: a.SetMarginRight(Saturated(p + w - margin_left_ - 1)); break;
  }
  a.SetRange(s.RangeLow(), s.RangeHigh());
  a.SetVisible(s.Visible());
  a.SetCaption(s.Caption());
  a.SetCaptionPosX(s.CaptionPosX());
  a.SetCaptionPosY(s.CaptionPosY());
  a.SetCaptionAlignment(s.CaptionAlignment());
  a.SetCaptionAnchor(s.CaptionAnchor());
  a.SetColorScale(s.ColorScale());
  a.SetDecPlaces(s.DecPlaces());
  a.SetLogarithmic(s.Logarithmic());
  a.SetLabelType(s.LabelType());
  a.SetShortTicks(s.ShortTicks());
  a.SetMinTicks(s.MinTicks());
  a.SetScaleInscript(s.ScaleInscript());
  a.SetUserTickText(s.UserTickText());
  a.Font().Assign(s.Font());
  a.Font().SetColor(s.Font().Color());
  const TDTLabel& f = s.DateFormat();
  TDTLabel& d = a.DateFormat();
  d.SetTimeFormat(f.TimeFormat());
  d.SetDateSeparator(f.DateSeparator());
  d.SetTimeSeparator(f.TimeSeparator());
  d.SetYearLength(f.YearLength());
  d.SetMonthName(f.MonthName());
  d.SetDateForTime(f.DateForTime());
  d.SetDateOrder(f.DateOrder());
}

void TCustomPlotra::SyncAllAxes() {
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    SyncAxis(XAxis(layer), XSettings(layer));
    SyncAxis(YAxis(layer), YSettings(layer));
  }
}

// Each layer's stored ranges are applied again through SetLayerRanges, so joined layers follow
// their controlling layers, with no history and no pan limits. The inner block ends the hold
// before Paint runs.
void TCustomPlotra::AxesChanged(TObject*) {
  {
    // A logarithmic range the mapping refuses raises: the chart must paint again once it is
    // corrected, so the hold ends either way.
    const TPaintHold hold(*this);
    SyncAllAxes();
    for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
      const TScaleProps& xs = XSettings(layer);
      const TScaleProps& ys = YSettings(layer);
      SetLayerRanges(layer, false, xs.RangeLow(), ys.RangeLow(), xs.RangeHigh(), ys.RangeHigh(), false);
    }
  }
  Paint();
}

// Only the axes this layer controls take the requested range; an axis controlled by another layer
// keeps its current range. Each other layer with an X or Y controlled by this layer is then
// refreshed from its controllers.
void TCustomPlotra::SetLayerRanges(int32_t layer, bool record_history, long double x_low, long double y_low,
                                   long double x_high, long double y_high, bool apply_pan_limits) {
  if (!ValidLayer(layer)) return;
  TPaintHold hold(*this);
  const TJointLayers& joints = *joint_layers_;
  if (joints.XControlledBy(layer) != layer) {
    x_low = XSettings(layer).RangeLow();
    x_high = XSettings(layer).RangeHigh();
  }
  if (joints.YControlledBy(layer) != layer) {
    y_low = YSettings(layer).RangeLow();
    y_high = YSettings(layer).RangeHigh();
  }
  // One history entry once the followers are set too, so that a zoom back steps over the whole
  // change at once.
  bool changed = ApplyLayerRanges(layer, false, x_low, y_low, x_high, y_high, apply_pan_limits);
  for (int32_t i = 1; i <= kLayerCount; ++i) {
    const int32_t cx = joints.XControlledBy(i);
    const int32_t cy = joints.YControlledBy(i);
    if (i == layer || (cx != layer && cy != layer)) continue;
    // The call stands before || so that it runs even when changed is already true.
    changed = ApplyLayerRanges(i, false, XSettings(cx).RangeLow(), YSettings(cy).RangeLow(),
                               XSettings(cx).RangeHigh(), YSettings(cy).RangeHigh(), false) ||
              changed;
  }
  if (record_history && changed) PushZoomHistory();
  hold.PaintOnce();
}

// The checks run in order. Example: limits 0 ... 100 with shift: -5 ... 5 becomes 0 ... 10.
// Without shift it becomes 0 ... 5, which narrows the range. With shift, a range wider than the
// limits ends pinned at the upper limit, and its low end lies below the lower limit.
void TCustomPlotra::ClampToPanLimits(long double& low, long double& high, long double lower_limit,
                                     long double upper_limit, bool shift) const {
  const long double width = high - low;
  if (low < lower_limit) {
    low = lower_limit;
    if (shift) high = low + width;
  }
  if (low > upper_limit) {
    low = upper_limit;
    if (shift) high = low + width;
  }
  if (high < lower_limit) {
    high = lower_limit;
    if (shift) low = high - width;
  }
  if (high > upper_limit) {
    high = upper_limit;
    if (shift) low = high - width;
  }
}

bool TCustomPlotra::ApplyLayerRanges(int32_t layer, bool record_history, long double x_low, long double y_low,
                                     long double x_high, long double y_high, bool apply_pan_limits) {
  if (!ValidLayer(layer)) return false;
  // Whether the width is kept depends on the current mouse_action_ (ShiftsX, ShiftsY).
  if (apply_pan_limits && pan_limits_.Active()) {
    ClampToPanLimits(x_low, x_high, pan_limits_.XLow, pan_limits_.XHigh, ShiftsX(mouse_action_));
    ClampToPanLimits(y_low, y_high, pan_limits_.YLow, pan_limits_.YHigh, ShiftsY(mouse_action_));
  }
  // Both StoreRange calls always run. The axes are synced and the transform recomputed even when
  // nothing was stored.
  bool changed = StoreRange(XSettings(layer), x_low, x_high);
  changed = StoreRange(YSettings(layer), y_low, y_high) || changed;
  SyncAxis(XAxis(layer), XSettings(layer));
  SyncAxis(YAxis(layer), YSettings(layer));
  if (record_history && changed) PushZoomHistory();
  UpdateTransform();
  return changed;
}

}  // namespace vexa
