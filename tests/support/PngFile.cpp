/*
 * Decodes a PNG file with libpng's simplified API into a packed 8-bit RGB buffer, then repacks
 * each pixel as 0xRRGGBB into a temporary bitmap that is assigned to the caller's bitmap only at
 * the end. PngImage frees libpng's state on every exit.
 */
#include "tests/support/PngFile.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/Exceptions.h"

namespace vexa {

namespace {

// Owns a png_image so that every exit frees libpng's state.
struct PngImage {
  png_image image;
  PngImage() {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
  }
  ~PngImage() { png_image_free(&image); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
};

}  // namespace

void LoadPngFile(TBitmap& bitmap, const std::string& path) {
  // Opening the file first separates an unreadable path (EFileError) from a file libpng rejects
  // (EInvalidGraphic).
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    std::fclose(file);
  } else {
    throw EFileError("Cannot open PNG file " + path);
  }
  PngImage png;
  if (!png_image_begin_read_from_file(&png.image, path.c_str())) {
    throw EInvalidGraphic("Not a readable PNG file " + path + ": " + png.image.message);
  }
  // The size is checked before allocating the buffer, and the product is taken in 64 bits so that
  // width times height cannot overflow.
  if (png.image.width > static_cast<png_uint_32>(kMaxBitmapDimension) ||
      png.image.height > static_cast<png_uint_32>(kMaxBitmapDimension) ||
      int64_t{png.image.width} * png.image.height > kMaxBitmapPixels) {
    throw EInvalidGraphic("PNG file " + path + " is too large");
  }
  // The format must be set before PNG_IMAGE_SIZE, which then gives three bytes per pixel.
  png.image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(png.image));
  // Stride 0 means tightly packed rows, which the loop below relies on when it advances by three
  // bytes.
  if (!png_image_finish_read(&png.image, nullptr, rgb.data(), 0, nullptr)) {
    throw EInvalidGraphic("Cannot decode PNG file " + path + ": " + png.image.message);
  }
  const auto width = static_cast<int32_t>(png.image.width);
  const auto height = static_cast<int32_t>(png.image.height);
  TBitmap decoded(width, height);
  const uint8_t* in = rgb.data();
  for (int32_t y = 0; y < height; ++y) {
    uint32_t* row = decoded.ScanLine(y);
    // Bytes 0x12, 0x34, 0x56 become the pixel 0x123456.
    for (int32_t x = 0; x < width; ++x, in += 3) row[x] = uint32_t{in[0]} << 16 | uint32_t{in[1]} << 8 | in[2];
  }
  bitmap.Assign(decoded);
}

}  // namespace vexa
