#pragma once
// The chart control. This holds the display lists - the data list, which up to four other
// charts may show (data sharing), and the annotation list - with the add operations and the
// drawing attributes they copy into new items.
#include <array>
#include <cstdint>

#include "base/Enums.h"
#include "chart/LongTextArray.h"
#include "chart/PlChartItem.h"
#include "chart/PlItemContainer.h"
#include "platform/Color.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"

namespace vexa {

class TCustomPlotra : public TCustomControl {
 public:
  static constexpr int32_t kMaxSharers = 4;
  static constexpr int32_t kDefaultAllocSize = 1000;
  static constexpr int32_t kMaxAllocSize = 1000000;

  explicit TCustomPlotra(TComponent* owner);
  // Leaves the data-sharing group; an owner hands its group to its first sharer, so the other
  // members keep showing the common list and no member is left pointing at this chart.
  ~TCustomPlotra() override;
  const char* ClassName() const override { return "TCustomPlotra"; }

  // --- Display lists. Items 0 ... count - 1 are valid; the capacity is the array's length.
  const TPlItemContainer& Items() const { return items_; }
  int32_t ItemCount() const { return item_count_; }
  int32_t ItemCapacity() const { return items_.Length(); }
  const TPlItemContainer& AnnotationItems() const { return annotation_items_; }
  int32_t AnnotationItemCount() const { return annotation_item_count_; }
  int32_t AnnotationItemCapacity() const { return annotation_items_.Length(); }
  TLongTextArray& LongTexts() { return long_texts_; }
  const TLongTextArray& LongTexts() const { return long_texts_; }
  TLongTextArray& AnnotationLongTexts() { return annotation_long_texts_; }
  const TLongTextArray& AnnotationLongTexts() const { return annotation_long_texts_; }

  // Items by which a full list grows; values outside 1 ... 1000000 are ignored.
  int32_t AllocSize() const { return alloc_size_; }
  void SetAllocSize(int32_t value);
  // True: the add operations append to the annotation list instead of the data list.
  bool AnnotationMode() const { return annotation_mode_; }
  void SetAnnotationMode(bool value) { annotation_mode_ = value; }

  // --- Attributes copied into new items; changing them affects only items added afterwards.
  TColor DataColor() const { return data_color_; }
  void SetDataColor(TColor value) { data_color_ = value; }
  TColor FillColor() const { return fill_color_; }
  void SetFillColor(TColor value) { fill_color_ = value; }
  TPenStyle PenStyle() const { return pen_style_; }
  void SetPenStyle(TPenStyle value) { pen_style_ = value; }
  uint8_t LineWidth() const { return line_width_; }
  void SetLineWidth(uint8_t value) { line_width_ = value; }
  // Class 255 is refused (the previous class stays); 0 ... 254 are stored.
  uint8_t ClassDefault() const { return class_default_; }
  void SetClassDefault(uint8_t value);
  // Layer 1 ... 16 of new items; other values are ignored.
  int32_t ActiveLayer() const { return active_layer_; }
  void SetActiveLayer(int32_t value);

  // Whether setters that change the picture repaint at once (they always do at design time).
  bool AutoRedraw() const { return auto_redraw_; }
  void SetAutoRedraw(bool value) { auto_redraw_ = value; }

  // --- Add operations. Neither repaints. In the data list the coordinates are world
  // coordinates; in the annotation list MoveTo's are chart pixels and DrawTo's X is a chart pixel.
  void MoveTo(int32_t x, int32_t y);
  void DrawTo(int32_t x, double y);

  // --- Data sharing. A chart either owns its data list (and may have up to four sharers) or
  // shows another chart's (UseDataOf), never both. Refusals are told to the user in an
  // information message box and change nothing. Not yet in the property registry, which has
  // no kind for references to other components.
  TCustomPlotra* UseDataOf() const { return use_data_of_; }
  void SetUseDataOf(TCustomPlotra* value);
  // Sharer 0 ... SharerCount() - 1; null for any other index.
  TCustomPlotra* Sharers(int32_t index) const;
  int32_t SharerCount() const { return sharer_count_; }

 protected:
  // Paints at once when AutoRedraw is on or the control is being designed; else the change
  // shows at the next paint.
  void RequestRepaint();

 private:
  // Appends an item of `kind` at (x, y) with the current attributes; `coord_tag` becomes the
  // item's CoordMode in the annotation list (data-list items are always world coordinates).
  TplChartItem& Append(TItemKind kind, double x, double y, uint8_t coord_tag);
  // Makes room for one more item: grows a full list by AllocSize, and first takes a private
  // copy of an array that charts outside this chart's group still refer to.
  void ReserveOne(TPlItemContainer& list, int32_t count, int32_t holders);
  // Charts that refer to the data list as members of this chart's group, this one included.
  int32_t DataGroupSize() const;
  TCustomPlotra& DataOwner() { return use_data_of_ != nullptr ? *use_data_of_ : *this; }
  // Shows this chart's data list and count in every member of its group.
  void PropagateDataList();
  void LeaveDataGroup();
  void HandOverDataGroup();

  TPlItemContainer items_;
  int32_t item_count_ = 0;
  TPlItemContainer annotation_items_;
  int32_t annotation_item_count_ = 0;
  TLongTextArray long_texts_;
  TLongTextArray annotation_long_texts_;
  int32_t alloc_size_ = kDefaultAllocSize;
  bool annotation_mode_ = false;

  TColor data_color_ = clBlack;
  TColor fill_color_ = clSilver;
  TPenStyle pen_style_ = psSolid;
  uint8_t line_width_ = 1;
  uint8_t class_default_ = 0;
  int32_t active_layer_ = 1;
  bool auto_redraw_ = true;

  TCustomPlotra* use_data_of_ = nullptr;
  std::array<TCustomPlotra*, kMaxSharers> sharers_{};
  int32_t sharer_count_ = 0;
};

}  // namespace vexa
