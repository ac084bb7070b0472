#pragma once
// The settings of one axis of a chart layer: what programs and stored layouts change. The chart
// copies them into its internal axis object (TScale) whenever they change; every change is
// reported through OnChange. The horizontal and vertical kinds add where the axis sits.
#include <cstdint>
#include <memory>
#include <string>

#include "axis/Scale.h"
#include "base/DTLabel.h"
#include "base/Enums.h"
#include "platform/Color.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Persistent.h"
#include "platform/Properties.h"

namespace vexa {

enum TScaleLocationHoriz : uint8_t { slTop, slBottom };
enum TScaleLocationVert : uint8_t { slLeft, slRight };

class TScaleProps : public TPersistent {
 public:
  // Ranges of a logarithmic axis must stay at or above this.
  static constexpr double kLogFloor = 1e-100;

  TScaleProps();
  TScaleProps(const TScaleProps&) = delete;
  TScaleProps& operator=(const TScaleProps&) = delete;
  // The owner may still be reached through the handlers while this is torn down.
  ~TScaleProps() override;
  const char* ClassName() const override { return "TScaleProps"; }

  // Copies every setting except MouseAction and the location, with the handler, and without
  // notifying. The own date format and font keep their own handlers.
  void Assign(const TPersistent* source) override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value) { Store(caption_, value); }
  int32_t CaptionPosX() const { return caption_pos_x_; }
  void SetCaptionPosX(int32_t value) { Store(caption_pos_x_, value); }
  int32_t CaptionPosY() const { return caption_pos_y_; }
  void SetCaptionPosY(int32_t value) { Store(caption_pos_y_, value); }
  TAlignment CaptionAlignment() const { return caption_alignment_; }
  void SetCaptionAlignment(TAlignment value) { Store(caption_alignment_, value); }
  TScaleUnitAnchor CaptionAnchor() const { return caption_anchor_; }
  void SetCaptionAnchor(TScaleUnitAnchor value) { Store(caption_anchor_, value); }
  TColor ColorScale() const { return color_scale_; }
  void SetColorScale(TColor value) { Store(color_scale_, value); }

  // The date and time label format. The setter takes the given object over in place of the
  // own one, keeping the own handler on it.
  TDTLabel& DateFormat() { return *date_format_; }
  const TDTLabel& DateFormat() const { return *date_format_; }
  void SetDateFormat(std::unique_ptr<TDTLabel> value);

  // Clamped to -3 ... 12.
  int32_t DecPlaces() const { return dec_places_; }
  void SetDecPlaces(int32_t value);
  // Switching on needs, once loaded, both ends >= kLogFloor and no date/time labels; refused
  // requests still notify.
  bool Logarithmic() const { return logarithmic_; }
  void SetLogarithmic(bool value);
  // ftDateTime switches Logarithmic off; ftTime sets DecPlaces to 4.
  TFigType LabelType() const { return label_type_; }
  void SetLabelType(TFigType value);
  // Label font; the setter copies the given font's settings, and every change of the font notifies.
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value) { font_.Assign(value); }
  int32_t MinTicks() const { return min_ticks_; }
  void SetMinTicks(int32_t value) { Store(min_ticks_, value); }
  // True until the chart has read its stored layout; Logarithmic is then taken unchecked.
  bool InitialLoad() const { return initial_load_; }
  void SetInitialLoad(bool value) { initial_load_ = value; }

  // Setting one end closer than MinRange to the other moves the other end away; a logarithmic
  // axis refuses ends below kLogFloor; values that are not finite are ignored. Notifies.
  double RangeLow() const { return range_low_; }
  void SetRangeLow(double value);
  double RangeHigh() const { return range_high_; }
  void SetRangeHigh(double value);
  // Writes both ends as they are, without checks or notification (the chart's range setting).
  void StoreRange(double low, double high) {
    range_low_ = low;
    range_high_ = high;
  }
  // Values <= kLogFloor (or not finite) are ignored; a narrower range widens around its middle.
  double MinRange() const { return min_range_; }
  void SetMinRange(double value);

  bool ShortTicks() const { return short_ticks_; }
  void SetShortTicks(bool value) { Store(short_ticks_, value); }
  const std::string& ScaleInscript() const { return scale_inscript_; }
  void SetScaleInscript(const std::string& value) { Store(scale_inscript_, value); }
  TScaleType ScaleType() const { return scale_type_; }
  void SetScaleType(TScaleType value) { Store(scale_type_, value); }
  int32_t ScalePos() const { return scale_pos_; }
  void SetScalePos(int32_t value) { Store(scale_pos_, value); }
  // What dragging this axis does; a plain field.
  TMouseActMode MouseAction() const { return mouse_action_; }
  void SetMouseAction(TMouseActMode value) { mouse_action_ = value; }
  const std::string& UserTickText() const { return user_tick_text_; }
  void SetUserTickText(const std::string& value) { Store(user_tick_text_, value); }
  bool Visible() const { return visible_; }
  void SetVisible(bool value) { Store(visible_, value); }

  TNotifyEvent OnChange;

 protected:
  void AssignTo(TPersistent& dest) const override;
  void Changed();

 private:
  template <typename T>
  void Store(T& field, const T& value) {
    field = value;
    Changed();
  }

  std::string caption_;
  int32_t caption_pos_x_ = 0;
  int32_t caption_pos_y_ = 0;
  TAlignment caption_alignment_ = taCenter;
  TScaleUnitAnchor caption_anchor_ = uaSclTopLft;
  TColor color_scale_ = 0;
  std::unique_ptr<TDTLabel> date_format_;
  int32_t dec_places_ = -2;
  bool logarithmic_ = false;
  TFigType label_type_ = ftNum;
  TFont font_;
  int32_t min_ticks_ = 3;
  bool initial_load_ = true;
  double range_low_ = 0.0;
  double range_high_ = 1.0;
  bool short_ticks_ = true;
  std::string scale_inscript_;
  TScaleType scale_type_ = sctXT;
  int32_t scale_pos_ = 0;
  double min_range_ = 1e-10;
  TMouseActMode mouse_action_ = maNone;
  std::string user_tick_text_;
  bool visible_ = false;
};

class TScalePropsHoriz : public TScaleProps {
 public:
  const char* ClassName() const override { return "TScalePropsHoriz"; }
  // slTop puts the axis above the chart area (sctXB), slBottom below it (sctXT).
  TScaleLocationHoriz ScaleLocation() const { return location_; }
  void SetScaleLocation(TScaleLocationHoriz value);

 private:
  TScaleLocationHoriz location_ = slBottom;
};

class TScalePropsVert : public TScaleProps {
 public:
  const char* ClassName() const override { return "TScalePropsVert"; }
  // slLeft puts the axis left of the chart area (sctYR), slRight right of it (sctYL).
  TScaleLocationVert ScaleLocation() const { return location_; }
  void SetScaleLocation(TScaleLocationVert value);

 private:
  TScaleLocationVert location_ = slLeft;
};

// Identifier tables for stored layouts.
const TEnumInfo& ScaleLocationHorizInfo();
const TEnumInfo& ScaleLocationVertInfo();

}  // namespace vexa
