#include "platform/EllipseOutline.h"

#include <algorithm>
#include <cmath>

#include "platform/Numeric.h"

namespace vexa::raster {
namespace {

// Up to this size either way the quarter is traced exactly; the error terms then stay below
// 2^53. Larger boxes reach far beyond any surface and follow the ideal ellipse row by row.
constexpr int64_t kTracedLimit = int64_t{1} << 16;

}  // namespace

TOval::TOval(int64_t l, int64_t t, int64_t r, int64_t b, std::vector<int64_t>& quarter) {
  if (r <= l || b <= t) return;
  left_ = l;
  right_ = r - 1;
  top_ = t;
  bottom_ = b - 1;
  const int64_t w = r - l;
  const int64_t h = b - t;
  if (w <= 2 || h <= 2) return;
  lower_middle_ = t + h / 2;
  upper_middle_ = b - 1 - h / 2;
  half_rows_ = (h - 1) / 2;
  last_column_ = (w - 1) / 2;
  if (w > kTracedLimit || h > kTracedLimit) {
    kind_ = TKind::kHuge;
    return;
  }
  kind_ = TKind::kTraced;
  quarter_ = &quarter;
  Trace(quarter);
}

// Zingl's walk for the lower right quarter, from the middle of the right edge: each step moves
// one column inward, one row outward or both, by the sign of the error term. Stored as the
// first and last column of every row j.
void TOval::Trace(std::vector<int64_t>& quarter) const {
  quarter.resize(static_cast<size_t>(2 * (half_rows_ + 1)));
  const int64_t a = right_ - left_;
  const int64_t b = bottom_ - top_;
  const int64_t odd = b & 1;
  int64_t dx = 4 * (1 - a) * b * b;
  int64_t dy = 4 * (odd + 1) * a * a;
  int64_t err = dx + dy + odd * a * a;
  const int64_t row_step = 8 * a * a;
  const int64_t column_step = 8 * b * b;
  int64_t i = 0;
  int64_t j = 0;
  int64_t first = 0;
  while (i <= last_column_ && j <= half_rows_) {
    const int64_t e2 = 2 * err;
    const bool next_row = e2 <= dy;
    // A step that does not change rows always moves inward, so the walk cannot stall.
    const bool next_column = e2 >= dx || !next_row;
    if (next_row) {
      dy += row_step;
      err += dy;
      quarter[static_cast<size_t>(2 * j)] = first;
      quarter[static_cast<size_t>(2 * j + 1)] = i;
      ++j;
      first = next_column ? i + 1 : i;
    }
    if (next_column) {
      dx += column_step;
      err += dx;
      ++i;
    }
  }
  // Narrow ellipses reach the innermost column before the top and bottom edge; the outline
  // goes on straight along that column.
  for (; j <= half_rows_; ++j) {
    quarter[static_cast<size_t>(2 * j)] = std::min(first, last_column_);
    quarter[static_cast<size_t>(2 * j + 1)] = last_column_;
    first = last_column_;
  }
}

// Huge boxes: the column, counted inward, of the ideal ellipse through the outermost pixel
// centres on row j.
int64_t TOval::HugeColumn(int64_t j) const {
  if (j > half_rows_) return last_column_ + 1;
  const long double a = (right_ - left_) / 2.0L;
  const long double b = (bottom_ - top_) / 2.0L;
  const long double v = (j + (lower_middle_ == upper_middle_ ? 0.0L : 0.5L)) / b;
  const long double reach = a * std::sqrt(std::max(0.0L, 1 - v * v));
  return std::clamp<int64_t>(Round(a - reach), 0, last_column_);
}

TOval::TQuarterRow TOval::QuarterRow(int64_t j) const {
  if (kind_ == TKind::kTraced) {
    const auto k = static_cast<size_t>(2 * j);
    return TQuarterRow{(*quarter_)[k], (*quarter_)[k + 1]};
  }
  // Each row reaches inward to where the next one starts, so that the outline stays connected.
  const int64_t first = HugeColumn(j);
  return TQuarterRow{first, std::max(first, HugeColumn(j + 1) - 1)};
}

TOvalRow TOval::Row(int64_t y) const {
  if (kind_ == TKind::kBlock) return TOvalRow{TSpan{left_, right_}, {}, {}};
  const TQuarterRow q = QuarterRow(y >= lower_middle_ ? y - lower_middle_ : upper_middle_ - y);
  const TSpan left{left_ + q.First, left_ + q.Last};
  const TSpan right{right_ - q.Last, right_ - q.First};
  if (left.R + 1 >= right.L) return TOvalRow{TSpan{left.L, right.R}, {}, {}};
  return TOvalRow{left, right, TSpan{left.R + 1, right.L - 1}};
}

}  // namespace vexa::raster
