// Saving bitmaps as PNG through libpng's simplified interface, which reports errors by return
// value instead of jumping out of our frames. The image is made in memory and written as a
// whole, so a failing write never leaves a broken file in place of a good one (libpng's own
// file writer also deletes the file it could not finish, whatever it was).
#include <png.h>

#include <cstring>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Exceptions.h"
#include "platform/FileWrite.h"

namespace vexa {

namespace {

// The pixels as 8-bit RGB rows.
std::vector<uint8_t> RgbOf(const uint32_t* pixels, size_t count) {
  std::vector<uint8_t> rgb(count * 3);
  uint8_t* out = rgb.data();
  for (size_t i = 0; i < count; ++i) {
    *out++ = static_cast<uint8_t>(pixels[i] >> 16);
    *out++ = static_cast<uint8_t>(pixels[i] >> 8);
    *out++ = static_cast<uint8_t>(pixels[i]);
  }
  return rgb;
}

// Runs one of libpng's writes to memory; the image is freed whatever happens.
template <typename Write>
void EncodeOrThrow(png_image& image, const std::string& path, Write write) {
  const int ok = write();
  const std::string reason = image.message;
  png_image_free(&image);
  if (!ok) throw EFileError("Cannot make the PNG image for " + path + ": " + reason);
}

}  // namespace

void TBitmap::SaveToPNG(const std::string& path) const {
  if (Empty()) throw EFileError("Cannot write an empty bitmap to " + path);
  const std::vector<uint8_t> rgb = RgbOf(pixels_.data(), pixels_.size());
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = PNG_FORMAT_RGB;
  // The first call measures, the second writes.
  png_alloc_size_t size = 0;
  EncodeOrThrow(image, path, [&] { return png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr); });
  std::vector<uint8_t> file(size);
  EncodeOrThrow(image, path,
                [&] { return png_image_write_to_memory(&image, file.data(), &size, 0, rgb.data(), 0, nullptr); });
  file.resize(size);
  WriteFileReplacing(path, file);
}

}  // namespace vexa
