#pragma once
// The 50 long texts of a display list, numbered 1 ... 50; text items refer to them by number.
#include <array>
#include <cstdint>
#include <string>

namespace vexa {

class TLongTextArray {
 public:
  static constexpr int32_t kCount = 50;

  static constexpr bool ValidIndex(int32_t index) { return index >= 1 && index <= kCount; }
  // Entry 1 ... 50; any other index raises std::out_of_range.
  std::string& operator[](int32_t index) { return texts_.at(Slot(index)); }
  const std::string& operator[](int32_t index) const { return texts_.at(Slot(index)); }

 private:
  // Indices below 1 wrap to huge slots, which at() refuses.
  static size_t Slot(int32_t index) { return static_cast<size_t>(index) - 1; }

  std::array<std::string, kCount> texts_;
};

}  // namespace vexa
