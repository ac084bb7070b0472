// Band lines (maRubberBand) and windows (maZoomWind, maZoomWindPos, maSelectRect): the outline
// is drawn in XOR straight onto the control's surface, so dragging it needs no repaint, and it
// is erased by drawing it once more.
#include <algorithm>
#include <utility>

#include "platform/Numeric.h"
#include "chart/MouseRanges.h"
#include "chart/Plotra.h"

namespace vexa {

namespace {

// Whether v1 -> v2 runs against the axis's direction.
bool AgainstAxis(double v1, double v2, const TScaleProps& s) {
  return (v2 < v1 && s.RangeLow() < s.RangeHigh()) || (v2 > v1 && s.RangeLow() > s.RangeHigh());
}

}  // namespace

void TCustomPlotra::BandStep(int32_t& x, int32_t& y) {
  if (!mouse_.BandActive) return;
  const TPoint start = mouse_.BandStart;
  x = ClampToChartX(x);
  if (isometric_ && (mouse_action_ == maZoomWind || mouse_action_ == maZoomWindPos)) {
    // A square outline: as far down or up as it reaches across.
    const int64_t dx = int64_t{x} - start.X;
    const int64_t square_y = (int64_t{y} - start.Y) * dx > 0 ? start.Y + dx : start.Y - dx;
    y = Saturated(square_y);
  }
  y = ClampToChartY(y);
  XorBandFigures({mouse_.BandEnd, {x, y}});
  mouse_.BandEnd = {x, y};
}

void TCustomPlotra::XorBandFigures(std::initializer_list<TPoint> ends) {
  TCanvas& canvas = Canvas();
  canvas.Pen().SetMode(pmXor);
  canvas.Pen().SetColor(clWhite);
  canvas.Brush().SetStyle(bsClear);
  const TPoint start = mouse_.BandStart;
  for (const TPoint end : ends) {
    if (mouse_action_ == maRubberBand) {
      canvas.MoveTo(start.X, start.Y);
      canvas.LineTo(end.X, end.Y);
    } else {
      canvas.Rectangle(start.X, start.Y, end.X, end.Y);
    }
  }
  canvas.Pen().SetMode(pmCopy);
  canvas.Brush().SetStyle(bsSolid);
}

void TCustomPlotra::CancelBand() {
  mouse_.BandActive = false;
  XorBandFigures({mouse_.BandEnd});
}

void TCustomPlotra::CompleteBand(TMouseButton button) {
  if (button == mbRight) {
    CancelBand();
    return;
  }
  mouse_.BandActive = false;
  const TPoint start = mouse_.BandStart;
  const TPoint end = mouse_.BandEnd;
  if (button != mbLeft || start.X == end.X || start.Y == end.Y) return;
  TPaintHold hold(*this);
  const bool ordered = mouse_action_ == maZoomWindPos || mouse_action_ == maSelectRect;
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    if (!LayerInUse(layer)) continue;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    PixelToWorld(layer, start.X, start.Y, x1, y1);
    PixelToWorld(layer, end.X, end.Y, x2, y2);
    const TScaleProps& xs = XSettings(layer);
    const TScaleProps& ys = YSettings(layer);
    if (ordered) {
      // In the axis's direction, whichever way the window was dragged.
      if (AgainstAxis(x1, x2, xs)) std::swap(x1, x2);
      if (AgainstAxis(y1, y2, ys)) std::swap(y1, y2);
    }
    if (mouse_action_ == maRubberBand) {
      if (OnRubberBand) OnRubberBand(this, layer, x1, y1, x2, y2);
    } else if (mouse_action_ == maSelectRect) {
      if (OnSelectRect) OnSelectRect(this, layer, x1, y1, x2, y2);
    } else {
      const bool x_ok = UsableMouseRange(xs, x1, x2);
      const bool y_ok = UsableMouseRange(ys, y1, y2);
      SetLayerRanges(layer, true, x_ok ? x1 : xs.RangeLow(), y_ok ? y1 : ys.RangeLow(), x_ok ? x2 : xs.RangeHigh(),
                     y_ok ? y2 : ys.RangeHigh(), false);
    }
  }
  if (OnZoomPan) OnZoomPan(this);
  hold.PaintOnce();
}

}  // namespace vexa
