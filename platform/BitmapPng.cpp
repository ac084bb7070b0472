// Saving bitmaps as PNG through libpng's simplified interface, which reports errors by return
// value instead of jumping out of our frames.
#include <png.h>

#include <cstring>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Exceptions.h"

namespace vexa {

void TBitmap::SaveToPNG(const std::string& path) const {
  if (Empty()) throw EFileError("Cannot write an empty bitmap to " + path);
  std::vector<uint8_t> rgb(static_cast<size_t>(width_) * height_ * 3);
  uint8_t* out = rgb.data();
  for (const uint32_t pixel : pixels_) {
    *out++ = static_cast<uint8_t>(pixel >> 16);
    *out++ = static_cast<uint8_t>(pixel >> 8);
    *out++ = static_cast<uint8_t>(pixel);
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = PNG_FORMAT_RGB;
  const int ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr);
  const std::string reason = image.message;
  png_image_free(&image);
  if (!ok) throw EFileError("Cannot write PNG file " + path + ": " + reason);
}

}  // namespace vexa
