// Dragging crosshairs (maDragCrossH) and text labels (maDragLabel): the first move with the
// left button chooses the nearest one, later moves place it under the pointer.
#include "chart/Plotra.h"
#include "platform/Numeric.h"

namespace vexa {

namespace {

// Farther than any distance between pixels.
constexpr double kFarAway = 1.7e308;

// Squares in double, not int64: the difference of two int32 pixels can reach about 4,300,000,000,
// whose square overflows int64, while double only rounds it.
double Square(int64_t d) { return static_cast<double>(d) * static_cast<double>(d); }

// A crosshair in one of these modes is measured by the x distance to its line. chBoth, chCrossBox
// and chBox appear in both helpers, so they are measured on both axes and the nearer line counts.
bool GrabsVertical(TCrossHMode m) { return m == chVert || m == chBoth || m == chCrossBox || m == chBox; }
bool GrabsHorizontal(TCrossHMode m) { return m == chHoriz || m == chBoth || m == chCrossBox || m == chBox; }

}  // namespace

int32_t TCustomPlotra::NearestCrossHair(int32_t x, int32_t y) {
  int32_t chosen = 1;
  double best = kFarAway;
  for (int32_t i = 1; i <= kCrossHairCount; ++i) {
    const TCrossHair& c = *CrossHair(i);
    int32_t px = 0, py = 0;
    WorldToPixel(c.Layer(), c.PosX(), c.PosY(), px, py);
    // A line of a position that is not finite cannot be grabbed.
    if (GrabsVertical(c.Mode()) && px != kNoPixel && Square(int64_t{px} - x) < best) {
      best = Square(int64_t{px} - x);
      chosen = i;
    }
    if (GrabsHorizontal(c.Mode()) && py != kNoPixel && Square(int64_t{py} - y) < best) {
      best = Square(int64_t{py} - y);
      chosen = i;
    }
  }
  return chosen;
}

// The first call with the left button picks a crosshair and records the drag start; only later
// calls move it. If OnBeforeCrossHairMove clears allow_move, DragActive stays false, so the next
// move picks and asks again.
void TCustomPlotra::CrossHairDragStep(TShiftState shift, int32_t x, int32_t y) {
  if (!LeftHeld(shift)) return;
  if (!InChartArea(x, y)) return;
  if (mouse_.DragActive) {
    if (mouse_.SelCrossHair < 1) return;
    TCrossHair& c = *CrossHair(mouse_.SelCrossHair);
    double wx = 0.0, wy = 0.0;
    PixelToWorld(c.Layer(), x, y, wx, wy);
    // Both coordinates follow the pointer whatever the mode, and a full Paint then shows the new
    // position.
    c.SetPosX(wx);
    c.SetPosY(wy);
    Paint();
    if (OnCrossHairMove) OnCrossHairMove(this, &c);
    return;
  }
  mouse_.SelCrossHair = NearestCrossHair(x, y);
  TCrossHair& c = *CrossHair(mouse_.SelCrossHair);
  bool allow_move = true;
  if (OnBeforeCrossHairMove) {
    int32_t cx = 0, cy = 0;
    WorldToPixel(c.Layer(), c.PosX(), c.PosY(), cx, cy);
    // The handler gets the pointer's offset from the crosshair's pixel: pointer (105, 40) on a
    // crosshair at (100, 50) gives 5 and -10.
    OnBeforeCrossHairMove(this, &c, Saturated(int64_t{x} - cx), Saturated(int64_t{y} - cy), allow_move);
  }
  if (!allow_move) return;
  TakeDragStart(x, y);
  mouse_.DragActive = true;
}

int32_t TCustomPlotra::NearestTextLabel(int32_t x, int32_t y) {
  int32_t chosen = 1;
  double best = kFarAway;
  for (int32_t i = 1; i <= kTextLabelCount; ++i) {
    const TTextLabel& t = *TextLabel(i);
    if (t.Mode() == tlOff || !t.Visible()) continue;
    int32_t wx = 0, wy = 0;
    WorldToPixel(t.Layer(), t.PosX(), t.PosY(), wx, wy);
    const TTxtLblAttachMode a = t.AttachToData();
    // Along an axis not attached to data, the stored position is already a pixel and is only
    // rounded.
    const int32_t px = a == tlamXOnly || a == tlamBoth ? wx : RoundInt(t.PosX());
    const int32_t py = a == tlamYOnly || a == tlamBoth ? wy : RoundInt(t.PosY());
    if (px == kNoPixel || py == kNoPixel) continue;
    const double d = Square(int64_t{px} - x) + Square(int64_t{py} - y);
    if (d < best) {
      best = d;
      chosen = i;
    }
  }
  return chosen;
}

void TCustomPlotra::LabelDragStep(TShiftState shift, int32_t x, int32_t y) {
  if (!LeftHeld(shift)) return;
  // The first call only picks the nearest label and records the drag start; the label moves from
  // the second call on.
  if (!mouse_.DragActive) {
    TakeDragStart(x, y);
    mouse_.SelTextLabel = NearestTextLabel(x, y);
    mouse_.DragActive = true;
    return;
  }
  if (mouse_.SelTextLabel < 1) return;
  TTextLabel& t = *TextLabel(mouse_.SelTextLabel);
  double wx = 0.0, wy = 0.0;
  PixelToWorld(t.Layer(), x, y, wx, wy);
  const TTxtLblAttachMode a = t.AttachToData();
  t.SetPosX(a == tlamXOnly || a == tlamBoth ? wx : x);
  t.SetPosY(a == tlamYOnly || a == tlamBoth ? wy : y);
  Paint();
  if (OnTextLabelMove) OnTextLabelMove(this, &t);
}

}  // namespace vexa
