// The mapping between world coordinates of a layer and control pixels.
#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/Plotra.h"

namespace vexa {

namespace {

// Offset and factor that map `low` to pixel `from` and `high` to pixel `to` (in the natural
// logarithm of the value on a logarithmic axis). A collapsed side (no pixels, or both ends at
// one value) maps everything to `centre` instead of dividing by zero.
void AxisCoefficients(const TScaleProps& s, long double from, long double to, long double length, long double centre,
                      long double& k, long double& o) {
  long double low = s.RangeLow();
  long double high = s.RangeHigh();
  if (length <= 0) {
    k = 0;
    o = centre;
    return;
  }
  if (s.Logarithmic()) {
    if (high <= 0 || low <= 0) throw EVexaPlotraError("Logarithmic axis must not be negative.");
    low = std::log(low);
    high = std::log(high);
  }
  if (high == low) {
    k = 0;
    o = centre;
    return;
  }
  k = (to - from) / (high - low);
  o = (high * from - low * to) / (high - low);
}

}  // namespace

void TCustomPlotra::UpdateTransform() {
  if (ComponentState().contains(csLoading)) return;
  const long double left = margin_left_;
  const long double right = static_cast<long double>(Width()) - margin_right_ - shadow_width_;
  const long double top = margin_top_;
  const long double bottom = static_cast<long double>(Height()) - margin_bottom_ - shadow_width_;
  // All layers first, so that an error leaves every layer's previous coefficients in place.
  std::array<TLayerTransform, kLayerCount> next;
  for (int32_t i = 0; i < kLayerCount; ++i) {
    TLayerTransform& t = next[static_cast<size_t>(i)];
    AxisCoefficients(*x_settings_[i], left, right, right - left, Width() / 2.0L, t.Kx, t.Ox);
    AxisCoefficients(*y_settings_[i], bottom, top, bottom - top, Height() / 2.0L, t.Ky, t.Oy);
  }
  transform_ = next;
}

namespace {

// The world value of a pixel along one axis; a collapsed axis gives its RangeLow.
double WorldOf(const TScaleProps& s, long double k, long double o, int32_t pixel) {
  if (k == 0) return s.RangeLow();
  const long double v = (pixel - o) / k;
  const long double w = s.Logarithmic() ? std::exp(v) : v;
  return std::fabs(w) <= std::numeric_limits<double>::max() ? static_cast<double>(w)
                                                            : std::copysign(HUGE_VAL, static_cast<double>(v));
}

}  // namespace

void TCustomPlotra::PixelToWorld(int32_t layer, int32_t pixel_x, int32_t pixel_y, double& x, double& y) const {
  const int32_t i = LayerIndex(layer);
  const TLayerTransform& t = transform_[static_cast<size_t>(i)];
  x = WorldOf(*x_settings_[i], t.Kx, t.Ox, pixel_x);
  y = WorldOf(*y_settings_[i], t.Ky, t.Oy, pixel_y);
}

}  // namespace vexa
