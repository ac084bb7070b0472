#pragma once
// Off-screen images of controls cover only the part of the control that its target can show, so
// a control far larger than any window costs what its visible part costs and never asks for a
// bitmap beyond the size limits.
#include <cstdint>

#include "platform/Types.h"

namespace vexa {

class TBitmap;
class TCanvas;

// The part of a width x height area with its top-left at `at` (in the target's coordinates) that
// lies within the target's clip rectangle, in the area's own coordinates; empty when none does.
TRect VisiblePart(const TCanvas& target, TPoint at, int32_t width, int32_t height);

// Sizes `buffer` to `part` and places its canvas so that it draws in the area's own coordinates.
TCanvas& PrepareBuffer(TBitmap& buffer, const TRect& part);

}  // namespace vexa
