#include "platform/CanvasRaster.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

namespace vexa::raster {
namespace {

constexpr uint32_t Run(int from, int count) { return ((uint32_t{1} << count) - 1) << from; }

// Pixel counts of the classic cosmetic pens: dash 18/6, dot 3/3, dash-dot 9/6/3/6,
// dash-dot-dot 9/3/3/3/3/3.
TDash DashOf(TPenStyle style) {
  switch (style) {
    case psDash:
      return {Run(0, 18), 24};
    case psDot:
      return {Run(0, 3), 6};
    case psDashDot:
      return {Run(0, 9) | Run(15, 3), 24};
    case psDashDotDot:
      return {Run(0, 9) | Run(12, 3) | Run(18, 3), 24};
    default:
      return {};
  }
}

}  // namespace

void TSurface::Span(int64_t y, int64_t l, int64_t r, TInk ink) const {
  if (!HasRow(y)) return;
  const TSpan span = Clip(l, r);
  if (span.Empty()) return;
  uint32_t* row = Bits + y * Stride;
  if (ink.Xor) {
    for (int64_t x = span.L; x <= span.R; ++x) row[x] ^= ink.Pixel;
  } else {
    std::fill(row + span.L, row + span.R + 1, ink.Pixel);
  }
}

void TSurface::Box(int64_t l, int64_t t, int64_t r, int64_t b, TInk ink) const {
  const int64_t first = std::max(t, Top);
  const int64_t last = std::min(b, Bottom - 1);
  for (int64_t y = first; y <= last; ++y) Span(y, l, r, ink);
}

// The clip rectangle already lies within the bitmap; taking it once and as it is keeps this cheap
// for the many short lines drawn one LineTo at a time.
TSurface SurfaceOf(TCanvas& canvas) {
  TBitmap& bitmap = canvas.Target();
  const TRect clip = canvas.ClipRect();
  return TSurface{bitmap.BitsWithin(clip), bitmap.Width(), clip.Left, clip.Top, clip.Right, clip.Bottom};
}

TSurface SurfaceOf(TCanvas& canvas, int64_t l, int64_t t, int64_t r, int64_t b) {
  TBitmap& bitmap = canvas.Target();
  const TRect area = Clipped(l, t, r, b, canvas.ClipRect());
  return TSurface{bitmap.BitsWithin(area), bitmap.Width(), area.Left, area.Top, area.Right, area.Bottom};
}

TStroke StrokeOf(const TCanvas& canvas) {
  const TPen& pen = canvas.Pen();
  const bool xor_mode = pen.Mode() == pmXor;
  TStroke stroke;
  stroke.Visible = pen.Style() != psClear;
  stroke.Width = pen.Width();
  stroke.Pen = TInk{ColorToPixel(pen.Color()), xor_mode};
  stroke.Wide = canvas.wide_path_.get();
  // A styled pen wider than one pixel draws solid.
  if (stroke.Width == 1) stroke.Dash = DashOf(pen.Style());
  if (stroke.Dash.Period != 0) {
    stroke.Gap = TInk{ColorToPixel(canvas.Brush().Color()), xor_mode};
    stroke.FillGaps = BrushSolid(canvas);
  }
  return stroke;
}

TInk BrushInk(const TCanvas& canvas) {
  return TInk{ColorToPixel(canvas.Brush().Color()), canvas.Pen().Mode() == pmXor};
}

bool BrushSolid(const TCanvas& canvas) { return canvas.Brush().Style() == bsSolid; }

}  // namespace vexa::raster
