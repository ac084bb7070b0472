#include "axis/ZoomPan.h"

#include <cmath>
#include <limits>

namespace vexa {

namespace {

// The drag seen along the axis: pixel positions with the direction in which values grow.
struct TAxisDrag {
  long double Pointer;
  long double Start;
  long double LowEnd;   // pixel of the low end of the usable length
  long double HighEnd;  // pixel of the high end
  long double Length;   // usable length
  long double Extent;   // the whole control along the axis
  // Pixels the pointer moved towards the high end.
  long double Moved() const { return (HighEnd > LowEnd ? 1.0L : -1.0L) * (Pointer - Start); }
  bool StartNearLowEnd() const {
    const long double middle = LowEnd + (HighEnd > LowEnd ? Length : -Length) / 2.0L;
    return HighEnd > LowEnd ? Start < middle : Start > middle;
  }
};

TAxisDrag AlongAxis(const TZoomPanDrag& d) {
  if (d.Orientation >= sctYL) {
    const long double length = static_cast<long double>(d.Height) - d.MarginTop - d.MarginBottom;
    return {static_cast<long double>(d.Y), static_cast<long double>(d.StartY),
            static_cast<long double>(d.Height) - d.MarginBottom, static_cast<long double>(d.MarginTop), length,
            static_cast<long double>(d.Height)};
  }
  const long double length = static_cast<long double>(d.Width) - d.MarginLeft - d.MarginRight;
  return {static_cast<long double>(d.X), static_cast<long double>(d.StartX), static_cast<long double>(d.MarginLeft),
          static_cast<long double>(d.Width) - d.MarginRight, length, static_cast<long double>(d.Width)};
}

struct TRangeLD {
  long double Low;
  long double High;
};

// The range follows the pointer.
TRangeLD Pan(const TZoomPanDrag& d, const TAxisDrag& a) {
  const long double share = -a.Moved() / a.Length;
  if (d.Log) {
    const long double f = std::exp(std::log(static_cast<long double>(d.RangeHigh) / d.RangeLow) * share);
    return {d.StartLow * f, d.StartHigh * f};
  }
  const long double shift = (static_cast<long double>(d.RangeHigh) - d.RangeLow) * share;
  return {d.StartLow + shift, d.StartHigh + shift};
}

// The end farther from the start point stays; the value under the start point follows the pointer.
TRangeLD Zoom(const TZoomPanDrag& d, const TAxisDrag& a) {
  const long double sl = d.StartLow;
  const long double sh = d.StartHigh;
  const bool keepHigh = a.StartNearLowEnd();
  if (d.Log) {
    const long double g = std::sqrt(sh * sl);
    const long double k = keepHigh ? 1.0L + a.Moved() / a.Length : 1.0L - a.Moved() / a.Length;
    const long double f = std::exp(k * std::log(sh / g));
    return keepHigh ? TRangeLD{g / f, sh} : TRangeLD{sl, g * f};
  }
  // With a usable length the start lies off the fixed end; a pointer on it gives an infinite
  // range, which the caller's finiteness check turns away.
  const long double fixedEnd = keepHigh ? a.HighEnd : a.LowEnd;
  const long double r = (a.Pointer - fixedEnd) / (a.Start - fixedEnd);
  return keepHigh ? TRangeLD{sh - (sh - sl) / r, sh} : TRangeLD{sl, sl + (sh - sl) / r};
}

// Symmetric about the centre, scaled by the whole control instead of the usable length.
TRangeLD ZoomDrag(const TZoomPanDrag& d, const TAxisDrag& a) {
  const long double sl = d.StartLow;
  const long double sh = d.StartHigh;
  const long double k = 1.0L - a.Moved() / a.Extent;
  if (d.Log) {
    const long double g = std::sqrt(sh * sl);
    const long double f = std::exp(k * std::log(sh / g));
    return {g / f, g * f};
  }
  const long double centre = (sh + sl) / 2.0L;
  const long double half = (sh - sl) * k / 2.0L;
  return {centre - half, centre + half};
}

bool FitsDouble(long double v) { return std::fabs(v) <= std::numeric_limits<double>::max(); }

bool PositiveRanges(const TZoomPanDrag& d) {
  return d.RangeLow > 0.0 && d.RangeHigh > 0.0 && d.StartLow > 0.0 && d.StartHigh > 0.0;
}

}  // namespace

std::optional<TZoomPanRange> CalcZoomPan(const TZoomPanDrag& drag) {
  if (drag.Mode != maPan && drag.Mode != maZoom && drag.Mode != maZoomDrag) return std::nullopt;
  const TAxisDrag along = AlongAxis(drag);
  if (!(along.Length > 0.0L) || !(along.Extent > 0.0L)) return std::nullopt;
  if (drag.Log && !PositiveRanges(drag)) return std::nullopt;
  const TRangeLD range = drag.Mode == maPan    ? Pan(drag, along)
                         : drag.Mode == maZoom ? Zoom(drag, along)
                                               : ZoomDrag(drag, along);
  if (!FitsDouble(range.Low) || !FitsDouble(range.High)) return std::nullopt;
  return TZoomPanRange{static_cast<double>(range.Low), static_cast<double>(range.High)};
}

}  // namespace vexa
