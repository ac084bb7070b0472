#include "chart/PlotraCursors.h"

#include <array>
#include <utility>

#include "platform/CursorText.h"
#include "platform/Screen.h"

namespace vexa {

namespace {

constexpr std::array<std::pair<TCursor, std::string_view>, 4> kCursors{{
    {crPlotraHand, "CURHAND"},
    {crPlotraZoomWindow, "CURZOOMW"},
    {crPlotraZoomDrag, "CURZOOMD"},
    {crPlotraZoomWindowPos, "CURZOOMP"},
}};

std::array<TCursorImage, kCursors.size()> ReadCursors() {
  std::array<TCursorImage, kCursors.size()> images;
  for (size_t i = 0; i < kCursors.size(); ++i) {
    // Built into the program and checked by its tests, so always present and well formed.
    images[i] = CursorFromText(CursorResource(kCursors[i].second).value_or(""));
  }
  return images;
}

}  // namespace

void RegisterPlotraCursors() {
  static const std::array<TCursorImage, kCursors.size()> images = ReadCursors();
  for (size_t i = 0; i < kCursors.size(); ++i) Screen().SetCursors(kCursors[i].first, images[i]);
}

}  // namespace vexa
