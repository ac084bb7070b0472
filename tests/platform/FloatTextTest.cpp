/*
 * Checks the float and integer text conversions against expected strings. Most cases sit in one
 * table of value, format, precision, digits and text. The table runs once as it stands and once
 * under a locale whose decimal separator is a comma, so the output must not depend on the process
 * locale. Further tests cover long double values that hold an exact double, the fifteen-digit
 * default of FloatToStr, and integer edge cases such as the smallest 64-bit value and negative
 * numbers in hexadecimal.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "platform/FloatText.h"

namespace vexa {
namespace {

// One row of the table. As the rows show, digits is the count of decimals for ffFixed and ffNumber
// and the minimum count of exponent digits for ffGeneral and ffExponent. Precision is the count of
// significant digits.
struct FloatCase {
  long double value;
  TFloatFormat format;
  int precision;
  int digits;
  const char* text;
};

constexpr long double kInf = std::numeric_limits<long double>::infinity();

// Worked row: {99.5, ffGeneral, 2, 3}. At two significant digits 99.5 rounds to 100, which has
// three integer digits, more than the precision of 2. It therefore goes to scientific form, with
// the exponent padded to three digits: '1E002'. 99 keeps two integer digits and stays '99'.
const FloatCase kFloatCases[] = {
    // General: fixed form while -3 <= X <= precision, scientific outside, no "+" in the exponent.
    {3.14159, ffGeneral, 2, 3, "3.1"},
    {12345, ffGeneral, 2, 3, "1.2E004"},
    {99, ffGeneral, 2, 3, "99"},
    {99.5, ffGeneral, 2, 3, "1E002"},
    {0.00001, ffGeneral, 2, 3, "1E-005"},
    {0.0001, ffGeneral, 2, 3, "0.0001"},
    {-0.000123456, ffGeneral, 3, 0, "-0.000123"},
    {0, ffGeneral, 2, 3, "0"},
    {-0.0, ffGeneral, 15, 0, "0"},
    {1200, ffGeneral, 15, 0, "1200"},
    {0.1, ffGeneral, 18, 0, "0.1"},
    {1e300, ffGeneral, 15, 0, "1E300"},
    {123456789012345678.0, ffGeneral, 15, 0, "1.23456789012346E17"},
    // Exponent: fixed number of significant digits, sign of the exponent always shown.
    {1234.5, ffExponent, 2, 3, "1.2E+003"},
    {0, ffExponent, 2, 3, "0.0E+000"},
    {150000, ffExponent, 2, 4, "1.5E+0005"},
    {-3e-7, ffExponent, 2, 4, "-3.0E-0007"},
    {9.96, ffExponent, 2, 2, "1.0E+01"},
    {1e-300, ffExponent, 3, 0, "1.00E-300"},
    {7, ffExponent, 1, 1, "7E+0"},
    // Fixed: decimals rounded half away from zero on the shortest decimal form.
    {12.5, ffFixed, 18, 2, "12.50"},
    {2.5, ffFixed, 18, 0, "3"},
    {-2.5, ffFixed, 18, 0, "-3"},
    {1.005, ffFixed, 18, 2, "1.01"},
    {0.125, ffFixed, 18, 2, "0.13"},
    {999.96, ffFixed, 18, 1, "1000.0"},
    {0.006, ffFixed, 18, 2, "0.01"},
    {0.004, ffFixed, 18, 2, "0.00"},
    {-0.001, ffFixed, 18, 2, "0.00"},
    {0, ffFixed, 18, 0, "0"},
    {1.0L / 3, ffFixed, 15, 18, "0.333333333333333000"},
    {1e20, ffFixed, 18, 2, "1E20"},
    {1.5e19, ffFixed, 18, 6, "1.5E19"},
    {1234.5678, ffFixed, 3, 2, "1.23E03"},  // the general fallback keeps `digits` exponent digits
    // Number: fixed with thousands separators.
    {1234567.891, ffNumber, 18, 2, "1,234,567.89"},
    {-123456, ffNumber, 18, 0, "-123,456"},
    {999, ffNumber, 18, 1, "999.0"},
    // Values that are no numbers.
    {kInf, ffFixed, 18, 2, "INF"},
    {-kInf, ffGeneral, 15, 0, "-INF"},
    {std::nanl(""), ffExponent, 2, 3, "NAN"},
};

// Checks every row and reports its inputs on failure. The value is cast to double only for
// printing.
void ExpectFloatTable() {
  for (const FloatCase& c : kFloatCases) {
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.text)
        << "value " << static_cast<double>(c.value) << " format " << int{c.format} << " precision " << c.precision
        << " digits " << c.digits;
  }
}

TEST(FloatText, FormatsTheTableOfCases) { ExpectFloatTable(); }

// The process locale must not change the decimal point.
TEST(FloatText, IgnoresALocaleWithDecimalComma) {
  // The locale name is copied into a string, because the pointer that setlocale returns may be
  // overwritten by the next setlocale call.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // Skips rather than fails where the German locale is not installed.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "locale de_DE.UTF-8 not installed";
  ExpectFloatTable();
  std::setlocale(LC_ALL, saved.c_str());
}

// A long double made from a double formats as that double's shortest decimal form. The double
// nearest 2.675 is shortest-printed as 2.675, which rounds half away from zero to 2.68.
TEST(FloatText, LongDoubleHoldingADoubleFormatsAsThatDouble) {
  EXPECT_EQ(FloatToStrF(static_cast<long double>(2.675), ffFixed, 18, 2), "2.68");
  EXPECT_EQ(FloatToStrF(0.1L, ffGeneral, 18, 0), "0.1");
  // The double third stops at its 16 shortest digits. The true long double third below fills all
  // 18 digits of the precision.
  EXPECT_EQ(FloatToStrF(1.0 / 3, ffGeneral, 18, 0), "0.3333333333333333");
  EXPECT_EQ(FloatToStrF(1.0L / 3, ffGeneral, 18, 0), "0.333333333333333333");
}

// With fifteen significant digits, 0.1 + 0.2 (0.30000000000000004) prints as 0.3. 1e15 has 16
// integer digits and so turns scientific, while 123456789012345 has exactly 15 and stays fixed.
TEST(FloatText, FloatToStrUsesFifteenSignificantDigits) {
  EXPECT_EQ(FloatToStr(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(FloatToStr(0.1 + 0.2), "0.3");
  EXPECT_EQ(FloatToStr(-42), "-42");
  EXPECT_EQ(FloatToStr(1e15), "1E15");
  EXPECT_EQ(FloatToStr(123456789012345.0), "123456789012345");
}

TEST(FloatText, IntegersAsDecimalAndHexadecimal) {
  // Written as the maximum minus one, because the literal 9223372036854775808 does not fit in a
  // long long.
  EXPECT_EQ(IntToStr(-9223372036854775807LL - 1), "-9223372036854775808");
  EXPECT_EQ(IntToHex(255, 8), "000000FF");
  EXPECT_EQ(IntToHex(0xABCDEF, 2), "ABCDEF");
  // -1 shows all 16 digits of its 64-bit two's-complement form. The width is only a minimum, as
  // 0xABCDEF at width 2 also shows.
  EXPECT_EQ(IntToHex(-1, 4), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(IntToHex(0, 0), "0");
}

}  // namespace
}  // namespace vexa
