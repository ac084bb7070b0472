/*
 * Checks a rendered bitmap against a stored PNG for gtest. MatchesGolden builds the golden and
 * diff paths, then either overwrites the golden file when the update flag is set, or loads the
 * golden with LoadPngFile and compares it through Difference. On any mismatch it saves the actual
 * image beside the build output, and any exception becomes an assertion failure.
 */
#include "tests/support/Golden.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/Exceptions.h"
#include "tests/support/PngFile.h"

namespace vexa {

namespace {

namespace fs = std::filesystem;

bool UpdateRequested() {
  const char* flag = std::getenv("VEXA_UPDATE_GOLDEN");
  // Only the exact value "1" turns updating on; "true" or "0" leave the comparison mode active.
  return flag != nullptr && std::string(flag) == "1";
}

// Writes the bitmap, creating the folders on the way.
void WritePng(const TBitmap& bitmap, const fs::path& path) {
  fs::create_directories(path.parent_path());
  bitmap.SaveToPNG(path.string());
}

std::string Hex(uint32_t pixel) {
  std::ostringstream text;
  text << "0x" << std::hex << std::uppercase << pixel;
  return text.str();
}

// Empty when the bitmaps are equal, otherwise what differs.
std::string Difference(const TBitmap& actual, const TBitmap& golden) {
  std::ostringstream text;
  if (actual.Width() != golden.Width() || actual.Height() != golden.Height()) {
    text << "size " << actual.Width() << " x " << actual.Height() << ", golden " << golden.Width() << " x "
         << golden.Height();
    return text.str();
  }
  int64_t count = 0;
  for (int32_t y = 0; y < actual.Height(); ++y) {
    const uint32_t* a = actual.ScanLine(y);
    const uint32_t* g = golden.ScanLine(y);
    for (int32_t x = 0; x < actual.Width(); ++x) {
      // Only the low 24 bits are compared, because LoadPngFile fills just those and leaves the top
      // byte zero.
      if ((a[x] & 0xFFFFFF) == (g[x] & 0xFFFFFF)) continue;
      // Every differing pixel is counted, but only the first in row-major order is described;
      // differences at (3, 0) and (1, 2) give "2 pixels differ, first at (3, 0)…".
      if (count++ == 0) {
        text << "first at (" << x << ", " << y << "): " << Hex(a[x] & 0xFFFFFF) << ", golden "
             << Hex(g[x] & 0xFFFFFF);
      }
    }
  }
  if (count == 0) return "";
  return std::to_string(count) + " pixels differ, " + text.str();
}

}  // namespace

::testing::AssertionResult MatchesGolden(const TBitmap& bitmap, const std::string& name) {
  const fs::path golden_path = fs::path(VEXA_TEST_DATA_DIR) / "golden" / (name + ".png");
  const fs::path actual_path = fs::path(VEXA_GOLDEN_DIFF_DIR) / (name + ".actual.png");
  try {
    if (UpdateRequested()) {
      WritePng(bitmap, golden_path);
      return ::testing::AssertionSuccess() << "wrote " << golden_path.string();
    }
    std::string problem;
    if (!fs::exists(golden_path)) {
      problem = "no golden image (run with VEXA_UPDATE_GOLDEN=1 to create it)";
    } else {
      TBitmap golden;
      LoadPngFile(golden, golden_path.string());
      problem = Difference(bitmap, golden);
    }
    if (problem.empty()) return ::testing::AssertionSuccess();
    // The actual image is written only on failure, so the diff folder holds just the failing
    // cases.
    WritePng(bitmap, actual_path);
    return ::testing::AssertionFailure() << name << ": " << problem << "; actual image in " << actual_path.string();
  } catch (const std::exception& error) {
    return ::testing::AssertionFailure() << name << ": " << error.what();
  }
}

}  // namespace vexa
