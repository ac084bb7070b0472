/*
 * Manages a heap block that holds the item array, its length and the number of containers
 * referring to it. Copies add a reference, moves hand the block over, and Release drops one
 * reference, freeing the array and the block at zero. Grow reallocates the shared array in place,
 * so every holder sees the new length. CopyPrefix builds a separate block. All item memory goes
 * through g_realloc, which SetReallocFunction replaces for all containers.
 */
#include "chart/PlItemContainer.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace vexa {

namespace {

// Process-wide and shared by every container; it is not synchronised.
TPlItemContainer::TReallocFunction g_realloc = &std::realloc;

// Resizes `items` from `old_length` to `new_length` items and zeroes the new ones; null when
// memory runs out, `items` then being untouched.
TplChartItem* ResizeItems(TplChartItem* items, int32_t old_length, int32_t new_length) {
  void* block = g_realloc(items, static_cast<size_t>(new_length) * sizeof(TplChartItem));
  if (block == nullptr) return nullptr;
  auto* resized = static_cast<TplChartItem*>(block);
  // Zeroes only the added tail. Growing from 1000 to 2000 items clears items 1000 to 1999, that is
  // 1000 × 104 = 104000 bytes.
  std::memset(static_cast<void*>(resized + old_length), 0,
              static_cast<size_t>(new_length - old_length) * sizeof(TplChartItem));
  return resized;
}

}  // namespace

void TPlItemContainer::SetReallocFunction(TReallocFunction function) {
  g_realloc = function != nullptr ? function : &std::realloc;
}

TPlItemContainer::TPlItemContainer(const TPlItemContainer& other) noexcept : block_(other.block_) {
  if (block_ != nullptr) ++block_->refs;
}

TPlItemContainer& TPlItemContainer::operator=(const TPlItemContainer& other) noexcept {
  // The count is raised before Release, so self-assignment goes 1 → 2 → 1 and never frees the
  // block it is about to keep.
  if (other.block_ != nullptr) ++other.block_->refs;
  Release();
  block_ = other.block_;
  return *this;
}

TPlItemContainer::TPlItemContainer(TPlItemContainer&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}

TPlItemContainer& TPlItemContainer::operator=(TPlItemContainer&& other) noexcept {
  if (this != &other) {
    Release();
    block_ = std::exchange(other.block_, nullptr);
  }
  return *this;
}

TPlItemContainer::~TPlItemContainer() { Release(); }

void TPlItemContainer::Release() noexcept {
  // While other containers still hold the block, block_ is left as it was; each caller overwrites
  // it or is being destroyed.
  if (block_ == nullptr || --block_->refs > 0) return;
  std::free(block_->items);
  delete block_;
  block_ = nullptr;
}

void TPlItemContainer::Grow(int32_t length) {
  const int32_t old_length = Length();
  if (length <= old_length) return;
  if (block_ == nullptr) {
    *this = CopyPrefix(0, length);
    return;
  }
  TplChartItem* items = ResizeItems(block_->items, old_length, length);
  // When realloc fails it leaves the old array in place, so the items and length_ stay unchanged
  // for every holder.
  if (items == nullptr) throw std::bad_alloc();
  block_->items = items;
  block_->length = length;
}

TPlItemContainer TPlItemContainer::CopyPrefix(int32_t count, int32_t length) const {
  TPlItemContainer copy;
  if (length <= 0) return copy;
  // The block starts with one reference and a null array. If allocation fails, copy's destructor
  // frees the null array and deletes the block.
  copy.block_ = new TBlock{nullptr, 0, 1};
  copy.block_->items = ResizeItems(nullptr, 0, length);
  if (copy.block_->items == nullptr) throw std::bad_alloc();  // `copy` frees its block
  copy.block_->length = length;
  if (count > 0) {
    // With count 0 nothing is copied, so a source without an array never passes a null Data() to
    // memcpy.
    std::memcpy(static_cast<void*>(copy.block_->items), Data(), static_cast<size_t>(count) * sizeof(TplChartItem));
  }
  return copy;
}

}  // namespace vexa
