#pragma once
// How the date and time tick labels of an axis look. Holds values only and reports every change
// through OnChange; a new object has every field zero and its owner sets the defaults.
#include "base/Enums.h"
#include "platform/Persistent.h"

namespace vexa {

class TDTLabel : public TPersistent {
 public:
  TDTLabel() = default;
  TDTLabel(const TDTLabel&) = delete;
  TDTLabel& operator=(const TDTLabel&) = delete;
  // The owner may still be reached through the handler while it is torn down.
  ~TDTLabel() override { OnChange = nullptr; }
  const char* ClassName() const override { return "TDTLabel"; }

  // The format axes start with: hh:mm:ss, '-' and ':' as separators, four-digit years, month
  // names, one date per day, day before month.
  void SetAxisDefaults();

  // Copies every field and the handler from another TDTLabel without notifying.
  void Assign(const TPersistent* source) override;

  TTimeFormat TimeFormat() const { return time_format_; }
  void SetTimeFormat(TTimeFormat value);
  char DateSeparator() const { return date_separator_; }
  void SetDateSeparator(char value);
  char TimeSeparator() const { return time_separator_; }
  void SetTimeSeparator(char value);
  TYearLength YearLength() const { return year_length_; }
  void SetYearLength(TYearLength value);
  bool MonthName() const { return month_name_; }
  void SetMonthName(bool value);
  TDateOrder DateOrder() const { return date_order_; }
  void SetDateOrder(TDateOrder value);
  TDateForTime DateForTime() const { return date_for_time_; }
  void SetDateForTime(TDateForTime value);

  TNotifyEvent OnChange;

 protected:
  void AssignTo(TPersistent& dest) const override;

 private:
  void Changed();
  // Stores a value and notifies, only when it differs from the stored one.
  template <typename T>
  void StoreIfChanged(T& field, T value) {
    if (field == value) return;
    field = value;
    Changed();
  }

  TTimeFormat time_format_ = tfHHMMSS;
  char date_separator_ = '\0';
  char time_separator_ = '\0';
  TYearLength year_length_ = ylNone;
  bool month_name_ = false;
  TDateOrder date_order_ = doMMDDYY;
  TDateForTime date_for_time_ = dtNone;
};

}  // namespace vexa
