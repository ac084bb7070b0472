/*
 * Formats floating-point and integer values as text. FloatToStrF turns a finite value into a
 * Decimal holding the shortest digits that read back to the same value, then rounds those digits
 * and lays them out in general, exponent or fixed form. NaN and infinities give fixed words, and
 * precision and digits are clamped before use.
 */
#include "platform/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vexa {

namespace {

constexpr int kMaxPrecision = 18;
constexpr int kMaxExponentDigits = 4;
constexpr int kMaxDecimals = 18;

// A finite value as 0.d1d2d3… x 10^exponent; no digits means zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// Reads the digits and exponent of std::to_chars' shortest scientific form "d.ddde±xx".
template <typename Real>
Decimal ShortestDecimal(Real value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  Decimal dec;
  size_t pos = 0;
  if (text[pos] == '-') {
    dec.negative = true;
    ++pos;
  }
  const size_t e = text.find('e');
  for (; pos < e; ++pos) {
    if (text[pos] != '.') dec.digits += text[pos];
  }
  int exponent = 0;
  // from_chars rejects a leading '+', so it is stepped over.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  // Adding one moves the point before the first digit: "1.5e+02" becomes digits "15" with exponent
  // 3, i.e. 0.15 × 10^3.
  dec.exponent = exponent + 1;
  while (!dec.digits.empty() && dec.digits.back() == '0') dec.digits.pop_back();
  if (dec.digits.empty()) dec.exponent = 0;
  return dec;
}

Decimal ToDecimal(long double value) {
  const bool fits_double = std::fabs(value) <= std::numeric_limits<double>::max();
  // A value that a double holds exactly takes double's shortest digits, which the more precise
  // long double form could make longer.
  if (fits_double && static_cast<long double>(static_cast<double>(value)) == value) {
    return ShortestDecimal(static_cast<double>(value));
  }
  return ShortestDecimal(value);
}

// Keeps the first `keep` significant digits (none when keep <= 0), rounding half away from zero.
void RoundToDigits(Decimal& dec, int keep) {
  if (keep >= static_cast<int>(dec.digits.size())) return;
  // Only the first dropped digit decides: 0.1249 to two digits gives 12, 0.125 gives 13; keep < 0
  // drops everything without rounding.
  const bool round_up = keep >= 0 && dec.digits[static_cast<size_t>(keep)] >= '5';
  dec.digits.resize(static_cast<size_t>(std::max(keep, 0)));
  if (round_up) {
    int i = keep - 1;
    while (i >= 0 && dec.digits[static_cast<size_t>(i)] == '9') dec.digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++dec.digits[static_cast<size_t>(i)];
    } else {
      // All nines carry out, e.g. 0.999 to two digits becomes "100" with exponent 1, trimmed to
      // "1", i.e. 1.
      dec.digits.insert(dec.digits.begin(), '1');
      ++dec.exponent;
    }
  }
  while (!dec.digits.empty() && dec.digits.back() == '0') dec.digits.pop_back();
  if (dec.digits.empty()) dec.exponent = 0;
}

// Digit i of the significand, '0' beyond the stored ones.
char DigitAt(const Decimal& dec, int i) {
  return i >= 0 && i < static_cast<int>(dec.digits.size()) ? dec.digits[static_cast<size_t>(i)] : '0';
}

std::string Sign(const Decimal& dec) { return dec.negative && !dec.digits.empty() ? "-" : ""; }

std::string ExponentText(int exponent, int min_digits, bool always_sign) {
  std::string text = std::to_string(std::abs(exponent));
  if (static_cast<int>(text.size()) < min_digits) text.insert(0, static_cast<size_t>(min_digits) - text.size(), '0');
  if (exponent < 0) return "E-" + text;
  return (always_sign ? "E+" : "E") + text;
}

std::string FormatGeneral(Decimal dec, int precision, int exp_digits) {
  RoundToDigits(dec, precision);
  if (dec.digits.empty()) return "0";
  const int x = dec.exponent;
  const int count = static_cast<int>(dec.digits.size());
  std::string text = Sign(dec);
  // Uses scientific form when the integer part needs more than precision digits or the value is
  // below 0.0001; e.g. 12345 at precision 4 gives "1.235E4".
  if (x > precision || x < -3) {
    text += dec.digits[0];
    if (count > 1) text.append(".").append(dec.digits, 1);
    return text + ExponentText(x - 1, exp_digits, false);
  }
  // A value below 1 puts -x zeros after the point, e.g. digits "25" with x = -1 give "0.025".
  if (x <= 0) return text + "0." + std::string(static_cast<size_t>(-x), '0') + dec.digits;
  for (int i = 0; i < x; ++i) text += DigitAt(dec, i);
  if (count > x) text.append(".").append(dec.digits, static_cast<size_t>(x));
  return text;
}

std::string FormatExponent(Decimal dec, int precision, int exp_digits) {
  RoundToDigits(dec, precision);
  const int exponent = dec.digits.empty() ? 0 : dec.exponent - 1;
  std::string text = Sign(dec) + DigitAt(dec, 0);
  // Shows exactly precision significant digits, zero-filled, with a signed exponent: 1.5 at
  // precision 3 and digits 0 gives "1.50E+0".
  if (precision > 1) {
    text += '.';
    for (int i = 1; i < precision; ++i) text += DigitAt(dec, i);
  }
  return text + ExponentText(exponent, exp_digits, true);
}

// Inserts "," between groups of three digits of the integer part starting at `first`.
void GroupThousands(std::string& text, size_t first) {
  const size_t end = std::min(text.find('.'), text.size());
  // Walks left from the end of the integer part and stops before a comma could follow the sign:
  // "-1234" gives "-1,234".
  for (size_t pos = end; pos > first + 3; pos -= 3) text.insert(pos - 3, 1, ',');
}

std::string FormatFixed(Decimal dec, int precision, int decimals, bool grouped) {
  // An integer part longer than precision switches to general form, where decimals doubles as the
  // exponent width when it is small enough.
  if (dec.exponent > precision) return FormatGeneral(dec, precision, decimals <= kMaxExponentDigits ? decimals : 0);
  // Rounds at the last shown decimal, keeping no more than precision significant digits, e.g.
  // 1.23456 with two decimals keeps "123" and prints "1.23".
  RoundToDigits(dec, std::min(precision, dec.exponent + decimals));
  std::string text = Sign(dec);
  const size_t first = text.size();
  if (dec.exponent <= 0) text += '0';
  for (int i = 0; i < dec.exponent; ++i) text += DigitAt(dec, i);
  if (grouped) GroupThousands(text, first);
  if (decimals > 0) {
    text += '.';
    for (int i = 0; i < decimals; ++i) text += DigitAt(dec, dec.exponent + i);
  }
  return text;
}

}  // namespace

std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  precision = std::clamp(precision, 1, kMaxPrecision);
  const Decimal dec = ToDecimal(value);
  switch (format) {
    case ffGeneral:
      return FormatGeneral(dec, precision, std::clamp(digits, 0, kMaxExponentDigits));
    case ffExponent:
      return FormatExponent(dec, precision, std::clamp(digits, 0, kMaxExponentDigits));
    case ffFixed:
    case ffNumber:
      return FormatFixed(dec, precision, std::clamp(digits, 0, kMaxDecimals), format == ffNumber);
  }
  return FormatGeneral(dec, precision, 0);
}

std::string FloatToStr(long double value) { return FloatToStrF(value, ffGeneral, 15, 0); }

std::string IntToStr(int64_t value) { return std::to_string(value); }

std::string IntToHex(int64_t value, int digits) {
  char buffer[24];
  // Negative values print as their 64-bit two's-complement pattern, e.g. -1 gives sixteen 'F's;
  // digits only pads and never cuts.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint64_t>(value), 16);
  std::string text(buffer, result.ptr);
  std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });
  if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
  return text;
}

}  // namespace vexa
