/*
 * Checks the tick generators for linear and logarithmic axes and the number formatter that writes
 * their labels. Most tests are tables: each row gives the settings and the expected output as
 * joined text, either positions separated by spaces or labels separated by '|'. A RecordingSink
 * collects what a generator emits, and the shared helpers ExpectTickTable and Generate run the
 * table rows. Positions are given as text, so a rounding drift in a tick value shows up as a
 * mismatch.
 */
#include <gtest/gtest.h>

#include "axis/Ticks.h"
#include "tests/axis/RecordingSink.h"

namespace vexa {
namespace {

// Non-negative decimals give fixed notation, and -1 gives an exponential form with a sign column
// and a two-digit exponent. A three-digit exponent turns into eight stars. Rounding can carry into
// the exponent: 9.96E4 becomes " 1.0E+05". A tiny negative value shows as "0.00", with no minus
// sign.
TEST(FormatTickNumber, FixedAndTwoDigitExponential) {
  struct Case {
    long double value;
    int32_t decimals;
    const char* text;
  };
  const Case cases[] = {
      {12.5L, 2, "12.50"},       {-12.5L, 2, "-12.50"},      {-1.1E-17L, 2, "0.00"},
      {7, 0, "7"},               {150000, -1, " 1.5E+05"},   {-3E-7L, -1, "-3.0E-07"},
      {0, -1, " 0.0E+00"},       {1E-5L, -1, " 1.0E-05"},    {9.96E4L, -1, " 1.0E+05"},
      {1E100L, -1, "********"},  {-2.5E-120L, -1, "********"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatTickNumber(c.value, c.decimals), c.text) << static_cast<double>(c.value) << " d=" << c.decimals;
  }
}

TEST(LinearTicks, PlacesTicksAndLabels) {
  // User texts are split at '|', and ticks past the last field repeat it. With a trailing '|' the
  // extra ticks get the empty field that follows it instead.
  auto user = [](const char* texts) {
    TTickSettings s = Settings(0, 4);
    s.LabelType = ftUserText;
    s.UserTickText = texts;
    return s;
  };
  // An '&' in the inscript marks where the number goes; without one the inscript is a prefix.
  auto inscript = [](TTickSettings s, const char* text) {
    s.ScaleInscript = text;
    return s;
  };
  TTickSettings noFigs = Settings(0, 100);
  noFigs.LabelType = ftNoFigs;
  // In the "cut before the inscript" row each number is cut to fourteen characters before the unit
  // is added, so 100000 keeps only seven decimals. With MinTicks 0 a tick falls on each integer.
  // The last row has no integer inside 0.5 .. 0.7, so it gets no ticks, only the short mark at
  // 0.6.
  const TickCase cases[] = {
      {"default range", Settings(0, 100), "0 20 40 60 80 100", "0|20|40|60|80|100",
       "0 5 10 15 20 25 30 35 40 45 50 55 60 65 70 75 80 85 90 95 100"},
      {"unit range", Settings(0, 1), "0 0.2 0.4 0.6 0.8 1", "0.00|0.20|0.40|0.60|0.80|1.00", nullptr},
      {"integers only", Settings(0, 1, 3, 0), "0 0.2 0.4 0.6 0.8 1", "0|||||1", nullptr},
      {"exponential", Settings(0, 2000000), "0 500000 1e+06 1.5e+06 2e+06",
       "0.0| 5.0E+05| 1.0E+06| 1.5E+06| 2.0E+06", nullptr},
      {"exponent overflow", Settings(0, 3E100), "0 1e+100 2e+100 3e+100", "0.0|********|********|********", nullptr},
      {"every integer", Settings(0.5, 3.5, 0), "1 2 3", "1.00|2.00|3.00",
       "0.6 0.8 1 1.2 1.4 1.6 1.8 2 2.2 2.4 2.6 2.8 3 3.2 3.4"},
      {"every integer reversed", Settings(3.5, 0.5, 0), "3 2 1", "3.00|2.00|1.00", nullptr},
      {"reversed", Settings(6, 5), "6 5.8 5.6 5.4 5.2 5", "6.00|5.80|5.60|5.40|5.20|5.00", nullptr},
      {"user texts", user("Mon|Tue|Wed"), "0 1 2 3 4", "Mon|Tue|Wed|Wed|Wed", nullptr},
      {"user texts open end", user("Mon|Tue|Wed|"), "0 1 2 3 4", "Mon|Tue|Wed||", nullptr},
      {"cut before the inscript", inscript(Settings(0, 250000, 3, 12), "& V"),
       "0 50000 100000 150000 200000 250000",
       "0.0 V|50000.00000000 V|100000.0000000 V|150000.0000000 V|200000.0000000 V|250000.0000000 V", nullptr},
      {"prefix inscript", inscript(Settings(0, 100), "t="), "0 20 40 60 80 100", "t=0|t=20|t=40|t=60|t=80|t=100",
       nullptr},
      {"no figures", noFigs, "0 20 40 60 80 100", "", nullptr},
      {"integer above the range is not a tick", Settings(0.5, 0.7, 0), "", "", "0.6"},
  };
  ExpectTickTable(cases, GenerateLinearTicks);
}

// Equal ends give an empty range, so nothing at all may reach the sink.
TEST(LinearTicks, EqualEndsDrawNothing) {
  RecordingSink sink;
  GenerateLinearTicks(Settings(5, 5), sink);
  EXPECT_EQ(sink.events, "");
}

// On the range 0 .. 2 horizontal types emit 'l' before 'r' and vertical types emit 'r' before 'l'.
// With short ticks, all eleven short ticks come before the three long ones. Only the sctYR row
// records the long positions a second time after the short ones.
TEST(LinearTicks, EventOrderAndRecordingByFamily) {
  struct Case {
    TScaleType type;
    bool shortTicks;
    const char* events;
    const char* recorded;
  };
  // Range 0 .. 2 with MinTicks 2: long ticks 0, 1, 2 and short ticks every 0.2.
  const Case cases[] = {
      {sctXB, false, "tlr" "tlr" "tlr", "0 1 2"},
      {sctYL, false, "trl" "trl" "trl", "0 1 2"},
      {sctXT, true, "trtrtrtrtrtrtrtrtrtrtr" "tlrtlrtlr", "0 0.2 0.4 0.6 0.8 1 1.2 1.4 1.6 1.8 2"},
      {sctYR, true, "trtrtrtrtrtrtrtrtrtrtr" "trltrltrl", "0 0.2 0.4 0.6 0.8 1 1.2 1.4 1.6 1.8 2 0 1 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int{c.type} << " short " << c.shortTicks);
    const RecordingSink sink = Generate(GenerateLinearTicks, Settings(0, 2, 2), c.type, c.shortTicks);
    EXPECT_EQ(sink.events, c.events);
    EXPECT_EQ(Join(sink.recorded), c.recorded);
  }
}

// The step 0.1 must stay exact over the range, so that twelve decimals show only zeros after the
// digit.
TEST(LinearTicks, ExactStepsKeepManyDecimalsClean) {
  RecordingSink sink;
  GenerateLinearTicks(Settings(0, 0.3, 3, 12), sink);
  EXPECT_EQ(Join(sink.labels), "0.000000000000|0.100000000000|0.200000000000|0.300000000000");
}

// Starts from the linear settings and only switches on Logarithmic. The default of -2 decimals is
// the automatic choice, while -3 gives exponent labels.
TTickSettings Log(double low, double high, int32_t minTicks = 3, int32_t decPlaces = -2) {
  TTickSettings s = Settings(low, high, minTicks, decPlaces);
  s.Logarithmic = true;
  return s;
}

// Reversed ends still list their decades in ascending order. MinTicks 5 adds ticks at 2 and 5 in
// each decade. On the vertical axis every intermediate from 2 to 9 becomes a tick, but only 2 and
// 5 get labels. A range shorter than a decade falls back to linear ticks, and a non-positive end
// produces nothing.
TEST(LogTicks, DecadesWithAndWithoutIntermediates) {
  TTickSettings vertical = Log(1, 100, 5);
  vertical.ScaleType = sctYL;
  TTickSettings users = Log(1, 1000);
  users.LabelType = ftUserText;
  users.UserTickText = "one|ten|hundred";
  const TickCase cases[] = {
      {"decades", Log(1, 1000), "1 10 100 1000", "1|10|100|1000", ""},
      {"reversed decades", Log(1000, 1), "1 10 100 1000", "1|10|100|1000", ""},
      {"intermediates", Log(1, 100, 5), "1 2 5 10 20 50 100", "1|2|5|10|20|50|100", "3 4 6 7 8 9 30 40 60 70 80 90"},
      {"vertical short ticks are full length", vertical, "1 2 3 4 5 6 7 8 9 10 20 30 40 50 60 70 80 90 100",
       "1|2|5|10|20|50|100", ""},
      {"exponents", Log(1, 1000, 3, -3), "1 10 100 1000", "0|1|2|3", ""},
      {"exponents with intermediates", Log(1, 100, 5, -3), "1 2 5 10 20 50 100", "0|||1|||2", nullptr},
      {"trailing zeros removed", Log(0.01, 10), "0.01 0.1 1 10", "0.01|0.1|1|10", ""},
      {"fixed decimals stay", Log(0.01, 10, 3, 2), "0.01 0.1 1 10", "0.01|0.10|1.00|10.00", ""},
      {"slack at both ends", Log(1.0000000001, 99.99999999, 2), "1 10 100", "1|10|100", ""},
      {"less than a decade is linear", Log(2, 15), "2 4 6 8 10 12 14", "2.0|4.0|6.0|8.0|10.0|12.0|14.0", nullptr},
      {"user texts count labelled ticks", users, "1 10 100 1000", "one|ten|hundred|hundred", ""},
      {"non-positive end", Log(0, 100), "", "", ""},
  };
  ExpectTickTable(cases, GenerateLogTicks);
}

// 600 decades plus one give 601 labels. The last tick must hit 1E300 exactly, so the decades are
// not built up by repeated multiplication with its growing error.
TEST(LogTicks, DecadesAcrossTheWholeDoubleRange) {
  RecordingSink sink;
  GenerateLogTicks(Log(1E-300, 1E300, 3, -3), sink);
  ASSERT_EQ(sink.labels.size(), 601u);
  EXPECT_EQ(sink.labels.front(), "-300");
  EXPECT_EQ(sink.labels[300], "0");
  EXPECT_EQ(sink.labels.back(), "300");
  EXPECT_EQ(sink.longTicks.back(), 1E300);
}

// On a horizontal axis all intermediates 1 .. 10 are reported even when only 1, 2 and 5 are drawn.
// A vertical axis without short ticks reports only the drawn ones.
TEST(LogTicks, HorizontalShortTicksAreReportedEvenWhenHidden) {
  struct Case {
    TScaleType type;
    bool shortTicks;
    const char* recorded;
    const char* reported;
  };
  const Case cases[] = {
      {sctXB, false, "1 2 5 10", "1 2 3 4 5 6 7 8 9 10"},
      {sctXB, true, "1 2 3 4 5 6 7 8 9 10", "1 2 3 4 5 6 7 8 9 10"},
      {sctYR, false, "1 2 5 10", "1 2 5 10"},
  };
  for (const auto& c : cases) {
    const RecordingSink sink = Generate(GenerateLogTicks, Log(1, 10, 5), c.type, c.shortTicks);
    EXPECT_EQ(Join(sink.recorded), c.recorded);
    EXPECT_EQ(Join(sink.reported), c.reported);
  }
}

}  // namespace
}  // namespace vexa
