#pragma once
// The growable display-list array. Copies of a container share one array (reference counted, as
// the charts of a data-sharing group do), and the array's length - the list's capacity - lives
// with the array, so whichever holder grows it, every holder sees the new length and none can
// shrink it below what another has filled. Grown elements are zero.
#include <cstddef>
#include <cstdint>

#include "chart/PlChartItem.h"

namespace vexa {

class TPlItemContainer {
 public:
  // Every allocation goes through this function (realloc semantics; a null result means out of
  // memory). A replacement may account for or refuse requests, but the blocks it returns are
  // released with std::free.
  using TReallocFunction = void* (*)(void* block, size_t size);
  // Null restores the C library's realloc.
  static void SetReallocFunction(TReallocFunction function);

  TPlItemContainer() noexcept = default;
  TPlItemContainer(const TPlItemContainer& other) noexcept;
  TPlItemContainer& operator=(const TPlItemContainer& other) noexcept;
  TPlItemContainer(TPlItemContainer&& other) noexcept;
  TPlItemContainer& operator=(TPlItemContainer&& other) noexcept;
  ~TPlItemContainer();

  // The array's length: the list's capacity.
  int32_t Length() const { return block_ != nullptr ? block_->length : 0; }
  // Containers referring to this array; 0 for an empty container without one.
  int32_t RefCount() const { return block_ != nullptr ? block_->refs : 0; }
  bool SharesArrayWith(const TPlItemContainer& other) const { return block_ != nullptr && block_ == other.block_; }

  TplChartItem* Data() { return block_ != nullptr ? block_->items : nullptr; }
  const TplChartItem* Data() const { return block_ != nullptr ? block_->items : nullptr; }
  TplChartItem& operator[](int32_t index) { return block_->items[index]; }
  const TplChartItem& operator[](int32_t index) const { return block_->items[index]; }

  // Lengthens the array, for every container sharing it, to `length` items; the items present
  // keep their place and value, the new ones are zero. A shorter length changes nothing. When
  // memory runs out it raises std::bad_alloc and the array is as it was.
  void Grow(int32_t length);
  // A new array of `length` items of its own: the first `count` items copied from this one
  // (0 <= count <= Length()), the rest zero. Raises std::bad_alloc when memory runs out.
  TPlItemContainer CopyPrefix(int32_t count, int32_t length) const;

 private:
  struct TBlock {
    TplChartItem* items;
    int32_t length;
    int32_t refs;
  };
  void Release() noexcept;

  TBlock* block_ = nullptr;
};

}  // namespace vexa
