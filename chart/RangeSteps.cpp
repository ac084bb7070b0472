#include "chart/RangeSteps.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "chart/MouseRanges.h"

namespace vexa {

namespace {

long double Measure(const TScaleProps& s, long double v) { return s.Logarithmic() ? std::log(v) : v; }
long double World(const TScaleProps& s, long double v) { return s.Logarithmic() ? std::exp(v) : v; }

TRangeStep Scaled(const TScaleProps& s, long double fixed, long double scale) {
  return {World(s, fixed + (Measure(s, s.RangeLow()) - fixed) * scale),
          World(s, fixed + (Measure(s, s.RangeHigh()) - fixed) * scale)};
}

// The value a range end is stored as.
long double Stored(long double v) { return static_cast<double>(std::clamp<long double>(v, -DBL_MAX, DBL_MAX)); }

// The width the range has once stored, so that rounding cannot take it below MinRange.
long double Width(const TRangeStep& r) { return std::fabs(Stored(r.High) - Stored(r.Low)); }

}  // namespace

TRangeStep PanRange(bool logarithmic, long double low, long double high, long double t) {
  if (logarithmic) {
    const long double f = std::exp(std::log(high / low) * t);
    return {low * f, high * f};
  }
  const long double d = (high - low) * t;
  return {low + d, high + d};
}

TRangeStep ScaleRangeAbout(const TScaleProps& s, long double fixed, long double scale) {
  const TRangeStep r = Scaled(s, fixed, scale);
  const long double min_range = s.MinRange();
  if (scale >= 1 || Width(r) >= min_range) return r;
  if (std::fabs(static_cast<long double>(s.RangeHigh()) - s.RangeLow()) <= min_range) return {s.RangeLow(), s.RangeHigh()};
  // The width grows with the scale while the fixed point lies within the range: the smallest
  // scale that keeps MinRange lies between the requested one and 1.
  long double too_narrow = scale;
  long double wide_enough = 1;
  for (int32_t i = 0; i < 80; ++i) {
    const long double mid = (too_narrow + wide_enough) / 2;
    if (Width(Scaled(s, fixed, mid)) >= min_range) {
      wide_enough = mid;
    } else {
      too_narrow = mid;
    }
  }
  return Scaled(s, fixed, wide_enough);
}

long double RangeMiddle(const TScaleProps& s) { return (Measure(s, s.RangeLow()) + Measure(s, s.RangeHigh())) / 2; }

std::optional<TRangeStep> UsableStep(const TScaleProps& s, TRangeStep step) {
  if (!UsableMouseRange(s, step.Low, step.High)) return std::nullopt;
  if (std::fabs(step.Low) > DBL_MAX || std::fabs(step.High) > DBL_MAX) return std::nullopt;
  const auto low = static_cast<double>(step.Low);
  const auto high = static_cast<double>(step.High);
  const bool rising = s.RangeLow() < s.RangeHigh();
  if (low == high || (low < high) != rising) return std::nullopt;
  return step;
}

}  // namespace vexa
