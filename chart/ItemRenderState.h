#pragma once
// What the item renderer carries from one display-list item to the next within one paint: the
// pen and brush values last set on the canvas, the polyline being collected, and the grid that
// remembers where marks were drawn.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Graphics.h"
#include "platform/Types.h"

namespace vexa {

// The values the renderer last wrote to the canvas; a value is written only when it differs.
struct TPenCache {
  TColor PenColor = clBlack;
  TPenStyle PenStyle = psSolid;
  int32_t PenWidth = 1;
  TColor BrushColor = clWhite;
  TColor FontColor = clBlack;
};

// Consecutive line segments collected into one canvas polyline of up to 200 points, starting at
// the current point. A lost current point (after a point that has no pixel) makes the next point
// start a new run instead of joining it.
class TPolylineBuffer {
 public:
  static constexpr int32_t kCapacity = 200;

  int32_t Count() const { return count_; }
  TPoint CurrentPoint() const { return current_; }
  void SetCurrentPoint(TPoint p) {
    current_ = p;
    has_current_ = true;
  }
  void LoseCurrentPoint() { has_current_ = false; }
  // Forgets collected points (a paint cut short leaves none for the next) and starts at p.
  void Restart(TPoint p) {
    count_ = 0;
    SetCurrentPoint(p);
  }

  // Appends p; a full buffer is drawn and p starts the next batch, so the batches join.
  void Add(TPoint p, TCanvas& canvas) {
    if (count_ == 0) {
      const bool starts_run = !has_current_;
      if (starts_run) SetCurrentPoint(p);
      points_[count_++] = current_;
      if (starts_run) return;
    }
    points_[count_++] = p;
    if (count_ == kCapacity) {
      Flush(canvas);
      points_[0] = p;
      count_ = 1;
    }
  }

  // Draws the collected points as one polyline; the pen and the current point move to the last.
  void Flush(TCanvas& canvas) {
    if (count_ == 0) return;
    const TPoint last = points_[count_ - 1];
    canvas.Polyline(std::span<const TPoint>(points_.data(), static_cast<size_t>(count_)));
    canvas.MoveTo(last.X, last.Y);
    SetCurrentPoint(last);
    count_ = 0;
  }

 private:
  std::array<TPoint, kCapacity> points_{};
  int32_t count_ = 0;
  TPoint current_;
  bool has_current_ = true;
};

// Which mark type was drawn last around each canvas point, for skipping marks that would land on
// a mark of the same type. Covers canvas points -dist ... width + dist - 1 by -dist ... height +
// dist - 1.
class TDupMarkGrid {
 public:
  // Sizes the grid and empties it; the memory is kept from one paint to the next.
  void Reset(int32_t width, int32_t height, int32_t dist) {
    dist_ = dist;
    columns_ = width + 2 * dist > 0 ? width + 2 * dist : 0;
    rows_ = height + 2 * dist > 0 ? height + 2 * dist : 0;
    cells_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), kEmpty);
  }

  // False when a mark of `type` was recorded at (x, y); otherwise records the mark over the
  // square of +-dist around it (unless that square leaves the grid) and returns True.
  bool Admit(int32_t x, int32_t y, uint8_t type) {
    const int64_t column = int64_t{x} + dist_;
    const int64_t row = int64_t{y} + dist_;
    if (Inside(column, row) && Cell(column, row) == type) return false;
    if (!Inside(column - dist_, row - dist_) || !Inside(column + dist_, row + dist_)) return true;
    for (int64_t r = row - dist_; r <= row + dist_; ++r) {
      for (int64_t c = column - dist_; c <= column + dist_; ++c) Cell(c, r) = type;
    }
    return true;
  }

 private:
  // No mark type is negative, so an empty cell never matches.
  static constexpr int32_t kEmpty = -1;

  bool Inside(int64_t column, int64_t row) const { return column >= 0 && column < columns_ && row >= 0 && row < rows_; }
  int32_t& Cell(int64_t column, int64_t row) { return cells_[static_cast<size_t>(row * columns_ + column)]; }

  std::vector<int32_t> cells_;
  int32_t columns_ = 0;
  int32_t rows_ = 0;
  int32_t dist_ = 1;
};

// Everything the renderer keeps in the chart between items and paints. The text buffer keeps
// its memory, so text items allocate nothing once the longest text has been drawn.
struct TItemRenderState {
  TPenCache PenCache;
  TPolylineBuffer Polyline;
  TDupMarkGrid DupMarks;
  std::string Text;
};

}  // namespace vexa
