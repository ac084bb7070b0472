/*
 * Places the ticks and labels of an axis and hands each one to a TTickSink. CalcTickSpacing picks
 * a first tick and a signed step, either one per integer or 1, 2 or 5 times a power of ten.
 * GenerateLinearTicks walks the short ticks first and the long ones afterwards, so a long tick is
 * drawn over the short one at the same position. GenerateLogTicks walks decades and their
 * multiples, and falls back to the linear walk for less than one decade. Each label gets its
 * decimals from LinearDecimals or LogDecimals, is cut to 14 characters and is then finished with a
 * user text or the inscript.
 */
#include "axis/Ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/FloatText.h"
#include "platform/Numeric.h"

namespace vexa {

namespace {

// The log10 values of 2 and of 5 are the fractional parts at which DecadeSpacing moves from a
// mantissa of 1 to 2, and from 2 to 5.
constexpr long double kLog10Of2 = 0.30102999566398120L;
constexpr long double kLog10Of5 = 0.69897000433601880L;
// Snaps computed logarithms that land a rounding error off a whole decade, and keeps such errors
// from crossing a mantissa threshold.
constexpr long double kBoundaryTolerance = 1E-10L;
// Above this many integers in the range a tick at every integer would stall the paint; the
// densest automatic spacing serves instead.
constexpr long double kMaxIntegerTicks = 10000.0L;
constexpr int32_t kMostMinTicks = 10;
// The cut happens before the user text or inscript is applied, so an inscript can make the final
// label longer.
constexpr size_t kMaxLabelLength = 14;
// Relative slack at both ends of a logarithmic axis.
constexpr long double kLogSlack = 0.999999999L;

// 10^n exactly where the type can hold it (n up to 27); negative powers by division, so that
// 2 * 10^-1 is the nearest value to 0.2 and not a few ulps off it.
long double PowerOfTen(int32_t n) {
  // The base is squared for each bit of |n|: n = 5 (binary 101) multiplies p by 10 and then by
  // 10^4. Widening to int64_t keeps std::abs of the most negative int32_t from overflowing.
  long double p = 1.0L;
  long double square = 10.0L;
  for (int64_t k = std::abs(int64_t{n}); k > 0; k >>= 1) {
    if (k & 1) p *= square;
    square *= square;
  }
  return n < 0 ? 1.0L / p : p;
}

// The first multiple of the step at or beyond Low in the axis direction, with 0.1 % of a step of
// slack; counted from one step before Low/Step and multiplied out, so no error accumulates.
long double FirstMultiple(long double step, long double low, long double dir) {
  // Because trunc rounds toward zero, the starting index is always below low/step, which puts the
  // start behind Low for either sign of the step. Example: step 2, low 3, dir 1 gives trunc(1.5) -
  // 1 = 0, so the walk starts at 0, passes 2 and stops at 4.
  long double index = std::trunc(low / step) - 1.0L;
  long double first = index * step;
  while (dir * (low - first) > 0.001L * std::fabs(step)) {
    index += 1.0L;
    const long double next = index * step;
    // Without this break, a huge Low against a tiny step would keep the loop going forever.
    if (next == first) break;  // the step vanishes against the magnitude of the range
    first = next;
  }
  return first;
}

TTickSpacing IntegerSpacing(long double low, long double high, long double dir) {
  TTickSpacing s;
  // The step is ±1 in the direction the axis runs. More than ten integers get no short ticks (one
  // subdivision), and ten or fewer get five: 0 … 8 has short ticks every 0.2.
  s.Step = dir;
  s.FirstTick = FirstMultiple(s.Step, low, dir);
  s.Subdivisions = std::fabs(high - low) > 10.0L ? 1 : 5;
  return s;
}

TTickSpacing DecadeSpacing(int32_t minTicks, long double low, long double high, long double dir) {
  // Example: span 100 with MinTicks 3 gives g = log10(33.3) = 1.523 and h = 0.523. That h lies
  // between log10 2 and log10 5, so the step is 2·10^1 = 20, with four subdivisions of 5.
  long double g = std::log(std::fabs(high - low) / minTicks) / std::log(10.0L);
  long double h = g - std::trunc(g);
  if (std::fabs(h) < kBoundaryTolerance || std::fabs(h) > 1.0L - kBoundaryTolerance) {
    h = 0.0L;
    g = std::nearbyint(g);
  }
  // These two steps turn the truncated pair into a floor and a fraction in [0, 1) for negative
  // logarithms. Span 1 with MinTicks 3 gives g = -0.477, which becomes g = -1.477 with h = 0.523,
  // and so a mantissa of 2.
  if (g < 0.0L && h != 0.0L) g -= 1.0L;
  if (h < 0.0L) h += 1.0L;
  TTickSpacing s;
  long double mantissa = 1.0L;
  s.Subdivisions = 5;
  if (h >= kLog10Of5 + kBoundaryTolerance) {
    mantissa = 5.0L;
  } else if (h >= kLog10Of2 + kBoundaryTolerance) {
    mantissa = 2.0L;
    s.Subdivisions = 4;
  }
  // The step is signed by dir, so FirstMultiple and both walks run in the axis direction on
  // reversed ranges too.
  s.Step = dir * mantissa * PowerOfTen(TruncInt(g));
  s.FirstTick = FirstMultiple(s.Step, low, dir);
  return s;
}

}  // namespace

int32_t AutomaticMinTicks(int32_t minTicks) {
  // Examples: 0 gives 10, -5 gives 2 and 25 gives 10.
  return minTicks == 0 ? kMostMinTicks : std::clamp(minTicks, 2, kMostMinTicks);
}

TTickSpacing CalcTickSpacing(int32_t minTicks, long double low, long double high) {
  // Equal or non-finite ends give a step of 0, which GenerateLinearTicks takes as no ticks at all.
  if (low == high || !std::isfinite(low) || !std::isfinite(high)) return TTickSpacing{low, 0.0L, 1};
  const long double dir = low < high ? 1.0L : -1.0L;
  // MinTicks 0 over more than 10000 integers goes on to decade spacing, where AutomaticMinTicks
  // turns the 0 into 10.
  if (minTicks == 0 && std::fabs(high - low) <= kMaxIntegerTicks) return IntegerSpacing(low, high, dir);
  return DecadeSpacing(AutomaticMinTicks(minTicks), low, high, dir);
}

int32_t LinearDecimals(int32_t decPlaces, double rangeLow, double rangeHigh) {
  // -1 and every non-negative count are used as given; -2, -3 and anything lower are chosen from
  // the span.
  if (decPlaces >= -1) return decPlaces;
  const long double span = std::fabs(static_cast<long double>(rangeHigh) - rangeLow);
  if (span >= 1000000.0L || span <= 0.0001L) return -1;
  if (span >= 100.0L) return 0;
  // The natural logarithm is divided by 2.5. Span 10 gives 0.92, which rounds to 1, so 1 decimal;
  // span 1 gives 2 decimals; span 0.01 gives -1.84, which rounds to -2, so 4 decimals.
  return 2 - RoundInt(std::log(span) / 2.5L);
}

int32_t LogDecimals(int32_t decPlaces, double rangeLow, double rangeHigh) {
  // Only -2 is chosen here; -3 passes through to LogLabel, which then shows exponents.
  if (decPlaces != -2) return decPlaces;
  const long double low = std::fmin(rangeLow, rangeHigh);
  const long double high = std::fmax(rangeLow, rangeHigh);
  if (high - low >= 1000000.0L || high - low <= 0.0001L) return -1;
  if (low >= 1.0L) return 0;
  // The negated test rejects NaN as well as zero and negative lows, none of which log10 can take.
  if (!(low > 0.0L)) return -1;  // no decade to count from
  // Low 0.01 has log10 -2 and gets 3 decimals; low 0.5 has log10 -0.30, which rounds to 0, and
  // gets 1 decimal.
  return 1 - RoundInt(std::log10(std::fabs(low)));
}

std::string ApplyInscript(std::string_view text, std::string_view inscript) {
  // An empty label, such as a non-integer tick cleared in LinearLabel, gets no inscript.
  if (text.empty()) return {};
  const size_t amp = inscript.find('&');
  std::string result;
  if (amp == std::string_view::npos) {
    result.reserve(inscript.size() + text.size());
    result.append(inscript).append(text);
  } else {
    result.reserve(inscript.size() - 1 + text.size());
    result.append(inscript.substr(0, amp)).append(text).append(inscript.substr(amp + 1));
  }
  return result;
}

std::string_view UserTickField(std::string_view fields, int32_t n) {
  size_t begin = 0;
  // Skips n - 1 separators; when they run out, begin stays on the last field. With n = 5, "a|b|c"
  // gives "c", while "a|b|" gives the empty text after the final bar. An n of 1 or less gives the
  // first field.
  for (int32_t i = 1; i < n; ++i) {
    const size_t bar = fields.find('|', begin);
    if (bar == std::string_view::npos) break;  // past the end: the last field again
    begin = bar + 1;
  }
  const size_t end = fields.find('|', begin);
  return fields.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

std::string FormatTickNumber(long double value, int32_t decimals) {
  if (decimals >= 0) return FloatToStrF(value, ffFixed, 18, decimals);
  std::string text = FloatToStrF(value, ffExponent, 2, 4);
  // Non-negative values get a leading space where a minus sign would stand, so positive and
  // negative labels have the same length.
  if (text.empty() || text[0] != '-') text.insert(text.begin(), ' ');
  const size_t e = text.find('E');
  // The exponent is expected as "E", a sign and four digits; any other shape, such as INF or NAN,
  // is returned unchanged.
  if (e == std::string::npos || text.size() != e + 6) return text;  // INF, NAN
  // The two leading exponent digits are removed: "1.5E+0005" leaves as " 1.5E+05". If either of
  // them is non-zero, the exponent does not fit in two digits, and the label becomes asterisks of
  // the same length.
  const bool overflow = text[e + 2] != '0' || text[e + 3] != '0';
  text.erase(e + 2, 2);
  if (overflow) text.assign(text.size(), '*');
  return text;
}

namespace {

// The last step of every numeric label: a user text by position, or the inscript.
void FinishLabel(const TTickSettings& settings, int32_t index, std::string& text) {
  // A user text replaces the formatted number entirely and is chosen by the tick's 1-based
  // position. It therefore also fills ticks whose number was cleared.
  if (settings.LabelType == ftUserText) {
    text = UserTickField(settings.UserTickText, index);
  } else if (!settings.ScaleInscript.empty()) {
    text = ApplyInscript(text, settings.ScaleInscript);
  }
}

void CutLabel(std::string& text) {
  if (text.size() > kMaxLabelLength) text.resize(kMaxLabelLength);
}

// A value this small against the range is a rounding residue of zero.
long double SnapToZero(long double value, long double span) {
  // On the range -1 … 1, a tick computed as 1E-17 instead of 0 is shown as 0.
  return std::fabs(value / span) < 1E-14L ? 0.0L : value;
}

void LinearLabel(const TTickSettings& settings, long double value, int32_t decimals, int32_t index,
                 std::string& text) {
  const long double span = static_cast<long double>(settings.RangeHigh) - settings.RangeLow;
  // An exact zero on a wide range is written directly as "0" for no decimals or "0.0" otherwise,
  // instead of going through FormatTickNumber.
  if (value == 0.0L && std::fabs(span) > 100000.0L) {
    text = decimals == 0 ? "0" : "0.0";
  } else {
    text = FormatTickNumber(value, decimals);
  }
  CutLabel(text);
  // With no decimals wanted only the integer ticks carry labels.
  if (settings.DecPlaces == 0 && std::fabs(value - std::nearbyint(value)) > 1E-6L) text.clear();
  FinishLabel(settings, index, text);
}

void ShortPass(const TTickSpacing& spacing, long double low, long double high, long double dir,
               TTickSink& sink) {
  // The interval s has the sign of the step. The walk starts one step before FirstTick so that
  // short ticks between Low and the first long tick are included. Example: 0 … 10 with step 2 and
  // four subdivisions starts at -2, skips -2 … -0.5 and draws 0, 0.5 … 10, the long positions
  // among them.
  const long double s = spacing.Step / spacing.Subdivisions;
  const long double start = spacing.FirstTick - spacing.Step;
  for (long double i = 0.0L;; i += 1.0L) {
    const long double t = start + i * s;
    // The walk ends a thousandth of an interval past High to absorb rounding; the negated form
    // also stops on NaN.
    if (!(dir * (t - high) <= 0.001L * std::fabs(s))) break;
    if (dir * low > dir * t) continue;
    sink.RecordTick(static_cast<double>(t));
    sink.DrawTick(static_cast<double>(t), tkShort);
    sink.ReportTick(static_cast<double>(t));
  }
}

void LongPass(const TTickSettings& settings, const TTickSpacing& spacing, long double high, long double dir,
              TTickSink& sink) {
  const bool vertical = settings.Vertical();
  const bool labels = settings.LabelType != ftNoFigs;
  const long double span = static_cast<long double>(settings.RangeHigh) - settings.RangeLow;
  const int32_t decimals = LinearDecimals(settings.DecPlaces, settings.RangeLow, settings.RangeHigh);
  std::string text;
  int32_t index = 0;
  // The index counts long ticks from 1, the position that UserTickField uses for the label text.
  for (long double k = 0.0L;; k += 1.0L) {
    const long double t = spacing.FirstTick + k * spacing.Step;
    if (!(dir * (t - high) <= 0.001L * std::fabs(spacing.Step))) break;
    // The tick is drawn at t, but its label (and, on horizontal axes, its report) uses the snapped
    // value.
    const long double shown = SnapToZero(t, span);
    ++index;
    sink.DrawTick(static_cast<double>(t), tkLong);
    // On horizontal axes with short ticks, the short pass has already recorded these positions;
    // vertical axes record them here in every case.
    if (vertical || !settings.ShortTicks) sink.RecordTick(static_cast<double>(t));
    // Vertical axes report each tick before its label and horizontal axes after it, which sets the
    // order of OnScaleTickDrawn and OnBeforeTickLabel.
    if (vertical) sink.ReportTick(static_cast<double>(t));
    if (labels) {
      LinearLabel(settings, shown, decimals, index, text);
      sink.DrawLabel(static_cast<double>(shown), text, lhDigit);
    }
    if (!vertical) sink.ReportTick(static_cast<double>(shown));
  }
}

void LogLabel(const TTickSettings& settings, int32_t multiplier, int32_t exponent, long double value,
              int32_t decimals, int32_t index, std::string& text) {
  // -3 shows only the decade exponent at the 1 of each decade, such as "3" for 1000, and leaves
  // the labels at 2 and 5 empty.
  if (decimals == -3) {
    text = multiplier == 1 ? IntToStr(exponent) : std::string();
  } else {
    text = FormatTickNumber(value, decimals);
  }
  CutLabel(text);
  // With automatic decimals, trailing zeros of fixed labels are removed, and a bare point with
  // them: "0.500" becomes "0.5" and "2.0" becomes "2". The point stops the search, so
  // find_last_not_of cannot return npos.
  if (settings.DecPlaces == -2 && text.find('.') != std::string::npos &&
      text.find_first_of("eE") == std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  FinishLabel(settings, index, text);
}

}  // namespace

void GenerateLinearTicks(const TTickSettings& settings, TTickSink& sink) {
  const long double low = settings.RangeLow;
  const long double high = settings.RangeHigh;
  const TTickSpacing spacing = CalcTickSpacing(settings.MinTicks, low, high);
  // Equal or non-finite ends produce no ticks.
  if (spacing.Step == 0.0L) return;
  const long double dir = high > low ? 1.0L : -1.0L;
  // Short ticks come first, so the long ticks and labels of the second pass are drawn over them.
  if (settings.ShortTicks) ShortPass(spacing, low, high, dir, sink);
  LongPass(settings, spacing, high, dir, sink);
}

void GenerateLogTicks(const TTickSettings& settings, TTickSink& sink) {
  const long double low = std::fmin(settings.RangeLow, settings.RangeHigh);
  const long double high = std::fmax(settings.RangeLow, settings.RangeHigh);
  if (!(low > 0.0L) || !std::isfinite(high)) return;  // no logarithmic scale to place ticks on
  const long double decades = std::log10(high / low);
  // Less than one decade gets linear ticks over the unsorted ends.
  if (decades < 1.0L) {
    GenerateLinearTicks(settings, sink);
    return;
  }
  const bool vertical = settings.Vertical();
  const bool labels = settings.LabelType != ftNoFigs;
  // Multiples 2 … 9 appear only when MinTicks exceeds decades + 0.5. The range 1 … 1000 has 3
  // decades, so MinTicks 3 gives 1, 10, 100 and 1000, while MinTicks 4 adds 2 … 9 of each decade.
  const int32_t lastMultiplier = settings.MinTicks > decades + 0.5L ? 9 : 1;
  const int32_t decimals = LogDecimals(settings.DecPlaces, settings.RangeLow, settings.RangeHigh);
  std::string text;
  int32_t labelled = 0;
  // Starting from the slackened low begins one decade early when low is an exact power: low 1
  // starts at e = -1, whose values fail the range test.
  for (int32_t e = TruncInt(std::floor(std::log10(low * kLogSlack)));; ++e) {
    const long double decade = PowerOfTen(e);
    for (int32_t m = 1; m <= lastMultiplier; ++m) {
      const long double v = m * decade;
      // Values within the relative slack of either end count as inside, so 1 and 1000 stay in 1 …
      // 1000 despite rounding.
      if (!(v > low * kLogSlack && v < high / kLogSlack)) continue;
      const auto value = static_cast<double>(v);
      // The 1, 2 and 5 of a decade are long and labelled; the other multiples are short ticks, yet
      // they are drawn long on vertical axes.
      const bool isLong = m == 1 || m == 2 || m == 5;
      if (isLong || settings.ShortTicks) {
        sink.RecordTick(value);
        sink.DrawTick(value, isLong || vertical ? tkLong : tkShort);
      }
      // Horizontal axes report their short ticks even when they do not draw them.
      if (isLong || settings.ShortTicks || !vertical) sink.ReportTick(value);
      if (isLong && labels) {
        LogLabel(settings, m, e, v, decimals, ++labelled, text);
        sink.DrawLabel(value, text, lhDigit);
      }
    }
    // The walk continues while the next decade's 1 lies within High (with slack); the negated form
    // also stops on NaN.
    if (!(high >= kLogSlack * PowerOfTen(e + 1))) break;
  }
}

}  // namespace vexa
