/*
 * Checks FormatDisplayText against a table of exact expected texts for each display type,
 * precision, value and comma or plus-sign flag, then checks date-time, state and
 * overflow-indicator texts and the OctDigits, BinDigits and DegreesText helpers directly. Each
 * table row becomes a TDisplayFormat through Format and is compared in ExpectTable. Both the plain
 * test and the comma-locale test run ExpectTable, so every row must hold whatever decimal
 * separator the process locale uses. The locale test restores the previous locale on exit, so
 * later tests see it unchanged.
 */
#include "readout/FormatDisplay.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vexa {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");
// The text the table expects whenever a type cannot show a value, as a default TDisplayFormat
// produces it; a custom OverflowIndicator replaces it, as StateAndIndicatorTexts shows.
const std::string kStars = "*********";

// One table row: the format inputs and the exact expected text. Comma and plus default to off, so
// most rows list only four fields.
struct Case {
  TDisplay type;
  // Sent as Precision. It means decimals for fixed and angle types, significant digits for general
  // and scientific, and digit count for hex, octal, binary and zero-filled integers.
  int32_t precision;
  double value;
  std::string text;
  bool comma = false;
  bool plus = false;
};

const std::vector<Case>& Cases() {
  // Fields fill in declaration order, so a row that sets only the plus flag must still write false
  // for comma first.
  static const std::vector<Case> cases = {
      // Fixed notation rounds half away from zero, unlike the integer types.
      {dtFixP, 2, 0.0, "0.00"},
      {dtFixP, 2, 1234.5, "1234.50"},
      {dtFixP, 0, 2.5, "3"},
      {dtFixP, 0, -2.5, "-3"},
      {dtFixP, 2, -1234.567, "-1234.57"},
      {dtFixP, 2, 0.125, "0.13"},
      {dtFixP, 15, 0.1, "0.100000000000000"},
      {dtFixP, 2, 3.14, "3,14", true},
      {dtFixP, 2, 3.14, "+3.14", false, true},
      {dtFixP, 2, -3.14, "-3.14", false, true},
      {dtFixP, 2, kInf, "INF"},
      {dtFixP, 2, -kInf, "-INF"},
      {dtFixP, 2, kInf, "+INF", false, true},
      {dtFixP, 2, kNaN, "NAN"},
      {dtFixP, 2, kNaN, "NAN", false, true},
      // Eighteen digits before the point stay fixed; more turn general with P exponent digits.
      {dtFixP, 2, 1e17, "100000000000000000.00"},
      {dtFixP, 2, 1e18, "1E18"},
      {dtFixP, 2, 1e20, "1E20"},
      {dtFixP, 3, 1e20, "1E020"},
      {dtFixP, 4, 1.5e19, "1.5E0019"},
      {dtFixP, 6, 1e20, "1E20"},
      {dtFixP, 2, -1e308, "-1E308"},
      // General notation switches to scientific outside -3 <= X <= S.
      {dtFloat, 2, 3.14159, "3.1"},
      {dtFloat, 0, 3.14159, "3.1"},
      {dtFloat, 2, -3.14159, "-3.1"},
      {dtFloat, 2, 12345, "1.2E004"},
      {dtFloat, 5, 12345, "12345"},
      {dtFloat, 4, 12346, "1.235E004"},
      {dtFloat, 2, 99.9, "1E002"},
      {dtFloat, 2, 99, "99"},
      {dtFloat, 2, 0.00001, "1E-005"},
      {dtFloat, 2, 0.0001, "0.0001"},
      {dtFloat, 3, 0.000123, "0.000123"},
      {dtFloat, 2, 0.0, "0"},
      {dtFloat, 2, 1.7976931348623157e308, "1.8E308"},
      {dtFloat, 2, 4.9406564584124654e-324, "5E-324"},
      {dtFloat, 2, 3.14159, "3,1", true},
      {dtFloat, 2, -kInf, "-INF"},
      {dtFloat, 2, kNaN, "NAN"},
      // Scientific notation always shows the exponent sign and three digits.
      {dtExp, 2, 1234.5, "1.2E+003"},
      {dtExp, 0, 1234.5, "1.2E+003"},
      {dtExp, 5, 1234.5, "1.2345E+003"},
      {dtExp, 2, 0.0, "0.0E+000"},
      {dtExp, 2, -0.00123, "-1.2E-003"},
      {dtExp, 2, 1e308, "1.0E+308"},
      {dtExp, 2, 1234.5, "+1,2E+003", true, true},
      {dtExp, 2, kInf, "INF"},
      {dtExp, 2, kNaN, "NAN"},
      // Hexadecimal: the last A digits of the rounded value, negatives in two's complement.
      {dtHex, 8, 255, "000000FF"},
      {dtHex, 8, -1, "FFFFFFFF"},
      {dtHex, 8, -2147483648.0, "80000000"},
      {dtHex, 8, 4294967295.0, "FFFFFFFF"},
      {dtHex, 8, 4294967296.0, kStars},
      {dtHex, 8, -2147483649.0, kStars},
      {dtHex, 8, kNaN, kStars},
      {dtHex, 2, 256, "00"},
      {dtHex, 0, 255, ""},
      {dtHex, 15, 255, "000000FF"},
      {dtHex, 4, 2.5, "0002"},
      {dtHex, 8, 255, "000000FF", true, true},
      // Zero-filled integers: the R31 guard, the sign before the zeros.
      {dtZeroInt, 4, 7, "0007"},
      {dtZeroInt, 4, -12, "-0012"},
      {dtZeroInt, 0, 0, "0"},
      {dtZeroInt, 4, 2147483647.0, "2147483647"},
      {dtZeroInt, 4, -2147483648.0, "-2147483648"},
      {dtZeroInt, 4, 2147483648.0, kStars},
      {dtZeroInt, 4, kNaN, kStars},
      {dtZeroInt, 4, 7, "+0007", false, true},
      {dtZeroInt, 4, 2147483648.0, "+" + kStars, false, true},
      // Integers round half to even; only values beyond 64 bits have no text.
      {dtInt, 2, 2.5, "2"},
      {dtInt, 2, 3.5, "4"},
      {dtInt, 2, -2.5, "-2"},
      {dtInt, 2, 1e10, "10000000000"},
      {dtInt, 2, -9223372036854775808.0, "-9223372036854775808"},
      {dtInt, 2, 9223372036854775808.0, kStars},
      {dtInt, 2, kNaN, kStars},
      {dtInt, 2, -kInf, kStars},
      {dtInt, 2, 0.4, "+0", false, true},
      // Binary and octal: the low digits of the rounded value.
      {dtBin, 8, 5, "00000101"},
      {dtBin, 8, 300, "00101100"},
      {dtBin, 3, 5, "101"},
      {dtBin, 1, 2, "0"},
      {dtBin, 0, 5, ""},
      {dtBin, 15, -1, "111111111111111"},
      {dtBin, 8, 4294967296.0, kStars},
      {dtBin, 8, kNaN, kStars},
      {dtBin, 8, 5, "00000101", false, true},
      {dtOct, 3, 8, "010"},
      {dtOct, 2, 64, "00"},
      {dtOct, 0, 8, ""},
      {dtOct, 11, -1, "37777777777"},
      {dtOct, 3, 8, "+010", false, true},
      {dtOct, 3, kNaN, kStars},
      // Angles, with the exact spacing of the minute and second fields.
      {dtDeg, 2, 12.5, "12.50\xB0"},
      {dtDeg, 15, 1.5, "1.50000000\xB0"},
      {dtDeg, 2, 12.5, "+12.50\xB0", false, true},
      {dtDegMin, 2, 12.5, "12\xB0 30.00'"},
      {dtDegMin, 2, 12.0833333, "12\xB0  5.00'"},
      {dtDegMin, 2, 0.25, "0\xB0 15.00'"},
      {dtDegMin, 2, -0.25, "-0\xB0 14.99'"},
      {dtDegMin, 0, 12.5, "12\xB0  30'"},
      {dtDegMin, 2, 12.5, "12\xB0 30,00'", true},
      {dtDegMinSec, 2, 12.5125, "12\xB0 30' 45.00\""},
      {dtDegMinSec, 0, -12.5125, "-12\xB0 30'  44\""},
      {dtDegMinSec, 2, 1.0 / 3600, "0\xB0  0'  1.00\""},
      {dtDegMin, 2, 12.99999, "13\xB0  0.00'"},
      {dtDegMin, 8, 359.999999999, "359\xB0 59.99999994'"},
      {dtDegMinSec, 8, -0.5, "-0\xB0 29' 59.99999999\""},
      // Within 3E-12 degrees (about one unit of the eighth decimal) an angle is a whole degree.
      {dtDegMinSec, 8, -2.0, "-2\xB0  0'  0.00000000\""},
      {dtDegMinSec, 8, -12.0, "-12\xB0  0'  0.00000000\""},
      {dtDegMinSec, 8, -5e-12, "0\xB0  0'  0.00000000\""},
      {dtDegMinSec, 8, -5.0 + 2.0 / 3.6e11, "-4\xB0 59' 59.99999997\""},
      {dtDeg, 2, kInf, kStars},
      {dtDegMin, 2, 1e300, kStars},
      {dtDegMinSec, 2, kNaN, kStars},
      // Engineering notation.
      {dtEEng, 2, 1234, "1.2k"},
      {dtEEng, 2, 1234, "+1,2k", true, true},
      {dtEEngNoDP, 2, 1234, "1k2"},
      {dtEEng, 2, 1000, "1.0k"},
      {dtEEng, 2, 0.001, "1.0m"},
      {dtEEngNoDP, 2, 1e6, "1M0"},
      {dtEEng, 2, -kInf, "-INF"},
      {dtEEng, 2, kNaN, "0.0"},
      // The state text is never touched.
      {dtState, 2, 1.5, "undefined"},
      {dtState, 2, 1.5, "undefined", true, true},
  };
  return cases;
}

// Only these five fields are set, so every row runs with the default DTFormat, StateText and
// OverflowIndicator; that is why the dtState rows expect "undefined".
std::string Format(const Case& c) {
  TDisplayFormat format;
  format.DisplayType = c.type;
  format.Precision = c.precision;
  format.Value = c.value;
  format.Comma = c.comma;
  format.ForcePlusSign = c.plus;
  return FormatDisplayText(format);
}

void ExpectTable() {
  for (const Case& c : Cases()) {
    // On failure the trace names the row, since EXPECT_EQ alone would show only the two texts; the
    // type is printed as a number.
    SCOPED_TRACE(testing::Message() << "type " << int{c.type} << " P " << c.precision << " value " << c.value
                                    << (c.comma ? " comma" : "") << (c.plus ? " plus" : ""));
    // EXPECT rather than ASSERT, so one wrong row does not hide failures in the rows after it.
    EXPECT_EQ(Format(c), c.text);
  }
}

TEST(FormatDisplayText, TableOfCases) { ExpectTable(); }

// The texts must not change when the process locale writes "," as its decimal separator.
TEST(FormatDisplayText, TableUnderCommaLocale) {
  // The destructor restores the locale even when GTEST_SKIP or a failed ASSERT leaves the test
  // body early.
  struct TLocaleGuard {
    // Copied into a std::string because the next setlocale call may overwrite the text the
    // returned pointer refers to.
    std::string saved = std::setlocale(LC_ALL, nullptr);
    ~TLocaleGuard() { std::setlocale(LC_ALL, saved.c_str()); }
  } guard;
  const char* found = nullptr;
  // Locale names differ between systems, so several spellings are tried and the first one
  // setlocale accepts is kept.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"})
    if ((found = std::setlocale(LC_ALL, name)) != nullptr) break;
  // Skips rather than fails, so machines without such a locale still pass.
  if (found == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
  // Confirms the locale really writes a comma, so a pass means the formatter ignored the locale,
  // not that the locale never changed.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  ExpectTable();
}

TEST(FormatDisplayText, DateTimeKeepsItsCharacters) {
  TDisplayFormat format;
  format.DisplayType = dtDateTime;
  format.Value = 36526.75;  // 1 January 2000, 18:00
  EXPECT_EQ(FormatDisplayText(format), "Jan-01, 2000");
  // Both flags on still give the same text, so neither the separator step nor the sign step
  // touches this type.
  format.Comma = true;
  format.ForcePlusSign = true;
  EXPECT_EQ(FormatDisplayText(format), "Jan-01, 2000");
  // A custom DTFormat replaces the default pattern. ForcePlusSign stays on here, so this also
  // checks that no sign is added.
  format.DTFormat = "yyyy.mm.dd hh:nn";
  format.Comma = false;
  EXPECT_EQ(FormatDisplayText(format), "2000.01.01 18:00");
  // NaN, both infinities and huge magnitudes of either sign cannot be dates and give the star
  // text. The value is streamed so a failure names which one.
  for (double outside : {kNaN, kInf, 1e300, -1e300}) {
    format.Value = outside;
    EXPECT_EQ(FormatDisplayText(format), kStars) << outside;
  }
}

TEST(FormatDisplayText, StateAndIndicatorTexts) {
  TDisplayFormat format;
  format.DisplayType = dtState;
  // Returned exactly as given, comma included, even though Comma is off.
  format.StateText = "1,5 V";
  EXPECT_EQ(FormatDisplayText(format), "1,5 V");
  // The separator step also runs over the indicator of the types it applies to.
  format.DisplayType = dtZeroInt;
  // The table puts the zero-filled limit at 2147483647, so 1e10 overflows and the custom indicator
  // is shown.
  format.Value = 1e10;
  format.OverflowIndicator = "o,o";
  // With Comma off, the indicator's comma becomes a dot for dtZeroInt, while dtHex below returns
  // it unchanged.
  EXPECT_EQ(FormatDisplayText(format), "o.o");
  format.DisplayType = dtHex;
  EXPECT_EQ(FormatDisplayText(format), "o,o");
}

TEST(FormatDisplayText, DigitHelpersLimitTheirCounts) {
  struct DigitCase {
    // A function pointer, so one table can cover both helpers with the same signature.
    std::string (*digits)(uint32_t, int32_t);
    uint32_t n;
    int32_t count;
    std::string text;
  };
  // A count of zero or less still gives one digit. A count beyond a 32-bit value's width stops at
  // the digits needed: 8 with count 20 gives 11 octal digits, and 0x80000001 with count 40 gives
  // 32 binary digits.
  const DigitCase cases[] = {
      {OctDigits, 8, 0, "0"},
      {OctDigits, 8, -5, "0"},
      {OctDigits, 8, 3, "010"},
      {OctDigits, 8, 20, "00000000010"},
      {OctDigits, 0xFFFFFFFFu, 11, "37777777777"},
      {BinDigits, 5, 0, "1"},
      {BinDigits, 5, -1, "1"},
      {BinDigits, 5, 4, "0101"},
      {BinDigits, 0x80000001u, 40, "10000000000000000000000000000001"},
  };
  for (const DigitCase& c : cases) EXPECT_EQ(c.digits(c.n, c.count), c.text) << c.n << " " << c.count;
}

// The first argument picks the form, as in the table's angle rows: 0 gives decimal degrees, 1
// gives degrees and minutes, 2 gives degrees, minutes and seconds.
TEST(FormatDisplayText, DegreesTextLimitsDecimalsAndRefusesWhatItCannotShow) {
  // Negative decimals act as zero, giving the same text as the dtDegMin row with precision 0.
  EXPECT_EQ(DegreesText(1, -1, 12.5), "12\xB0  30'");
  // Nine decimals are cut to eight, as precision 15 is for the dtDeg row.
  EXPECT_EQ(DegreesText(0, 9, 1.5), "1.50000000\xB0");
  EXPECT_EQ(DegreesText(2, 8, 12.5125), "12\xB0 30' 45.00000000\"");
  // An empty text is how the helper refuses NaN and a magnitude as large as 1e12.
  EXPECT_EQ(DegreesText(0, 2, kNaN), "");
  EXPECT_EQ(DegreesText(2, 8, 1e12), "");
}

}  // namespace
}  // namespace vexa
