#pragma once
// The measures of a block of text lines as a canvas's font draws it.
#include <cstdint>

namespace vexa {

struct TTextBlock {
  int32_t Lines = 0;
  // Text height plus one pixel of spacing.
  int32_t LineHeight = 0;
  int32_t TotalHeight = 0;
  // The widest line; the whole text's width when every line is empty.
  int32_t MaxWidth = 0;
};

}  // namespace vexa
