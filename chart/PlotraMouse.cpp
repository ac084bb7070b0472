// The chart's mouse handling: the platform's notifications, the dispatch by MouseAction and the
// screen cursor. The drags, bands and the trace live in the files named in Plotra.h.
#include <algorithm>
#include <optional>

#include "chart/Plotra.h"
#include "chart/PlotraCursors.h"
#include "platform/FlagScope.h"
#include "platform/Screen.h"

namespace vexa {

namespace {

// In these modes MouseDown opens a band, BandStep follows it and EndPress completes it.
bool IsBandMode(TMouseActMode m) {
  return m == maRubberBand || m == maZoomWind || m == maZoomWindPos || m == maSelectRect;
}

// Modes whose release records the ranges in the zoom history.
bool IsRangeDragMode(TMouseActMode m) {
  return m == maPan || m == maPanHoriz || m == maPanVert || m == maPanGrid || m == maZoomDrag;
}

// Modes without a cursor give nullopt, and ChooseCursor then leaves the screen cursor as it is.
std::optional<TCursor> CursorOf(TMouseActMode m) {
  switch (m) {
    case maNone: return crCross;
    case maPan:
    case maPanHoriz:
    case maPanVert:
    case maPanGrid: return crPlotraHand;
    case maZoomWind: return crPlotraZoomWindow;
    case maZoomDrag: return crPlotraZoomDrag;
    case maZoomWindPos: return crPlotraZoomWindowPos;
    case maRubberBand:
    case maDragCrossH:
    case maDragLabel:
    case maSelectRect: return crDefault;
    default: return std::nullopt;
  }
}

}  // namespace

// Besides clearing the state, this makes sure the chart's cursors are in the screen's table before
// CursorOf's numbers are used.
void TCustomPlotra::ResetMouseState() {
  mouse_ = {};
  RegisterPlotraCursors();
}

void TCustomPlotra::CopyMouseState(const TCustomPlotra& source) {
  // The nesting guard belongs to this chart's own call stack.
  const bool in_mouse_move = mouse_.InMouseMove;
  mouse_ = source.mouse_;
  mouse_.InMouseMove = in_mouse_move;
}

// Both ends are inclusive. The sums are made in 64 bits, so large margins cannot overflow.
bool TCustomPlotra::InChartArea(int32_t x, int32_t y) const {
  return x >= margin_left_ && x <= int64_t{margin_left_} + ChartAreaWidth() && y >= margin_top_ &&
         y <= int64_t{margin_top_} + ChartAreaHeight();
}

// min after max: a chart area narrower than nothing clamps to its left or top edge.
int32_t TCustomPlotra::ClampToChartX(int32_t x) const {
  // Example: margin_left_ 40 and area width 300 map x 10 to 40 and x 500 to 340.
  return static_cast<int32_t>(std::min<int64_t>(std::max(x, margin_left_), margin_left_ + ChartAreaWidth()));
}

int32_t TCustomPlotra::ClampToChartY(int32_t y) const {
  return static_cast<int32_t>(std::min<int64_t>(std::max(y, margin_top_), margin_top_ + ChartAreaHeight()));
}

void TCustomPlotra::WMMouseMove(TShiftState shift, int32_t x, int32_t y) {
  // A nested move notification returns at once; the guard marks the flag only while this call
  // runs.
  if (mouse_.InMouseMove) return;
  const TFlagScope guard(mouse_.InMouseMove);
  // Moving away from where the wheel was used ends the wheel gesture.
  if (TPoint{x, y} != mouse_.WheelAt) mouse_.WheelGesture = false;
  TCustomControl::WMMouseMove(shift, x, y);
  double world_x = 0.0;
  double world_y = 0.0;
  PixelToWorld(active_layer_, x, y, world_x, world_y);
  // The world position is on the active layer and is reported even outside the chart area,
  // together with whether the point lies inside.
  if (OnMouseMoveInChart) OnMouseMoveInChart(this, InChartArea(x, y), shift, world_x, world_y);
}

void TCustomPlotra::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  // DblClick uses this position for its axis hit test.
  mouse_.LastMouseX = x;
  mouse_.LastMouseY = y;
  TCustomControl::MouseMove(shift, x, y);
  AxisDragStep(shift, x, y);
  switch (mouse_action_) {
    case maPan:
    case maPanHoriz:
    case maPanVert:
    case maPanGrid:
    case maZoomDrag: DragStep(shift, x, y); break;
    case maRubberBand:
    case maZoomWind:
    case maZoomWindPos:
    case maSelectRect: BandStep(x, y); break;
    case maDragCrossH: CrossHairDragStep(shift, x, y); break;
    case maDragLabel: LabelDragStep(shift, x, y); break;
    case maDrawMTrace: TraceStep(shift, x, y); break;
    default: break;  // maZoom acts on axes only; the rotations and colour zoom do nothing here
  }
  ChooseCursor(x, y);
}

// A move without the left button also ends the drag, covering a release this chart never saw.
bool TCustomPlotra::LeftHeld(TShiftState shift) {
  if (shift.contains(ssLeft)) return true;
  mouse_.DragActive = false;
  return false;
}

void TCustomPlotra::ChooseCursor(int32_t x, int32_t y) {
  // A fixed cursor or a point outside the chart area gets the default cursor.
  if (mouse_cursor_fixed_ || !InChartArea(x, y)) {
    Screen().SetCursor(crDefault);
  } else if (const std::optional<TCursor> cursor = CursorOf(mouse_action_)) {
    Screen().SetCursor(*cursor);
  }
}

void TCustomPlotra::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  mouse_.WheelGesture = false;
  // DblClick sets this flag, and the next press or release is swallowed once without reaching the
  // base control.
  if (mouse_.DblClickPending) {
    mouse_.DblClickPending = false;
    return;
  }
  if (button == mbLeft) {
    // A drag or band still active here lost its release (its window lost the mouse): start afresh.
    mouse_.DragActive = false;
    if (mouse_.BandActive) CancelBand();
  }
  TCustomControl::MouseDown(button, shift, x, y);
  // A band starts only with a left press inside the chart area while no band is open.
  if (IsBandMode(mouse_action_) && !mouse_.BandActive && button == mbLeft && InChartArea(x, y)) {
    mouse_.BandActive = true;
    mouse_.BandStart = mouse_.BandEnd = {x, y};
  }
}

void TCustomPlotra::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (mouse_.DblClickPending) {
    mouse_.DblClickPending = false;
    return;
  }
  EndPress(button);
  TCustomControl::MouseUp(button, shift, x, y);
}

// A release and a lost capture share this path. Every range-drag mode records its ranges on either
// one.
void TCustomPlotra::EndPress(TMouseButton button) {
  mouse_.DragActive = false;
  if (mouse_action_ == maDrawMTrace) EndTraceStroke();
  if (IsBandMode(mouse_action_) && mouse_.BandActive) CompleteBand(button);
  if (IsRangeDragMode(mouse_action_)) PushZoomHistory();
}

void TCustomPlotra::MouseCaptureLost() {
  mouse_.DblClickPending = false;
  // A lost capture ends the press as a right-button release.
  EndPress(mbRight);
}

void TCustomPlotra::DblClick() {
  mouse_.DblClickPending = true;
  // A positive hit is the Y axis of that layer and a negative one the X axis of layer -axis. Only
  // maPan and maZoom swap with each other; other actions stay.
  if (const int32_t axis = AxisHitTest(mouse_.LastMouseX, mouse_.LastMouseY); axis != 0) {
    TScaleProps& s = axis > 0 ? static_cast<TScaleProps&>(YSettings(axis)) : XSettings(-axis);
    if (s.MouseAction() == maPan) {
      s.SetMouseAction(maZoom);
    } else if (s.MouseAction() == maZoom) {
      s.SetMouseAction(maPan);
    }
  }
  TCustomControl::DblClick();
}

}  // namespace vexa
