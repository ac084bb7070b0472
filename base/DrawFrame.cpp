#include "base/DrawFrame.h"

#include <initializer_list>

#include "base/StrokePath.h"
#include "platform/Canvas.h"

namespace vexa {

namespace {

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

void DrawBevel(TCanvas& canvas, const TBevelColors& c, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  StrokeIn(canvas, c.outer_upper_left, {{left, bottom}, {left, top}, {right + 1, top}});
  StrokeIn(canvas, c.outer_lower_right, {{right, top + 1}, {right, bottom}, {left - 1, bottom}});
  StrokeIn(canvas, c.inner_upper_left, {{left + 1, bottom - 1}, {left + 1, top + 1}, {right, top + 1}});
  StrokeIn(canvas, c.inner_lower_right, {{right - 1, top + 2}, {right - 1, bottom - 1}, {left, bottom - 1}});
}

}  // namespace

void DrawFrame(TCanvas& canvas, TFrameStyle style, int32_t left, int32_t top, int32_t right, int32_t bottom,
               TColor highlight, TColor light, TColor shadow, TColor dark, TColor plain_color) {
  switch (static_cast<uint8_t>(style) & 0x7F) {
    case fsSimple:
      StrokeIn(canvas, plain_color, {{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}});
      break;
    case fsLowered:
      DrawBevel(canvas, {shadow, highlight, dark, light}, left, top, right, bottom);
      break;
    case fsRaised:
      DrawBevel(canvas, {highlight, dark, light, shadow}, left, top, right, bottom);
      break;
    case fsEmbossed:
      DrawBevel(canvas, {highlight, shadow, shadow, highlight}, left, top, right, bottom);
      break;
    case fsEngraved:
      DrawBevel(canvas, {shadow, highlight, highlight, shadow}, left, top, right, bottom);
      break;
    default:  // fsNone and values above the last style
      break;
  }
}

}  // namespace vexa
