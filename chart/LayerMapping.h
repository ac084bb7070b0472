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

// A computed pixel as an integer: limited to the 32-bit range and rounded half to even. The
// rounding is done on the value as a double, in SSE registers, unless that value lies so close to
// a half that the double's own rounding could have moved it across; then on the long double.
// Both give the same pixel; the first is several times cheaper than x87 rounding.
inline int32_t PixelOf(long double p) {
  constexpr long double kPixelLimit = 2147483647.0L;
  // Below 2^31 a double's rounding error is at most 2^-22; twice that keeps clear of it.
  constexpr double kTieMargin = 0.5 - 0x1p-21;
  const double d = static_cast<double>(p);
  if (std::isnan(d)) return kNoPixel;
  const double c = std::clamp(d, -2147483647.0, 2147483647.0);
  // Adding and taking away 2^52 rounds a double below 2^52 to an integer, halves to even.
  const double r = c >= 0 ? (c + 0x1p52) - 0x1p52 : (c - 0x1p52) + 0x1p52;
  if (std::fabs(c - r) < kTieMargin) return static_cast<int32_t>(r);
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
