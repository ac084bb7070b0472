/*
 * Checks SetPixelPattern, which paints one bitmap row per pattern byte downward from the given
 * point. It turns on a pixel for each set bit, with the most significant bit leftmost. Each case
 * draws into a fresh 10 x 5 bitmap after setting an origin and an optional clip rectangle, then
 * compares the ASCII picture.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "tests/platform/CanvasPicture.h"

namespace vexa {
namespace {

using testing::Picture;
using testing::Rows;

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(CanvasPattern, SetsTheSetBitsMostSignificantLeftClippedToTheClipRectangle) {
  struct PatternCase {
    const char* name;
    TPoint at;
    TPoint origin;
    TRect clip;  // empty: no clip rectangle
    std::string picture;
  };
  const std::array<uint8_t, 3> pattern = {0x81, 0x5A, 0xFF};
  const std::string blank = Rows({"..........", "..........", "..........", "..........", ".........."});
  // In "origin", the point (0, 3) plus origin (3, -2) lands at device (3, 1), so byte 0x81 inks
  // columns 3 and 10 of row 1, and column 10 lies off the bitmap. The last two cases put the
  // point, or point plus origin, at or past the ends of the int32 range and expect a blank bitmap.
  const PatternCase cases[] = {
      {"inside", {1, 1}, {}, {}, Rows({"..........", ".r......r.", "..r.rr.r..", ".rrrrrrrr.", ".........."})},
      {"across left and bottom", {-3, 3}, {}, {}, Rows({"..........", "..........", "..........", "....r.....", "rr.r......"})},
      {"across right and top", {5, -1}, {}, {}, Rows({"......r.rr", ".....rrrrr", "..........", "..........", ".........."})},
      {"clip rectangle", {1, 1}, {}, {2, 1, 6, 3}, Rows({"..........", "..........", "..r.rr....", "..........", ".........."})},
      {"origin", {0, 3}, {3, -2}, {}, Rows({"..........", "...r......", "....r.rr.r", "...rrrrrrr", ".........."})},
      {"far left and below", {kMin, kMax}, {}, {}, blank},
      {"far right, origin beyond", {kMax, 0}, {kMax, kMin}, {}, blank},
  };
  for (const PatternCase& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap bmp(10, 5);
    TCanvas& canvas = bmp.Canvas();
    canvas.SetOrigin(c.origin);
    if (c.clip.Right > c.clip.Left) canvas.SetClipRect(c.clip);
    canvas.SetPixelPattern(c.at.X, c.at.Y, pattern, clRed);
    EXPECT_EQ(Picture(bmp), c.picture);
  }
}

}  // namespace
}  // namespace vexa
