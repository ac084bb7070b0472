/*
 * Implements the bitmap's pixel storage and its record of written areas. Every writing operation
 * (SetSize, SetPixelAt through BitsWithin, Fill, Assign) ends in MarkChanged. MarkChanged clips
 * the area, raises the change count and folds the area into at most kMaxChangedRects rectangles.
 * Reads go through the const ScanLine and PixelAt, so they count nothing. LargestBitmapSize clamps
 * a wanted size to the same limits SetSize raises on.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/Canvas.h"
#include "platform/Exceptions.h"

namespace vexa {

namespace {

// The colour SetSize gives to pixels outside the old size.
constexpr uint32_t kWhitePixel = 0x00FFFFFF;

bool Covers(const TRect& outer, const TRect& inner) {
  return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right && outer.Bottom >= inner.Bottom;
}

// The two share their columns and touch or overlap in rows, or the other way round: their union
// holds no pixel outside them.
bool JoinsExactly(const TRect& a, const TRect& b) {
  return (a.Left == b.Left && a.Right == b.Right && a.Top <= b.Bottom && b.Top <= a.Bottom) ||
         (a.Top == b.Top && a.Bottom == b.Bottom && a.Left <= b.Right && b.Left <= a.Right);
}

TRect Union(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

int64_t Area(const TRect& r) { return int64_t{r.Width()} * r.Height(); }

// How much `c` grows when joined with `r`.
int64_t Growth(const TRect& c, const TRect& r) { return Area(Union(c, r)) - Area(c); }

}  // namespace

TSize LargestBitmapSize(int32_t width, int32_t height) {
  const int32_t cx = std::min(width, kMaxBitmapDimension);
  // max(cx, 1) keeps a zero or negative width from dividing by zero. Example: 40000 x 10000 gives
  // cx = 32768, then 2^27 / 32768 = 4096, so the result is 32768 x 4096.
  return TSize{cx, std::min({height, kMaxBitmapDimension, static_cast<int32_t>(kMaxBitmapPixels / std::max(cx, 1))})};
}

TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>(*this)) {}

TBitmap::TBitmap(int32_t width, int32_t height) : TBitmap() { SetSize(width, height); }

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int32_t width, int32_t height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // An unchanged size returns before MarkChanged, so the change count stays as it was.
  if (width == width_ && height == height_) return;
  // Checked before allocating, so a refused size leaves the pixels and size untouched.
  if (width > kMaxBitmapDimension || height > kMaxBitmapDimension ||
      int64_t{width} * height > kMaxBitmapPixels) {
    throw EInvalidGraphic("Bitmap size " + std::to_string(width) + " x " + std::to_string(height) +
                          " exceeds the limit");
  }
  std::vector<uint32_t> resized(static_cast<size_t>(width) * height, kWhitePixel);
  const int32_t keep_w = std::min(width, width_);
  const int32_t keep_h = std::min(height, height_);
  for (int32_t y = 0; y < keep_h; ++y) {
    // Read through the const row, which is not counted as a change.
    std::copy_n(std::as_const(*this).ScanLine(y), keep_w, resized.data() + static_cast<size_t>(y) * width);
  }
  // The swap comes only after the copy, because the copy reads the old rows through pixels_.
  pixels_.swap(resized);
  width_ = width;
  height_ = height;
  MarkChanged(Rect(0, 0, width_, height_));
}

uint32_t TBitmap::PixelAt(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return ScanLine(y)[x];
}

void TBitmap::SetPixelAt(int32_t x, int32_t y, uint32_t pixel) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // BitsWithin marks just this one-pixel rectangle, not the whole bitmap.
  BitsWithin(Rect(x, y, x + 1, y + 1))[static_cast<size_t>(y) * width_ + x] = pixel;
}

void TBitmap::Fill(uint32_t pixel) {
  std::fill(pixels_.begin(), pixels_.end(), pixel);
  MarkChanged(Rect(0, 0, width_, height_));
}

void TBitmap::Assign(const TBitmap& source) {
  // Assigning a bitmap to itself returns without counting a change.
  if (&source == this) return;
  pixels_ = source.pixels_;
  width_ = source.width_;
  height_ = source.height_;
  pixel_format_ = source.pixel_format_;
  MarkChanged(Rect(0, 0, width_, height_));
}

void TBitmap::MarkChanged(const TRect& area) {
  // The count grows even when the area clips to nothing, so every writing access changes
  // ChangeCount.
  ++change_count_;
  TRect r{std::max(area.Left, 0), std::max(area.Top, 0), std::min(area.Right, width_), std::min(area.Bottom, height_)};
  if (r.Left >= r.Right || r.Top >= r.Bottom) return;
  for (size_t k = 0; k < changed_count_; ++k) {
    // An area already inside a recorded rectangle adds nothing.
    if (Covers(changed_[k], r)) return;
  }
  // Rectangles the new one covers, or joins without taking in unchanged pixels, become part of it.
  size_t kept = 0;
  // Compacts changed_ in place: rectangles absorbed into r drop out, the rest move down to index
  // kept.
  for (size_t k = 0; k < changed_count_; ++k) {
    if (Covers(r, changed_[k]) || JoinsExactly(r, changed_[k])) {
      r = Union(r, changed_[k]);
    } else {
      changed_[kept++] = changed_[k];
    }
  }
  changed_count_ = kept;
  if (changed_count_ < kMaxChangedRects) {
    changed_[changed_count_++] = r;
    return;
  }
  // Joined to the rectangle that grows least; the first of equals.
  TRect* nearest = &changed_[0];
  int64_t least = Growth(changed_[0], r);
  for (TRect& c : changed_) {
    const int64_t growth = Growth(c, r);
    // The strict comparison keeps the first of equal growths.
    if (growth < least) {
      least = growth;
      nearest = &c;
    }
  }
  *nearest = Union(*nearest, r);
}

}  // namespace vexa
