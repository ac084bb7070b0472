#pragma once
// Tick placement of time and date/time axes: ticks on clock and calendar units instead of powers
// of ten, labelled with times and dates. Both generators feed the same TTickSink as the numeric
// ones.
#include <string>

#include "axis/Ticks.h"
#include "base/DTLabel.h"

namespace vexa {

// Elapsed-time labels (" 01:30:00") on an axis in seconds. Returns false, having drawn nothing,
// when no step between 1 ms and 12 h suits the range; the axis then shows numbers instead.
// MinTicks 0 counts as the densest automatic spacing.
bool GenerateTimeTicks(const TTickSettings& settings, TTickSink& sink);

// Ticks on hundredths, seconds, minutes, hours, days, months or years of an axis in day numbers,
// labelled as `format` says, with the date line under time-of-day labels. A reversed range, one
// starting before 1 January 0001 or after 31 December 9999 or ending beyond day 3000000, or one
// too short to label draws a message instead; ticks stop at the end of 9999. MinTicks 0 counts
// as the densest automatic spacing.
void GenerateDateTimeTicks(const TTickSettings& settings, const TDTLabel& format, TTickSink& sink);

// A day number (days since 30 December 1899, fraction = time of day; negative values counted
// continuously backwards in time) as text by a FormatDateTime pattern.
std::string FormatDateValue(const std::string& format, double value);

}  // namespace vexa
