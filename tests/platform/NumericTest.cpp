/*
 * Checks the numeric helpers against fixed inputs: rounding and truncation of long doubles,
 * saturation of NaN and out-of-range values, and integer division, modulo and MulDiv on edge
 * cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Numeric.h"

namespace vexa {
namespace {

TEST(Numeric, RoundIsHalfToEvenAndTruncGoesTowardZero) {
  struct Case { long double v; int64_t round; int64_t trunc; };
  // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. -(2^52+1.5) gives -2^52-2 because
  // 2^52+1 is odd. The last value lies just below one half and must not round up.
  for (const Case& c : {Case{0.5L, 0, 0}, Case{1.5L, 2, 1}, Case{2.5L, 2, 2}, Case{-0.5L, 0, 0},
                        Case{-1.5L, -2, -1}, Case{-2.7L, -3, -2}, Case{0x1p52L + 0.5L, int64_t{1} << 52, int64_t{1} << 52},
                        Case{-(0x1p52L + 1.5L), -(int64_t{1} << 52) - 2, -(int64_t{1} << 52) - 1},
                        Case{0x1p62L + 0.5L, int64_t{1} << 62, int64_t{1} << 62}, Case{0.49999999999999997L, 0, 0}}) {
    EXPECT_EQ(Round(c.v), c.round) << static_cast<double>(c.v);
    EXPECT_EQ(Trunc(c.v), c.trunc) << static_cast<double>(c.v);
  }
}

TEST(Numeric, NotANumberAndOutOfRangeSaturateInsteadOfUndefinedBehaviour) {
  // NaN gives 0, and values past the int32 range clamp to its max or min.
  EXPECT_EQ(RoundInt(std::numeric_limits<long double>::quiet_NaN()), 0);
  EXPECT_EQ(RoundInt(1e30L), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(TruncInt(-std::numeric_limits<long double>::infinity()), std::numeric_limits<int32_t>::min());
}

TEST(Numeric, DivModAndMulDiv) {
  // Div truncates toward zero and Mod takes the dividend's sign, as in -7 = 2 * -3 + -1.
  EXPECT_EQ(Div(-7, 2), -3);
  EXPECT_EQ(Mod(-7, 2), -1);
  // A zero divisor gives 0, and min / -1 gives min back.
  EXPECT_EQ(Div(5, 0), 0);
  EXPECT_EQ(Div(std::numeric_limits<int64_t>::min(), -1), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(MulDiv(8, 96, 72), 11);   // 10.67 rounds to 11
  EXPECT_EQ(MulDiv(-11, 72, 96), -8);  // -8.25
  // A zero divisor in MulDiv gives -1.
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

}  // namespace
}  // namespace vexa
