#include "platform/VisiblePart.h"

#include <algorithm>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Numeric.h"

namespace vexa {

TRect VisiblePart(const TCanvas& target, TPoint at, int32_t width, int32_t height) {
  const TRect clip = target.ClipRect();
  // The clip rectangle in the area's coordinates, computed wide: origins and places may lie
  // anywhere in the integer range.
  const int64_t dx = int64_t{target.Origin().X} + at.X;
  const int64_t dy = int64_t{target.Origin().Y} + at.Y;
  const int64_t left = std::max<int64_t>(0, clip.Left - dx);
  const int64_t top = std::max<int64_t>(0, clip.Top - dy);
  const int64_t right = std::min<int64_t>(width, clip.Right - dx);
  const int64_t bottom = std::min<int64_t>(height, clip.Bottom - dy);
  if (right <= left || bottom <= top) return {};
  return Rect(Saturated(left), Saturated(top), Saturated(right), Saturated(bottom));
}

TCanvas& PrepareBuffer(TBitmap& buffer, const TRect& part) {
  buffer.SetSize(part.Width(), part.Height());
  TCanvas& canvas = buffer.Canvas();
  canvas.SetOrigin({-part.Left, -part.Top});
  return canvas;
}

}  // namespace vexa
