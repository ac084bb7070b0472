/*
 * Implements the axis settings. Most setters store their field and then call Changed, which hands
 * the change to OnChange when one is set, and label font changes reach Changed through the handler
 * set up in the constructor. The range setters keep the two ends at least MinRange apart, and a
 * logarithmic axis refuses ends below kLogFloor. Assign copies another axis's settings without
 * notifying, while the own date format and font keep their own handlers.
 */
#include "chart/ScaleProps.h"

#include <algorithm>
#include <cmath>

#include "platform/Properties.h"

namespace vexa {

TScaleProps::TScaleProps() : date_format_(std::make_unique<TDTLabel>()) {
  date_format_->SetAxisDefaults();
  // Routes every change of the label font into Changed, so a font edit notifies like any other
  // setting.
  font_.OnChange = [this](TObject*) { Changed(); };
}

TScaleProps::~TScaleProps() {
  // Both handlers are dropped before the members are destroyed, so nothing reported during
  // teardown reaches this object or its owner.
  OnChange = nullptr;
  font_.OnChange = nullptr;
}

void TScaleProps::Changed() {
  if (OnChange) OnChange(this);
}

void TScaleProps::SetDateFormat(std::unique_ptr<TDTLabel> value) {
  if (value == nullptr || value == date_format_) return;
  // The old format's handler moves onto the new object before the assignment below destroys the
  // old one.
  value->OnChange = std::move(date_format_->OnChange);
  date_format_ = std::move(value);
  Changed();
}

void TScaleProps::SetDecPlaces(int32_t value) { Store(dec_places_, std::clamp(value, -3, 12)); }

void TScaleProps::SetLogarithmic(bool value) {
  const bool suitable = range_low_ >= kLogFloor && range_high_ >= kLogFloor && label_type_ != ftDateTime;
  // Switching off is always taken, and during the initial load it is taken unchecked. With the
  // default range 0 ... 1, a request to switch on after loading is refused because 0 is below
  // kLogFloor.
  if (!value || initial_load_ || suitable) logarithmic_ = value;
  Changed();
}

void TScaleProps::SetLabelType(TFigType value) {
  label_type_ = value;
  if (value == ftDateTime) logarithmic_ = false;
  if (value == ftTime) dec_places_ = 4;
  Changed();
}

void TScaleProps::SetRangeLow(double value) {
  if (!std::isfinite(value)) return;
  // With high 5 and MinRange 1, SetRangeLow(4.5) gives 4.5 ... 5.5. A low more than MinRange above
  // the high is stored as is, giving a falling range.
  if (std::fabs(range_high_ - value) < min_range_) {
    range_low_ = value;
    range_high_ = value + min_range_;
  } else if (!(logarithmic_ && value < kLogFloor)) {
    range_low_ = value;
  }
  Changed();
}

void TScaleProps::SetRangeHigh(double value) {
  if (!std::isfinite(value)) return;
  if (std::fabs(range_low_ - value) < min_range_) {
    range_high_ = value;
    range_low_ = value - min_range_;
  } else if (!(logarithmic_ && value < kLogFloor)) {
    range_high_ = value;
  }
  Changed();
}

void TScaleProps::SetMinRange(double value) {
  // The first test also rejects not-a-number, since every comparison with it is false.
  if (!(value > kLogFloor) || !std::isfinite(value)) return;
  min_range_ = value;
  // A range already wide enough returns here without notifying. Otherwise, with range 2 ... 2.5
  // and value 1, the middle 2.25 gives 1.75 ... 2.75.
  if (std::fabs(range_high_ - range_low_) >= value) return;
  const double middle = (range_high_ + range_low_) / 2;
  range_low_ = middle - value / 2;
  range_high_ = middle + value / 2;
  Changed();
}

void TScaleProps::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TScaleProps*>(source);
  if (other == nullptr) return TPersistent::Assign(source);
  caption_ = other->caption_;
  caption_pos_x_ = other->caption_pos_x_;
  caption_pos_y_ = other->caption_pos_y_;
  caption_alignment_ = other->caption_alignment_;
  caption_anchor_ = other->caption_anchor_;
  color_scale_ = other->color_scale_;
  // The handler is copied too, so this object then notifies the source's listener.
  OnChange = other->OnChange;
  TNotifyEvent date_handler = std::move(date_format_->OnChange);
  date_format_->Assign(other->date_format_.get());
  date_format_->OnChange = std::move(date_handler);
  dec_places_ = other->dec_places_;
  logarithmic_ = other->logarithmic_;
  label_type_ = other->label_type_;
  TNotifyEvent font_handler = std::move(font_.OnChange);
  font_.Assign(other->font_);
  font_.OnChange = std::move(font_handler);
  min_ticks_ = other->min_ticks_;
  initial_load_ = other->initial_load_;
  range_low_ = other->range_low_;
  range_high_ = other->range_high_;
  short_ticks_ = other->short_ticks_;
  scale_inscript_ = other->scale_inscript_;
  scale_type_ = other->scale_type_;
  scale_pos_ = other->scale_pos_;
  min_range_ = other->min_range_;
  user_tick_text_ = other->user_tick_text_;
  visible_ = other->visible_;
}

void TScaleProps::AssignTo(TPersistent& dest) const {
  // Copying into another axis's settings runs that object's Assign, so both directions follow the
  // same rules.
  if (auto* props = dynamic_cast<TScaleProps*>(&dest)) return props->Assign(this);
  TPersistent::AssignTo(dest);
}

void TScalePropsHoriz::SetScaleLocation(TScaleLocationHoriz value) {
  location_ = value;
  SetScaleType(value == slTop ? sctXB : sctXT);
}

void TScalePropsVert::SetScaleLocation(TScaleLocationVert value) {
  location_ = value;
  SetScaleType(value == slLeft ? sctYR : sctYL);
}

const TEnumInfo& ScaleLocationHorizInfo() {
  static const TEnumInfo info("TScaleLocationHoriz", {"slTop", "slBottom"});
  return info;
}

const TEnumInfo& ScaleLocationVertInfo() {
  static const TEnumInfo info("TScaleLocationVert", {"slLeft", "slRight"});
  return info;
}

}  // namespace vexa
