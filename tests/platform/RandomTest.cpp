/*
 * Checks the shared generator behind SetRandSeed, Random and RandSeed: a seed fixes the whole
 * sequence, each draw moves the stored state on, real draws lie in [0, 1) and spread evenly, and
 * integer draws cover 0 to n - 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Random.h"

namespace vexa {
namespace {

// Reseeding first makes the result depend only on the seed, never on earlier draws.
std::vector<double> Draw(uint32_t seed, int count) {
  SetRandSeed(seed);
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(Random());
  return values;
}

TEST(Random, SameSeedGivesTheSameSequence) {
  EXPECT_EQ(Draw(12345, 50), Draw(12345, 50));
  EXPECT_NE(Draw(12345, 50), Draw(12346, 50));
  SetRandSeed(7);
  Random();
  EXPECT_NE(RandSeed(), 7u);
}

TEST(Random, ValuesStayInTheirRangeAndSpreadOverIt) {
  SetRandSeed(1);
  int low_half = 0;
  for (int i = 0; i < 10000; ++i) {
    const double r = Random();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    low_half += r < 0.5 ? 1 : 0;
  }
  // Half of 10000 draws are expected below 0.5, with a standard deviation of 50, so 250 allows
  // five of them.
  EXPECT_NEAR(low_half, 5000, 250);
  bool seen[6] = {};
  for (int i = 0; i < 1000; ++i) {
    const int32_t k = Random(6);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 6);
    seen[k] = true;
  }
  for (bool s : seen) EXPECT_TRUE(s);
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-3), 0);
}

TEST(Random, LargestStateStaysBelowOne) {
  // The state that the next step turns into 0xFFFFFFFF gives the largest value.
  SetRandSeed(static_cast<uint32_t>((0xFFFFFFFFull - 1013904223u) * 0xFEE058C5ull));  // inverse of 1664525 mod 2^32
  // 4294967295 / 4294967296 is exact in a double, so the top state can be compared for equality.
  EXPECT_EQ(Random(), 4294967295.0 / 4294967296.0);
}

}  // namespace
}  // namespace vexa
