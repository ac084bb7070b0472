#pragma once
// Tick placement of linear and logarithmic axes: the step routine, the decimals and the label
// texts. The generators walk the ticks and hand each one to a TTickSink, which draws it; that
// keeps the placement rules apart from the canvas and lets them be checked on their own.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/Enums.h"

namespace vexa {

// The axis settings that decide where ticks go and what their labels say.
struct TTickSettings {
  double RangeLow = 0.0;
  double RangeHigh = 100.0;
  int32_t MinTicks = 3;
  bool ShortTicks = true;
  int32_t DecPlaces = -2;
  TFigType LabelType = ftNum;
  bool Logarithmic = false;
  TScaleType ScaleType = sctXB;
  std::string ScaleInscript;
  std::string UserTickText;

  bool Vertical() const { return ScaleType >= sctYL; }
};

enum TTickKind : uint8_t { tkShort, tkLong };
// Vertical labels are centred on the height of "0" measured once, or on their own height.
enum TLabelHeight : uint8_t { lhDigit, lhOwn };

// Where the generators put their ticks; the axis draws them, a test may just list them.
class TTickSink {
 public:
  // Appends the value to the tick list the chart lays its grid over.
  virtual void RecordTick(double value) = 0;
  // The tick line from the base line outwards at the value's pixel.
  virtual void DrawTick(double value, TTickKind kind) = 0;
  // OnScaleTickDrawn for the tick at the value.
  virtual void ReportTick(double value) = 0;
  // OnBeforeTickLabel (which may change `text`), then the label at the value's tick.
  virtual void DrawLabel(double value, std::string& text, TLabelHeight height) = 0;
  // OnBeforeTickLabel, then the date one line beyond the time label of the value's tick.
  virtual void DrawDateLine(double value, std::string& text) = 0;
  // A note instead of ticks, at the middle of the range: `text` on one line for horizontal
  // axes, `lines` one below the other for vertical ones.
  virtual void DrawMessage(std::string_view text, std::span<const std::string_view> lines) = 0;

 protected:
  ~TTickSink() = default;
};

// A tick at every step with short ticks between; labels by the linear rules.
void GenerateLinearTicks(const TTickSettings& settings, TTickSink& sink);
// Ticks at the decades, with 2 … 9 between when MinTicks asks for more ticks than there are
// decades; ranges of less than a decade get linear ticks. Both ends must be positive.
void GenerateLogTicks(const TTickSettings& settings, TTickSink& sink);

// First tick, signed step and number of short intervals per step of a linear axis.
struct TTickSpacing {
  long double FirstTick = 0.0L;
  long double Step = 0.0L;
  uint32_t Subdivisions = 1;
};

// The tick intervals an automatic spacing asks for: MinTicks clamped to 2 … 10, where 0 (a tick
// at every integer) has to fall back to automatic steps it gives the densest spacing, 10.
int32_t AutomaticMinTicks(int32_t minTicks);

// MinTicks 0 places a tick at every integer; otherwise the step is the largest 1, 2 or 5 times a
// power of ten not above |High - Low| / MinTicks. Low and High are the axis ends, unsorted.
TTickSpacing CalcTickSpacing(int32_t minTicks, long double low, long double high);

// Decimals of the labels: -1 is exponential notation; DecPlaces -2 (and on linear axes -3)
// chooses them from the range.
int32_t LinearDecimals(int32_t decPlaces, double rangeLow, double rangeHigh);
int32_t LogDecimals(int32_t decPlaces, double rangeLow, double rangeHigh);

// Fixed notation with `decimals` digits, or for a negative `decimals` two significant digits in
// exponential notation with a sign position (" 1.5E+05"); an exponent beyond two digits gives a
// text of asterisks of the same length.
std::string FormatTickNumber(long double value, int32_t decimals);

// The label with its inscript: "a & b" puts the label in place of the first "&", an inscript
// without "&" is a prefix. An empty label stays empty.
std::string ApplyInscript(std::string_view text, std::string_view inscript);

// The n-th (1-based) field of a "|"-separated list; past the end the last field repeats, unless
// the list ends with "|", which makes the texts past the end empty.
std::string_view UserTickField(std::string_view fields, int32_t n);

}  // namespace vexa
