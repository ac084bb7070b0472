#pragma once
// Bitmaps as ASCII pictures, so that raster expectations read as what they draw:
// '.' white, '#' black, 'r' red, 'g' lime, 'b' blue, '?' anything else; rows end with '\n'.
#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Types.h"

namespace vexa {
// Readable points in failure messages.
inline void PrintTo(const TPoint& p, std::ostream* os) { *os << '(' << p.X << ", " << p.Y << ')'; }
}  // namespace vexa

namespace vexa::testing {

inline char PictureChar(uint32_t pixel) {
  switch (PixelToColor(pixel)) {
    case clWhite:
      return '.';
    case clBlack:
      return '#';
    case clRed:
      return 'r';
    case clLime:
      return 'g';
    case clBlue:
      return 'b';
    default:
      return '?';
  }
}

inline std::string Picture(const TBitmap& bmp) {
  std::string out;
  for (int32_t y = 0; y < bmp.Height(); ++y) {
    for (int32_t x = 0; x < bmp.Width(); ++x) out += PictureChar(bmp.PixelAt(x, y));
    out += '\n';
  }
  return out;
}

// The raw pixel values, row by row, for comparisons that must see every bit.
inline std::vector<std::vector<uint32_t>> PixelRows(const TBitmap& bmp) {
  std::vector<std::vector<uint32_t>> rows;
  for (int32_t y = 0; y < bmp.Height(); ++y) rows.emplace_back(bmp.ScanLine(y), bmp.ScanLine(y) + bmp.Width());
  return rows;
}

// The expected picture, one string per row.
inline std::string Rows(std::initializer_list<const char*> rows) {
  std::string out;
  for (const char* row : rows) (out += row) += '\n';
  return out;
}

// Coordinates of the pixels that are not white, row by row.
inline std::vector<TPoint> InkedPixels(const TBitmap& bmp) {
  std::vector<TPoint> out;
  for (int32_t y = 0; y < bmp.Height(); ++y) {
    for (int32_t x = 0; x < bmp.Width(); ++x) {
      if (bmp.PixelAt(x, y) != ColorToPixel(clWhite)) out.push_back({x, y});
    }
  }
  return out;
}

// The order InkedPixels lists pixels in.
inline bool RowOrder(TPoint a, TPoint b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; }

inline std::vector<TPoint> RowMajor(std::vector<TPoint> points) {
  std::sort(points.begin(), points.end(), RowOrder);
  return points;
}

}  // namespace vexa::testing
