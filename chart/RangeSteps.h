#pragma once
// Steps of one axis's range that keep their place on the screen: pans by a part of the plot
// length and zooms about a fixed point, in the axis's own measure (the logarithm on a
// logarithmic axis).
#include <optional>

#include "chart/ScaleProps.h"

namespace vexa {

struct TRangeStep {
  long double Low = 0;
  long double High = 0;
};

// A pan by `t` plot lengths: linear axes move by t widths, logarithmic ones are multiplied by
// the ratio of the ends to the power t.
TRangeStep PanRange(bool logarithmic, long double low, long double high, long double t);

// The range scaled by `scale` (below 1 narrows) about `fixed`, given in the axis's measure. A
// narrowing stops at the axis's MinRange, and a range already narrower is not narrowed further.
// `fixed` must lie within the range.
TRangeStep ScaleRangeAbout(const TScaleProps& settings, long double fixed, long double scale);

// The middle of the axis's range in its measure.
long double RangeMiddle(const TScaleProps& settings);

// The new range when the axis may take it: what the mouse may set, and ends that stay apart
// and in their order once stored as doubles; none otherwise.
std::optional<TRangeStep> UsableStep(const TScaleProps& settings, TRangeStep step);

}  // namespace vexa
