#include "readout/FormatDisplay.h"

#include <algorithm>
#include <cmath>

#include "base/NumericHelpers.h"
#include "platform/DateTime.h"
#include "platform/FloatText.h"
#include "platform/Numeric.h"

namespace vexa {

namespace {

// Significant digits of the fixed notation and the most of the general and scientific ones.
constexpr int kMaxDigits = 18;
// Exponents of the scientific and general forms have at least this many digits.
constexpr int kExponentDigits = 3;

bool InR32(double v) { return v >= -2147483648.0 && v <= 4294967295.0; }
bool InR31(double v) { return v >= -2147483648.0 && v <= 2147483647.0; }
// Values whose rounding fits a 64-bit integer; beyond it a decimal text would be made up.
bool InR63(double v) { return v >= -9223372036854775808.0 && v < 9223372036854775808.0; }

std::string PadLeft(std::string text, size_t width, char fill) {
  if (text.size() < width) text.insert(0, width - text.size(), fill);
  return text;
}

std::string TakeLast(const std::string& text, size_t count) {
  return count >= text.size() ? text : text.substr(text.size() - count);
}

// v with `decimals` digits after the point, rounded half away from zero, right-aligned in a
// field of at least `width` characters. Beyond 18 digits before the point the text turns to
// general notation.
std::string Fixed(long double v, int width, int decimals) {
  return PadLeft(FloatToStrF(v, ffFixed, kMaxDigits, decimals), static_cast<size_t>(width), ' ');
}

int SignificantDigits(int32_t precision) { return std::max(2, std::min<int>(precision, kMaxDigits)); }

// The low 32 bits of the rounded value (two's complement for negative values).
uint32_t RoundedLow32(double v) { return static_cast<uint32_t>(static_cast<uint64_t>(Round(v))); }

// Decimal with at least `digits` digits, zero-filled after the sign.
std::string ZeroFilledInt(int64_t n, int digits) {
  const bool negative = n < 0;
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  std::string text = PadLeft(std::to_string(magnitude), static_cast<size_t>(digits), '0');
  return negative ? "-" + text : text;
}

// Dates from 1 January 0001 to 31 December 9999; others (and not-a-number) have no text.
bool IsShowableDate(double v) { return v >= -693593.0 && v < 2958466.0; }

std::string OrIndicator(std::string text, const TDisplayFormat& format) {
  return text.empty() ? format.OverflowIndicator : text;
}

std::string RawText(const TDisplayFormat& f) {
  const double v = f.Value;
  const int32_t p = std::clamp<int32_t>(f.Precision, 0, 15);
  switch (f.DisplayType) {
    case dtFloat: return FloatToStrF(v, ffGeneral, SignificantDigits(p), kExponentDigits);
    case dtFixP: return Fixed(v, 1, std::min<int>(p, kMaxDigits));
    case dtExp: return FloatToStrF(v, ffExponent, SignificantDigits(p), kExponentDigits);
    case dtHex: {
      if (!InR32(v)) return f.OverflowIndicator;
      const int count = std::min<int>(p, 8);
      return TakeLast(IntToHex(Round(v), count), static_cast<size_t>(count));
    }
    case dtZeroInt:
      if (!InR31(v)) return f.OverflowIndicator;
      return ZeroFilledInt(Round(v), p);
    case dtInt: return InR63(v) ? IntToStr(Round(v)) : f.OverflowIndicator;
    case dtDateTime:
      if (!IsShowableDate(v)) return f.OverflowIndicator;
      return FormatDateTime(f.DTFormat, v);
    case dtState: return f.StateText;
    case dtBin: {
      if (!InR32(v)) return f.OverflowIndicator;
      const int count = std::min<int>(p, 32);
      return TakeLast(BinDigits(RoundedLow32(v), count), static_cast<size_t>(count));
    }
    case dtOct: {
      if (!InR32(v)) return f.OverflowIndicator;
      const int count = std::min<int>(p, 12);
      return TakeLast(OctDigits(RoundedLow32(v), count), static_cast<size_t>(count));
    }
    case dtDeg: return OrIndicator(DegreesText(0, p, v), f);
    case dtDegMin: return OrIndicator(DegreesText(1, p, v), f);
    case dtDegMinSec: return OrIndicator(DegreesText(2, p, v), f);
    case dtEEng: return OrIndicator(FormatEngineering(p, v), f);
    case dtEEngNoDP: return OrIndicator(FormatEngineering(-p, v), f);
  }
  return f.OverflowIndicator;
}

// Hexadecimal, date/time, state and binary texts keep their characters and get no sign.
bool TakesSeparatorAndSign(TDisplay type) {
  return type != dtHex && type != dtDateTime && type != dtState && type != dtBin;
}

// Snaps a value within 3E-12 of a whole number onto it.
long double SnapToWhole(long double v) {
  const long double whole = std::nearbyint(v);
  return std::fabs(v - whole) < 3e-12L ? whole : v;
}

// The degree part of a signed angle: a negative angle below one degree keeps its sign.
std::string DegreePart(long double angle) {
  const long double whole = std::trunc(angle);
  const std::string text = (whole == 0 && angle < 0) ? "-0" : Fixed(whole, 1, 0);
  return text + kDegreeSign + ' ';
}

// The angle rounded to whole units of 1 / (unitsPerDegree * scale) degree; false when that count
// does not fit a 64-bit integer.
bool RoundToUnits(double value, long double unitsPerDegree, long double scale, long double& angle) {
  const long double units = value * unitsPerDegree * scale + 0.5L;
  if (!(std::fabs(units) < 9.2e18L)) return false;
  angle = SnapToWhole(static_cast<long double>(Trunc(units)) / scale / unitsPerDegree);
  return true;
}

}  // namespace

std::string OctDigits(uint32_t n, int32_t count) {
  count = std::clamp<int32_t>(count, 1, 11);
  std::string text(static_cast<size_t>(count), '0');
  for (int32_t i = count - 1; i >= 0; --i, n >>= 3) text[static_cast<size_t>(i)] = static_cast<char>('0' + (n & 7));
  return text;
}

std::string BinDigits(uint32_t n, int32_t count) {
  count = std::clamp<int32_t>(count, 1, 32);
  std::string text(static_cast<size_t>(count), '0');
  for (int32_t i = count - 1; i >= 0; --i, n >>= 1) text[static_cast<size_t>(i)] = static_cast<char>('0' + (n & 1));
  return text;
}

std::string DegreesText(int32_t kind, int32_t decimals, double value) {
  if (!std::isfinite(value)) return {};
  decimals = std::clamp<int32_t>(decimals, 0, 8);
  if (kind == 0) return Fixed(value, 1, decimals) + kDegreeSign;
  const long double scale = std::pow(10.0L, decimals);
  long double angle = 0;
  if (!RoundToUnits(value, kind == 1 ? 60.0L : 3600.0L, scale, angle)) return {};
  const long double fraction = std::fabs(angle) - std::trunc(std::fabs(angle));
  if (kind == 1) return DegreePart(angle) + Fixed(fraction * 60, decimals + 3, decimals) + "'";
  const long double minutes = SnapToWhole(fraction * 60);
  const long double wholeMinutes = std::trunc(minutes);
  return DegreePart(angle) + Fixed(wholeMinutes, 2, 0) + "' " +
         Fixed((minutes - wholeMinutes) * 60, decimals + 3, decimals) + '"';
}

std::string FormatDisplayText(const TDisplayFormat& format) {
  std::string text = RawText(format);
  if (!TakesSeparatorAndSign(format.DisplayType)) return text;
  const char from = format.Comma ? '.' : ',';
  std::replace(text.begin(), text.end(), from, format.Comma ? ',' : '.');
  if (format.ForcePlusSign && format.Value > 0) text.insert(0, 1, '+');
  return text;
}

}  // namespace vexa
