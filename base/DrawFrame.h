#pragma once
// Frames around a rectangle: none, a plain outline, or a two-pixel bevel (lowered, raised,
// embossed, engraved).
#include <cstdint>

#include "base/Enums.h"
#include "platform/Color.h"

namespace vexa {

class TCanvas;

// Left/Right are the outer pixel columns and Top/Bottom the outer rows, all inclusive. Only the
// pen colour of the canvas changes (it keeps the last colour used); the brush is not used. The
// style is read from its low seven bits; values above fsEngraved draw nothing.
void DrawFrame(TCanvas& canvas, TFrameStyle style, int32_t left, int32_t top, int32_t right, int32_t bottom,
               TColor highlight, TColor light, TColor shadow, TColor dark, TColor plain_color);

// The frame colours of a colour scheme: the dark colour is black in both, the shadow and
// highlight follow the system's button colours under csSystem.
constexpr TColor kSchemeDark = clBlack;
constexpr TColor SchemeShadowColor(TColorScheme scheme) { return scheme == csSystem ? clBtnShadow : clGray; }
constexpr TColor SchemeHighlightColor(TColorScheme scheme) { return scheme == csSystem ? clBtnHighlight : clWhite; }

}  // namespace vexa
