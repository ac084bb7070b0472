/*
 * Checks CursorFromText, which reads a cursor from text made of comment and blank lines, a
 * "hotspot X Y" line and 32 rows of 32 pixel characters. The first test edits one row to check
 * black, white and transparent pixels and a CR before the newline. The second feeds malformed
 * texts and expects EInvalidGraphic with a message naming the offending line.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/CursorText.h"
#include "platform/Exceptions.h"

namespace vexa {
namespace {

// A cursor text with the given hot spot line and `rows` rows, each 32 copies of `fill`.
std::string CursorText(const std::string& hot_spot, int rows, char fill = '.') {
  std::string text = "// comment\n\n" + hot_spot + "\n";
  for (int i = 0; i < rows; ++i) text += std::string(32, fill) + "\n";
  return text;
}

TEST(CursorTextTest, ReadsPixelsAndHotSpot) {
  std::string text = CursorText("hotspot 31 0", 32);
  // Row 2 (third row): black at 0, white at 1, transparent elsewhere; CRLF line ends are fine.
  const size_t row2 = text.find('\n', text.find("hotspot")) + 1 + 2 * 33;
  text[row2] = '#';
  text[row2 + 1] = 'o';
  // Inserted just before that row's newline, turning it into a CRLF ending.
  text.insert(row2 + 32, "\r");
  const TCursorImage image = CursorFromText(text);
  EXPECT_EQ(image.HotX, 31);
  EXPECT_EQ(image.HotY, 0);
  EXPECT_EQ(image.At(0, 2), cpBlack);
  EXPECT_EQ(image.At(1, 2), cpWhite);
  EXPECT_EQ(image.At(2, 2), cpTransparent);
  EXPECT_EQ(image.At(0, 3), cpTransparent);
}

TEST(CursorTextTest, MalformedTextNamesTheLine) {
  std::string bad_pixel = CursorText("hotspot 1 1", 32);
  bad_pixel[bad_pixel.rfind('.')] = 'x';
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"", "line 1: expected \"hotspot X Y\""},
      {CursorText("hotspot 32 0", 32), "line 3: expected \"hotspot X Y\" with X and Y in 0 ... 31"},
      {CursorText("hotspot -1 0", 32), "line 3: expected \"hotspot X Y\""},
      {CursorText("hotspot 1", 32), "line 3: expected \"hotspot X Y\""},
      {CursorText("hotspot 1 2 3", 32), "line 3: expected \"hotspot X Y\""},
      {CursorText("hot spot 1 2", 32), "line 3: expected \"hotspot X Y\""},
      {CursorText("hotspot 1 1", 31), "line 35: expected 32 rows, found 31"},
      {CursorText("hotspot 1 1", 33), "line 36: expected the end after 32 rows"},
      {bad_pixel, "line 35: expected a row of 32 pixels"},
      {CursorText("hotspot 1 1", 32) + "........\n", "line 36: expected the end after 32 rows"},
      {"hotspot 1 1\n" + std::string(31, '.') + "\n", "line 2: expected a row of 32 pixels"},
  };
  for (const auto& c : cases) {
    try {
      CursorFromText(c.text);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const EInvalidGraphic& e) {
      EXPECT_NE(std::string(e.what()).find("Cursor text " + c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace vexa
