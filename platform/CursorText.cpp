/*
 * Parses the cursor text format into a TCursorImage line by line: CursorFromText splits at
 * newlines, drops a trailing carriage return, and skips blank and comment lines. It then requires
 * the hot spot line first, followed by exactly kSize rows, each read by ReadRow into one image
 * row. A bad line, an extra row or text that ends too soon raises EInvalidGraphic through Fail
 * with the 1-based line number.
 */
#include "platform/CursorText.h"

#include <charconv>
#include <string>

#include "platform/Exceptions.h"

namespace vexa {

namespace {

constexpr int32_t kSize = TCursorImage::kSize;

[[noreturn]] void Fail(int32_t line, const std::string& expected) {
  throw EInvalidGraphic("Cursor text line " + std::to_string(line) + ": expected " + expected);
}

bool IsSkipped(std::string_view line) { return line.empty() || line.starts_with("//"); }

// "hotspot X Y" with 0 <= X, Y < 32.
bool ReadHotSpot(std::string_view line, TCursorImage& image) {
  constexpr std::string_view kKeyword = "hotspot ";
  if (!line.starts_with(kKeyword)) return false;
  line.remove_prefix(kKeyword.size());
  const char* end = line.data() + line.size();
  auto [after_x, ex] = std::from_chars(line.data(), end, image.HotX);
  // Exactly one space must separate X and Y; a negative number parses here and then fails the
  // range check below.
  if (ex != std::errc() || after_x == end || *after_x != ' ') return false;
  auto [after_y, ey] = std::from_chars(after_x + 1, end, image.HotY);
  return ey == std::errc() && after_y == end && image.HotX >= 0 && image.HotX < kSize && image.HotY >= 0 &&
         image.HotY < kSize;
}

bool ReadRow(std::string_view line, int32_t y, TCursorImage& image) {
  if (line.size() != static_cast<size_t>(kSize)) return false;
  for (int32_t x = 0; x < kSize; ++x) {
    switch (line[static_cast<size_t>(x)]) {
      case '.': image.Set(x, y, cpTransparent); break;
      case '#': image.Set(x, y, cpBlack); break;
      case 'o': image.Set(x, y, cpWhite); break;
      default: return false;
    }
  }
  return true;
}

}  // namespace

TCursorImage CursorFromText(std::string_view text) {
  TCursorImage image;
  bool hot_spot_read = false;
  int32_t rows = 0;
  int32_t line_number = 0;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    // When no newline is left, the rest of the text is the last line, so a missing final newline
    // is accepted.
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    ++line_number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (IsSkipped(line)) continue;
    if (!hot_spot_read) {
      if (!ReadHotSpot(line, image)) Fail(line_number, "\"hotspot X Y\" with X and Y in 0 ... 31");
      hot_spot_read = true;
    } else if (rows == kSize || !ReadRow(line, rows, image)) {
      Fail(line_number, rows == kSize ? "the end after 32 rows" : "a row of 32 pixels '.', '#' or 'o'");
    } else {
      ++rows;
    }
  }
  if (!hot_spot_read || rows < kSize) {
    Fail(line_number + 1, hot_spot_read ? "32 rows, found " + std::to_string(rows) : "\"hotspot X Y\"");
  }
  return image;
}

}  // namespace vexa
