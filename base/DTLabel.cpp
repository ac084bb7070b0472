/*
 * Each setter writes one field and reports through Changed, which calls OnChange if a handler is
 * set. Most setters go through StoreIfChanged and stay silent on an equal value, but SetTimeFormat
 * and SetDateOrder notify on every call. Assign copies all fields and the handler without
 * notifying.
 */
#include "base/DTLabel.h"

namespace vexa {

void TDTLabel::Changed() {
  if (OnChange) OnChange(this);
}

// Each setter may fire OnChange, so a listener can see up to seven notifications and the mixed
// states between them; time format and date order always notify.
void TDTLabel::SetAxisDefaults() {
  SetTimeFormat(tfHHMMSS);
  SetDateSeparator('-');
  SetTimeSeparator(':');
  SetYearLength(ylYYYY);
  SetMonthName(true);
  SetDateForTime(dtOnePerDay);
  SetDateOrder(doDDMMYY);
}

void TDTLabel::SetTimeFormat(TTimeFormat value) {
  time_format_ = value;
  Changed();
}

void TDTLabel::SetDateSeparator(char value) { StoreIfChanged(date_separator_, value); }
void TDTLabel::SetTimeSeparator(char value) { StoreIfChanged(time_separator_, value); }
void TDTLabel::SetYearLength(TYearLength value) { StoreIfChanged(year_length_, value); }
void TDTLabel::SetMonthName(bool value) { StoreIfChanged(month_name_, value); }

void TDTLabel::SetDateOrder(TDateOrder value) {
  date_order_ = value;
  Changed();
}

void TDTLabel::SetDateForTime(TDateForTime value) { StoreIfChanged(date_for_time_, value); }

void TDTLabel::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TDTLabel*>(source);
  if (other == nullptr) return TPersistent::Assign(source);
  time_format_ = other->time_format_;
  date_separator_ = other->date_separator_;
  time_separator_ = other->time_separator_;
  year_length_ = other->year_length_;
  month_name_ = other->month_name_;
  date_order_ = other->date_order_;
  date_for_time_ = other->date_for_time_;
  OnChange = other->OnChange;
}

void TDTLabel::AssignTo(TPersistent& dest) const {
  if (auto* label = dynamic_cast<TDTLabel*>(&dest)) return label->Assign(this);
  TPersistent::AssignTo(dest);
}

}  // namespace vexa
