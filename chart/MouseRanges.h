#pragma once
// The rule every range the mouse sets passes.
#include <cmath>

#include "chart/ScaleProps.h"

namespace vexa {

// Whether the mouse may set an axis to this range: finite ends, and on a logarithmic axis both
// at or above its floor. A step that fails leaves the axis as it was, so that no drag can make
// every following paint fail.
inline bool UsableMouseRange(const TScaleProps& settings, long double low, long double high) {
  if (!std::isfinite(low) || !std::isfinite(high)) return false;
  return !settings.Logarithmic() || (low >= TScaleProps::kLogFloor && high >= TScaleProps::kLogFloor);
}

}  // namespace vexa
