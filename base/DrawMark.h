#pragma once
// Marks: small symbols centred on a chart point. Types 0 ... 51 are drawn shapes, every higher
// type a single character. The mark colour is the canvas's pen colour; pen width and style are
// whatever the canvas has.
#include <cstdint>

namespace vexa {

class TCanvas;

// Draws mark `mark_type` centred on (x, y). After a shape the brush has the colour the caller set
// and is solid; after a character the font colour is the pen colour and the brush is clear. On
// the printer's canvas the pixel-pattern shapes are drawn with lines, as single pixels would be
// too small on paper.
void DrawMark(TCanvas& canvas, uint8_t mark_type, int32_t x, int32_t y);

}  // namespace vexa
