#pragma once
// Pictures of small bitmaps as rows of characters, for exact pixel assertions: '.' is white,
// '#' the given ink colour, '?' anything else.
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Color.h"

namespace vexa::test {

// Rows top..bottom-1 of columns left..right-1.
inline std::vector<std::string> Art(const TBitmap& bmp, int left, int top, int right, int bottom, TColor ink) {
  std::vector<std::string> rows;
  for (int y = top; y < bottom; ++y) {
    std::string row;
    for (int x = left; x < right; ++x) {
      const uint32_t p = bmp.PixelAt(x, y);
      row += p == ColorToPixel(clWhite) ? '.' : (p == ColorToPixel(ink) ? '#' : '?');
    }
    rows.push_back(row);
  }
  return rows;
}

// The whole bitmap.
inline std::vector<std::string> Art(const TBitmap& bmp, TColor ink) {
  return Art(bmp, 0, 0, bmp.Width(), bmp.Height(), ink);
}

}  // namespace vexa::test
