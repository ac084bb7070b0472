#pragma once
// The range an axis drag asks for: panning, zooming about the far end and symmetric zooming,
// computed from the drag's start so that the steps of one drag never accumulate rounding.
#include <cstdint>
#include <optional>

#include "base/Enums.h"

namespace vexa {

struct TZoomPanDrag {
  int32_t X = 0;  // the pointer now
  int32_t Y = 0;
  int32_t StartX = 0;  // the pointer when the drag started
  int32_t StartY = 0;
  int32_t Width = 0;  // the axis control and its margins
  int32_t Height = 0;
  int32_t MarginLeft = 0;
  int32_t MarginRight = 0;
  int32_t MarginTop = 0;
  int32_t MarginBottom = 0;
  double StartLow = 0.0;  // the range when the drag started
  double StartHigh = 0.0;
  TMouseActMode Mode = maNone;
  TScaleType Orientation = sctXB;
  bool Log = false;
  double RangeLow = 0.0;  // the range now
  double RangeHigh = 0.0;
};

struct TZoomPanRange {
  double Low = 0.0;
  double High = 0.0;
};

// The new range for maPan, maZoom and maZoomDrag; nothing for other modes, and nothing where the
// drag cannot define one (no usable length, a start point on the fixed end, a logarithmic range
// that is not positive) instead of dividing by zero. The result is not limited otherwise.
std::optional<TZoomPanRange> CalcZoomPan(const TZoomPanDrag& drag);

}  // namespace vexa
