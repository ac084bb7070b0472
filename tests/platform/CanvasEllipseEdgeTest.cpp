#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "tests/platform/CanvasPicture.h"

namespace vexa {
namespace {

using testing::Picture;

constexpr int32_t kSide = 12;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// What one window row of an ellipse holds: outline pixels, and the innermost outline column
// left and right of the middle (the inside lies between them).
struct WindowRow {
  std::vector<bool> outline = std::vector<bool>(kSide, false);
  int64_t left_inner = std::numeric_limits<int64_t>::min();
  int64_t right_inner = std::numeric_limits<int64_t>::max();
};

// The ellipse of a box of at least 3 x 3 by Zingl's walk as he publishes it (four mirrored
// pixels per step, then the tip of narrow ellipses), seen through the kSide x kSide window.
std::string Expected(const TRect& box, bool outlined) {
  std::vector<WindowRow> rows(kSide);
  const auto plot = [&](int64_t x, int64_t y, bool left) {
    if (y < 0 || y >= kSide) return;
    WindowRow& row = rows[static_cast<size_t>(y)];
    if (x >= 0 && x < kSide) row.outline[static_cast<size_t>(x)] = true;
    if (left) row.left_inner = std::max(row.left_inner, x);
    if (!left) row.right_inner = std::min(row.right_inner, x);
  };
  int64_t x0 = box.Left;
  int64_t x1 = int64_t{box.Right} - 1;
  const int64_t a = x1 - x0;
  const int64_t b = int64_t{box.Bottom} - 1 - box.Top;
  int64_t odd = b & 1;
  int64_t dx = 4 * (1 - a) * b * b;
  int64_t dy = 4 * (odd + 1) * a * a;
  int64_t err = dx + dy + odd * a * a;
  int64_t y0 = box.Top + (b + 1) / 2;
  int64_t y1 = y0 - odd;
  do {
    plot(x1, y0, false);
    plot(x0, y0, true);
    plot(x0, y1, true);
    plot(x1, y1, false);
    const int64_t e2 = 2 * err;
    const bool row_step = e2 <= dy;
    if (row_step) {
      ++y0;
      --y1;
      err += dy += 8 * a * a;
    }
    if (e2 >= dx || !row_step) {
      ++x0;
      --x1;
      err += dx += 8 * b * b;
    }
  } while (x0 <= x1);
  while (y0 - y1 <= b) {
    plot(x0 - 1, y0, true);
    plot(x1 + 1, y0++, false);
    plot(x0 - 1, y1, true);
    plot(x1 + 1, y1--, false);
  }
  TBitmap bmp(kSide, kSide);
  for (int32_t y = 0; y < kSide; ++y) {
    const WindowRow& row = rows[static_cast<size_t>(y)];
    for (int32_t x = 0; x < kSide; ++x) {
      const bool crossed = row.left_inner != std::numeric_limits<int64_t>::min() &&
                           row.right_inner != std::numeric_limits<int64_t>::max();
      const bool inside = crossed && x > row.left_inner && x < row.right_inner;
      if (row.outline[static_cast<size_t>(x)]) {
        bmp.ScanLine(y)[x] = ColorToPixel(outlined ? clBlack : clRed);
      } else if (inside) {
        bmp.ScanLine(y)[x] = ColorToPixel(clRed);
      }
    }
  }
  return Picture(bmp);
}

std::string Drawn(const TRect& box, bool outlined) {
  TBitmap bmp(kSide, kSide);
  TCanvas& canvas = bmp.Canvas();
  canvas.Brush().SetColor(clRed);
  canvas.Pen().SetColor(outlined ? clBlack : clRed);
  canvas.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
  return Picture(bmp);
}

// Large ellipses seen through a small bitmap: each visible row is that of the whole walk.
TEST(CanvasEllipseEdge, LargeEllipsesSeenThroughASmallBitmapFollowTheWholeWalk) {
  struct EdgeCase {
    const char* name;
    TRect box;
  };
  const EdgeCase cases[] = {
      {"small, clipped", {-3, 1, 9, 10}},
      {"narrow, clipped", {4, -20, 7, 30}},
      {"left end, 40 000 wide", {2, -218, 40002, 229}},
      {"top end, 40 000 high", {-218, 2, 229, 40002}},
      {"top end, 60 001 x 30 000", {-30000 + 6, 3, 30001 + 6, 30003}},
      {"right end, 65 536 wide", {kSide - 3 - 65536, -3000, kSide - 3, 3006}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool outlined : {false, true}) {
      EXPECT_EQ(Drawn(c.box, outlined), Expected(c.box, outlined)) << (outlined ? "outlined" : "filled");
    }
  }
}

// Columns first .. end - 1 of a row.
struct TSpanOfRow {
  int32_t first = 0;
  int32_t end = 0;
};

// Beyond what any surface shows the outline follows the ideal ellipse through the outermost
// pixel centres: connected, within a pixel of it, filled inside.
TEST(CanvasEllipseEdge, HugeEllipsesStayWithinAPixelOfTheIdealOne) {
  const TRect cases[] = {
      {3, 6 - 25900, 3 + (1 << 29), 6 + 25900},
      {3, 6 - 36650, 3 + (1 << 30), 6 + 36650},
      {1, 6 - 51800, kMax, 6 + 51800},
  };
  for (const TRect& box : cases) {
    SCOPED_TRACE(box.Right);
    TBitmap bmp(kSide, kSide);
    bmp.Canvas().Brush().SetColor(clRed);
    bmp.Canvas().Ellipse(box.Left, box.Top, box.Right, box.Bottom);
    const long double a = (int64_t{box.Right} - box.Left - 1) / 2.0L;
    const long double b = (int64_t{box.Bottom} - box.Top - 1) / 2.0L;
    const long double cy = box.Top + b;
    TSpanOfRow previous{};
    for (int32_t y = 0; y < kSide; ++y) {
      const long double v = (y - cy) / b;
      const long double ideal = box.Left + a - a * std::sqrt(1 - v * v);
      TSpanOfRow outline{0, 0};
      while (outline.first < kSide && bmp.PixelAt(outline.first, y) == ColorToPixel(clWhite)) ++outline.first;
      ASSERT_LT(outline.first, kSide) << y;
      EXPECT_LE(std::fabs(outline.first - ideal), 1.0L) << y;
      outline.end = outline.first;
      while (outline.end < kSide && bmp.PixelAt(outline.end, y) == ColorToPixel(clBlack)) ++outline.end;
      // Outline runs of neighbouring rows touch at least at a corner.
      if (y > 0) {
        EXPECT_LE(std::max(outline.first, previous.first), std::min(outline.end, previous.end)) << y;
      }
      for (int32_t x = outline.end; x < kSide; ++x) EXPECT_EQ(bmp.PixelAt(x, y), ColorToPixel(clRed)) << y;
      previous = outline;
    }
  }
}

}  // namespace
}  // namespace vexa
