#pragma once
// The pixels of the ellipse in a box by the classic rule. A box 2 pixels or less across either
// way is a plain block. Otherwise one quarter of the outline is traced by A. Zingl's integer
// ellipse ("A Rasterizing Algorithm for Drawing Curves", 2012) and mirrored about the box's
// centre lines into the other three; what lies between the outline's left and right parts on a
// row is the inside.
#include <cstdint>
#include <vector>

#include "platform/CanvasRaster.h"

namespace vexa::raster {

// One row of an ellipse: the outline as a left and a right part (the right part empty where
// the two meet in one span) and the inside between them.
struct TOvalRow {
  TSpan Left;
  TSpan Right;
  TSpan Inside;
  // Outline and inside together.
  TSpan Whole() const { return TSpan{Left.L, Right.Empty() ? Left.R : Right.R}; }
};

class TOval {
 public:
  // The ellipse in columns l..r - 1 and rows t..b - 1; an empty box has no rows. `quarter` keeps
  // the traced quarter between calls, so that drawing does not allocate.
  TOval(int64_t l, int64_t t, int64_t r, int64_t b, std::vector<int64_t>& quarter);

  int64_t Top() const { return top_; }
  int64_t Bottom() const { return bottom_; }  // inclusive; no rows when Bottom < Top
  bool HasRow(int64_t y) const { return y >= top_ && y <= bottom_; }
  // Row y of the ellipse, Top <= y <= Bottom.
  TOvalRow Row(int64_t y) const;

 private:
  enum class TKind : uint8_t { kBlock, kTraced, kHuge };
  // Columns first..last, counted inward from the left and the right edge, that the outline
  // covers on the rows j rows away from the middle.
  struct TQuarterRow {
    int64_t First;
    int64_t Last;
  };
  void Trace(std::vector<int64_t>& quarter) const;
  TQuarterRow QuarterRow(int64_t j) const;
  int64_t HugeColumn(int64_t j) const;

  TKind kind_ = TKind::kBlock;
  int64_t left_ = 0;
  int64_t right_ = -1;  // inclusive
  int64_t top_ = 0;
  int64_t bottom_ = -1;
  int64_t lower_middle_ = 0;  // the first row of the lower half
  int64_t upper_middle_ = 0;  // the last row of the upper half
  int64_t half_rows_ = 0;     // rows j = 0 .. half_rows_ from the middle to the edge
  int64_t last_column_ = 0;   // the innermost column counted from either edge
  const std::vector<int64_t>* quarter_ = nullptr;
};

}  // namespace vexa::raster
