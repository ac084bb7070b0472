#include "base/NumericHelpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/Exceptions.h"
#include "platform/FloatText.h"
#include "platform/Numeric.h"

namespace vexa {

namespace {

// Powers of 1000 as exact literals, so scaling by a prefix never goes through pow.
constexpr std::array<double, 7> kPowersOf1000 = {1.0, 1e3, 1e6, 1e9, 1e12, 1e15, 1e18};
// Prefix letters for the powers of 1000 from -6 to 4; index 6 (power 0) has none.
constexpr std::array<char, 11> kPrefixLetters = {'a', 'f', 'p', 'n', 'u', 'm', '\0', 'k', 'M', 'G', 'T'};
// Enough significant digits that fixed notation never drops one of a double.
constexpr int kFixedPrecision = 18;

}  // namespace

double SafeLog10(double v) {
  if (!(v > 0)) throw EMathError("logarithm: invalid argument");
  return std::log10(v);
}

int32_t FloorInt(double v) {
  int32_t n = RoundInt(v);
  if (n > v && n > std::numeric_limits<int32_t>::min()) --n;
  return n;
}

std::string FormatEngineering(int32_t digits, double v) {
  digits = std::clamp(digits, -9, 9);
  // B < 0 marks the form whose prefix letter stands in for the decimal point.
  const int32_t b = digits >= 2 ? digits - 1 : (digits <= -2 ? digits + 1 : 0);
  const int32_t decimals_wanted = std::abs(b);
  if (v == 0 || std::isnan(v)) return FloatToStrF(0.0, ffFixed, kFixedPrecision, decimals_wanted);
  const bool negative = v < 0;
  v = std::fabs(v);
  if (std::isinf(v)) return negative ? "-INF" : "INF";
  const double lg = SafeLog10(v);
  const int32_t exponent = FloorInt(lg);
  const int32_t thousands = std::clamp(FloorInt(lg / 3), -6, 4);
  const int32_t decimals = std::max(decimals_wanted + 3 * thousands - exponent, 0);
  const double scaled = thousands >= 0 ? v / kPowersOf1000[static_cast<size_t>(thousands)]
                                       : v * kPowersOf1000[static_cast<size_t>(-thousands)];
  std::string text = FloatToStrF(scaled, ffFixed, kFixedPrecision, decimals);
  if (thousands != 0) {
    const char letter = kPrefixLetters[static_cast<size_t>(thousands + 6)];
    const size_t point = text.find('.');
    if (b < 0 && point != std::string::npos) {
      text[point] = letter;
    } else {
      text.push_back(letter);
    }
  }
  if (negative) text.insert(text.begin(), '-');
  return text;
}

TColor ContrastColor(TColor col) {
  const int32_t lightness =
      RoundInt(0.3 * GetRValue(col) + 0.59 * GetGValue(col) + 0.11 * GetBValue(col));
  return lightness >= 140 ? clBlack : clWhite;
}

}  // namespace vexa
