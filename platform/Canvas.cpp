/*
 * Implements the canvas calls that work on single pixels and on the clip. Logical coordinates are
 * shifted by the origin in 64-bit arithmetic, so adding the origin cannot overflow. Each point is
 * then tested against ClipRect before the bitmap is touched.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <bit>

#include "platform/Bitmap.h"
#include "platform/CanvasRaster.h"

namespace vexa {

TCanvas::TCanvas(TBitmap& target) : target_(&target), wide_path_(std::make_unique<raster::TWidePath>()) {}

TCanvas::~TCanvas() = default;

TRect TCanvas::ClipRect() const {
  TRect bounds{0, 0, target_->Width(), target_->Height()};
  // Without a clip set, the whole bitmap is the clip.
  if (!has_clip_) return bounds;
  // The intersection may be empty (Left >= Right), in which case every pixel test fails.
  return TRect{std::max(bounds.Left, clip_.Left), std::max(bounds.Top, clip_.Top),
               std::min(bounds.Right, clip_.Right), std::min(bounds.Bottom, clip_.Bottom)};
}

void TCanvas::SetClipRect(const TRect& device_rect) {
  clip_ = device_rect;
  has_clip_ = true;
}

void TCanvas::ResetClipRect() { has_clip_ = false; }

TColor TCanvas::Pixel(int32_t x, int32_t y) const {
  const int64_t dx = int64_t{x} + origin_.X;
  const int64_t dy = int64_t{y} + origin_.Y;
  const TRect clip = ClipRect();
  // Reads outside the clip give clNone rather than a stored pixel.
  if (dx < clip.Left || dy < clip.Top || dx >= clip.Right || dy >= clip.Bottom) return clNone;
  return PixelToColor(target_->PixelAt(static_cast<int32_t>(dx), static_cast<int32_t>(dy)));
}

void TCanvas::SetPixel(int32_t x, int32_t y, TColor color) {
  const int64_t dx = int64_t{x} + origin_.X;
  const int64_t dy = int64_t{y} + origin_.Y;
  const TRect clip = ClipRect();
  if (dx < clip.Left || dy < clip.Top || dx >= clip.Right || dy >= clip.Bottom) return;
  target_->SetPixelAt(static_cast<int32_t>(dx), static_cast<int32_t>(dy), ColorToPixel(color));
}

void TCanvas::SetPixelPattern(int32_t x, int32_t y, std::span<const uint8_t> rows, TColor color) {
  const int64_t left = int64_t{x} + origin_.X;
  const int64_t top = int64_t{y} + origin_.Y;
  const TRect area = raster::Clipped(left, top, left + 8, top + std::ssize(rows), ClipRect());
  if (area.Width() <= 0 || area.Height() <= 0) return;
  // Bit 7 - c stands for column left + c; columns outside the clip are masked off.
  const auto columns = static_cast<uint8_t>((0xFFu >> (area.Left - left)) & ~(0xFFu >> (area.Right - left)));
  const uint32_t pixel = ColorToPixel(color);
  // Only the clipped area is counted as changed. line starts at row area.Top.
  uint32_t* line = target_->BitsWithin(area) + static_cast<size_t>(area.Top) * target_->Width();
  for (int64_t r = area.Top - top; r < area.Bottom - top; ++r, line += target_->Width()) {
    // bits &= bits - 1 clears the lowest set bit each pass. Bit b lands in column 7 - b.
    for (unsigned bits = rows[static_cast<size_t>(r)] & columns; bits != 0; bits &= bits - 1) {
      line[left + 7 - std::countr_zero(bits)] = pixel;
    }
  }
}

int32_t GetDeviceCaps(const TCanvas& canvas, TDeviceCap cap) {
  switch (cap) {
    case LOGPIXELSX:
    case LOGPIXELSY:
      // Both axes report the one vertical resolution the canvas keeps.
      return canvas.PixelsPerInchY();
  }
  // Any other capability value gives 0.
  return 0;
}

}  // namespace vexa
