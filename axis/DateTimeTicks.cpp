#include "axis/DateTimeTicks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/DateTime.h"
#include "platform/FloatText.h"
#include "platform/Numeric.h"

namespace vexa {

namespace {

constexpr double kFirstDay = -693593.0;     // 1 January 0001
constexpr double kLastDay = 2958465.0;      // 31 December 9999
constexpr double kHighestRange = 3000000.0;
// A walk goes on while its position is less than this far beyond RangeHigh.
constexpr long double kWalkSlack = 1E-8L;
// Tick positions count as on a range end within this part of a short step.
constexpr long double kEndSlack = 1E-6L;
// A quotient this close to a step counts as reaching it: 0.3 / 3 is a step of 0.1.
constexpr long double kStepTolerance = 1.0L + 1E-9L;

// ---------------------------------------------------------------------------------------------
// Elapsed time, in seconds

struct TimeStep {
  double seconds;
  int32_t subdivisions;
};

constexpr std::array<TimeStep, 28> kTimeSteps = {{
    {0.001, 5}, {0.002, 4}, {0.005, 5}, {0.01, 5},  {0.02, 4},  {0.05, 5},  {0.1, 5},
    {0.2, 4},   {0.5, 5},   {1, 5},     {2, 4},     {5, 5},     {10, 5},    {20, 4},
    {30, 6},    {60, 6},    {120, 6},   {180, 6},   {300, 5},   {600, 5},   {1200, 6},
    {1800, 6},  {3600, 6},  {7200, 4},  {14400, 4}, {21600, 6}, {43200, 6}, {86400, 6},
}};
// Steps up to this index are below a second, so their labels show milliseconds.
constexpr size_t kLastSubSecondStep = 8;

void AppendPadded(std::string& text, int64_t value, size_t width) {
  const std::string digits = IntToStr(value);
  if (digits.size() < width) text.append(width - digits.size(), '0');
  text += digits;
}

// " 01:30:00", "-00:00:05", " 00:00:00.250": the value is rounded to whole milliseconds first,
// so that 59.9999999 s reads one minute and never "00:00:59" or ".1000".
std::string ElapsedTimeLabel(long double seconds, bool withMilliseconds) {
  const int64_t total = Round(std::fabs(seconds) * 1000.0L);
  std::string text(1, seconds < 0.0L && total != 0 ? '-' : ' ');
  AppendPadded(text, total / 3600000, 2);
  text += ':';
  AppendPadded(text, total / 60000 % 60, 2);
  text += ':';
  AppendPadded(text, total / 1000 % 60, 2);
  if (withMilliseconds) {
    text += '.';
    AppendPadded(text, total % 1000, 3);
  }
  return text;
}

// The index of the largest table step not above q; kTimeSteps.size() when q is below the
// smallest step or reaches a whole day.
size_t ChooseTimeStep(long double q) {
  const long double reach = q * kStepTolerance;
  if (!(reach < kTimeSteps.back().seconds) || reach < kTimeSteps.front().seconds) return kTimeSteps.size();
  size_t index = kTimeSteps.size() - 1;
  while (kTimeSteps[index].seconds > reach) --index;
  return index;
}

// Every multiple of the short step between the range ends, in the axis direction.
template <typename Visit>
void WalkShortSteps(long double low, long double high, long double shortStep, Visit visit) {
  const long double dir = high > low ? 1.0L : -1.0L;
  const long double first = dir > 0 ? std::ceil(low / shortStep - kEndSlack) : std::floor(low / shortStep + kEndSlack);
  const long double last = dir > 0 ? std::floor(high / shortStep + kEndSlack) : std::ceil(high / shortStep - kEndSlack);
  const long double count = dir * (last - first);
  for (long double i = 0.0L; i <= count; i += 1.0L) visit(first + dir * i);
}

// ---------------------------------------------------------------------------------------------
// Day numbers

// Text between double quotes is copied as it is; a separator that is itself a double quote
// goes between single quotes, and an unset separator is left out.
std::string Quoted(char c) {
  if (c == '\0') return {};
  const char quote = c == '"' ? '\'' : '"';
  return {quote, c, quote};
}

struct ClockStep {
  int32_t units;
  int32_t shortUnits;
};

struct ClockLevel {
  int64_t unitsPerDay;
  std::array<ClockStep, 6> steps;
  int32_t row;  // of the label table below
};

constexpr ClockLevel kHundredths{8640000, {{{1, 1}, {2, 1}, {5, 1}, {10, 5}, {20, 10}, {50, 10}}}, 3};
constexpr ClockLevel kSeconds{86400, {{{1, 1}, {2, 1}, {5, 1}, {10, 2}, {20, 5}, {30, 10}}}, 2};
constexpr ClockLevel kMinutes{1440, {{{1, 1}, {2, 1}, {5, 1}, {10, 2}, {20, 5}, {30, 10}}}, 1};
constexpr ClockLevel kHours{24, {{{1, 1}, {2, 1}, {3, 1}, {6, 2}, {8, 2}, {12, 3}}}, 0};

// Time-of-day label patterns by level (hours, minutes, seconds, hundredths) and time format;
// '|' marks where the time separator goes. Hundredths show three digits of milliseconds, so that
// 10 ms never reads like 100 ms.
constexpr std::array<std::array<const char*, 3>, 4> kClockPatterns = {{
    {"hh|nn", "h\"h\"", "ham/pm"},
    {"hh|nn", "h\"h\"nn", "h|nnam/pm"},
    {"hh|nn|ss", "h\"h\"nn|ss", "h|nn\".\"ssam/pm"},
    {"hh|nn|ss.zzz", "h\"h\"nn|ss.zzz", "h|nn\".\"ss.zzzam/pm"},
}};

std::string ClockPattern(const ClockLevel& level, const TDTLabel& format) {
  std::string pattern;
  for (const char* p = kClockPatterns[level.row][format.TimeFormat()]; *p; ++p) {
    if (*p == '|') {
      pattern += Quoted(format.TimeSeparator());
    } else {
      pattern += *p;
    }
  }
  return pattern;
}

std::string MonthToken(const TDTLabel& format) { return format.MonthName() ? "mmm" : "mm"; }

std::string YearToken(TYearLength length) {
  switch (length) {
    case ylYY: return "yy";
    case ylYYYY: return "yyyy";
    default: return {};
  }
}

// Day, month and year in the configured order; `withYear` false drops the year and its separator.
std::string DatePattern(const TDTLabel& format, bool withYear) {
  const std::string m = MonthToken(format), y = YearToken(format.YearLength()), s = Quoted(format.DateSeparator());
  switch (format.DateOrder()) {
    case doMMDDYY: return withYear ? m + s + "dd" + s + y : m + s + "dd";
    case doDDMMYY: return withYear ? "dd" + s + m + s + y : "dd" + s + m;
    default: return withYear ? y + s + m + s + "dd" : m + s + "dd";
  }
}

std::string MonthPattern(const TDTLabel& format) {
  const std::string m = MonthToken(format), y = YearToken(format.YearLength()), s = Quoted(format.DateSeparator());
  return format.DateOrder() == doYYMMDD ? y + s + m : m + s + y;
}

std::string YearLabel(TYearLength length, int32_t year) {
  if (length == ylNone) return {};
  if (length == ylYYYY) return IntToStr(year);
  std::string text;
  AppendPadded(text, year % 100, 2);
  return text;
}

enum DateLevel : uint8_t { dlBelowSecond, dlHundredths, dlSeconds, dlMinutes, dlHours, dlDays, dlMonths, dlYears };

// The level from the days per tick interval; only vertical axes have room for hundredths.
DateLevel ChooseDateLevel(long double q, bool vertical) {
  if (vertical) {
    if (q <= 1.1574074074074074E-7L) return dlBelowSecond;
    if (q <= 1.1574074074074073E-5L) return dlHundredths;
    if (q <= 0.00069444444444444L) return dlSeconds;
  } else {
    if (q <= 1.1574E-5L) return dlBelowSecond;
    if (q <= 0.00069444L) return dlSeconds;
  }
  if (q <= 0.041667L) return dlMinutes;
  if (q <= 1.0L) return dlHours;
  if (q <= 30.0L) return dlDays;
  if (q <= 366.0L) return dlMonths;
  return dlYears;
}

// The largest candidate not above the limit, else the smallest.
template <typename T, size_t N, typename Size>
const T& LargestNotAbove(const std::array<T, N>& candidates, long double limit, Size size) {
  size_t best = 0;
  for (size_t i = 1; i < N; ++i) {
    if (size(candidates[i]) <= limit * kStepTolerance) best = i;
  }
  return candidates[best];
}

int32_t YearOf(double day) {
  int32_t year = 0, month = 0, dayOfMonth = 0;
  DecodeDate(std::floor(day), year, month, dayOfMonth);
  return year;
}

// One render of a ftDateTime axis.
class DateTimeWalk {
 public:
  DateTimeWalk(const TTickSettings& settings, const TDTLabel& format, TTickSink& sink)
      : settings_(settings), format_(format), sink_(sink),
        low_(settings.RangeLow), high_(settings.RangeHigh),
        q_((high_ - low_) / AutomaticMinTicks(settings.MinTicks)) {}

  void Run() {
    // A range that starts after the last day of the calendar has nothing to label either.
    if (!(high_ >= low_ && low_ >= kFirstDay && low_ < kLastDay + 1.0 && high_ <= kHighestRange)) {
      static constexpr std::array<std::string_view, 3> kLines = {"invalid", "DateTime", "scale"};
      sink_.DrawMessage("invalid DateTime scale", kLines);
      return;
    }
    switch (ChooseDateLevel(q_, settings_.Vertical())) {
      case dlBelowSecond: {
        static constexpr std::array<std::string_view, 4> kLines = {"DateTime", "range is", "below 1", "second"};
        sink_.DrawMessage("DateTime range is below 1 second", kLines);
        return;
      }
      case dlHundredths: return ClockWalk(kHundredths);
      case dlSeconds: return ClockWalk(kSeconds);
      case dlMinutes: return ClockWalk(kMinutes);
      case dlHours: return ClockWalk(kHours);
      case dlDays: return DayWalk();
      case dlMonths: return MonthWalk();
      case dlYears: return YearWalk();
    }
  }

 private:
  // Every date/time tick is recorded and drawn, a long one labelled, and then reported.
  void Tick(long double position, bool isLong) {
    sink_.RecordTick(static_cast<double>(position));
    sink_.DrawTick(static_cast<double>(position), isLong ? tkLong : tkShort);
  }
  void Label(long double position, std::string text) {
    label_ = std::move(text);
    sink_.DrawLabel(static_cast<double>(position), label_, lhOwn);
  }

  bool Beyond(long double position) const { return !(position - high_ < kWalkSlack); }

  void ClockWalk(const ClockLevel& level) {
    const long double u = static_cast<long double>(level.unitsPerDay);
    const ClockStep& step = LargestNotAbove(level.steps, q_ * u, [](const ClockStep& c) { return c.units; });
    const int64_t walkUnits = settings_.ShortTicks ? step.shortUnits : step.units;
    const long double day = std::floor(low_);
    // The first position at or after RangeLow on the walk's grid, counted from midnight; the
    // short step divides the long one, so the long ticks lie on that grid too.
    const int64_t elapsed = Trunc(std::ceil(u * (low_ - day) - kEndSlack));
    const int64_t first = (elapsed + walkUnits - 1) / walkUnits * walkUnits;
    const std::string pattern = ClockPattern(level, format_);
    const std::string datePattern = DatePattern(format_, format_.YearLength() != ylNone);
    long double lastDateDay = std::nan("");
    bool firstLabel = true;
    for (int64_t k = first;; k += walkUnits) {
      const long double position = day + k / u;
      if (Beyond(position) || position >= kLastDay + 1.0) break;
      const bool isLong = !settings_.ShortTicks || k % step.units == 0;
      Tick(position, isLong);
      if (isLong) {
        Label(position, FormatDateValue(pattern, static_cast<double>(position)));
        const long double tickDay = day + static_cast<long double>(k / level.unitsPerDay);
        if (WantsDateLine(tickDay != lastDateDay, firstLabel)) {
          label_ = FormatDateValue(datePattern, static_cast<double>(position));
          sink_.DrawDateLine(static_cast<double>(position), label_);
          lastDateDay = tickDay;
        }
        firstLabel = false;
      }
      sink_.ReportTick(static_cast<double>(position));
    }
  }

  bool WantsDateLine(bool newDay, bool firstLabel) const {
    switch (format_.DateForTime()) {
      case dtAllTicks: return true;
      case dtOnePerDay: return newDay;
      case dtOnePerChart: return firstLabel;
      default: return false;
    }
  }

  void DayWalk() {
    static constexpr std::array<int32_t, 6> kDaySteps = {1, 2, 3, 7, 14, 28};
    const int32_t step = LargestNotAbove(kDaySteps, q_, [](int32_t c) { return c; });
    const int32_t walk = settings_.ShortTicks ? (step > 7 ? 7 : 1) : step;
    const TDateTime january = EncodeDate(YearOf(low_), 1, 1);
    const long double first = january + step * std::floor((low_ - january) / step);
    const std::string pattern = DatePattern(format_, true);
    for (long double position = first; !Beyond(position) && position <= kLastDay; position += walk) {
      if (position < low_) continue;
      const bool isLong = std::fmod(position - first, static_cast<long double>(step)) == 0.0L;
      Tick(position, isLong);
      if (isLong) Label(position, FormatDateValue(pattern, static_cast<double>(position)));
      sink_.ReportTick(static_cast<double>(position));
    }
  }

  void MonthWalk() {
    static constexpr std::array<int32_t, 5> kMonthSteps = {1, 2, 3, 4, 6};
    const int32_t step = LargestNotAbove(kMonthSteps, q_ / 30.4375L, [](int32_t c) { return c; });
    int32_t year = 0, month = 0, day = 0;
    DecodeDate(std::floor(low_), year, month, day);
    // Without short ticks the walk starts on the next month that carries a label, always after
    // the month of RangeLow.
    if (!settings_.ShortTicks && step > 1) {
      do {
        AdvanceMonths(year, month, 1);
      } while (month % step != 1);
    }
    const int32_t walk = settings_.ShortTicks ? 1 : step;
    const std::string pattern = MonthPattern(format_);
    for (; year <= 9999; AdvanceMonths(year, month, walk)) {
      const long double position = EncodeDate(year, month, 1);
      if (Beyond(position)) break;
      if (position < low_) continue;
      const bool isLong = step == 1 || month % step == 1;
      Tick(position, isLong);
      if (isLong) Label(position, FormatDateValue(pattern, static_cast<double>(position)));
      sink_.ReportTick(static_cast<double>(position));
    }
  }

  static void AdvanceMonths(int32_t& year, int32_t& month, int32_t months) {
    month += months;
    year += (month - 1) / 12;
    month = (month - 1) % 12 + 1;
  }

  struct YearSteps {
    int32_t step;
    int32_t walk;
  };

  void YearWalk() {
    const long double a = std::max((high_ - low_) / 365.25L / AutomaticMinTicks(settings_.MinTicks), 1.0L);
    const YearSteps steps = ChooseYearSteps(a, settings_.ShortTicks);
    const int32_t lowYear = YearOf(low_);
    int32_t year = (lowYear + steps.walk - 1) / steps.walk * steps.walk;
    if (year == lowYear && low_ > EncodeDate(year, 1, 1)) year += steps.walk;
    for (;; year += steps.walk) {
      // The calendar ends with 9999: its last day takes the place of the years beyond.
      const bool pastCalendar = year > 9999;
      const long double position = pastCalendar ? kLastDay : EncodeDate(year, 1, 1);
      if (Beyond(position)) break;
      if (position >= low_) {
        const bool isLong = year % steps.step == 0;
        Tick(position, isLong);
        if (isLong) Label(position, YearLabel(format_.YearLength(), std::min(year, 9999)));
        sink_.ReportTick(static_cast<double>(position));
      }
      if (pastCalendar) break;
    }
  }

  // Step: the largest 1, 2 or 5 times a power of ten not above `a` years; short steps of a half
  // (1, 2) or a fifth (5) of it.
  static YearSteps ChooseYearSteps(long double a, bool shortTicks) {
    int64_t power = 1;
    while (power * 10 <= a * kStepTolerance) power *= 10;
    int32_t factor = 1;
    if (5 * power <= a * kStepTolerance) {
      factor = 5;
    } else if (2 * power <= a * kStepTolerance) {
      factor = 2;
    }
    const auto step = static_cast<int32_t>(factor * power);
    if (!shortTicks || step <= 1) return {step, step};
    return {step, factor == 5 ? step / 5 : step / 2};
  }

  const TTickSettings& settings_;
  const TDTLabel& format_;
  TTickSink& sink_;
  const long double low_, high_, q_;
  std::string label_;
};

}  // namespace

bool GenerateTimeTicks(const TTickSettings& settings, TTickSink& sink) {
  const long double low = settings.RangeLow, high = settings.RangeHigh;
  const size_t index = ChooseTimeStep(std::fabs(high - low) / AutomaticMinTicks(settings.MinTicks));
  if (index == kTimeSteps.size()) return false;
  const long double shortStep = static_cast<long double>(kTimeSteps[index].seconds) / kTimeSteps[index].subdivisions;
  const int32_t subdivisions = kTimeSteps[index].subdivisions;
  const bool vertical = settings.Vertical();
  const bool withMilliseconds = index <= kLastSubSecondStep;
  if (settings.ShortTicks) {
    WalkShortSteps(low, high, shortStep, [&](long double k) {
      const auto value = static_cast<double>(k * shortStep);
      sink.RecordTick(value);
      sink.DrawTick(value, tkShort);
      sink.ReportTick(value);
    });
  }
  std::string text;
  WalkShortSteps(low, high, shortStep, [&](long double k) {
    if (std::fmod(k, static_cast<long double>(subdivisions)) != 0.0L) return;
    const long double seconds = k * shortStep;
    const auto value = static_cast<double>(seconds);
    sink.DrawTick(value, tkLong);
    if (vertical || !settings.ShortTicks) sink.RecordTick(value);
    text = ElapsedTimeLabel(seconds, withMilliseconds);
    sink.DrawLabel(value, text, lhDigit);
    sink.ReportTick(value);
  });
  return true;
}

void GenerateDateTimeTicks(const TTickSettings& settings, const TDTLabel& format, TTickSink& sink) {
  DateTimeWalk(settings, format, sink).Run();
}

std::string FormatDateValue(const std::string& format, double value) {
  long double v = std::fabs(value) < 1E-8 ? 0.0L : value;
  if (v < 0.0L) {
    // Before day 0 the platform counts whole days backwards and the time of day forwards.
    // A value just below a whole day is that day, not the end of the day before.
    const long double whole = std::trunc(v);
    const long double fraction = v - whole;
    v = fraction > -1E-8L ? whole : whole - 2.0L - fraction;
  }
  return FormatDateTime(format, static_cast<double>(v));
}

}  // namespace vexa
