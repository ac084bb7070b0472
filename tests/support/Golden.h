#pragma once
// Comparing rendered bitmaps with the golden images in tests/data/golden/.
#include <gtest/gtest.h>

#include <string>

#include "platform/Bitmap.h"

namespace vexa {

// Succeeds when `bitmap` equals tests/data/golden/<name>.png pixel by pixel. With the
// environment variable VEXA_UPDATE_GOLDEN=1 it writes the golden file instead and succeeds.
// On a mismatch (or a missing golden file) it writes <build dir>/golden-diff/<name>.actual.png
// and reports the sizes, the number of differing pixels and the first of them.
// Use as EXPECT_TRUE(MatchesGolden(bitmap, "axis/bottom_linear")).
::testing::AssertionResult MatchesGolden(const TBitmap& bitmap, const std::string& name);

}  // namespace vexa
