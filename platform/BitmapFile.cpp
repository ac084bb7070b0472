// Reading device-independent bitmap files (.bmp). The decoder is our own and small on purpose:
// every header field is checked against the data with 64-bit arithmetic before it is used, which
// the general-purpose image libraries at hand do not promise for hostile files, and it covers
// the bit-field, top-down and old-header variants that they lack. Run-length compressed files
// are refused with a clear message.
#include <algorithm>
#include <bit>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Exceptions.h"

namespace vexa {

namespace {

constexpr uint64_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;

[[noreturn]] void Invalid(const std::string& what) { throw EInvalidGraphic("Invalid bitmap file: " + what); }

// Little-endian reads that refuse to leave the data.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint64_t Size() const { return size_; }
  void Require(uint64_t offset, uint64_t count, const char* what) const {
    if (offset > size_ || count > size_ - offset) Invalid(std::string(what) + " lies beyond the end of the data");
  }
  uint32_t U16(uint64_t offset) const {
    Require(offset, 2, "header");
    return data_[offset] | uint32_t{data_[offset + 1]} << 8;
  }
  uint32_t U32(uint64_t offset) const {
    Require(offset, 4, "header");
    return U16(offset) | U16(offset + 2) << 16;
  }
  const uint8_t* At(uint64_t offset) const { return data_ + offset; }

 private:
  const uint8_t* data_;
  uint64_t size_;
};

// One colour channel of a bit-field pixel, scaled to 0 … 255.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 1;

  static Channel FromMask(uint32_t mask, const char* name) {
    if (mask == 0) Invalid(std::string("empty ") + name + " mask");
    Channel c;
    c.mask = mask;
    c.shift = std::countr_zero(mask);
    const uint32_t bits = mask >> c.shift;
    if ((bits & (bits + 1)) != 0) Invalid(std::string(name) + " mask is not contiguous");
    c.max = bits;
    return c;
  }
  uint32_t Value(uint32_t pixel) const {
    const uint32_t v = (pixel & mask) >> shift;
    return max == 255 ? v : static_cast<uint32_t>((uint64_t{v} * 255 + max / 2) / max);
  }
};

struct Layout {
  int32_t width = 0;
  int32_t height = 0;
  bool top_down = false;
  uint32_t bits = 0;
  std::vector<uint32_t> palette;  // 0x00RRGGBB
  Channel red, green, blue;
  uint64_t pixel_offset = 0;
  uint64_t stride = 0;
  uint64_t data_end = 0;  // offset just after the last pixel
};

struct InfoFields {
  uint32_t header_size;
  int64_t width, height;
  uint32_t planes, bits, compression, colors_used;
};

InfoFields ReadInfoFields(const Bytes& in) {
  const uint32_t header_size = in.U32(kFileHeaderSize);
  const uint64_t h = kFileHeaderSize;
  if (header_size == kCoreHeaderSize) {
    return {header_size, in.U16(h + 4), in.U16(h + 6), in.U16(h + 8), in.U16(h + 10), kBiRgb, 0};
  }
  if (header_size != 40 && header_size != 52 && header_size != 56 && header_size != 108 && header_size != 124) {
    Invalid("unsupported header size " + std::to_string(header_size));
  }
  return {header_size,
          static_cast<int32_t>(in.U32(h + 4)),
          static_cast<int32_t>(in.U32(h + 8)),
          in.U16(h + 12),
          in.U16(h + 14),
          in.U32(h + 16),
          in.U32(h + 32)};
}

void SetDimensions(Layout& layout, const InfoFields& info) {
  if (info.planes != 1) Invalid("plane count " + std::to_string(info.planes));
  if (info.width <= 0) Invalid("width " + std::to_string(info.width));
  if (info.height == 0 || info.height == INT32_MIN) Invalid("height " + std::to_string(info.height));
  const int64_t height = info.height < 0 ? -info.height : info.height;
  if (info.width > kMaxBitmapDimension || height > kMaxBitmapDimension || info.width * height > kMaxBitmapPixels) {
    Invalid("size " + std::to_string(info.width) + " x " + std::to_string(height) + " exceeds the limit");
  }
  layout.width = static_cast<int32_t>(info.width);
  layout.height = static_cast<int32_t>(height);
  layout.top_down = info.height < 0;
}

// Reads the colour masks and returns the offset just after the headers.
uint64_t SetChannels(Layout& layout, const InfoFields& info, const Bytes& in) {
  uint64_t end = kFileHeaderSize + info.header_size;
  const bool bitfields = info.compression == kBiBitfields || info.compression == kBiAlphaBitfields;
  if (info.compression == kBiRle8 || info.compression == kBiRle4) Invalid("run-length compression is not supported");
  if (info.compression != kBiRgb && !bitfields) Invalid("unsupported compression " + std::to_string(info.compression));
  uint32_t masks[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
  if (layout.bits == 16) {
    masks[0] = 0x7C00;
    masks[1] = 0x03E0;
    masks[2] = 0x001F;
  }
  if (bitfields) {
    if (layout.bits != 16 && layout.bits != 32) Invalid("bit fields with " + std::to_string(layout.bits) + " bits per pixel");
    const uint64_t at = kFileHeaderSize + kInfoHeaderSize;
    for (int i = 0; i < 3; ++i) masks[i] = in.U32(at + 4 * static_cast<uint64_t>(i));
    if (info.header_size == kInfoHeaderSize) end += info.compression == kBiAlphaBitfields ? 16 : 12;
  }
  layout.red = Channel::FromMask(masks[0], "red");
  layout.green = Channel::FromMask(masks[1], "green");
  layout.blue = Channel::FromMask(masks[2], "blue");
  return end;
}

// Reads the colour table and returns the offset just after it.
uint64_t ReadPalette(Layout& layout, const InfoFields& info, const Bytes& in, uint64_t at) {
  if (layout.bits > 8) return at;
  const uint32_t capacity = uint32_t{1} << layout.bits;
  if (info.colors_used > capacity) Invalid("colour table of " + std::to_string(info.colors_used) + " entries");
  const uint32_t count = info.colors_used == 0 ? capacity : info.colors_used;
  const uint64_t entry = info.header_size == kCoreHeaderSize ? 3 : 4;
  in.Require(at, count * entry, "colour table");
  layout.palette.resize(count);
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* e = in.At(at + i * entry);
    layout.palette[i] = uint32_t{e[2]} << 16 | uint32_t{e[1]} << 8 | e[0];
  }
  return at + count * entry;
}

// Everything but the pixel data, which need not be there yet.
Layout ReadHeaders(const Bytes& in) {
  if (in.Size() < kFileHeaderSize || in.At(0)[0] != 'B' || in.At(0)[1] != 'M') Invalid("no 'BM' signature");
  const InfoFields info = ReadInfoFields(in);
  Layout layout;
  layout.bits = info.bits;
  if (info.bits != 1 && info.bits != 4 && info.bits != 8 && info.bits != 16 && info.bits != 24 && info.bits != 32) {
    Invalid("unsupported bit count " + std::to_string(info.bits));
  }
  SetDimensions(layout, info);
  const uint64_t headers_end = ReadPalette(layout, info, in, SetChannels(layout, info, in));
  layout.pixel_offset = in.U32(10);
  if (layout.pixel_offset < headers_end) Invalid("pixel data offset " + std::to_string(layout.pixel_offset) + " overlaps the headers");
  const uint64_t row_bytes = (uint64_t{static_cast<uint32_t>(layout.width)} * layout.bits + 7) / 8;
  layout.stride = (row_bytes + 3) / 4 * 4;
  // The last row's padding may be missing; the pixels themselves must all be there.
  layout.data_end = layout.pixel_offset + layout.stride * (static_cast<uint64_t>(layout.height) - 1) + row_bytes;
  return layout;
}

Layout ReadLayout(const Bytes& in) {
  const Layout layout = ReadHeaders(in);
  in.Require(layout.pixel_offset, layout.data_end - layout.pixel_offset, "pixel data");
  return layout;
}

uint32_t PaletteColor(const Layout& layout, uint32_t index) {
  if (index >= layout.palette.size()) Invalid("colour index " + std::to_string(index) + " outside the colour table");
  return layout.palette[index];
}

uint32_t FieldColor(const Layout& layout, uint32_t pixel) {
  return layout.red.Value(pixel) << 16 | layout.green.Value(pixel) << 8 | layout.blue.Value(pixel);
}

void DecodeRow(const Layout& layout, const uint8_t* src, uint32_t* dst) {
  const int32_t width = layout.width;
  switch (layout.bits) {
    case 1:
    case 4:
    case 8: {
      const uint32_t per_byte = 8 / layout.bits;
      const uint32_t mask = (uint32_t{1} << layout.bits) - 1;
      for (int32_t x = 0; x < width; ++x) {
        const uint32_t slot = static_cast<uint32_t>(x) % per_byte;
        const uint32_t index = src[static_cast<uint32_t>(x) / per_byte] >> (8 - layout.bits * (slot + 1)) & mask;
        dst[x] = PaletteColor(layout, index);
      }
      break;
    }
    case 16:
      for (int32_t x = 0; x < width; ++x, src += 2) dst[x] = FieldColor(layout, src[0] | uint32_t{src[1]} << 8);
      break;
    case 24:
      for (int32_t x = 0; x < width; ++x, src += 3) dst[x] = uint32_t{src[2]} << 16 | uint32_t{src[1]} << 8 | src[0];
      break;
    default:  // 32
      for (int32_t x = 0; x < width; ++x, src += 4) {
        dst[x] = FieldColor(layout, src[0] | uint32_t{src[1]} << 8 | uint32_t{src[2]} << 16 | uint32_t{src[3]} << 24);
      }
      break;
  }
}

// Enough for the largest headers with a full colour table.
constexpr uint64_t kHeaderReadSize = 4096;

// Appends at most `count` bytes of the file; memory grows with what the file really holds.
void AppendUpTo(std::vector<uint8_t>& bytes, std::FILE* file, uint64_t count, const std::string& path) {
  uint8_t chunk[65536];
  while (count > 0) {
    const size_t got = std::fread(chunk, 1, static_cast<size_t>(std::min<uint64_t>(count, sizeof chunk)), file);
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
    count -= got;
  }
  if (std::ferror(file)) throw EFileError("Cannot read bitmap file " + path);
}

std::vector<uint8_t> ReadUpTo(std::FILE* file, uint64_t count, const std::string& path) {
  std::vector<uint8_t> bytes;
  AppendUpTo(bytes, file, count, path);
  return bytes;
}

}  // namespace

void TBitmap::LoadFromMemory(const uint8_t* data, size_t size) {
  const Bytes in(data, data == nullptr ? 0 : size);
  const Layout layout = ReadLayout(in);
  // Decoded aside, so that a bad file leaves the bitmap as it was; every pixel gets written.
  std::vector<uint32_t> decoded(static_cast<size_t>(layout.width) * layout.height);
  for (int32_t row = 0; row < layout.height; ++row) {
    const int32_t y = layout.top_down ? row : layout.height - 1 - row;
    DecodeRow(layout, in.At(layout.pixel_offset + layout.stride * static_cast<uint64_t>(row)),
              decoded.data() + static_cast<size_t>(y) * layout.width);
  }
  pixels_.swap(decoded);
  width_ = layout.width;
  height_ = layout.height;
  MarkChanged(Rect(0, 0, width_, height_));
}

void TBitmap::LoadFromFile(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) throw EFileError("Cannot open bitmap file " + path);
  try {
    // The headers say how much of the file the picture needs; nothing beyond that is read, so
    // an endless or oversized file cannot fill the memory.
    std::vector<uint8_t> bytes = ReadUpTo(file.get(), kHeaderReadSize, path);
    const uint64_t needed = ReadHeaders(Bytes(bytes.data(), bytes.size())).data_end;
    if (needed > bytes.size()) AppendUpTo(bytes, file.get(), needed - bytes.size(), path);
    LoadFromMemory(bytes.data(), bytes.size());
  } catch (const EInvalidGraphic& error) {
    throw EInvalidGraphic(path + ": " + error.what());
  }
}

}  // namespace vexa
