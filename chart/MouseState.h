#pragma once
// What the chart's mouse handling remembers between notifications.
#include <array>
#include <cstdint>

#include "base/Enums.h"
#include "platform/Types.h"

namespace vexa {

// A layer's ranges and the pointer when a drag started; every step of the drag is computed from
// it, so a drag does not accumulate rounding.
struct TDragStart {
  int32_t StartX = 0;
  int32_t StartY = 0;
  double StartXLow = 0.0;
  double StartXHigh = 0.0;
  double StartYLow = 0.0;
  double StartYHigh = 0.0;
};

struct TPlotraMouseState {
  // Control pixels of the latest move; the double click tests this point.
  int32_t LastMouseX = 0;
  int32_t LastMouseY = 0;
  // A left-button drag is under way and DragStart holds its start.
  bool DragActive = false;
  std::array<TDragStart, kLayerCount> DragStart{};
  // A band line or window outline is being dragged, from BandStart to BandEnd as drawn last.
  bool BandActive = false;
  TPoint BandStart;
  TPoint BandEnd;
  // Crosshair 1 ... 4 and text label 1 ... 50 chosen by the last drag, 0 before any.
  int32_t SelCrossHair = 0;
  int32_t SelTextLabel = 0;
  // A double click was handled; the press (or else the release) that follows is swallowed.
  bool DblClickPending = false;
  // A mouse-move message is being handled; one arriving meanwhile is ignored.
  bool InMouseMove = false;
  // A wheel gesture is under way at WheelAt: its notches zoom into one history entry until other
  // input (a move elsewhere, a press, a key, a history change) ends it.
  bool WheelGesture = false;
  TPoint WheelAt;
};

}  // namespace vexa
