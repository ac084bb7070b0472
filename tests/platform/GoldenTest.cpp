/*
 * Exercises MatchesGolden, which compares a bitmap with a stored reference image chosen by name.
 * An identical 4 x 3 drawing passes. A drawing with changed pixels fails with a message that gives
 * how many pixels differ, the first one with both colours, and the path of the actual image it
 * wrote. A wrong size and an unknown golden name also fail.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Bitmap.h"
#include "tests/support/Golden.h"

namespace vexa {
namespace {

void DrawTiny(TBitmap& bmp) {
  bmp.SetSize(4, 3);
  bmp.Fill(0xFFFFFF);
  bmp.SetPixelAt(0, 0, 0xFF0000);
  bmp.SetPixelAt(3, 0, 0x00FF00);
  bmp.SetPixelAt(0, 2, 0x0000FF);
  bmp.SetPixelAt(3, 2, 0x102030);
}

TEST(Golden, MatchingBitmapPasses) {
  TBitmap bmp;
  DrawTiny(bmp);
  EXPECT_TRUE(MatchesGolden(bmp, "platform/tiny"));
}

TEST(Golden, MismatchReportsTheFirstPixelAndWritesTheActualImage) {
  // The skip message ties VEXA_UPDATE_GOLDEN to rewriting the golden images, and under it this
  // deliberate mismatch is not checked.
  if (std::getenv("VEXA_UPDATE_GOLDEN") != nullptr) GTEST_SKIP() << "golden images are being rewritten";
  TBitmap bmp;
  DrawTiny(bmp);
  bmp.SetPixelAt(2, 1, 0x000000);
  bmp.SetPixelAt(1, 2, 0x000000);
  const ::testing::AssertionResult result = MatchesGolden(bmp, "platform/tiny");
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("2 pixels differ"), std::string::npos) << message;
  // (2, 1) is reported rather than (1, 2), so the first difference is found in row order, and row
  // 1 comes before row 2.
  EXPECT_NE(message.find("(2, 1): 0x0, golden 0xFFFFFF"), std::string::npos) << message;
  // 16 is the length of 'actual image in ', so the rest of the message is taken as the path of the
  // written file.
  const auto written = message.substr(message.find("actual image in ") + 16);
  EXPECT_TRUE(std::filesystem::exists(written)) << written;

  bmp.SetSize(5, 3);
  const std::string size_message = MatchesGolden(bmp, "platform/tiny").message();
  EXPECT_NE(size_message.find("size 5 x 3, golden 4 x 3"), std::string::npos) << size_message;
  EXPECT_FALSE(MatchesGolden(bmp, "platform/no_such_golden"));
}

}  // namespace
}  // namespace vexa
