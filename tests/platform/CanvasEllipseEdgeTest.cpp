#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "tests/platform/CanvasPicture.h"

namespace vexa {
namespace {

using testing::Picture;

constexpr int32_t kSide = 12;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Pixel (x, y) lies in the ellipse inscribed in the box when, in doubled units from the box
// centre, 4 u^2 (2h - 1)^2 + 4 v^2 (2w - 1)^2 <= (2w - 1)^2 (2h - 1)^2; decided pixel by pixel.
bool InOval(const TRect& box, int64_t x, int64_t y) {
  const int64_t w = int64_t{box.Right} - box.Left;
  const int64_t h = int64_t{box.Bottom} - box.Top;
  const __int128 u = 2 * x - (2 * int64_t{box.Left} + w - 1);
  const __int128 v = 2 * y - (2 * int64_t{box.Top} + h - 1);
  const __int128 p = 2 * h - 1;
  const __int128 q = 2 * w - 1;
  return 4 * u * u * p * p + 4 * v * v * q * q <= p * p * q * q;
}

// The picture of the fill ('r') and of the 1-pixel outline ('#') around it: outline pixels are
// those with a neighbour outside the ellipse.
std::string Expected(const TRect& box, bool outlined) {
  TBitmap bmp(kSide, kSide);
  for (int32_t y = 0; y < kSide; ++y) {
    for (int32_t x = 0; x < kSide; ++x) {
      if (!InOval(box, x, y)) continue;
      const bool edge = !(InOval(box, x - 1, y) && InOval(box, x + 1, y) && InOval(box, x, y - 1) && InOval(box, x, y + 1));
      bmp.ScanLine(y)[x] = ColorToPixel(outlined && edge ? clBlack : clRed);
    }
  }
  return Picture(bmp);
}

// Large ellipses seen through a small bitmap: their edges follow the same pixel-centre rule as
// small ones, whatever width of arithmetic their size needs.
TEST(CanvasEllipseEdge, LargeEllipsesFollowThePixelCentreRule) {
  struct EdgeCase {
    const char* name;
    TRect box;
  };
  const EdgeCase cases[] = {
      {"small, clipped", {-3, 1, 9, 10}},
      {"left end, 40 000 wide", {2, -218, 40002, 229}},
      {"top end, 40 000 high", {-218, 2, 229, 40002}},
      {"left end, 2^29 wide", {3, 6 - 25900, 3 + (1 << 29), 6 + 25900}},
      {"left end, 2^30 wide", {3, 6 - 36650, 3 + (1 << 30), 6 + 36650}},
      {"left end, 2^31 - 2 wide", {1, 6 - 51800, kMax, 6 + 51800}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool outlined : {false, true}) {
      TBitmap bmp(kSide, kSide);
      TCanvas& canvas = bmp.Canvas();
      canvas.Brush().SetColor(clRed);
      if (!outlined) canvas.Pen().SetStyle(psClear);
      canvas.Ellipse(c.box.Left, c.box.Top, c.box.Right, c.box.Bottom);
      EXPECT_EQ(Picture(bmp), Expected(c.box, outlined)) << (outlined ? "outlined" : "filled");
    }
  }
}

}  // namespace
}  // namespace vexa
