/*
 * Checks the numeric helpers against fixed tables of inputs and expected results. It covers
 * engineering-notation text, a log10 that throws on bad input, a floor to int32 that clamps, a
 * black-or-white contrast pick and the three swap helpers. Each table loop streams its input with
 * the failure, so a failed row names itself.
 */
#include "base/NumericHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Exceptions.h"

namespace vexa {
namespace {

struct EngCase {
  int32_t digits;
  double value;
  const char* text;
};

TEST(FormatEngineering, PrefixesDecimalsAndRounding) {
  // These rows set the rules. A negative digit count puts the prefix where the decimal point goes,
  // so 1234 at -2 gives 1k2. 999.6 rounds up to 1000 without moving to k. Values past T or below a
  // keep those prefixes, and NaN prints as zero.
  const EngCase cases[] = {
      {2, 1234, "1.2k"},        {2, 12345, "12k"},         {2, 123456, "123k"},
      {2, 0.00456, "4.6m"},     {2, 5.5, "5.5"},           {2, -1234, "-1.2k"},
      {-2, 1234, "1k2"},        {-2, 12345, "12k"},        {-2, 5.5, "5.5"},
      {1, 999.6, "1000"},       {0, 999.6, "1000"},        {-1, 999.6, "1000"},
      {2, 1000, "1.0k"},        {2, 1e-3, "1.0m"},         {3, 1e6, "1.00M"},
      {2, 1e15, "1000T"},       {2, 1e12, "1.0T"},         {2, 1e-20, "0.010a"},
      {2, 1e-18, "1.0a"},       {4, 2.5e-9, "2.500n"},     {2, 2.5e-12, "2.5p"},
      {2, 7.26e-15, "7.3f"},    {1, 0.125, "125m"},        {2, 4.5e9, "4.5G"},
      {2, 0.0, "0.0"},          {1, 0.0, "0"},             {-3, 0.0, "0.00"},
      {5, 0.5, "500.00m"},    {20, 1234, "1.23400000k"}, {-20, 1234, "1k23400000"},
      {2, std::nan(""), "0.0"}, {2, 0.15, "150m"},         {2, 0.95, "950m"},
  };
  for (const EngCase& c : cases) {
    EXPECT_EQ(FormatEngineering(c.digits, c.value), c.text) << c.digits << " " << c.value;
  }
}

TEST(FormatEngineering, InfinityIsNamed) {
  EXPECT_EQ(FormatEngineering(2, std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(FormatEngineering(2, -std::numeric_limits<double>::infinity()), "-INF");
}

TEST(SafeLog10, ExactAtPowersOfTen) {
  // Powers of ten from 1e-30 to 1e30 must give the exact integer, because EXPECT_EQ compares
  // without any tolerance.
  for (int n = -30; n <= 30; ++n) {
    EXPECT_EQ(SafeLog10(std::pow(10.0, n)), n) << n;
  }
  EXPECT_DOUBLE_EQ(SafeLog10(2.0), 0.30102999566398120);
}

TEST(SafeLog10, RaisesForNonPositiveAndNaN) {
  for (double v : {0.0, -0.0, -1.0, std::nan("")}) {
    try {
      SafeLog10(v);
      ADD_FAILURE() << v;
    } catch (const EMathError& e) {
      EXPECT_STREQ(e.what(), "logarithm: invalid argument");
    }
  }
}

TEST(FloorInt, LargestIntegerNotAbove) {
  // Values outside the int32 range clamp to its limits, and negative fractions round down, so -0.1
  // gives -1.
  const std::pair<double, int32_t> cases[] = {
      {2.5, 2}, {-2.5, -3}, {3.0, 3}, {-3.0, -3}, {3.5, 3}, {-0.1, -1}, {0.9999, 0}, {-1e12, INT32_MIN}, {1e12, INT32_MAX},
  };
  for (const auto& [v, expected] : cases) EXPECT_EQ(FloorInt(v), expected) << v;
}

TEST(ContrastColor, BlackOnLightWhiteOnDark) {
  // 0x8C8C8C and 0x8B8B8B sit on either side of the switch from black to white text.
  const std::pair<TColor, TColor> cases[] = {
      {0xFFFFFF, clBlack}, {0x000000, clWhite}, {0x0000FF, clWhite}, {0x00FF00, clBlack},
      {0xFF0000, clWhite}, {0x8C8C8C, clBlack}, {0x8B8B8B, clWhite}, {clBtnFace, clWhite},
  };
  for (const auto& [col, expected] : cases) EXPECT_EQ(ContrastColor(col), expected) << std::hex << col;
}

TEST(Exchange, SwapsBothArguments) {
  int32_t a = 1, b = -2;
  ExchangeInt32(a, b);
  EXPECT_EQ(a, -2);
  EXPECT_EQ(b, 1);
  double c = 1.5, d = -2.5;
  ExchangeDouble(c, d);
  EXPECT_EQ(c, -2.5);
  EXPECT_EQ(d, 1.5);
  long double e = 1.25L, f = 3.0L;
  ExchangeExtended(e, f);
  EXPECT_EQ(e, 3.0L);
  EXPECT_EQ(f, 1.25L);
}

}  // namespace
}  // namespace vexa
