/*
 * Tests the growable item array. Growth keeps existing items and zero-fills new ones; copies share
 * one reference-counted array and with it one length; CopyPrefix makes an independent array; and a
 * failed allocation throws std::bad_alloc and leaves the array as it was. OutOfMemory swaps the
 * container's reallocation function for one that always fails and restores the default when it is
 * destroyed. The same file checks the 17-character inline text of an item and the 1..50 numbering
 * of the long-text array.
 */
#include "chart/PlItemContainer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#include "chart/LongTextArray.h"

namespace vexa {
namespace {

bool IsZero(const TplChartItem& item) {
  // Checks raw bytes with padding included, so the check holds only if new records are cleared in
  // full.
  const auto* bytes = reinterpret_cast<const unsigned char*>(&item);
  for (size_t i = 0; i < sizeof item; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

// Refuses every request while installed, as an exhausted heap would.
class OutOfMemory {
 public:
  OutOfMemory() { TPlItemContainer::SetReallocFunction([](void*, size_t) -> void* { return nullptr; }); }
  // Passing nullptr puts back the default reallocation, so later tests allocate normally.
  ~OutOfMemory() { TPlItemContainer::SetReallocFunction(nullptr); }
};

TEST(PlItemContainer, GrowKeepsItemsZeroFillsAndNeverShrinks) {
  TPlItemContainer list;
  EXPECT_EQ(list.Length(), 0);
  EXPECT_EQ(list.RefCount(), 0);
  list.Grow(3);
  ASSERT_EQ(list.Length(), 3);
  for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(IsZero(list[i])) << i;
  list[2].X = 7.5;
  list[2].Kind = ikDrawTo;
  list.Grow(2000);
  EXPECT_EQ(list.Length(), 2000);
  EXPECT_EQ(list[2].X, 7.5);
  EXPECT_EQ(list[2].Kind, ikDrawTo);
  for (int32_t i = 3; i < 2000; ++i) ASSERT_TRUE(IsZero(list[i])) << i;
  // A smaller request leaves the length at 2000.
  list.Grow(5);
  EXPECT_EQ(list.Length(), 2000);
}

TEST(PlItemContainer, CopiesShareOneArrayAndItsLength) {
  TPlItemContainer a;
  a.Grow(4);
  TPlItemContainer b = a;
  EXPECT_TRUE(b.SharesArrayWith(a));
  EXPECT_EQ(a.RefCount(), 2);
  // Growth through one holder is seen by the other, items and length alike.
  b.Grow(10);
  b[9].Y = 3.0;
  EXPECT_EQ(a.Length(), 10);
  EXPECT_EQ(a[9].Y, 3.0);
  {
    // The move hands b's reference to c without adding one, so the count stays 2 and b is left
    // empty.
    TPlItemContainer c = std::move(b);
    EXPECT_EQ(a.RefCount(), 2);
    EXPECT_EQ(b.Length(), 0);
  }
  EXPECT_EQ(a.RefCount(), 1);
}

TEST(PlItemContainer, CopyPrefixIsIndependent) {
  TPlItemContainer a;
  a.Grow(3);
  a[0].X = 1.0;
  a[1].X = 2.0;
  a[2].X = 3.0;
  // Copies the first 2 items into a new array of length 5, in which items 2..4 start zeroed.
  TPlItemContainer copy = a.CopyPrefix(2, 5);
  EXPECT_FALSE(copy.SharesArrayWith(a));
  EXPECT_EQ(copy.Length(), 5);
  EXPECT_EQ(copy[0].X, 1.0);
  EXPECT_EQ(copy[1].X, 2.0);
  EXPECT_TRUE(IsZero(copy[2]));
  copy[0].X = 9.0;
  EXPECT_EQ(a[0].X, 1.0);
}

TEST(PlItemContainer, OutOfMemoryRaisesAndLeavesTheArray) {
  TPlItemContainer a;
  a.Grow(2);
  a[1].Param3 = 42;
  TPlItemContainer empty;
  {
    OutOfMemory refuse;
    EXPECT_THROW(a.Grow(100), std::bad_alloc);
    EXPECT_THROW(empty.Grow(1), std::bad_alloc);
    EXPECT_THROW(static_cast<void>(a.CopyPrefix(2, 4)), std::bad_alloc);
  }
  EXPECT_EQ(a.Length(), 2);
  EXPECT_EQ(a[1].Param3, 42);
  EXPECT_EQ(empty.Length(), 0);
}

TEST(PlChartItem, ShortTextHoldsSeventeenCharacters) {
  TplChartItem item{};
  EXPECT_FALSE(item.Text.Hollow());
  item.Text.Assign("abc");
  EXPECT_EQ(item.Text.View(), "abc");
  EXPECT_TRUE(item.Text.Hollow());
  item.Text.Assign("0123456789abcdefghij");
  EXPECT_EQ(item.Text.View(), "0123456789abcdefg");
  // A handler may leave any length byte behind; reading stays inside the field.
  item.Text.Length = 200;
  EXPECT_EQ(item.Text.View().size(), 17u);
}

TEST(LongTextArray, NumberedOneToFifty) {
  TLongTextArray texts;
  texts[1] = "first";
  texts[50] = "last";
  EXPECT_EQ(texts[1], "first");
  EXPECT_EQ(texts[50], "last");
  EXPECT_EQ(texts[2], "");
  // Only 1..50 are valid indices; anything else throws out_of_range.
  for (int32_t bad : {0, 51, -1, INT32_MIN}) {
    EXPECT_FALSE(TLongTextArray::ValidIndex(bad)) << bad;
    EXPECT_THROW(static_cast<void>(texts[bad]), std::out_of_range) << bad;
  }
}

}  // namespace
}  // namespace vexa
