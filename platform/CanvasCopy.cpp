// Bitmap transfers: Draw (one to one) and StretchDraw (nearest neighbour), by CopyMode.
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/CanvasRaster.h"

namespace vexa {
namespace {

using raster::TDevPoint;
using raster::TSurface;

// Combines n source pixels into the target row; runs backwards when asked, so that a bitmap
// drawn onto itself reads each source pixel before it is overwritten.
void Combine(uint32_t* target, const uint32_t* source, int64_t n, TCopyMode mode, bool backwards) {
  if (mode == cmSrcCopy) {
    std::memmove(target, source, static_cast<size_t>(n) * sizeof(uint32_t));
    return;
  }
  if (backwards) {
    for (int64_t i = n - 1; i >= 0; --i) target[i] &= source[i];
  } else {
    for (int64_t i = 0; i < n; ++i) target[i] &= source[i];
  }
}

// Source index for target index j of a run of `target` pixels showing `source` pixels: the
// source pixel under the target pixel's centre, a centre on the border between two going to the
// smaller index (so halving takes the first of each pair), stepped without a division per pixel.
class TNearest {
 public:
  TNearest(int64_t j, int64_t source, int64_t target)
      : numerator_((2 * j + 1) * source - 1), denominator_(2 * target), index_(numerator_ / denominator_),
        error_(numerator_ % denominator_), step_(2 * source / denominator_), step_error_(2 * source % denominator_) {}
  int64_t Index() const { return index_; }
  void Next() {
    index_ += step_;
    error_ += step_error_;
    if (error_ >= denominator_) {
      error_ -= denominator_;
      ++index_;
    }
  }

 private:
  int64_t numerator_;
  int64_t denominator_;
  int64_t index_;
  int64_t error_;
  int64_t step_;
  int64_t step_error_;
};

}  // namespace

void TCanvas::Draw(int32_t x, int32_t y, const TBitmap& source) {
  if (source.Empty()) return;
  const TDevPoint at = raster::ToDevice(*this, x, y);
  const TSurface s = raster::SurfaceOf(*this, at.X, at.Y, at.X + source.Width(), at.Y + source.Height());
  // The surface is already limited to the picture.
  if (s.Empty()) return;
  const int64_t left = s.Left;
  const int64_t right = s.Right;
  const int64_t top = s.Top;
  const int64_t bottom = s.Bottom;
  const bool backwards = at.Y > 0 || (at.Y == 0 && at.X > 0);
  for (int64_t n = 0; n < bottom - top; ++n) {
    const int64_t row = backwards ? bottom - 1 - n : top + n;
    const uint32_t* from = source.ScanLine(static_cast<int32_t>(row - at.Y)) + (left - at.X);
    Combine(&s.At(left, row), from, right - left, copy_mode_, backwards);
  }
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& source) {
  if (&source == target_) {
    // Scaling a bitmap onto itself would read pixels already overwritten.
    TBitmap copy;
    copy.Assign(source);
    StretchDraw(dest, copy);
    return;
  }
  if (source.Empty()) return;
  TDevPoint a = raster::ToDevice(*this, dest.Left, dest.Top);
  TDevPoint b = raster::ToDevice(*this, dest.Right, dest.Bottom);
  // A reversed rectangle mirrors the picture.
  const bool mirror_x = b.X < a.X;
  const bool mirror_y = b.Y < a.Y;
  if (mirror_x) std::swap(a.X, b.X);
  if (mirror_y) std::swap(a.Y, b.Y);
  const TSurface s = raster::SurfaceOf(*this, a.X, a.Y, b.X, b.Y);
  // The surface is already limited to the destination rectangle.
  if (s.Empty()) return;
  const int64_t left = s.Left;
  const int64_t right = s.Right;
  const int64_t top = s.Top;
  const int64_t bottom = s.Bottom;
  const int64_t sw = source.Width();
  const int64_t sh = source.Height();
  TNearest sy(top - a.Y, sh, b.Y - a.Y);
  for (int64_t y = top; y < bottom; ++y, sy.Next()) {
    const uint32_t* from = source.ScanLine(static_cast<int32_t>(mirror_y ? sh - 1 - sy.Index() : sy.Index()));
    uint32_t* to = &s.At(0, y);
    TNearest sx(left - a.X, sw, b.X - a.X);
    for (int64_t x = left; x < right; ++x, sx.Next()) {
      const uint32_t pixel = from[mirror_x ? sw - 1 - sx.Index() : sx.Index()];
      to[x] = copy_mode_ == cmSrcAnd ? to[x] & pixel : pixel;
    }
  }
}

}  // namespace vexa
