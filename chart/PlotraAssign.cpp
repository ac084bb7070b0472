// Copying a chart (Assign), and the step after a stored layout was read (Loaded).
#include <new>
#include <typeinfo>

#include "chart/Plotra.h"

namespace vexa {

namespace {

// A list's items in a new array of its own, AllocSize times (count div AllocSize + 1) long.
TPlItemContainer OwnCopy(const TPlItemContainer& list, int32_t count, int32_t alloc_size) {
  // The new array holds whole blocks of alloc_size items, always with at least one spare slot; for
  // example, alloc_size 100 and count 250 give 100 * 3 = 300, and count 300 gives 400. The product
  // is taken in 64 bits so that it cannot wrap.
  const int64_t length = int64_t{alloc_size} * (count / alloc_size + 1);
  // A length that does not fit the container's 32-bit size is reported as a failed allocation
  // rather than truncated.
  if (length > INT32_MAX) throw std::bad_alloc();
  return list.CopyPrefix(count, static_cast<int32_t>(length));
}

}  // namespace

void TCustomPlotra::CopyLists(const TCustomPlotra& source) {
  // The copy shows no other chart's data and lends its own to none: it leaves its group first,
  // handing a group it owns to its first sharer.
  LeaveDataGroup();
  HandOverDataGroup();
  // The source's block size is taken first, because both OwnCopy calls below size the new arrays
  // by it.
  alloc_size_ = source.alloc_size_;
  items_ = OwnCopy(source.items_, source.item_count_, alloc_size_);
  item_count_ = source.item_count_;
  annotation_items_ = OwnCopy(source.annotation_items_, source.annotation_item_count_, alloc_size_);
  annotation_item_count_ = source.annotation_item_count_;
  // Text items keep the number of their long text in LineWidth, so the long-text tables are copied
  // together with the item arrays; otherwise those numbers would point at empty or foreign
  // entries.
  long_texts_ = source.long_texts_;
  annotation_long_texts_ = source.annotation_long_texts_;
  annotation_mode_ = source.annotation_mode_;
  data_above_annotations_ = source.data_above_annotations_;
  show_annotations_ = source.show_annotations_;
  annotation_texts_last_ = source.annotation_texts_last_;
}

// A source that is not a chart goes to the base class's Assign.
void TCustomPlotra::Assign(const TPersistent* source) {
  const auto* s = dynamic_cast<const TCustomPlotra*>(source);
  if (s == nullptr) return TCustomControl::Assign(source);
  // Assigning a chart to itself changes nothing and skips the leave-group and copy steps.
  if (s == this) return;
  SetTag(s->Tag());
  CopyLists(*s);
  class_visible_ = s->class_visible_;
  layer_visible_ = s->layer_visible_;
  layer_in_use_ = s->layer_in_use_;
  active_layer_ = s->active_layer_;

  data_color_ = s->data_color_;
  fill_color_ = s->fill_color_;
  pen_style_ = s->pen_style_;
  line_width_ = s->line_width_;
  class_default_ = s->class_default_;
  margin_left_ = s->margin_left_;
  margin_right_ = s->margin_right_;
  margin_top_ = s->margin_top_;
  margin_bottom_ = s->margin_bottom_;
  shadow_width_ = s->shadow_width_;
  shadow_style_ = s->shadow_style_;
  shadow_color_ = s->shadow_color_;
  shadow_bak_color_ = s->shadow_bak_color_;
  chart_color_ = s->chart_color_;
  wind_color_ = s->wind_color_;
  chart_frame_color_ = s->chart_frame_color_;
  grid_style_ = s->grid_style_;
  grid_dx_ = s->grid_dx_;
  grid_dy_ = s->grid_dy_;
  grid_color_ = s->grid_color_;
  standard_layout_ = s->standard_layout_;
  TCustomControl::SetCaption(s->Caption());
  caption_pos_x_ = s->caption_pos_x_;
  caption_pos_y_ = s->caption_pos_y_;
  caption_alignment_ = s->caption_alignment_;
  caption_anchor_horiz_ = s->caption_anchor_horiz_;
  caption_anchor_vert_ = s->caption_anchor_vert_;
  caption_trim_ = s->caption_trim_;
  pan_grid_dx_ = s->pan_grid_dx_;
  pan_grid_dy_ = s->pan_grid_dy_;
  pan_grid_offs_x_ = s->pan_grid_offs_x_;
  pan_grid_offs_y_ = s->pan_grid_offs_y_;
  mouse_action_ = s->mouse_action_;
  mouse_cursor_fixed_ = s->mouse_cursor_fixed_;
  wheel_zoom_ = s->wheel_zoom_;
  mouse_trace_color_ = s->mouse_trace_color_;
  mouse_trace_invert_ = s->mouse_trace_invert_;
  *mouse_trace_ = *s->mouse_trace_;
  mouse_trace_count_ = s->mouse_trace_count_;
  avoid_duplicate_marks_ = s->avoid_duplicate_marks_;
  min_dup_mark_dist_ = s->min_dup_mark_dist_;
  auto_redraw_ = s->auto_redraw_;
  text_bk_style_ = s->text_bk_style_;
  text_alignment_ = s->text_alignment_;
  isometric_ = s->isometric_;
  aspect_x_ = s->aspect_x_;
  aspect_y_ = s->aspect_y_;
  paint_suppressed_ = s->paint_suppressed_;

  // The layer arrays are indexed from 0 here, while XSettings and YSettings take layers numbered 1
  // to kLayerCount.
  for (int32_t i = 0; i < kLayerCount; ++i) {
    x_axes_[i]->Assign(s->x_axes_[i].get());
    x_settings_[i]->Assign(s->x_settings_[i].get());
    y_axes_[i]->Assign(s->y_axes_[i].get());
    y_settings_[i]->Assign(s->y_settings_[i].get());
  }
  // The transform and zoom history are copied as values, but UpdateTransform below recomputes the
  // mapping from the copied axes.
  transform_ = s->transform_;
  zoom_history_ = s->zoom_history_;
  zoom_history_index_ = s->zoom_history_index_;
  zoom_steps_ = s->zoom_steps_;
  pan_limits_ = s->pan_limits_;

  back_ground_img_->Assign(s->back_ground_img_.get());
  for (int32_t i = 0; i < kCrossHairCount; ++i) cross_hairs_[i]->Assign(s->cross_hairs_[i].get());
  for (int32_t i = 0; i < kTextLabelCount; ++i) text_labels_[i]->Assign(s->text_labels_[i].get());
  joint_layers_->Assign(s->joint_layers_.get());
  text_font_->Assign(*s->text_font_);
  CopyMouseState(*s);
  CopyEvents(*s);
  // The copied settings objects carry the source's handlers; they must reach this chart.
  ConnectHandlers();

  // Axis notification, then the transform, then a paint: the paint needs the transform built from
  // the copied settings.
  AxesChanged(this);
  UpdateTransform();
  Paint();
}

void TCustomPlotra::CopyEvents(const TCustomPlotra& s) {
  OnMouseMoveInChart = s.OnMouseMoveInChart;
  OnZoomPan = s.OnZoomPan;
  OnRubberBand = s.OnRubberBand;
  OnSelectRect = s.OnSelectRect;
  OnCrossHairMove = s.OnCrossHairMove;
  OnBeforeCrossHairMove = s.OnBeforeCrossHairMove;
  OnTextLabelMove = s.OnTextLabelMove;
  OnScaleTickDrawn = s.OnScaleTickDrawn;
  OnBeforeTickLabel = s.OnBeforeTickLabel;
  OnBeforeRenderData = s.OnBeforeRenderData;
  OnDataRendered = s.OnDataRendered;
  OnScalesRendered = s.OnScalesRendered;
  OnBeforeRenderChartItem = s.OnBeforeRenderChartItem;
  OnBeforeRenderText = s.OnBeforeRenderText;
  OnClick = s.OnClick;
  OnDblClick = s.OnDblClick;
  OnMouseDown = s.OnMouseDown;
  OnMouseMove = s.OnMouseMove;
  OnMouseUp = s.OnMouseUp;
  OnMouseEnter = s.OnMouseEnter;
  OnMouseLeave = s.OnMouseLeave;
  OnMouseWheel = s.OnMouseWheel;
  OnMouseWheelUp = s.OnMouseWheelUp;
  OnMouseWheelDown = s.OnMouseWheelDown;
  OnCanResize = s.OnCanResize;
  OnResize = s.OnResize;
  OnKeyDown = s.OnKeyDown;
  OnKeyPress = s.OnKeyPress;
  OnKeyUp = s.OnKeyUp;
}

void TCustomPlotra::AssignTo(TPersistent& dest) const {
  // Only into a chart of this chart's class or of a class it derives from.
  if (auto* chart = dynamic_cast<TCustomPlotra*>(&dest)) {
    // The destination counts as a base class when it is exactly a TCustomPlotra, or exactly a
    // TPlotra while this chart is a TPlotra or derives from it. Any other destination chart must
    // have the same dynamic type as this one.
    const bool base_class = typeid(*chart) == typeid(TCustomPlotra) ||
                            (typeid(*chart) == typeid(TPlotra) && dynamic_cast<const TPlotra*>(this) != nullptr);
    if (base_class || typeid(*chart) == typeid(*this)) return chart->Assign(this);
  }
  // Destinations that are not accepted charts go to the base class's AssignTo.
  TCustomControl::AssignTo(dest);
}

void TCustomPlotra::Loaded() {
  TCustomControl::Loaded();
  // Each layer's axes are first matched to their loaded settings. Only then do the settings leave
  // their initial-load state, so the layout read from storage is what reaches the axes.
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    SyncAxis(XAxis(layer), XSettings(layer));
    SyncAxis(YAxis(layer), YSettings(layer));
    XSettings(layer).SetInitialLoad(false);
    YSettings(layer).SetInitialLoad(false);
  }
  // A stored logarithmic axis with a non-positive range must not make the whole layout
  // unreadable; the mapping keeps its coefficients and every paint reports the error until
  // the range is corrected.
  try {
    UpdateTransform();
  } catch (const EVexaPlotraError&) {
  }
  // The paint runs whether or not the transform succeeded.
  Paint();
}

}  // namespace vexa
