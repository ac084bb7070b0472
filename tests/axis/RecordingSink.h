#pragma once
// A tick sink that writes down what a generator asks for, so that placement and labels can be
// compared with tables.
#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "axis/Ticks.h"

namespace vexa {

class RecordingSink : public TTickSink {
 public:
  std::vector<double> recorded, shortTicks, longTicks, reported, labelValues;
  std::vector<std::string> labels, dateLines;
  std::string events;  // one letter per call: t tick, r report, l label, d date line
  std::string message;
  std::vector<std::string> messageLines;

  void RecordTick(double value) override { recorded.push_back(value); }
  void DrawTick(double value, TTickKind kind) override {
    (kind == tkLong ? longTicks : shortTicks).push_back(value);
    events += 't';
  }
  void ReportTick(double value) override {
    reported.push_back(value);
    events += 'r';
  }
  void DrawLabel(double value, std::string& text, TLabelHeight) override {
    labelValues.push_back(value);
    labels.push_back(text);
    events += 'l';
  }
  void DrawDateLine(double, std::string& text) override {
    dateLines.push_back(text);
    events += 'd';
  }
  void DrawMessage(std::string_view text, std::span<const std::string_view> lines) override {
    message = text;
    for (auto line : lines) messageLines.emplace_back(line);
  }
};

// "a|b|c" for comparing label lists; "1 2 3" for values (six significant digits).
inline std::string Join(const std::vector<std::string>& texts) {
  std::string out;
  for (size_t i = 0; i < texts.size(); ++i) out += (i ? "|" : "") + texts[i];
  return out;
}
inline std::string Join(const std::vector<double>& values) {
  std::ostringstream out;
  for (size_t i = 0; i < values.size(); ++i) out << (i ? " " : "") << values[i];
  return out.str();
}

inline TTickSettings Settings(double low, double high, int32_t minTicks = 3, int32_t decPlaces = -2) {
  TTickSettings s;
  s.RangeLow = low;
  s.RangeHigh = high;
  s.MinTicks = minTicks;
  s.DecPlaces = decPlaces;
  return s;
}

// What a generator places on an axis of the given orientation, with or without short ticks.
template <typename Generator>
RecordingSink Generate(Generator generate, TTickSettings settings, TScaleType type, bool shortTicks) {
  settings.ScaleType = type;
  settings.ShortTicks = shortTicks;
  RecordingSink sink;
  generate(settings, sink);
  return sink;
}

// One row of a tick table: the long ticks and labels a generator should give for the settings,
// and its short ticks unless nullptr.
struct TickCase {
  const char* name;
  TTickSettings settings;
  const char* longTicks;
  const char* labels;
  const char* shortTicks;
};

// Runs the generator on every row and compares what it drew.
template <typename Generator>
void ExpectTickTable(std::span<const TickCase> cases, Generator generate) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingSink sink;
    generate(c.settings, sink);
    EXPECT_EQ(Join(sink.longTicks), c.longTicks);
    EXPECT_EQ(Join(sink.labels), c.labels);
    if (c.shortTicks) {
      EXPECT_EQ(Join(sink.shortTicks), c.shortTicks);
    }
  }
}

}  // namespace vexa
