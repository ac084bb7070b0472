#include "chart/LayerMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace vexa {
namespace {

// The pixel by the plain rule: clamp to the 32-bit range, round the long double half to even.
int32_t ReferencePixel(long double p) {
  if (std::isnan(p)) return kNoPixel;
  const long double c = std::clamp(p, -2147483647.0L, 2147483647.0L);
  return static_cast<int32_t>(std::nearbyint(c));
}

TEST(LayerMapping, PixelOfRoundsAsTheLongDoubleDoes) {
  // Halves and values a long double's last bit away from them, which a double cannot tell apart.
  for (const long double base : {0.5L, 1.5L, -2.5L, 1000.5L, -123456.5L, 2147483646.5L, 1073741824.5L}) {
    for (const long double delta : {0.0L, 0x1p-60L, -0x1p-60L, 0x1p-40L, -0x1p-40L, 0x1p-22L, -0x1p-22L}) {
      const long double p = base + delta * std::fabs(base);
      EXPECT_EQ(PixelOf(p), ReferencePixel(p)) << static_cast<double>(p) << " + " << static_cast<double>(delta);
    }
  }
  for (const long double p : {3e9L, -3e9L, 2147483647.4L, -2147483647.6L, std::numeric_limits<long double>::infinity(),
                              -std::numeric_limits<long double>::infinity(), 1e-300L, -0.0L, -0.5L}) {
    EXPECT_EQ(PixelOf(p), ReferencePixel(p)) << static_cast<double>(p);
  }
  EXPECT_EQ(PixelOf(std::numeric_limits<long double>::quiet_NaN()), kNoPixel);

  std::mt19937_64 random(12);
  std::uniform_real_distribution<long double> spread(-5e9L, 5e9L);
  for (int i = 0; i < 100000; ++i) {
    const long double p = spread(random) / (1 << (i % 24));
    ASSERT_EQ(PixelOf(p), ReferencePixel(p)) << static_cast<double>(p);
  }
}

}  // namespace
}  // namespace vexa
