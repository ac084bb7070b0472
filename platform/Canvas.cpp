#include "platform/Canvas.h"

#include <algorithm>
#include <bit>

#include "platform/Bitmap.h"

namespace vexa {

TCanvas::TCanvas(TBitmap& target) : target_(&target) {}

TRect TCanvas::ClipRect() const {
  TRect bounds{0, 0, target_->Width(), target_->Height()};
  if (!has_clip_) return bounds;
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
  const TRect clip = ClipRect();
  // Bit 7 - c stands for column left + c; columns outside the clip are masked off.
  const int64_t first_column = std::clamp<int64_t>(clip.Left - left, 0, 8);
  const int64_t end_column = std::clamp<int64_t>(clip.Right - left, 0, 8);
  if (first_column >= end_column) return;
  const auto columns = static_cast<uint8_t>((0xFFu >> first_column) & ~(0xFFu >> end_column));
  const int64_t first_row = std::max<int64_t>(clip.Top - top, 0);
  const int64_t end_row = std::min<int64_t>(clip.Bottom - top, std::ssize(rows));
  if (first_row >= end_row) return;
  const uint32_t pixel = ColorToPixel(color);
  const TRect changed = Rect(static_cast<int32_t>(left + first_column), static_cast<int32_t>(top + first_row),
                             static_cast<int32_t>(left + end_column), static_cast<int32_t>(top + end_row));
  uint32_t* line = target_->BitsWithin(changed) + static_cast<size_t>(top + first_row) * target_->Width();
  for (int64_t r = first_row; r < end_row; ++r, line += target_->Width()) {
    for (unsigned bits = rows[static_cast<size_t>(r)] & columns; bits != 0; bits &= bits - 1) {
      line[left + 7 - std::countr_zero(bits)] = pixel;
    }
  }
}

int32_t GetDeviceCaps(const TCanvas& canvas, TDeviceCap cap) {
  switch (cap) {
    case LOGPIXELSX:
    case LOGPIXELSY:
      return canvas.PixelsPerInchY();
  }
  return 0;
}

}  // namespace vexa
