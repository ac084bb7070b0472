/*
 * Checks that a TBitmap keeps its pixels when resized, paints new pixels white, reads 0 outside
 * its area, and rejects oversized sizes without changing itself. LargestBitmapSize is checked to
 * clamp each side and to cut the height when the area is too large.
 */
#include <gtest/gtest.h>

#include "platform/Bitmap.h"
#include "platform/Exceptions.h"

namespace vexa {
namespace {

TEST(Bitmap, ResizeKeepsPixelsAndFillsNewOnesWhite) {
  TBitmap bmp(2, 2);
  bmp.SetPixelAt(1, 1, 0x123456);
  bmp.SetSize(3, 3);
  EXPECT_EQ(bmp.PixelAt(1, 1), 0x123456u);
  EXPECT_EQ(bmp.PixelAt(2, 2), 0xFFFFFFu);
  // A read outside the bitmap gives 0 rather than raising.
  EXPECT_EQ(bmp.PixelAt(5, 5), 0u);
}

TEST(Bitmap, SizeBeyondTheLimitRaisesAndKeepsTheBitmap) {
  TBitmap bmp(4, 4);
  EXPECT_THROW(bmp.SetSize(kMaxBitmapDimension + 1, 1), EInvalidGraphic);
  // Both sides here are at most kMaxBitmapDimension, since a 20000 side is kept below, so this
  // rejection comes from the total size.
  EXPECT_THROW(bmp.SetSize(20000, 20000), EInvalidGraphic);
  EXPECT_EQ(bmp.Width(), 4);
  EXPECT_EQ(bmp.Height(), 4);
}

TEST(Bitmap, LargestBitmapSizeKeepsWithinBothLimits) {
  struct Case {
    int32_t width, height;
    TSize largest;
  };
  for (const Case& c : {Case{40000, 10, {kMaxBitmapDimension, 10}}, Case{10, 40000, {10, kMaxBitmapDimension}},
                        Case{20000, 20000, {20000, 6710}}, Case{640, 480, {640, 480}}, Case{0, 5, {0, 5}}}) {
    EXPECT_EQ(LargestBitmapSize(c.width, c.height), c.largest) << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace vexa
