// Text output of TCanvas: glyphs of the realised canvas font blended in the font colour, with
// the cell filled by an opaque brush first, all clipped to the canvas's clip rectangle.
#include <algorithm>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/CanvasRaster.h"
#include "platform/FontCache.h"
#include "platform/Numeric.h"

namespace vexa {
namespace {

constexpr int32_t kDefaultPointSize = 8;
// Heights beyond this are clamped: a glyph store of that size is already several megabytes.
constexpr int32_t kMaxFontPixels = 1024;

// The font's height in device pixels. A font made for another resolution than the device's
// (a screen font on a printer canvas) keeps its point size.
int32_t DeviceHeight(const TFont& font, int32_t device_ppi) {
  if (device_ppi <= 0) device_ppi = font.PixelsPerInch();
  if (font.Height() == 0) return -MulDiv(kDefaultPointSize, device_ppi, 72);
  int32_t height = font.PixelsPerInch() == device_ppi ? font.Height() : -MulDiv(font.Size(), device_ppi, 72);
  if (height == 0) height = font.Height() < 0 ? -1 : 1;
  return std::clamp(height, -kMaxFontPixels, kMaxFontPixels);
}

TRealisedFont& CanvasFont(const TCanvas& canvas) {
  const TFont& font = canvas.Font();
  return TFontCache::Default().Realise(font.Name(), font.Style(), DeviceHeight(font, canvas.PixelsPerInchY()));
}

using raster::Clipped;

void Fill(TBitmap& bitmap, const TRect& r, uint32_t pixel) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  uint32_t* line = bitmap.BitsWithin(r) + static_cast<size_t>(r.Top) * bitmap.Width();
  for (int32_t y = r.Top; y < r.Bottom; ++y, line += bitmap.Width()) std::fill_n(line + r.Left, r.Width(), pixel);
}

uint32_t Blend(uint32_t back, uint32_t ink, uint32_t alpha) {
  const uint32_t rest = 255 - alpha;
  uint32_t out = 0;
  for (uint32_t shift = 0; shift <= 16; shift += 8) {
    const uint32_t b = (back >> shift) & 0xFF;
    const uint32_t f = (ink >> shift) & 0xFF;
    out |= ((b * rest + f * alpha + 127) / 255) << shift;
  }
  return out;
}

void DrawGlyph(TBitmap& bitmap, const TRect& clip, int64_t x, int64_t y, const TGlyph& glyph,
               const uint8_t* coverage, uint32_t ink) {
  const TRect r = Clipped(x, y, x + glyph.Width, y + glyph.Height, clip);
  if (r.Width() <= 0 || r.Height() <= 0) return;
  uint32_t* out = bitmap.BitsWithin(r) + static_cast<size_t>(r.Top) * bitmap.Width();
  for (int32_t row = r.Top; row < r.Bottom; ++row, out += bitmap.Width()) {
    const uint8_t* in = coverage + (row - y) * glyph.Width + (r.Left - x);
    for (int32_t col = r.Left; col < r.Right; ++col, ++in) {
      if (*in == 255) {
        out[col] = ink;
      } else if (*in != 0) {
        out[col] = Blend(out[col], ink, *in);
      }
    }
  }
}

// Draws `text` with its cell's top-left at logical (x, y), clipped to the device rectangle `clip`.
void DrawText(TCanvas& canvas, const TRect& clip, int32_t x, int32_t y, std::string_view text, bool fill_cell) {
  if (clip.Width() <= 0 || clip.Height() <= 0) return;
  TRealisedFont& font = CanvasFont(canvas);
  const TFontMetrics& metrics = font.Metrics();
  TBitmap& bitmap = canvas.Target();
  const int64_t left = int64_t{x} + canvas.Origin().X;
  const int64_t top = int64_t{y} + canvas.Origin().Y;
  const int64_t right = left + font.TextWidth(text);
  if (fill_cell) Fill(bitmap, Clipped(left, top, right, top + metrics.Height(), clip), ColorToPixel(canvas.Brush().Color()));

  const uint32_t ink = ColorToPixel(canvas.Font().Color());
  // No glyph reaches further than an em beyond its cell.
  const int64_t reach = metrics.EmPixels;
  if (top + metrics.Height() + reach <= clip.Top || top - reach >= clip.Bottom) return;
  const int64_t baseline = top + metrics.Ascent;
  int64_t pen = left;
  for (char c : text) {
    if (pen - reach >= clip.Right) break;
    const TGlyph& glyph = font.Glyph(static_cast<uint8_t>(c));
    DrawGlyph(bitmap, clip, pen + glyph.Left, baseline - glyph.Top, glyph, font.Coverage(glyph), ink);
    pen += glyph.Advance;
  }
  const TFontStyles style = canvas.Font().Style();
  if (style.contains(fsUnderline)) {
    const int64_t line = top + metrics.UnderlineTop;
    Fill(bitmap, Clipped(left, line, right, line + metrics.UnderlineThickness, clip), ink);
  }
  if (style.contains(fsStrikeOut)) {
    const int64_t line = top + metrics.StrikeOutTop;
    Fill(bitmap, Clipped(left, line, right, line + metrics.StrikeOutThickness, clip), ink);
  }
}

}  // namespace

void TCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
  DrawText(*this, ClipRect(), x, y, text, brush_.Style() == bsSolid);
}

void TCanvas::TextRect(const TRect& clip, int32_t x, int32_t y, std::string_view text) {
  const TRect device = Clipped(int64_t{clip.Left} + origin_.X, int64_t{clip.Top} + origin_.Y,
                               int64_t{clip.Right} + origin_.X, int64_t{clip.Bottom} + origin_.Y, ClipRect());
  if (brush_.Style() == bsSolid) Fill(*target_, device, ColorToPixel(brush_.Color()));
  DrawText(*this, device, x, y, text, false);
}

int32_t TCanvas::TextWidth(std::string_view text) { return CanvasFont(*this).TextWidth(text); }

int32_t TCanvas::TextHeight(std::string_view) { return CanvasFont(*this).Metrics().Height(); }

TSize TCanvas::TextExtent(std::string_view text) {
  TRealisedFont& font = CanvasFont(*this);
  return TSize{font.TextWidth(text), font.Metrics().Height()};
}

}  // namespace vexa
