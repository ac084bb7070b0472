/*
 * Converts between TDateTime day numbers and calendar fields, and formats values by pattern. Every
 * decoder goes through Decode. ToStamp rounds the value to whole milliseconds and splits off the
 * day, CivilFromDays turns that day, shifted by kUnixEpochDay, into year, month and day, and the
 * remainder becomes the time fields. EncodeDate runs the inverse through DaysFromCivil, and
 * DateTimeFormatter walks the pattern once over the decoded fields.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "platform/Exceptions.h"
#include "platform/Numeric.h"

namespace vexa {

namespace {

constexpr int64_t kMSecsPerDay = 86400000;
// Day number of 1 January 1970, the origin of the civil-calendar arithmetic below.
constexpr int64_t kUnixEpochDay = 25569;

constexpr std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                     "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

struct CivilDate {
  int64_t year;
  int32_t month;
  int32_t day;
};

// Days since 1970-01-01 of a proleptic Gregorian date (eras of 400 years from 1 March 0000).
int64_t DaysFromCivil(int64_t year, int32_t month, int32_t day) {
  // Counting years from March puts the leap day last, so January and February belong to the year
  // before; e.g. 2000-02-29 is handled as year 1999, shifted month 11.
  year -= month <= 2 ? 1 : 0;
  // Floors the division for negative years, so that era is the 400-year block that holds the year.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t year_of_era = year - era * 400;
  // Day within the March-based year: March maps to 0, so (153 * 0 + 2) / 5 = 0; April gives (153 +
  // 2) / 5 = 31.
  const int64_t day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // 146097 days make 400 years; subtracting 719468 makes 1970-01-01 come out as 0 (its era 4 plus
  // day of era 135080 gives exactly 719468).
  return era * 146097 + day_of_era - 719468;
}

CivilDate CivilFromDays(int64_t days) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t day_of_era = days - era * 146097;
  // Removes the era's leap days before dividing by 365, giving a year of era in 0 … 399.
  const int64_t year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const int64_t shifted_month = (5 * day_of_year + 2) / 153;
  const auto day = static_cast<int32_t>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
  const auto month = static_cast<int32_t>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
  return {year_of_era + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// A value split into its day number (whole days toward zero) and the milliseconds of its day.
struct Stamp {
  int64_t day;
  int64_t msec;
};

Stamp ToStamp(TDateTime value) {
  // Rounding first lets a value a fraction of a millisecond before midnight fall on the next day.
  // Division truncates toward zero and llabs makes the remainder positive, so -1.25 gives day -1
  // with 21600000 ms, i.e. 06:00.
  const int64_t msecs = Round(static_cast<long double>(value) * kMSecsPerDay);
  return {msecs / kMSecsPerDay, std::llabs(msecs % kMSecsPerDay)};
}

struct Fields {
  CivilDate date;
  int32_t day_of_week;  // 0 = Sunday
  int32_t hour, minute, second, msec;
};

Fields Decode(TDateTime value) {
  const Stamp stamp = ToStamp(value);
  Fields f{};
  f.date = CivilFromDays(stamp.day - kUnixEpochDay);
  // Day 0 was a Saturday.
  f.day_of_week = static_cast<int32_t>(((stamp.day + 6) % 7 + 7) % 7);
  f.hour = static_cast<int32_t>(stamp.msec / 3600000);
  f.minute = static_cast<int32_t>(stamp.msec / 60000 % 60);
  f.second = static_cast<int32_t>(stamp.msec / 1000 % 60);
  f.msec = static_cast<int32_t>(stamp.msec % 1000);
  return f;
}

int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Pads the magnitude with zeros to width digits and puts the sign in front, e.g. Padded(-7, 3)
// gives "-007"; longer numbers are kept whole.
std::string Padded(int64_t value, int width) {
  std::string text = std::to_string(value < 0 ? -value : value);
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

bool StartsWithNoCase(const std::string& text, size_t pos, std::string_view word) {
  // Only the text is lower-cased, so word must be given in lower case.
  if (text.size() - pos < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[pos + i])) != word[i]) return false;
  }
  return true;
}

// The 12-hour markers; `size` is how much of the pattern they take.
struct AmPmMarker {
  size_t size;
  std::string am, pm;
};

AmPmMarker MatchAmPm(const std::string& pattern, size_t pos) {
  // The marker's own characters are copied, keeping the pattern's case: "AM/PM" gives "AM"/"PM",
  // "a/p" gives "a"/"p".
  if (StartsWithNoCase(pattern, pos, "am/pm")) return {5, pattern.substr(pos, 2), pattern.substr(pos + 3, 2)};
  if (StartsWithNoCase(pattern, pos, "a/p")) return {3, pattern.substr(pos, 1), pattern.substr(pos + 2, 1)};
  if (StartsWithNoCase(pattern, pos, "ampm")) return {4, "AM", "PM"};
  return {0, "", ""};
}

// The quoted literal starting at `pos`: its text and the position after it (an unclosed quote
// runs to the end of the pattern).
struct Quoted {
  std::string_view text;
  size_t next;
};

Quoted ReadQuoted(const std::string& pattern, size_t pos) {
  const std::string_view view(pattern);
  // The closing quote must match the opening one, so a single quote can sit inside double quotes.
  const size_t close = pattern.find(pattern[pos], pos + 1);
  if (close == std::string::npos) return {view.substr(pos + 1), pattern.size()};
  return {view.substr(pos + 1, close - pos - 1), close + 1};
}

bool AmPmFollows(const std::string& pattern, size_t pos) {
  while (pos < pattern.size()) {
    if (pattern[pos] == '"' || pattern[pos] == '\'') {
      pos = ReadQuoted(pattern, pos).next;
    } else if (MatchAmPm(pattern, pos).size > 0) {
      return true;
    } else {
      ++pos;
    }
  }
  return false;
}

class DateTimeFormatter {
 public:
  DateTimeFormatter(const std::string& pattern, TDateTime value) : pattern_(pattern), f_(Decode(value)) {}

  std::string Run() {
    while (pos_ < pattern_.size()) Step();
    return out_;
  }

 private:
  void Step() {
    const char c = pattern_[pos_];
    if (c == '"' || c == '\'') {
      const Quoted quoted = ReadQuoted(pattern_, pos_);
      out_ += quoted.text;
      pos_ = quoted.next;
      return;
    }
    // Markers are tried before pattern letters; otherwise the 'm' of "am/pm" would print a month.
    // Clearing after_hour_ lets an 'm' after the marker be a month again.
    if (const AmPmMarker marker = MatchAmPm(pattern_, pos_); marker.size > 0) {
      out_ += f_.hour < 12 ? marker.am : marker.pm;
      pos_ += marker.size;
      after_hour_ = false;
      return;
    }
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (std::string_view("dmyhnsz").find(letter) == std::string_view::npos) {
      out_ += c;
      ++pos_;
      return;
    }
    const size_t start = pos_;
    while (pos_ < pattern_.size() && std::tolower(static_cast<unsigned char>(pattern_[pos_])) == letter) ++pos_;
    Field(letter, static_cast<int>(pos_ - start));
  }

  void Field(char letter, int count) {
    // An 'm' run means minutes only when the field just before it was an hour; plain characters
    // and quotes leave the flag alone, so "hh:mm" gives minutes.
    const bool was_after_hour = after_hour_;
    after_hour_ = letter == 'h';
    switch (letter) {
      case 'd':
        if (count <= 2) out_ += Padded(f_.date.day, count);
        else out_ += count == 3 ? std::string(kDayNames[f_.day_of_week], 3) : kDayNames[f_.day_of_week];
        break;
      case 'm':
        if (count <= 2) out_ += Padded(was_after_hour ? f_.minute : f_.date.month, count);
        else out_ += count == 3 ? std::string(kMonthNames[f_.date.month - 1], 3) : kMonthNames[f_.date.month - 1];
        break;
      case 'y':
        // One or two letters give the year modulo 100, made non-negative; three or more give at
        // least four digits.
        out_ += count <= 2 ? Padded((f_.date.year % 100 + 100) % 100, 2) : Padded(f_.date.year, 4);
        break;
      case 'h':
        // AmPmFollows looks only after this hour run. With a marker there, hours map as 0 to 12
        // via (0 + 11) % 12 + 1 and 13 to 1.
        out_ += Padded(AmPmFollows(pattern_, pos_) ? (f_.hour + 11) % 12 + 1 : f_.hour, std::min(count, 2));
        break;
      case 'n':
        out_ += Padded(f_.minute, std::min(count, 2));
        break;
      case 's':
        out_ += Padded(f_.second, std::min(count, 2));
        break;
      default:  // 'z'
        // Padding stops at three digits, so "zzzz" gives e.g. "045".
        out_ += Padded(f_.msec, std::min(count, 3));
        break;
    }
  }

  // Held by reference, so the pattern must outlive the formatter; FormatDateTime uses it only for
  // one Run call.
  const std::string& pattern_;
  const Fields f_;
  size_t pos_ = 0;
  bool after_hour_ = false;
  std::string out_;
};

}  // namespace

bool IsLeapYear(int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int32_t DaysInMonth(int32_t year, int32_t month) {
  constexpr std::array<int32_t, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

TDateTime EncodeDate(int32_t year, int32_t month, int32_t day) {
  // DaysInMonth returns 0 for a month outside 1 … 12, so every day fails there.
  if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month)) {
    throw EConvertError("Invalid argument to date encode");
  }
  return static_cast<TDateTime>(DaysFromCivil(year, month, day) + kUnixEpochDay);
}

TDateTime EncodeTime(int32_t hour, int32_t minute, int32_t second, int32_t msec) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999) {
    throw EConvertError("Invalid argument to time encode");
  }
  const int64_t msecs = ((int64_t{hour} * 60 + minute) * 60 + second) * 1000 + msec;
  // Yields only the fraction of a day, e.g. 12:00 gives 0.5.
  return static_cast<TDateTime>(msecs) / kMSecsPerDay;
}

void DecodeDate(TDateTime value, int32_t& year, int32_t& month, int32_t& day) {
  const CivilDate date = Decode(value).date;
  year = ClampToInt32(date.year);
  month = date.month;
  day = date.day;
}

void DecodeTime(TDateTime value, int32_t& hour, int32_t& minute, int32_t& second, int32_t& msec) {
  const Fields f = Decode(value);
  hour = f.hour;
  minute = f.minute;
  second = f.second;
  msec = f.msec;
}

int32_t DayOfWeek(TDateTime value) { return Decode(value).day_of_week + 1; }

std::string FormatDateTime(const std::string& pattern, TDateTime value) {
  return DateTimeFormatter(pattern, value).Run();
}

}  // namespace vexa
