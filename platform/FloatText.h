#pragma once
// Locale-independent conversion of reals and integers to text. The decimal point is always "."
// and the thousands separator ","; nothing here looks at the process locale.
#include <cstdint>
#include <string>

namespace vexa {

enum TFloatFormat : uint8_t { ffGeneral, ffExponent, ffFixed, ffNumber };

// Converts a real in one of the classic formats. Digits are rounded half away from zero on the
// shortest decimal form that reads back as the same value, so 2.5 gives "3" and 1.005 "1.01".
// A long double that holds a double exactly is read as that double.
//  ffGeneral   shortest text with up to `precision` significant digits, trailing zeros removed;
//              scientific ("1.2E4", "1E-5", exponent sign only when negative, at least `digits`
//              exponent digits) when the decimal exponent X of 0.ddd x 10^X is above
//              `precision` or below -3.
//  ffExponent  "-d.dddE+dddd": `precision` significant digits, exponent sign always shown, at
//              least `digits` exponent digits.
//  ffFixed     "-ddd.ddd" with `digits` decimals; at most `precision` significant digits are
//              kept, and when the integer part has more than `precision` digits the text falls
//              back to ffGeneral (exponent digits = `digits` when that is 4 or less, else 0).
//  ffNumber    as ffFixed with "," between groups of three integer digits.
// `precision` is limited to 1 … 18, `digits` to 0 … 4 for the exponent and 0 … 18 for decimals.
// Infinities give "INF" / "-INF", not-a-number "NAN"; a value that rounds to zero has no sign.
std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits);

// General format with 15 significant digits.
std::string FloatToStr(long double value);

std::string IntToStr(int64_t value);

// Upper-case hexadecimal, zero-filled to at least `digits` digits; a negative value is written
// as its 64-bit two's complement (16 digits).
std::string IntToHex(int64_t value, int digits);

}  // namespace vexa
