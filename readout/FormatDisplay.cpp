#include "readout/FormatDisplay.h"

#include <algorithm>
#include <array>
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
// 10^0 ... 10^8 for the decimals of an angle's last field.
// Degrees closer than this to a whole degree are shown as that degree.
constexpr long double kWholeDegreeSnap = 3E-12L;
constexpr std::array<uint64_t, 9> kPowersOfTen = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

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

// The last `count` digits that `digits` writes for the low 32 bits of the rounded value (which
// end like the 64-bit two's complement of a negative one); the indicator outside R32.
template <typename Digits>
std::string LowDigits(const TDisplayFormat& f, int count, Digits digits) {
  if (!InR32(f.Value)) return f.OverflowIndicator;
  return TakeLast(digits(RoundedLow32(f.Value), count), static_cast<size_t>(count));
}

// |n|, also for the most negative n.
uint64_t Magnitude(int64_t n) { return n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n); }

// Decimal with at least `digits` digits, zero-filled after the sign.
std::string ZeroFilledInt(int64_t n, int digits) {
  std::string text = PadLeft(std::to_string(Magnitude(n)), static_cast<size_t>(digits), '0');
  return n < 0 ? "-" + text : text;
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
    case dtHex: return LowDigits(f, std::min<int>(p, 8), [](uint32_t n, int count) { return IntToHex(n, count); });
    case dtZeroInt:
      if (!InR31(v)) return f.OverflowIndicator;
      return ZeroFilledInt(Round(v), p);
    case dtInt: return InR63(v) ? IntToStr(Round(v)) : f.OverflowIndicator;
    case dtDateTime:
      if (!IsShowableDate(v)) return f.OverflowIndicator;
      return FormatDateTime(f.DTFormat, v);
    case dtState: return f.StateText;
    case dtBin: return LowDigits(f, std::min<int>(p, 32), BinDigits);
    case dtOct: return LowDigits(f, std::min<int>(p, 12), OctDigits);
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

// A count of 1 / 10^decimals units as fixed text with that many decimals, right-aligned in a
// field of `width` characters.
std::string UnitsText(uint64_t units, int32_t decimals, int32_t width) {
  const uint64_t scale = kPowersOfTen[static_cast<size_t>(decimals)];
  std::string text = std::to_string(units / scale);
  if (decimals > 0) text += '.' + PadLeft(std::to_string(units % scale), static_cast<size_t>(decimals), '0');
  return PadLeft(std::move(text), static_cast<size_t>(width), ' ');
}

// An angle within 3E-12 degrees of a whole degree is that degree ("-2°  0'  0.00000000"",
// not "-1° 59' 59.99999999""). Minutes need no such snap: a count of units is exact, and one unit
// is always more than 3E-12 minutes.
uint64_t SnappedToWholeDegree(uint64_t units, uint64_t per_degree) {
  const uint64_t below = units / per_degree * per_degree;
  const uint64_t nearest = units - below <= per_degree / 2 ? below : below + per_degree;
  const uint64_t distance = nearest > units ? nearest - units : units - nearest;
  return static_cast<long double>(distance) < kWholeDegreeSnap * static_cast<long double>(per_degree) ? nearest
                                                                                                     : units;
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
  // The angle as a whole count of the last field's units (1 / 10^decimals minute or second),
  // rounded as the readout always did: half a unit added, then truncated toward zero. Minutes
  // and seconds then follow exactly by integer division.
  const uint64_t scale = kPowersOfTen[static_cast<size_t>(decimals)];
  const uint64_t per_minute = kind == 1 ? scale : 60 * scale;
  const uint64_t per_degree = 60 * per_minute;
  const long double units = value * (kind == 1 ? 60.0L : 3600.0L) * static_cast<long double>(scale) + 0.5L;
  if (!(std::fabs(units) < 9.2e18L)) return {};
  const int64_t count = Trunc(units);
  const uint64_t magnitude = SnappedToWholeDegree(Magnitude(count), per_degree);
  const uint64_t rest = magnitude % per_degree;
  // A negative angle keeps its sign even below one degree ("-0").
  std::string text = std::to_string(magnitude / per_degree);
  if (count < 0 && magnitude > 0) text.insert(0, 1, '-');
  text += kDegreeSign;
  text += ' ';
  if (kind == 1) return text + UnitsText(rest, decimals, decimals + 3) + "'";
  return text + PadLeft(std::to_string(rest / per_minute), 2, ' ') + "' " +
         UnitsText(rest % per_minute, decimals, decimals + 3) + '"';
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
