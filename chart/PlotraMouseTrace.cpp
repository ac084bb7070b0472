// The free-hand mouse trace (maDrawMTrace): each move with the left button adds a point in world
// coordinates of the active layer and draws its segment on the control's surface at once; the
// paint draws the whole trace again from the records.
#include "chart/Plotra.h"

namespace vexa {

void TCustomPlotra::TraceStep(TShiftState shift, int32_t& x, int32_t& y) {
  if (mouse_.BandActive || !shift.contains(ssLeft)) return;
  x = ClampToChartX(x);
  y = ClampToChartY(y);
  if (mouse_trace_count_ >= kMouseTraceCapacity) return;
  auto& trace = *mouse_trace_;
  double wx = 0.0, wy = 0.0;
  PixelToWorld(active_layer_, x, y, wx, wy);
  trace[static_cast<size_t>(mouse_trace_count_)] = {
      wx, wy, mouse_trace_invert_ ? TMouseTracePoint::kXor : uint16_t{0}, mouse_trace_color_};
  ++mouse_trace_count_;
  if (mouse_trace_count_ < 2) return;
  const TMouseTracePoint& previous = trace[static_cast<size_t>(mouse_trace_count_ - 2)];
  if ((previous.Flags & TMouseTracePoint::kStrokeEnd) != 0) return;
  int32_t px = 0, py = 0;
  WorldToPixel(active_layer_, previous.X, previous.Y, px, py);
  if (px == kNoPixel || py == kNoPixel) return;
  TCanvas& canvas = Canvas();
  canvas.Pen().SetColor(mouse_trace_color_);
  canvas.Pen().SetMode(mouse_trace_invert_ ? pmXor : pmCopy);
  canvas.MoveTo(px, py);
  canvas.LineTo(x, y);
  canvas.Pen().SetMode(pmCopy);
}

void TCustomPlotra::EndTraceStroke() {
  if (mouse_trace_count_ > 0) (*mouse_trace_)[static_cast<size_t>(mouse_trace_count_ - 1)].Flags |= TMouseTracePoint::kStrokeEnd;
}

}  // namespace vexa
