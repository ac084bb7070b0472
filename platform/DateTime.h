#pragma once
// Dates and times as day numbers: TDateTime counts days since 30 December 1899 00:00, the
// fraction being the time of day. Before day 0 the whole days count backwards and the time of
// day is the absolute fraction (-1.25 is 29 December 1899, 06:00). Calendar is the proleptic
// Gregorian one; names are fixed English ones, whatever the process locale.
#include <cstdint>
#include <string>

namespace vexa {

using TDateTime = double;

bool IsLeapYear(int32_t year);
// Days of the month in the given year; 0 for a month outside 1 … 12.
int32_t DaysInMonth(int32_t year, int32_t month);

// Raise EConvertError for a year outside 1 … 9999, a month outside 1 … 12, a day outside the
// month, or a time component out of its range.
TDateTime EncodeDate(int32_t year, int32_t month, int32_t day);
TDateTime EncodeTime(int32_t hour, int32_t minute, int32_t second, int32_t msec);

// The value is first rounded to whole milliseconds. Any value decodes (years beyond 9999 and
// before 1 included); not-a-number decodes as day 0.
void DecodeDate(TDateTime value, int32_t& year, int32_t& month, int32_t& day);
void DecodeTime(TDateTime value, int32_t& hour, int32_t& minute, int32_t& second, int32_t& msec);
// 1 = Sunday … 7 = Saturday.
int32_t DayOfWeek(TDateTime value);

// Pattern letters (case-insensitive): d dd (day), ddd dddd (day name), m mm (month, or minutes
// right after an hour), mmm mmmm (month name), yy yyyy (year), h hh (hour), n nn (minutes),
// s ss (seconds), z zz zzz (milliseconds with at least that many digits), am/pm and a/p (a
// 12-hour clock for the hours before them; the marker keeps the pattern's letter case), ampm
// ("AM"/"PM"). Text in double or single quotes is copied without the quotes; '/' gives "/" and
// ':' gives ":"; every other character is copied.
std::string FormatDateTime(const std::string& pattern, TDateTime value);

}  // namespace vexa
