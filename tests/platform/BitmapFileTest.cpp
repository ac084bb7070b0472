/*
 * Builds BMP files in memory from a BmpLayout with WriteBmp and loads them through
 * TBitmap::LoadFromMemory. Every well-formed variant must give exact 0xRRGGBB pixels. Every
 * malformed one must raise EInvalidGraphic and leave the bitmap as it was. Bad files start from
 * one small valid file: a single header field is patched at its byte offset (10 pixel offset, 14
 * header size, 18 width, 22 height, 26 planes, 28 bit count, 30 compression, 46 colours used), or
 * the file is cut short. Loading from disk must name the path in its error, and SaveToPNG output
 * must read back unchanged.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Exceptions.h"
#include "tests/platform/CanvasPicture.h"
#include "tests/support/PngFile.h"

namespace vexa {
namespace {

using testing::PixelRows;

// What a test bitmap file holds. `rows` are listed top row first, each value a colour index
// (1 to 8 bits), a raw pixel word (16 and 32 bits) or 0xRRGGBB (24 bits); the writer stores
// them bottom-up unless the height is negative.
struct BmpLayout {
  // 12 writes the old core header, with 16-bit dimensions and 3-byte colour entries. 40 writes the
  // plain info header, and 108 or 124 the larger ones, with the masks inside.
  uint32_t header_size = 40;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t bits = 24;
  uint32_t compression = 0;
  std::vector<uint32_t> palette = {};  // 0xRRGGBB
  // Written as given; 0 is left for the reader to interpret.
  uint32_t colors_used = 0;
  std::vector<uint32_t> masks = {};  // written after a 40-byte header or inside a larger one
  std::vector<std::vector<uint32_t>> rows = {};
};

// Little-endian; bytes beyond the value's four are zero, so `Put(out, 0, 12)` reserves a field run.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  // Put(out, 0x1234, 2) appends 0x34, 0x12.
  for (int i = 0; i < bytes; ++i) out.push_back(i < 4 ? static_cast<uint8_t>(value >> (8 * i)) : 0);
}

// Overwrites bytes already present, so the caller must have written up to at + bytes.
void PutAt(std::vector<uint8_t>& out, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

// Below 8 bits, pixels fill each byte from the high bits down. With 4 bits, pixel 1 has shift 8 -
// 4 - 4 = 0 and lands in the low nibble. Every row is padded to a multiple of 4 bytes, so a
// 10-pixel 1-bit row takes 4 bytes.
std::vector<uint8_t> PackRow(const BmpLayout& s, const std::vector<uint32_t>& row) {
  std::vector<uint8_t> bytes;
  if (s.bits < 8) {
    bytes.assign((row.size() * s.bits + 7) / 8, 0);
    for (size_t x = 0; x < row.size(); ++x) {
      const size_t bit = x * s.bits;
      bytes[bit / 8] |= static_cast<uint8_t>(row[x] << (8 - s.bits - bit % 8));
    }
  } else {
    // Little-endian in bits / 8 bytes, so 0xRRGGBB at 24 bits is stored as blue, green, red.
    for (uint32_t v : row) Put(bytes, v, s.bits / 8);
  }
  while (bytes.size() % 4 != 0) bytes.push_back(0);
  return bytes;
}

std::vector<uint8_t> WriteBmp(const BmpLayout& s) {
  std::vector<uint8_t> out = {'B', 'M'};
  Put(out, 0, 12);  // file size, reserved, pixel offset: filled in below
  const bool core = s.header_size == 12;
  Put(out, s.header_size, 4);
  if (core) {
    Put(out, static_cast<uint32_t>(s.width), 2);
    Put(out, static_cast<uint32_t>(s.height), 2);
    Put(out, 1, 2);
    Put(out, s.bits, 2);
  } else {
    Put(out, static_cast<uint32_t>(s.width), 4);
    Put(out, static_cast<uint32_t>(s.height), 4);
    Put(out, 1, 2);
    Put(out, s.bits, 2);
    Put(out, s.compression, 4);
    // Image size and both resolutions stay zero.
    Put(out, 0, 12);  // image size, resolution
    Put(out, s.colors_used, 4);
    // Important colours: zero.
    Put(out, 0, 4);
    if (s.header_size == 40) {
      for (uint32_t m : s.masks) Put(out, m, 4);
    } else {
      // Four mask slots start right after the first 40 bytes. The resize then pads the header with
      // zeros to its stated size.
      for (size_t i = 0; i < 4; ++i) Put(out, i < s.masks.size() ? s.masks[i] : 0, 4);
      out.resize(14 + s.header_size, 0);
    }
  }
  // In the 4-byte form, 0xRRGGBB is stored as blue, green, red, 0.
  for (uint32_t c : s.palette) Put(out, c, core ? 3 : 4);
  // The pixel offset is where the colour table ends, which is known only once the table is
  // written.
  PutAt(out, 10, static_cast<uint32_t>(out.size()), 4);
  for (size_t i = 0; i < s.rows.size(); ++i) {
    // A positive height stores the rows bottom-up, so the last listed row is written first.
    const auto& row = s.height < 0 ? s.rows[i] : s.rows[s.rows.size() - 1 - i];
    const std::vector<uint8_t> packed = PackRow(s, row);
    out.insert(out.end(), packed.begin(), packed.end());
  }
  // The file size can be filled in only after all rows are appended.
  PutAt(out, 2, static_cast<uint32_t>(out.size()), 4);
  return out;
}

TBitmap& Load(TBitmap& bmp, const std::vector<uint8_t>& file) {
  bmp.LoadFromMemory(file.data(), file.size());
  return bmp;
}

// Values in the 0xRRGGBB form that PixelRows returns.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

struct GoodCase {
  const char* name;
  BmpLayout layout;
  std::vector<std::vector<uint32_t>> expected;
};

// In 5-5-5, a full red field 0x7C00 gives 0xFF0000. In 5-6-5, 0x0821 holds 1 in every field; 1
// scales to 8 in a 5-bit field and to 4 in the 6-bit one, giving 0x080408. The version 5 masks put
// red in the low byte, so 0x00332211 reads as 0x112233 and the top byte is ignored. The core case
// gives 256 entries for 8 bits without a colours-used field.
std::vector<GoodCase> GoodCases() {
  const std::vector<uint32_t> four = {kBlack, kRed, kGreen, kBlue};
  return {
      {"1 bit, 10 wide, bottom-up",
       {.width = 10, .height = 2, .bits = 1, .palette = {kBlack, kWhite},
        .rows = {{1, 0, 1, 0, 1, 0, 1, 0, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0}}},
       {{kWhite, kBlack, kWhite, kBlack, kWhite, kBlack, kWhite, kBlack, kWhite, kWhite},
        {kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kWhite, kBlack}}},
      {"4 bit, top-down",
       {.width = 3, .height = -2, .bits = 4, .palette = four, .colors_used = 4, .rows = {{1, 2, 3}, {3, 0, 1}}},
       {{kRed, kGreen, kBlue}, {kBlue, kBlack, kRed}}},
      {"8 bit, row padding",
       {.width = 5, .height = 2, .bits = 8, .palette = {kRed, kGreen, kBlue}, .colors_used = 3,
        .rows = {{0, 1, 2, 1, 0}, {2, 2, 2, 0, 1}}},
       {{kRed, kGreen, kBlue, kGreen, kRed}, {kBlue, kBlue, kBlue, kRed, kGreen}}},
      {"8 bit, old core header",
       {.header_size = 12, .width = 2, .height = 2, .bits = 8, .palette = std::vector<uint32_t>(256, 0x123456),
        .rows = {{0, 0}, {0, 0}}},
       {{0x123456, 0x123456}, {0x123456, 0x123456}}},
      {"16 bit 5-5-5",
       {.width = 2, .height = 1, .bits = 16, .rows = {{0x7C00, 0x03FF}}},
       {{kRed, 0x00FFFF}}},
      {"16 bit 5-6-5 bit fields",
       {.width = 3, .height = 1, .bits = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F},
        .rows = {{0xF800, 0x07E0, 0x0821}}},
       {{kRed, kGreen, 0x080408}}},
      {"24 bit, bottom-up, row padding",
       {.width = 3, .height = 2, .bits = 24, .rows = {{kRed, kGreen, kBlue}, {0x102030, 0x405060, 0x708090}}},
       {{kRed, kGreen, kBlue}, {0x102030, 0x405060, 0x708090}}},
      {"24 bit, top-down",
       {.width = 1, .height = -3, .bits = 24, .rows = {{kRed}, {kGreen}, {kBlue}}},
       {{kRed}, {kGreen}, {kBlue}}},
      {"32 bit, alpha byte ignored",
       {.width = 2, .height = 2, .bits = 32, .rows = {{0xFF102030, 0x00405060}, {0x80FFFFFF, 0}}},
       {{0x102030, 0x405060}, {kWhite, kBlack}}},
      {"32 bit bit fields in a version 5 header",
       {.header_size = 124, .width = 2, .height = 1, .bits = 32, .compression = 3,
        .masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000}, .rows = {{0x00332211, 0xFF0000FF}}},
       {{0x112233, kRed}}},
      {"32 bit plain in a version 4 header ignores its masks",
       {.header_size = 108, .width = 1, .height = 1, .bits = 32, .masks = {0xFF, 0xFF00, 0xFF0000},
        .rows = {{0x00ABCDEF}}},
       {{0xABCDEF}}},
  };
}

TEST(BitmapFile, DecodesEachFormatToExactPixels) {
  for (const GoodCase& c : GoodCases()) {
    TBitmap bmp;
    ASSERT_NO_THROW(Load(bmp, WriteBmp(c.layout))) << c.name;
    EXPECT_EQ(PixelRows(bmp), c.expected) << c.name;
  }
}

// The last stored row is the top one (kRed), since the file is bottom-up. pop_back removes one of
// its padding bytes, which the reader must accept.
TEST(BitmapFile, AcceptsAMissingPaddingAfterTheLastRow) {
  std::vector<uint8_t> file = WriteBmp({.width = 1, .height = 2, .bits = 24, .rows = {{kRed}, {kBlue}}});
  file.pop_back();
  TBitmap bmp;
  Load(bmp, file);
  EXPECT_EQ(PixelRows(bmp), (std::vector<std::vector<uint32_t>>{{kRed}, {kBlue}}));
}

// A valid 2 x 2 file with an 8-bit colour table of 2 entries, for the bad files to start from.
BmpLayout Small8Bit() {
  // 14 + 40 header bytes, 8 for the two colours and two padded 4-byte rows: 70 bytes.
  return {.width = 2, .height = 2, .bits = 8, .palette = {kRed, kGreen}, .colors_used = 2, .rows = {{0, 1}, {1, 0}}};
}

// Takes the file by value, so patches can be chained on one copy.
std::vector<uint8_t> Patched(std::vector<uint8_t> file, size_t at, uint32_t value, int bytes) {
  PutAt(file, at, value, bytes);
  return file;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> file, size_t size) {
  file.resize(size);
  return file;
}

struct BadCase {
  const char* name;
  std::vector<uint8_t> file;
};

// The colour-table cut at 14 + 40 + 4 keeps only the first of the two entries, and "truncated
// pixels" drops one whole 4-byte row. overflow uses index 5 against a 2-entry table. gap_mask has
// a non-contiguous red mask, and no_mask a zero green mask. Patching 257 colours exceeds the 256
// that 8 bits allow.
std::vector<BadCase> BadCases() {
  const BmpLayout base = Small8Bit();
  const size_t size = WriteBmp(base).size();
  BmpLayout overflow = base;
  overflow.rows[1][1] = 5;
  BmpLayout gap_mask = {.width = 1, .height = 1, .bits = 32, .compression = 3, .masks = {0xF0F000, 0xFF00, 0xFF},
                      .rows = {{0}}};
  BmpLayout no_mask = gap_mask;
  no_mask.masks[1] = 0;
  BmpLayout rle = base;
  rle.compression = 1;
  BmpLayout fields8 = base;
  fields8.compression = 3;
  return {
      {"empty", {}},
      {"no signature", Patched(WriteBmp(base), 0, 'X', 1)},
      {"truncated file header", Cut(WriteBmp(base), 10)},
      {"truncated info header", Cut(WriteBmp(base), 30)},
      {"truncated colour table", Cut(WriteBmp(base), 14 + 40 + 4)},
      {"truncated pixels", Cut(WriteBmp(base), size - 4)},
      {"unknown header size", Patched(WriteBmp(base), 14, 20, 4)},
      {"zero width", Patched(WriteBmp(base), 18, 0, 4)},
      {"negative width", Patched(WriteBmp(base), 18, static_cast<uint32_t>(-2), 4)},
      {"zero height", Patched(WriteBmp(base), 22, 0, 4)},
      {"height INT_MIN", Patched(WriteBmp(base), 22, static_cast<uint32_t>(INT_MIN), 4)},
      {"width beyond the limit", Patched(WriteBmp(base), 18, kMaxBitmapDimension + 1, 4)},
      {"pixel count beyond the limit", Patched(Patched(WriteBmp(base), 18, 20000, 4), 22, 20000, 4)},
      {"huge width and height", Patched(WriteBmp(base), 18, 0x7FFFFFFF, 4)},
      {"two planes", Patched(WriteBmp(base), 26, 2, 2)},
      {"bit count 7", Patched(WriteBmp(base), 28, 7, 2)},
      {"bit count 0", Patched(WriteBmp(base), 28, 0, 2)},
      {"run-length compression", WriteBmp(rle)},
      {"unknown compression", Patched(WriteBmp(base), 30, 9, 4)},
      {"bit fields with 8 bits", WriteBmp(fields8)},
      {"colour table larger than the bit count allows", Patched(WriteBmp(base), 46, 257, 4)},
      {"colour index beyond the table", WriteBmp(overflow)},
      {"pixel offset beyond the data", Patched(WriteBmp(base), 10, static_cast<uint32_t>(size + 100), 4)},
      {"pixel offset inside the headers", Patched(WriteBmp(base), 10, 20, 4)},
      {"pixel offset 0xFFFFFFFF", Patched(WriteBmp(base), 10, 0xFFFFFFFF, 4)},
      {"mask with a gap", WriteBmp(gap_mask)},
      {"empty mask", WriteBmp(no_mask)},
  };
}

// The target starts as a 3 x 1 bitmap, all white but one marked pixel. Any partial load would
// change that pattern.
TEST(BitmapFile, MalformedFilesRaiseAndLeaveTheBitmapAlone) {
  for (const BadCase& c : BadCases()) {
    TBitmap bmp(3, 1);
    bmp.SetPixelAt(1, 0, 0x123456);
    EXPECT_THROW(Load(bmp, c.file), EInvalidGraphic) << c.name;
    EXPECT_EQ(PixelRows(bmp), (std::vector<std::vector<uint32_t>>{{kWhite, 0x123456, kWhite}})) << c.name;
  }
}

TEST(BitmapFile, HugeDimensionsAreRefusedBeforeAllocating) {
  // 20000 x 20000 pixels would need 1.6 GB; the size check comes before the data check.
  const std::vector<uint8_t> file = Patched(Patched(WriteBmp(Small8Bit()), 18, 20000, 4), 22, 20000, 4);
  TBitmap bmp;
  try {
    Load(bmp, file);
    FAIL() << "no exception";
  } catch (const EInvalidGraphic& error) {
    // The message must state the refused dimensions.
    EXPECT_NE(std::string(error.what()).find("20000 x 20000"), std::string::npos) << error.what();
  }
}

std::string TempPath(const std::string& name) {
  // Files go under the test framework's temporary folder with a common prefix.
  return (std::filesystem::path(::testing::TempDir()) / ("vexa_bitmapfile_" + name)).string();
}

// A missing file and a folder both raise EFileError whose message contains the path. The earlier
// good load stays in place, keeping width 2. A file holding only "BM" is a decoding error, not a
// file error.
TEST(BitmapFile, LoadsFromAFileAndNamesThePathOnFailure) {
  const std::string path = TempPath("good.bmp");
  const std::vector<uint8_t> file = WriteBmp({.width = 2, .height = 1, .bits = 24, .rows = {{kRed, kBlue}}});
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  TBitmap bmp;
  bmp.LoadFromFile(path);
  EXPECT_EQ(PixelRows(bmp), (std::vector<std::vector<uint32_t>>{{kRed, kBlue}}));

  const std::string missing = TempPath("missing.bmp");
  const std::string folder = ::testing::TempDir();
  for (const std::string& bad : {missing, folder}) {
    try {
      bmp.LoadFromFile(bad);
      FAIL() << "no exception for " << bad;
    } catch (const EFileError& error) {
      EXPECT_NE(std::string(error.what()).find(bad), std::string::npos) << error.what();
    }
    EXPECT_EQ(bmp.Width(), 2);
  }
  const std::string broken = TempPath("broken.bmp");
  std::ofstream(broken, std::ios::binary) << "BM";
  EXPECT_THROW(bmp.LoadFromFile(broken), EInvalidGraphic);
  // An endless stream is refused by its headers instead of being read to the end.
  EXPECT_THROW(bmp.LoadFromFile("/dev/zero"), EInvalidGraphic);
  EXPECT_EQ(bmp.Width(), 2);
}

// Pixel values that differ by one per channel, such as 0x010203 and 0x7F8081, show any channel
// swap or rounding. Saving to a folder that does not exist and saving an empty bitmap both raise
// EFileError.
TEST(BitmapFile, SavesPngThatReadsBackExactly) {
  TBitmap bmp(3, 2);
  const uint32_t pixels[] = {0x000000, 0x010203, 0xFFFFFF, 0x7F8081, 0xFF0000, 0x0000FF};
  for (int i = 0; i < 6; ++i) bmp.SetPixelAt(i % 3, i / 3, pixels[i]);
  const std::string path = TempPath("round.png");
  bmp.SaveToPNG(path);
  TBitmap back;
  LoadPngFile(back, path);
  EXPECT_EQ(PixelRows(back), PixelRows(bmp));
  EXPECT_THROW(bmp.SaveToPNG(TempPath("no/such/folder/x.png")), EFileError);
  EXPECT_THROW(TBitmap().SaveToPNG(TempPath("empty.png")), EFileError);
}

}  // namespace
}  // namespace vexa
