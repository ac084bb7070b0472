/*
 * Checks the date and time routines against fixed cases. EncodeDate and DecodeDate convert between
 * calendar dates and day serials whose fraction is the time of day, and DayOfWeek numbers days
 * from 1 for Sunday. Invalid dates and times raise EConvertError, and DecodeTime rounds to
 * milliseconds. FormatDateTime expands pattern letters and quoted text.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "platform/DateTime.h"
#include "platform/Exceptions.h"

namespace vexa {
namespace {

struct DateCase {
  int32_t year, month, day;
  double serial;
  int32_t day_of_week;
};

// Serial 0 is 1899-12-30, a Saturday (7); -1 is 1899-12-29, and the range runs from year 1 to year
// 9999.
const DateCase kDateCases[] = {
    {1899, 12, 30, 0, 7},     {1899, 12, 31, 1, 1},   {1900, 3, 1, 61, 5},   {2000, 1, 1, 36526, 7},
    {2000, 2, 29, 36585, 3},  {2026, 12, 11, 46367, 6}, {1, 1, 1, -693593, 2}, {9999, 12, 31, 2958465, 6},
    {1899, 12, 29, -1, 6},    {1800, 3, 1, -36463, 7},
};

TEST(DateTime, EncodesAndDecodesDates) {
  for (const DateCase& c : kDateCases) {
    EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.serial) << c.year << "-" << c.month << "-" << c.day;
    int32_t y = 0, m = 0, d = 0;
    DecodeDate(c.serial, y, m, d);
    EXPECT_EQ((std::array{y, m, d}), (std::array{c.year, c.month, c.day})) << c.serial;
    // A time of 0.75 is added away from zero, so DayOfWeek must take the day part: -1 - 0.75 =
    // -1.75 still belongs to 1899-12-29.
    EXPECT_EQ(DayOfWeek(c.serial < 0 ? c.serial - 0.75 : c.serial + 0.75), c.day_of_week) << c.serial;
  }
}

TEST(DateTime, CalendarRules) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2023));
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DaysInMonth(2023, 4), 30);
  EXPECT_EQ(DaysInMonth(2023, 12), 31);
  EXPECT_EQ(DaysInMonth(2023, 13), 0);
}

TEST(DateTime, InvalidArgumentsRaiseConvertError) {
  // Years outside 1 to 9999, months outside 1 to 12, day 0, 29 February of a non-leap year and 31
  // April.
  const int32_t bad_dates[][3] = {{0, 1, 1}, {10000, 1, 1}, {2023, 0, 1}, {2023, 13, 1}, {2023, 2, 29}, {2023, 4, 31}, {2023, 1, 0}};
  for (const auto& d : bad_dates) EXPECT_THROW(EncodeDate(d[0], d[1], d[2]), EConvertError) << d[0] << "-" << d[1] << "-" << d[2];
  const int32_t bad_times[][4] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {-1, 0, 0, 0}};
  for (const auto& t : bad_times) EXPECT_THROW(EncodeTime(t[0], t[1], t[2], t[3]), EConvertError) << t[0];
}

TEST(DateTime, TimeOfDayRoundsToMillisecondsAndIgnoresTheSignOfTheDay) {
  struct TimeCase {
    double value;
    int32_t hour, minute, second, msec;
  };
  // For negative values the time comes from the fraction's magnitude: -1.25 and 0.25 both give
  // 06:00 and -0.75 gives 18:00; 1.6 and 1.4 ms round to 2 and 1, and NaN decodes as midnight.
  const TimeCase cases[] = {
      {EncodeTime(13, 45, 30, 250), 13, 45, 30, 250},
      {0.25, 6, 0, 0, 0},
      {-1.25, 6, 0, 0, 0},
      {-0.75, 18, 0, 0, 0},
      {0.9999999999, 0, 0, 0, 0},  // rounds up into the next day
      {1.6 / 86400000.0, 0, 0, 0, 2},
      {1.4 / 86400000.0, 0, 0, 0, 1},
      {1.0 / 86400.0, 0, 0, 1, 0},  // 999.99999... ms, not truncated to 999
      {std::nan(""), 0, 0, 0, 0},
  };
  for (const TimeCase& c : cases) {
    int32_t h = -1, n = -1, s = -1, z = -1;
    DecodeTime(c.value, h, n, s, z);
    EXPECT_EQ((std::array{h, n, s, z}), (std::array{c.hour, c.minute, c.second, c.msec})) << c.value;
  }
  int32_t y = 0, m = 0, d = 0;
  // DecodeDate follows the same rounding, so 0.9999999999 lands on midnight of day 1, 1899-12-31,
  // while -1.25 stays on day -1.
  DecodeDate(0.9999999999, y, m, d);
  EXPECT_EQ((std::array{y, m, d}), (std::array{1899, 12, 31}));
  DecodeDate(-1.25, y, m, d);
  EXPECT_EQ((std::array{y, m, d}), (std::array{1899, 12, 29}));
}

TEST(DateTime, FormatsPatterns) {
  struct FormatCase {
    const char* pattern;
    double value;
    const char* text;
  };
  // 2023-03-05 at 15:07:09.045, a Sunday.
  const double afternoon = EncodeDate(2023, 3, 5) + EncodeTime(15, 7, 9, 45);
  // Letter case does not matter; "mm" after an hour means minutes; quoted text in either quote is
  // copied and an unclosed quote runs to the end; an am/pm marker switches h to a 12 hour clock
  // and keeps its own case; yyyy pads to four digits but keeps a fifth.
  const FormatCase cases[] = {
      {"mmm-dd, yyyy", 0, "Dec-30, 1899"},
      {"d/m/yy", afternoon, "5/3/23"},
      {"dd.mm.yyyy", afternoon, "05.03.2023"},
      {"ddd dddd", afternoon, "Sun Sunday"},
      {"mmm mmmm", afternoon, "Mar March"},
      {"MMM-DD-YYYY", afternoon, "Mar-05-2023"},
      {"h:n:s", afternoon, "15:7:9"},
      {"hh:nn:ss.zzz", afternoon, "15:07:09.045"},
      {"ss.z ss.zz", afternoon, "09.45 09.45"},
      {"z zz zzz zzzz", EncodeTime(0, 0, 0, 5), "5 05 005 005"},
      {"hh:mm", afternoon, "15:07"},
      {"hh\":\"mm", afternoon, "15:07"},
      {"ham/pm", 0.25, "6am"},
      {"ham/pm", 0.5, "12pm"},
      {"ham/pm", 0.0, "12am"},
      {"h:nnAM/PM", afternoon, "3:07PM"},
      {"hh a/p", afternoon, "03 p"},
      {"h ampm", 0.25, "6 AM"},
      {"am/pm h", afternoon, "pm 15"},
      {"hh\"h\"nn", afternoon, "15h07"},
      {"'d' \"m\" x", afternoon, "d m x"},
      {"\"open", afternoon, "open"},
      {"dd-mmm-yyyy hh:nn", -1.25, "29-Dec-1899 06:00"},
      {"yyyy", EncodeDate(800, 6, 1), "0800"},
      {"yyyy-mm-dd", 3000000, "10113-09-19"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(FormatDateTime(c.pattern, c.value), c.text) << c.pattern;
}

}  // namespace
}  // namespace vexa
