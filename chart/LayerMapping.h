#pragma once
// One world coordinate of a layer to a control pixel with the layer's coefficients. Inline, since
// the renderer maps every point of every paint through it.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "chart/ScaleProps.h"
#include "platform/Numeric.h"

namespace vexa {

// The pixel WorldToPixel gives for a coordinate that is not a number or infinite; callers that
// draw skip such points (a polyline breaks there).
constexpr int32_t kNoPixel = INT32_MIN;

// A computed pixel as an integer: limited to the 32-bit range and rounded half to even.
inline int32_t PixelOf(long double p) {
  constexpr long double kPixelLimit = 2147483647.0L;
  if (std::isnan(p)) return kNoPixel;
  return RoundInt(std::clamp(p, -kPixelLimit, kPixelLimit));
}

// kNoPixel when v is not finite; on a logarithmic axis values at or below its floor go to the
// fixed edge pixel of a rising or a reversed range; else the mapped value.
inline int32_t MapCoordinate(const TScaleProps& s, long double k, long double o, double v, int32_t floor_rising,
                             int32_t floor_reversed) {
  if (!std::isfinite(v)) return kNoPixel;
  if (!s.Logarithmic()) return PixelOf(k * v + o);
  if (v > TScaleProps::kLogFloor) return PixelOf(std::log(static_cast<long double>(v)) * k + o);
  return s.RangeHigh() >= s.RangeLow() ? floor_rising : floor_reversed;
}

}  // namespace vexa
