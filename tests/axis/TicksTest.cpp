#include "axis/Ticks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vexa {
namespace {

struct SpacingCase {
  int32_t minTicks;
  long double low, high;
  long double first, step;
  uint32_t subdivisions;
};

TEST(CalcTickSpacing, StepsOfOneTwoFiveWithBoundaryTolerance) {
  const SpacingCase cases[] = {
      {3, 0, 100, 0, 20, 4},
      {3, 0, 1, 0, 0.2L, 4},
      {5, 0, 10, 0, 1, 5},            // quotient 2 is a boundary: falls to 1
      {4, 0, 20, 0, 2, 4},            // quotient 5 falls to 2
      {2, 0, 20, 0, 10, 5},           // a power of ten stays
      {3, 0, 2000000, 0, 500000, 5},
      {3, 0, 0.9L, 0, 0.2L, 4},       // negative powers exact to the last bit
      {3, -7, 13, -5, 5, 5},
      {3, 0.0004L, 100, 0, 20, 4},    // 0.1 % of a step below the low end still counts
      {3, 0.03L, 100, 20, 20, 4},
      {3, 6, 5, 6, -0.2L, 4},         // reversed
      {3, 5, 5, 5, 0, 1},             // equal ends
      {3, 0, HUGE_VALL, 0, 0, 1},     // no spacing on an endless range
      {1, 0, 20, 0, 10, 5},           // MinTicks below 2 counts as 2
      {-4, 0, 20, 0, 10, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minTicks << " " << static_cast<double>(c.low) << " .. "
                                    << static_cast<double>(c.high));
    const TTickSpacing s = CalcTickSpacing(c.minTicks, c.low, c.high);
    EXPECT_EQ(s.FirstTick, c.first);
    EXPECT_EQ(s.Step, c.step);
    EXPECT_EQ(s.Subdivisions, c.subdivisions);
  }
}

TEST(CalcTickSpacing, MinTicksZeroTicksEveryIntegerInTheAxisDirection) {
  const SpacingCase cases[] = {
      {0, 0.5L, 3.5L, 1, 1, 5},
      {0, 0, 50, 0, 1, 1},        // more than ten units: no short ticks
      {0, 5.5L, 1, 5, -1, 5},     // reversed: steps down from the first integer below 5.5
      {0, -2.5L, -20, -3, -1, 1},
      {0, 0, 1000000, 0, 100000, 5},  // too many integers: the widest automatic spacing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(c.low) << " .. " << static_cast<double>(c.high));
    const TTickSpacing s = CalcTickSpacing(c.minTicks, c.low, c.high);
    EXPECT_EQ(s.FirstTick, c.first);
    EXPECT_EQ(s.Step, c.step);
    EXPECT_EQ(s.Subdivisions, c.subdivisions);
  }
}

TEST(TickDecimals, AutomaticFromTheRange) {
  struct Case {
    int32_t decPlaces;
    double low, high;
    int32_t linear, log;  // -99: not a logarithmic range
  };
  const Case cases[] = {
      {-2, 0, 1, 2, -99},
      {-2, 0, 10, 1, -99},
      {-2, 0, 0.1, 3, -99},
      {-2, 0, 50, 0, -99},
      {-2, 0, 100, 0, -99},
      {-2, 0, 2000000, -1, -1},
      {-2, 0, 0.00005, -1, -1},
      {-3, 0, 10, 1, -3},   // -3 is automatic only on linear axes
      {-1, 0, 10, -1, -1},
      {5, 0, 10, 5, 5},
      {-2, 1, 1000, 0, 0},
      {-2, 0.01, 5, 1, 3},  // log: 1 - round(log10 0.01)
      {-2, 0.5, 0.02, 2, 3},
      {-2, 0, 5, 1, -1},    // a non-positive end has no decade: exponential
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.decPlaces << " " << c.low << " .. " << c.high);
    EXPECT_EQ(LinearDecimals(c.decPlaces, c.low, c.high), c.linear);
    if (c.log != -99) {
      EXPECT_EQ(LogDecimals(c.decPlaces, c.low, c.high), c.log);
    }
  }
}

TEST(TickLabelText, InscriptAndUserFields) {
  EXPECT_EQ(ApplyInscript("12.5", "& mA"), "12.5 mA");
  EXPECT_EQ(ApplyInscript("12.5", "U=&V&"), "U=12.5V&");
  EXPECT_EQ(ApplyInscript("12.5", "t="), "t=12.5");
  EXPECT_EQ(ApplyInscript("", "& mA"), "");
  EXPECT_EQ(ApplyInscript("3", ""), "3");

  struct Case {
    const char* fields;
    int32_t n;
    const char* text;
  };
  const Case cases[] = {
      {"a|b|c", 2, "b"}, {"a|b|c", 1, "a"}, {"a|b|c", 3, "c"}, {"a|b|c", 5, "c"},
      {"Mon|Tue|Wed|", 3, "Wed"}, {"Mon|Tue|Wed|", 4, ""}, {"Mon|Tue|Wed|", 5, ""},
      {"", 1, ""}, {"", 3, ""}, {"a||c", 2, ""}, {"single", 4, "single"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UserTickField(c.fields, c.n), c.text) << c.fields << " #" << c.n;
  }
}

}  // namespace
}  // namespace vexa
