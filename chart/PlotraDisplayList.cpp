// The display lists of the chart: appending items, growth, and data sharing.
#include <limits>
#include <new>

#include "chart/Plotra.h"
#include "platform/Application.h"

namespace vexa {

namespace {

constexpr uint8_t kWorldCoordinates = 0;
constexpr uint8_t kPixelCoordinates = 1;
constexpr uint8_t kPixelXWorldY = 4;

}  // namespace

// Values outside 1 ... kMaxAllocSize are ignored and the previous step stays. The step is how many
// items a full list grows by in ReserveOne.
void TCustomPlotra::SetAllocSize(int32_t value) {
  if (value >= 1 && value <= kMaxAllocSize) alloc_size_ = value;
}

// The pixel tag survives only in annotation mode, because Append stores every data item as world
// coordinates.
void TCustomPlotra::MoveTo(int32_t x, int32_t y) { Append(ikMoveTo, x, y, kPixelCoordinates); }

// The X is in pixels and the Y in world units. The fill colour is set on the returned item after
// Append has filled in the rest.
void TCustomPlotra::DrawTo(int32_t x, double y) { Append(ikDrawTo, x, y, kPixelXWorldY).FillColor = fill_color_; }

// annotation_mode_ at the time of the call picks the list. The returned reference points into that
// list, so a later append that grows or copies the list can leave it dangling.
TplChartItem& TCustomPlotra::Append(TItemKind kind, double x, double y, uint8_t coord_tag) {
  const bool to_annotations = annotation_mode_;
  TPlItemContainer& list = to_annotations ? annotation_items_ : items_;
  int32_t& count = to_annotations ? annotation_item_count_ : item_count_;
  // An annotation list has this chart as its only holder. A data list may be held by every member
  // of the data group, so the group size is the expected holder count.
  ReserveOne(list, count, to_annotations ? 1 : DataGroupSize());

  TplChartItem& item = list[count];
  item.Kind = kind;
  item.Layer = active_layer_;
  item.ItemClass = class_default_;
  item.Color = data_color_;
  item.PenStyle = pen_style_;
  item.Reserved = 0;
  item.LineWidth = line_width_;
  item.X = x;
  item.Y = y;
  item.CoordMode = to_annotations ? coord_tag : kWorldCoordinates;
  ++count;
  // Each other group member gets the same array handle and the new count, so all of them show the
  // same data.
  if (!to_annotations) PropagateDataList();
  return item;
}

// Nothing happens unless the list is full or held by more charts than expected. Example: Length
// 100, count 100, alloc_size_ 50 and RefCount equal to holders make the list grow in place to 150.
// When RefCount exceeds holders, the first count items go into a new array instead, and this chart
// stops sharing.
void TCustomPlotra::ReserveOne(TPlItemContainer& list, int32_t count, int32_t holders) {
  const bool full = count >= list.Length();
  // A chart that left a group may still share the group's array; writing into it would change
  // what the group shows.
  const bool shared_outside_group = list.RefCount() > holders;
  if (!full && !shared_outside_group) return;
  int64_t length = list.Length();
  if (full) length += alloc_size_;
  // The new length is summed in 64 bits, so a size past INT32_MAX raises bad_alloc instead of
  // wrapping.
  if (length > std::numeric_limits<int32_t>::max()) throw std::bad_alloc();
  if (shared_outside_group) {
    list = list.CopyPrefix(count, static_cast<int32_t>(length));
  } else {
    list.Grow(static_cast<int32_t>(length));
  }
}

// A sharer counts its owner's sharers, so every member of a group reports the same size.
int32_t TCustomPlotra::DataGroupSize() const {
  return 1 + (use_data_of_ != nullptr ? use_data_of_->sharer_count_ : sharer_count_);
}

void TCustomPlotra::PropagateDataList() {
  ForEachDataGroupMember([this](TCustomPlotra& member) {
    if (&member == this) return;
    member.items_ = items_;
    member.item_count_ = item_count_;
  });
}

TCustomPlotra* TCustomPlotra::Sharers(int32_t index) const {
  return index >= 0 && index < sharer_count_ ? sharers_[static_cast<size_t>(index)] : nullptr;
}

// A chart can share only when no other chart shares its own data. Sharing with itself is refused
// with a message.
void TCustomPlotra::SetUseDataOf(TCustomPlotra* value) {
  if (value == this) return ShowMessage("Plotra: Cannot share data with myself");
  // Naming the owner this chart already uses (none, for an owner) changes nothing and is no
  // reason to refuse.
  if (value == use_data_of_) return;
  if (sharer_count_ > 0) return ShowMessage("Plotra: Cannot use foreign data. Other Plotras are using my own data.");
  if (value == nullptr) {
    LeaveDataGroup();
    return RequestRepaint();
  }
  // Sharing is one level deep: a sharer's data comes from its owner.
  TCustomPlotra& owner = value->DataOwner();
  // If value is this chart's owner or a fellow sharer, it resolves to the owner already in use,
  // and nothing changes.
  if (&owner == use_data_of_) return;
  // kMaxSharers bounds the owner's fixed sharers_ array.
  if (owner.sharer_count_ >= kMaxSharers) return ShowMessage("Plotra: Max. number of data shares exceeded");
  LeaveDataGroup();
  use_data_of_ = &owner;
  // The array handle is shared, not the items copied. Later appends by any member keep the group
  // in step through ReserveOne and PropagateDataList.
  items_ = owner.items_;
  item_count_ = owner.item_count_;
  owner.sharers_[static_cast<size_t>(owner.sharer_count_++)] = this;
  RequestRepaint();
}

// Removing this chart shifts the later entries down one, so sharers_ stays packed from index 0
// with nullptr after the last entry. items_ is kept, so this chart still shares the array until
// its next append copies it.
void TCustomPlotra::LeaveDataGroup() {
  if (use_data_of_ == nullptr) return;
  TCustomPlotra& owner = *use_data_of_;
  auto& sharers = owner.sharers_;
  int32_t& n = owner.sharer_count_;
  for (int32_t i = 0; i < n; ++i) {
    if (sharers[static_cast<size_t>(i)] != this) continue;
    for (int32_t k = i; k + 1 < n; ++k) sharers[static_cast<size_t>(k)] = sharers[static_cast<size_t>(k + 1)];
    sharers[static_cast<size_t>(--n)] = nullptr;
    break;
  }
  use_data_of_ = nullptr;
}

// The first sharer becomes the owner, and the other sharers move to it in their old order. Only
// the group links change; the item arrays stay as they are.
void TCustomPlotra::HandOverDataGroup() {
  if (sharer_count_ == 0) return;
  TCustomPlotra& heir = *sharers_[0];
  heir.use_data_of_ = nullptr;
  heir.sharer_count_ = 0;
  for (int32_t i = 1; i < sharer_count_; ++i) {
    TCustomPlotra& member = *sharers_[static_cast<size_t>(i)];
    member.use_data_of_ = &heir;
    heir.sharers_[static_cast<size_t>(heir.sharer_count_++)] = &member;
  }
  sharers_.fill(nullptr);
  sharer_count_ = 0;
}

}  // namespace vexa
