/*
 * Draws a frame by setting the pen colour and stroking polylines in absolute canvas coordinates. A
 * bevel is two rings: an outer one on the rectangle's edges and an inner one a pixel inside. Each
 * ring is split into an upper-left and a lower-right stroke, and the style chooses their colours.
 */
#include "base/DrawFrame.h"

#include <initializer_list>

#include "base/StrokePath.h"
#include "platform/Canvas.h"
#include "platform/Numeric.h"

namespace vexa {

namespace {

// Frame corners one pixel beyond the rectangle's edges, held in 64 bits so that edges at the
// ends of the integer range saturate instead of overflowing.
struct TEdges {
  int64_t left, top, right, bottom;
};

// Coordinates are computed in 64 bits and only then brought back to the 32-bit range by Saturated,
// so right + 1 at the integer maximum cannot wrap.
TPoint At(int64_t x, int64_t y) { return {Saturated(x), Saturated(y)}; }

void StrokeIn(TCanvas& canvas, TColor color, std::initializer_list<TPoint> points) {
  canvas.Pen().SetColor(color);
  StrokePath(canvas, {0, 0}, points);
}

struct TBevelColors {
  TColor outer_upper_left;
  TColor outer_lower_right;
  TColor inner_upper_left;
  TColor inner_lower_right;
};

void DrawBevel(TCanvas& canvas, const TBevelColors& c, const TEdges& e) {
  // For left 10, top 20, right 30, bottom 40, the outer strokes run (10,40)-(10,20)-(31,20) and
  // (30,21)-(30,40)-(9,40), and the inner ones (11,39)-(11,21)-(30,21) and
  // (29,22)-(29,39)-(10,39).
  StrokeIn(canvas, c.outer_upper_left, {At(e.left, e.bottom), At(e.left, e.top), At(e.right + 1, e.top)});
  StrokeIn(canvas, c.outer_lower_right, {At(e.right, e.top + 1), At(e.right, e.bottom), At(e.left - 1, e.bottom)});
  StrokeIn(canvas, c.inner_upper_left,
           {At(e.left + 1, e.bottom - 1), At(e.left + 1, e.top + 1), At(e.right, e.top + 1)});
  StrokeIn(canvas, c.inner_lower_right,
           {At(e.right - 1, e.top + 2), At(e.right - 1, e.bottom - 1), At(e.left, e.bottom - 1)});
}

}  // namespace

void DrawFrame(TCanvas& canvas, TFrameStyle style, int32_t left, int32_t top, int32_t right, int32_t bottom,
               TColor highlight, TColor light, TColor shadow, TColor dark, TColor plain_color) {
  const TEdges e{left, top, right, bottom};
  switch (static_cast<uint8_t>(style) & 0x7F) {
    case fsSimple:
      StrokeIn(canvas, plain_color, {{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}});
      break;
    case fsLowered:
      DrawBevel(canvas, {shadow, highlight, dark, light}, e);
      break;
    case fsRaised:
      DrawBevel(canvas, {highlight, dark, light, shadow}, e);
      break;
    case fsEmbossed:
      DrawBevel(canvas, {highlight, shadow, shadow, highlight}, e);
      break;
    case fsEngraved:
      DrawBevel(canvas, {shadow, highlight, highlight, shadow}, e);
      break;
    default:  // fsNone and values above the last style
      break;
  }
}

}  // namespace vexa
