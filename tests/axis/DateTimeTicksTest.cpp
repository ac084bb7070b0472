/*
 * Tests for the time and date tick generators and for FormatDateValue. Each case runs a generator
 * on a RecordingSink and compares what it drew, as joined texts, with tables: long and short tick
 * positions, label texts, date lines, the order of sink calls and the message shown for unusable
 * ranges. Elapsed-time cases go straight through ExpectTickTable. Day-number cases go through
 * RunDateCases, which starts every case from the axis's starting label format and lets a case
 * change it first.
 */
#include "axis/DateTimeTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <span>

#include "platform/DateTime.h"
#include "tests/axis/RecordingSink.h"

namespace vexa {
namespace {

// Adds a scale type to the shared Settings helper, so the default is a left vertical axis with
// MinTicks 3. Settings supplies DecPlaces -2.
TTickSettings Range(double low, double high, int32_t minTicks = 3, TScaleType type = sctYL) {
  TTickSettings s = Settings(low, high, minTicks);
  s.ScaleType = type;
  return s;
}

// Tick values as texts of the given pattern, "|"-separated.
std::string Dates(const std::vector<double>& values, const char* pattern) {
  // Each value goes through FormatDateValue with the same pattern, so tick positions can be
  // written as readable dates or hours.
  std::vector<std::string> texts;
  for (double v : values) texts.push_back(FormatDateValue(pattern, v));
  return Join(texts);
}

// ---------------------------------------------------------------------------------------------
// Elapsed time

TEST(TimeTicks, StepsAndLabels) {
  // A bottom axis with ShortTicks off. Its row expects an empty short-tick list, meaning none at
  // all, while its long ticks and labels match the half-hour row.
  TTickSettings noShort = Range(0, 7200, 4, sctXB);
  noShort.ShortTicks = false;
  const TickCase cases[] = {
      {"half hours", Range(0, 7200, 4), "0 1800 3600 5400 7200",
       " 00:00:00| 00:30:00| 01:00:00| 01:30:00| 02:00:00",
       "0 300 600 900 1200 1500 1800 2100 2400 2700 3000 3300 3600 3900 4200 4500 4800 5100 5400 5700 6000 6300 "
       "6600 6900 7200"},
      {"without short ticks", noShort, "0 1800 3600 5400 7200", " 00:00:00| 00:30:00| 01:00:00| 01:30:00| 02:00:00",
       ""},
      {"milliseconds", Range(0, 0.003, 2), "0 0.001 0.002 0.003",
       " 00:00:00.000| 00:00:00.001| 00:00:00.002| 00:00:00.003", nullptr},
      {"milliseconds below a second", Range(0, 0.3), "0 0.1 0.2 0.3",
       " 00:00:00.000| 00:00:00.100| 00:00:00.200| 00:00:00.300", nullptr},
      {"negative start keeps its short ticks", Range(-7, 3, 2), "-5 0", "-00:00:05| 00:00:00",
       "-7 -6 -5 -4 -3 -2 -1 0 1 2 3"},
      {"reversed", Range(7200, 0, 4), "7200 5400 3600 1800 0", " 02:00:00| 01:30:00| 01:00:00| 00:30:00| 00:00:00",
       nullptr},
      {"hours beyond a day", Range(352800, 367200, 2), "352800 360000 367200", " 98:00:00| 100:00:00| 102:00:00",
       nullptr},
      {"MinTicks 0 as ten intervals", Range(0, 100, 0), "0 10 20 30 40 50 60 70 80 90 100",
       " 00:00:00| 00:00:10| 00:00:20| 00:00:30| 00:00:40| 00:00:50| 00:01:00| 00:01:10| 00:01:20| 00:01:30| "
       "00:01:40",
       nullptr},
  };
  // GenerateTimeTicks returns true whenever it found a step for the range; every row here is
  // expected to.
  ExpectTickTable(cases, [](const TTickSettings& s, TTickSink& sink) { EXPECT_TRUE(GenerateTimeTicks(s, sink)); });
}

TEST(TimeTicks, RangesWithoutATableStepFallBackToNumbers) {
  // The ranges are too wide, too narrow, empty or infinite. For each of them the generator reports
  // false and calls nothing on the sink, leaving the caller to fall back to plain numbers.
  const TTickSettings cases[] = {Range(0, 1000000), Range(0, 0.002), Range(5, 5),
                                 Range(0, std::numeric_limits<double>::infinity())};
  for (const auto& s : cases) {
    RecordingSink sink;
    EXPECT_FALSE(GenerateTimeTicks(s, sink)) << s.RangeLow << " .. " << s.RangeHigh;
    EXPECT_EQ(sink.events, "");
  }
}

TEST(TimeTicks, LabelledTicksAreReportedAfterTheirLabel) {
  struct Case {
    TScaleType type;
    const char* recorded;
  };
  // 0 .. 2 s with MinTicks 2: long ticks every second, short ones every 0.2 s.
  const Case cases[] = {
      {sctXT, "0 0.2 0.4 0.6 0.8 1 1.2 1.4 1.6 1.8 2"},
      {sctYR, "0 0.2 0.4 0.6 0.8 1 1.2 1.4 1.6 1.8 2 0 1 2"},
  };
  for (const auto& c : cases) {
    // The range 0..2 s with MinTicks 2 gives eleven tick positions, three of them labelled.
    TTickSettings s = Range(0, 2, 2, c.type);
    RecordingSink sink;
    GenerateTimeTicks(s, sink);
    // The call order is the same for both orientations. First come eleven tick-report pairs, then
    // one tick-label-report triple per labelled second.
    EXPECT_EQ(sink.events, "trtrtrtrtrtrtrtrtrtrtr" "tlrtlrtlr");
    // Only RecordTick differs: the right-hand vertical axis records the labelled values 0, 1 and 2
    // again after the eleven, while the top axis records each position once.
    EXPECT_EQ(Join(sink.recorded), c.recorded);
  }
}

// ---------------------------------------------------------------------------------------------
// Day numbers

// The settings the axis starts with.
struct AxisDateFormat : TDTLabel {
  // These are the defaults every date case starts from. A case's configure function changes only
  // what it names.
  AxisDateFormat() {
    SetTimeFormat(tfHHMMSS);
    SetDateSeparator('-');
    SetTimeSeparator(':');
    SetYearLength(ylYYYY);
    SetMonthName(true);
    SetDateForTime(dtOnePerDay);
    SetDateOrder(doDDMMYY);
  }
};

struct DateCase {
  const char* name;
  TTickSettings settings;
  std::function<void(TDTLabel&)> configure;
  const char* labels;
  const char* dateLines;
  const char* ticks;  // every tick drawn, in the pattern the test names; nullptr: not checked
};

// A new format and sink per case keep one case's settings from leaking into the next. Every case
// must also leave the message empty.
void RunDateCases(std::span<const DateCase> cases, const char* tickPattern) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AxisDateFormat format;
    if (c.configure) c.configure(format);
    RecordingSink sink;
    GenerateDateTimeTicks(c.settings, format, sink);
    EXPECT_EQ(Join(sink.labels), c.labels);
    EXPECT_EQ(Join(sink.dateLines), c.dateLines);
    if (c.ticks) {
      EXPECT_EQ(Dates(sink.recorded, tickPattern), c.ticks);
    }
    EXPECT_EQ(sink.message, "");
  }
}

TEST(DateTimeTicks, TimeOfDayLevelsAndFormats) {
  // Builds a configure function that changes only the clock style.
  auto timeFormat = [](TTimeFormat f) { return [f](TDTLabel& d) { d.SetTimeFormat(f); }; };
  // Range(0.25, 0.75) is 06:00 to 18:00 on day 0. It gives labels every three hours and ticks
  // every hour, with one date line because the whole range lies in one day. "hundredths" spans
  // 0.00001 days, about 0.86 s, so labels step by 0.2 s. "not before RangeLow" starts at 06:14:24,
  // so the first tick is 07 and the first label 09:00. The negative range -1.75..-1.25 lands on 28
  // December, two days back.
  const DateCase cases[] = {
      {"hours", Range(0.25, 0.75), nullptr, "06:00|09:00|12:00|15:00|18:00", "30-Dec-1899",
       "6|7|8|9|10|11|12|13|14|15|16|17|18"},
      {"hours, 12-hour clock", Range(0.25, 0.75), timeFormat(tfAMPM), "6am|9am|12pm|3pm|6pm", "30-Dec-1899", nullptr},
      {"hours with h", Range(0.25, 0.75), timeFormat(tfHHhMM), "6h|9h|12h|15h|18h", "30-Dec-1899", nullptr},
      {"minutes", Range(0.5, 0.5 + 1.0 / 24, 3), timeFormat(tfAMPM), "12:00pm|12:20pm|12:40pm|1:00pm", "30-Dec-1899",
       nullptr},
      {"minutes with h", Range(0.5, 0.5 + 1.0 / 24, 3), timeFormat(tfHHhMM), "12h00|12h20|12h40|13h00", "30-Dec-1899",
       nullptr},
      {"seconds", Range(0.5, 0.5 + 1.0 / 1440), nullptr, "12:00:00|12:00:20|12:00:40|12:01:00", "30-Dec-1899", nullptr},
      {"seconds, 12-hour clock", Range(0.5, 0.5 + 1.0 / 1440), timeFormat(tfAMPM),
       "12:00.00pm|12:00.20pm|12:00.40pm|12:01.00pm", "30-Dec-1899", nullptr},
      {"hundredths", Range(0, 0.00001), nullptr,
       "00:00:00.000|00:00:00.200|00:00:00.400|00:00:00.600|00:00:00.800", "30-Dec-1899", nullptr},
      {"hundredths below a tenth", Range(0, 0.000002), nullptr,
       "00:00:00.000|00:00:00.050|00:00:00.100|00:00:00.150", "30-Dec-1899", nullptr},
      {"other separators", Range(0.25, 0.75),
       [](TDTLabel& d) {
         // A double quote as the time separator shows that any character is inserted as given.
         // Without month names the date line becomes numeric.
         d.SetTimeSeparator('"');
         d.SetDateSeparator('/');
         d.SetMonthName(false);
       },
       "06\"00|09\"00|12\"00|15\"00|18\"00", "30/12/1899", nullptr},
      {"not before RangeLow", Range(0.26, 0.75), nullptr, "09:00|12:00|15:00|18:00", "30-Dec-1899",
       "7|8|9|10|11|12|13|14|15|16|17|18"},
      {"negative day numbers", Range(-1.75, -1.25), nullptr, "06:00|09:00|12:00|15:00|18:00", "28-Dec-1899", nullptr},
  };
  RunDateCases(cases, "h");
}

TEST(DateTimeTicks, DateLineRules) {
  auto dateLine = [](TDateForTime rule, TDateOrder order = doDDMMYY, TYearLength year = ylYYYY) {
    return [=](TDTLabel& d) {
      d.SetDateForTime(rule);
      d.SetDateOrder(order);
      d.SetYearLength(year);
    };
  };
  // 12:00 on 30 December 1899 to 12:00 on 1 January 1900: long ticks every 12 hours.
  const TTickSettings range = Range(0.5, 2.5);
  // Range(0.5, 2.5) gives five labels, one every 12 hours. One date per day gives three lines: the
  // first label plus each midnight. All-ticks gives one line per label, five in all.
  const char* labels = "12:00|00:00|12:00|00:00|12:00";
  const DateCase cases[] = {
      {"one per day across the year end", range, nullptr, labels, "30-Dec-1899|31-Dec-1899|01-Jan-1900", nullptr},
      {"all ticks", range, dateLine(dtAllTicks), labels,
       "30-Dec-1899|31-Dec-1899|31-Dec-1899|01-Jan-1900|01-Jan-1900", nullptr},
      {"one per chart", range, dateLine(dtOnePerChart), labels, "30-Dec-1899", nullptr},
      {"none", range, dateLine(dtNone), labels, "", nullptr},
      {"month first", range, dateLine(dtOnePerChart, doMMDDYY, ylYY), labels, "Dec-30-99", nullptr},
      {"month first, no year", range, dateLine(dtOnePerChart, doMMDDYY, ylNone), labels, "Dec-30", nullptr},
      {"day first, no year", range, dateLine(dtOnePerChart, doDDMMYY, ylNone), labels, "30-Dec", nullptr},
      {"year first", range, dateLine(dtOnePerChart, doYYMMDD), labels, "1899-Dec-30", nullptr},
      {"year first, no year", range, dateLine(dtOnePerChart, doYYMMDD, ylNone), labels, "Dec-30", nullptr},
  };
  RunDateCases(cases, "h");
}

TEST(DateTimeTicks, EventOrderOfALabelledTick) {
  AxisDateFormat format;
  RecordingSink sink;
  // The ticks run every hour from 06:00 to 12:00, seven in all, with long ones at 06, 08, 10 and
  // 12.
  GenerateDateTimeTicks(Range(0.25, 0.5), format, sink);  // 06:00 .. 12:00, step 2 h, short 1 h
  // Only the first labelled tick gets a date line, between its label and its report. The later
  // labels fall on the same day, and short ticks are never labelled.
  EXPECT_EQ(sink.events, "tldr" "tr" "tlr" "tr" "tlr" "tr" "tlr");
}

TEST(DateTimeTicks, CalendarLevels) {
  auto days = [](int32_t y, int32_t m, int32_t d, double length, int32_t minTicks = 3) {
    const double low = EncodeDate(y, m, d);
    return Range(low, low + length, minTicks);
  };
  auto years = [](int32_t from, int32_t to, int32_t minTicks) {
    return Range(EncodeDate(from, 1, 1), EncodeDate(to, 1, 1), minTicks);
  };
  // The range starts on 15 March 2023 and runs 730 days, with no short ticks. The first half-year
  // label is then Jul-2023.
  TTickSettings monthsNoShort = days(2023, 3, 15, 730);
  monthsNoShort.ShortTicks = false;
  TTickSettings monthsFromJanuary = Range(EncodeDate(2023, 1, 1), EncodeDate(2025, 1, 1));
  monthsFromJanuary.ShortTicks = false;
  // With 490 days and MinTicks 5 the step is a quarter. The range starts on a first of January,
  // yet the first label is Apr-2020, as with the half-year case above.
  TTickSettings quartersFromJanuary = days(2020, 1, 1, 490, 5);
  quartersFromJanuary.ShortTicks = false;
  auto yearLength = [](TYearLength y) { return [y](TDTLabel& d) { d.SetYearLength(y); }; };
  // Calendar levels draw no date lines, so every row expects "". Ten days from 25 February 2024
  // pass 29 February: labels step by three days, and the label after 27-Feb is 01-Mar, whereas in
  // 2023 it is 02-Mar. With the year left out the label keeps its trailing separator, as in
  // "24-Dec-".
  const DateCase cases[] = {
      {"days in a leap year", days(2024, 2, 25, 10), nullptr, "27-Feb-2024|01-Mar-2024|04-Mar-2024", "",
       "25.02|26.02|27.02|28.02|29.02|01.03|02.03|03.03|04.03|05.03|06.03"},
      {"days in a common year", days(2023, 2, 25, 10), nullptr, "27-Feb-2023|02-Mar-2023|05-Mar-2023", "", nullptr},
      {"days across the year end", days(2023, 12, 28, 10), nullptr, "30-Dec-2023|02-Jan-2024|05-Jan-2024", "",
       nullptr},
      {"weeks", days(2023, 1, 1, 60, 4), nullptr, "01-Jan-2023|15-Jan-2023|29-Jan-2023|12-Feb-2023|26-Feb-2023", "",
       "01.01|08.01|15.01|22.01|29.01|05.02|12.02|19.02|26.02"},
      {"days without a year", days(2023, 12, 24, 3, 2), yearLength(ylNone), "24-Dec-|25-Dec-|26-Dec-|27-Dec-", "",
       nullptr},
      {"days, year first", days(2023, 12, 24, 3, 2), [](TDTLabel& d) { d.SetDateOrder(doYYMMDD); },
       "2023-Dec-24|2023-Dec-25|2023-Dec-26|2023-Dec-27", "", nullptr},
      {"half years", days(2023, 1, 1, 731), nullptr, "Jan-2023|Jul-2023|Jan-2024|Jul-2024|Jan-2025", "",
       "01.01|01.02|01.03|01.04|01.05|01.06|01.07|01.08|01.09|01.10|01.11|01.12|01.01|01.02|01.03|01.04|01.05|"
       "01.06|01.07|01.08|01.09|01.10|01.11|01.12|01.01"},
      {"half years without short ticks", monthsNoShort, nullptr, "Jul-2023|Jan-2024|Jul-2024|Jan-2025", "", nullptr},
      // Without short ticks the walk moves on at least one month before it looks for a label.
      {"half years from a first of January", monthsFromJanuary, nullptr, "Jul-2023|Jan-2024|Jul-2024|Jan-2025", "",
       nullptr},
      {"quarters from a first of January", quartersFromJanuary, nullptr,
       "Apr-2020|Jul-2020|Oct-2020|Jan-2021|Apr-2021", "", nullptr},
      {"months, year first", days(2023, 1, 1, 100, 3), [](TDTLabel& d) { d.SetDateOrder(doYYMMDD); },
       "2023-Jan|2023-Feb|2023-Mar|2023-Apr", "", nullptr},
  };
  RunDateCases(cases, "dd.mm");
  // In "no years" the eight twenty-year labels are all empty texts. The range from 1 June 1900
  // starts its ticks at 1910 and its labels at 1920, so no tick or label falls before RangeLow.
  const DateCase yearCases[] = {
      {"twenty years", years(1900, 2050, 5), nullptr, "1900|1920|1940|1960|1980|2000|2020|2040", "",
       "1900|1910|1920|1930|1940|1950|1960|1970|1980|1990|2000|2010|2020|2030|2040|2050"},
      {"two-digit years", years(1900, 2050, 5), yearLength(ylYY), "00|20|40|60|80|00|20|40", "", nullptr},
      {"no years", years(1900, 2050, 5), yearLength(ylNone), "|||||||", "", nullptr},
      {"four digits without leading zeros", years(700, 1000, 3), nullptr, "700|750|800|850|900|950|1000", "",
       nullptr},
      {"first year after a late RangeLow", Range(EncodeDate(1900, 6, 1), EncodeDate(1950, 1, 1), 2), nullptr,
       "1920|1940", "", "1910|1920|1930|1940|1950"},
  };
  RunDateCases(yearCases, "yyyy");
}

TEST(DateTimeTicks, WalksStopAtTheEndOfTheCalendar) {
  struct Case {
    const char* name;
    double low;
    const char* lastTick;
    const char* lastLabel;
  };
  const Case cases[] = {
      {"years", EncodeDate(9000, 1, 1), "31.12.9999", "9999"},
      {"months", EncodeDate(9999, 6, 1), "01.12.9999", "Jul-9999"},
      {"days", EncodeDate(9999, 12, 20), "31.12.9999", "31-Dec-9999"},
      {"hours", EncodeDate(9999, 12, 31) + 0.5, "31.12.9999 21", "12:00"},
  };
  // The ranges run past the calendar's end; the first ends at day number 3000000. The expected
  // last tick and label show each walk stopping within 9999.
  const double lengths[] = {3000000 - EncodeDate(9000, 1, 1), 600, 40, 1.5};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    AxisDateFormat format;
    RecordingSink sink;
    GenerateDateTimeTicks(Range(cases[i].low, cases[i].low + lengths[i]), format, sink);
    ASSERT_FALSE(sink.recorded.empty());
    // Only the hours case needs the hour in its pattern, since its last tick falls on 31.12.9999
    // itself.
    EXPECT_EQ(FormatDateValue(i == 3 ? "dd.mm.yyyy hh" : "dd.mm.yyyy", sink.recorded.back()), cases[i].lastTick);
    EXPECT_EQ(sink.labels.back(), cases[i].lastLabel);
  }
}

TEST(DateTimeTicks, MessagesForUnusableRanges) {
  struct Case {
    TTickSettings settings;
    const char* message;
    const char* lines;
  };
  const char* invalid = "invalid DateTime scale";
  const char* invalidLines = "invalid|DateTime|scale";
  const char* below = "DateTime range is below 1 second";
  const char* belowLines = "DateTime|range is|below 1|second";
  // A reversed range is refused here, although GenerateTimeTicks accepts one. The second range
  // starts one day before 01.01.0001, which is day -693593 below, and a high end of 3000001 is
  // past the calendar's end. The range 0..0.00001 that gets hundredths labels on the default left
  // axis draws the short-range message on a bottom axis. The message also arrives split into word
  // lines.
  const Case cases[] = {
      {Range(10, 5), invalid, invalidLines},
      {Range(-693594, 0), invalid, invalidLines},
      {Range(0, 3000001), invalid, invalidLines},
      {Range(2990000, 3000000), invalid, invalidLines},  // after the last day of the calendar
      {Range(std::nan(""), 1), invalid, invalidLines},
      {Range(0, 0.00001, 3, sctXB), below, belowLines},
      {Range(0, 0.0000003, 3, sctYR), below, belowLines},
      {Range(7, 7, 3, sctXT), below, belowLines},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.settings.RangeLow << " .. " << c.settings.RangeHigh);
    AxisDateFormat format;
    RecordingSink sink;
    GenerateDateTimeTicks(c.settings, format, sink);
    EXPECT_EQ(sink.message, c.message);
    EXPECT_EQ(Join(sink.messageLines), c.lines);
    EXPECT_EQ(sink.events, "");
    // A message replaces the whole axis: no tick, label or report is drawn and nothing is
    // recorded.
    EXPECT_TRUE(sink.recorded.empty());
  }
}

TEST(FormatDateValue, NegativeDayNumbersCountBackwardsInTime) {
  struct Case {
    double value;
    const char* text;
  };
  // Day 0 is 30 December 1899 at midnight. A negative value counts back from it as a whole: -1.25
  // is one day and six hours earlier, 28 December at 18:00. Values within a few billionths of a
  // day of a whole day show that day's midnight. One millisecond after day -2 shows 28.12
  // 00:00:00.001.
  const Case cases[] = {
      {0, "30.12.1899 00:00:00.000"},
      {4E-9, "30.12.1899 00:00:00.000"},
      {-4E-9, "30.12.1899 00:00:00.000"},
      {-0.25, "29.12.1899 18:00:00.000"},
      {-1, "29.12.1899 00:00:00.000"},
      {-1.25, "28.12.1899 18:00:00.000"},
      {-1 - 5E-9, "29.12.1899 00:00:00.000"},  // just below a whole day is that day
      {-1 + 5E-9, "29.12.1899 00:00:00.000"},
      {-2 + 1.0 / 86400000, "28.12.1899 00:00:00.001"},
      {-693593, "01.01.0001 00:00:00.000"},
      {45000.75, "15.03.2023 18:00:00.000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatDateValue("dd.mm.yyyy hh:nn:ss.zzz", c.value), c.text) << c.value;
  }
  // The pattern accepts quoted literal text and an am/pm marker with an hour without a leading
  // zero.
  EXPECT_EQ(FormatDateValue("d mmm yy \"at\" h:nnam/pm", 45000.75), "15 Mar 23 at 6:00pm");
}

}  // namespace
}  // namespace vexa
