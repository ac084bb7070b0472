#pragma once
// Conversions between reals and integers with the rounding rules the controls rely on.
// Every real-to-integer conversion goes through ToIntegral, so not-a-number and values out of
// range have one defined result instead of undefined behaviour.
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace vexa {

// Truncates toward zero; not-a-number gives 0, values beyond the range give the nearest bound.
template <typename Int>
constexpr Int ToIntegral(long double value) {
  static_assert(std::is_integral_v<Int>);
  if (std::isnan(value)) return 0;
  constexpr auto lo = static_cast<long double>(std::numeric_limits<Int>::min());
  constexpr auto hi = static_cast<long double>(std::numeric_limits<Int>::max());
  if (value <= lo) return std::numeric_limits<Int>::min();
  if (value >= hi) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

// The nearest integer, halves to even, as a real. Adding and taking away 2^63 leaves the value
// rounded to an integer by the default rounding mode of the 64-bit mantissa; std::nearbyint
// does the same but saves and restores the floating-point environment, which costs more than a
// whole world-to-pixel mapping. Values from 2^63 on (and infinities, not-a-number) are left.
inline long double RoundHalfEven(long double value) {
  constexpr long double kShift = 0x1p63L;
  if (!(std::fabs(value) < kShift)) return value;
  return value >= 0 ? (value + kShift) - kShift : (value - kShift) + kShift;
}

// Round half to even (banker's rounding), saturating like ToIntegral. A rounded value within
// 2^53 is exact as a double, whose conversion to an integer needs no switch of the x87 rounding
// mode as a long double's does.
inline int64_t Round(long double value) {
  const long double r = RoundHalfEven(value);
  if (std::fabs(r) < 0x1p53L) return static_cast<int64_t>(static_cast<double>(r));
  return ToIntegral<int64_t>(r);
}
inline int32_t RoundInt(long double value) {
  const long double r = RoundHalfEven(value);
  if (r >= -2147483648.0L && r <= 2147483647.0L) return static_cast<int32_t>(static_cast<double>(r));
  return ToIntegral<int32_t>(r);
}

// Truncation toward zero, saturating like ToIntegral.
inline int64_t Trunc(long double value) { return ToIntegral<int64_t>(value); }
inline int32_t TruncInt(long double value) { return ToIntegral<int32_t>(value); }

// The nearest 32-bit integer to a value computed in 64 bits: pixel arithmetic on extreme stored
// positions and sizes saturates instead of overflowing.
constexpr int32_t Saturated(int64_t value) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value < lo ? lo : value > hi ? hi : value);
}

// Integer division truncating toward zero, as `div`; division by zero gives 0 instead of trapping.
constexpr int64_t Div(int64_t a, int64_t b) {
  if (b == 0) return 0;
  if (b == -1) return a == std::numeric_limits<int64_t>::min() ? a : -a;
  return a / b;
}
// Remainder with the sign of the dividend, as `mod`; 0 for a zero divisor.
constexpr int64_t Mod(int64_t a, int64_t b) {
  if (b == 0 || b == -1) return 0;
  return a % b;
}

// a * b / c with a 64-bit intermediate, rounded half away from zero; -1 for c = 0.
constexpr int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  const int64_t product = int64_t{a} * b;
  const int64_t half = (c < 0 ? -int64_t{c} : int64_t{c}) / 2;
  const int64_t num = product >= 0 ? product + half : product - half;
  const int64_t result = num / c;
  if (result > std::numeric_limits<int32_t>::max() || result < std::numeric_limits<int32_t>::min()) return -1;
  return static_cast<int32_t>(result);
}

}  // namespace vexa
