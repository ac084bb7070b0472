#pragma once
// The chart's own screen cursors. Their images are text files in resources/cursors, compiled
// into the library; the chart registers them in the screen's cursor table under fixed numbers.
#include <optional>
#include <string_view>

#include "platform/Controls.h"

namespace vexa {

constexpr TCursor crPlotraHand = 1;           // "CURHAND": the pans
constexpr TCursor crPlotraZoomWindow = 2;     // "CURZOOMW": maZoomWind
constexpr TCursor crPlotraZoomDrag = 3;       // "CURZOOMD": maZoomDrag
constexpr TCursor crPlotraZoomWindowPos = 4;  // "CURZOOMP": maZoomWindPos

// The text of the embedded cursor file of that name (without folder and extension), if any.
std::optional<std::string_view> CursorResource(std::string_view name);

// Puts the four cursors into Screen()'s cursor table under 1 ... 4; read once per program.
void RegisterPlotraCursors();

}  // namespace vexa
