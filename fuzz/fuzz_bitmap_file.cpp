// Feeds arbitrary bytes to the bitmap-file loader. A file is either decoded into a bitmap of
// the size its headers state, or refused with EInvalidGraphic leaving the bitmap as it was;
// anything else (a crash, an out-of-bounds read, another exception) is a finding.
#include <cstdint>
#include <cstdlib>

#include "platform/Bitmap.h"
#include "platform/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexa::TBitmap bitmap(3, 2);
  bitmap.SetPixelAt(1, 1, 0x123456);
  try {
    bitmap.LoadFromMemory(data, size);
  } catch (const vexa::EInvalidGraphic&) {
    if (bitmap.Width() != 3 || bitmap.Height() != 2 || bitmap.PixelAt(1, 1) != 0x123456) std::abort();
    return 0;
  }
  if (bitmap.Empty() || bitmap.Width() > vexa::kMaxBitmapDimension || bitmap.Height() > vexa::kMaxBitmapDimension) {
    std::abort();
  }
  // Every decoded pixel is a colour: the byte above red stays clear.
  for (int32_t y = 0; y < bitmap.Height(); ++y) {
    const uint32_t* row = bitmap.ScanLine(y);
    for (int32_t x = 0; x < bitmap.Width(); ++x) {
      if (row[x] > 0xFFFFFFu) std::abort();
    }
  }
  return 0;
}
