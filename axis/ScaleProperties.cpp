// The published properties of the axis control, with their storage defaults (the constructor's).
#include "axis/Scale.h"
#include "base/EnumInfo.h"
#include "platform/Properties.h"

namespace vexa {

// A function-local static, built on the first call and returned by reference to every caller.
const TEnumInfo& ScaleUnitAnchorInfo() {
  static const TEnumInfo info("TScaleUnitAnchor", {"uaSclTopLft", "uaSclCenter", "uaSclBotRgt"});
  return info;
}

namespace {

// A separator character travels as a one-character string; an empty one leaves it unchanged.
template <auto Get, auto Set>
void SeparatorProperty(TClassBuilder<TDTLabel>& r, std::string name, char storage_default) {
  // The getter and setter arrive as template arguments, so both lambdas need no captures. The
  // getter wraps the character into a one-character string.
  r.String(
      std::move(name), [](const TDTLabel& d) { return std::string(1, (d.*Get)()); },
      [](TDTLabel& d, const std::string& v) {
        // Only the first character of a longer text is kept, so "/." sets '/'.
        if (!v.empty()) (d.*Set)(v[0]);
      },
      std::string(1, storage_default));
}

// The date and time label settings as the axis sets them.
void RegisterDateTimeLabel(TPropertyRegistry& reg) {
  // The date and time label class is registered here, before the TScale component that publishes
  // DateFormat.
  reg.Class<TDTLabel>("TDTLabel", [](auto& r) {
    r.Enum("TimeFormat", &TDTLabel::TimeFormat, &TDTLabel::SetTimeFormat, TimeFormatInfo(), tfHHMMSS);
    SeparatorProperty<&TDTLabel::DateSeparator, &TDTLabel::SetDateSeparator>(r, "DateSeparator", '-');
    SeparatorProperty<&TDTLabel::TimeSeparator, &TDTLabel::SetTimeSeparator>(r, "TimeSeparator", ':');
    r.Enum("YearLength", &TDTLabel::YearLength, &TDTLabel::SetYearLength, YearLengthInfo(), ylYYYY);
    r.Bool("MonthName", &TDTLabel::MonthName, &TDTLabel::SetMonthName, true);
    r.Enum("DateOrder", &TDTLabel::DateOrder, &TDTLabel::SetDateOrder, DateOrderInfo(), doDDMMYY);
    r.Enum("DateForTime", &TDTLabel::DateForTime, &TDTLabel::SetDateForTime, DateForTimeInfo(), dtOnePerDay);
  });
}

}  // namespace

void TScale::RegisterProperties() {
  // Platform classes are registered ahead of the TScale component, which names TCustomControl as
  // its base.
  RegisterPlatformClasses();
  TPropertyRegistry& reg = PropertyRegistry();
  RegisterDateTimeLabel(reg);
  // Caption, ScaleInscript and UserTickText are registered without a default argument, and so are
  // the events at the end.
  reg.Component<TScale, TCustomControl>("TScale", [](auto& r) {
    r.String("Caption", &TScale::Caption, &TScale::SetCaption);
    r.Int("CaptionPosX", &TScale::CaptionPosX, &TScale::SetCaptionPosX, 4);
    r.Int("CaptionPosY", &TScale::CaptionPosY, &TScale::SetCaptionPosY, 4);
    r.Enum("CaptionAlignment", &TScale::CaptionAlignment, &TScale::SetCaptionAlignment, AlignmentInfo(), taCenter);
    r.Enum("CaptionAnchor", &TScale::CaptionAnchor, &TScale::SetCaptionAnchor, ScaleUnitAnchorInfo(), uaSclTopLft);
    r.Color("ColorBackGnd", &TScale::ColorBackGnd, &TScale::SetColorBackGnd, clBtnFace);
    r.Color("ColorScale", &TScale::ColorScale, &TScale::SetColorScale, clBlack);
    r.Enum("ColorScheme", &TScale::ColorScheme, &TScale::SetColorScheme, ColorSchemeInfo(), csBWG);
    // DateFormat is published through its getter only, with no setter and no default.
    r.Object("DateFormat", &TScale::DateFormat);
    // -2 lets the number of decimals follow the range, as LinearDecimals chooses it; -1 means
    // exponential notation.
    r.Int("DecPlaces", &TScale::DecPlaces, &TScale::SetDecPlaces, -2);
    r.Enum("FrameStyle", &TScale::FrameStyle, &TScale::SetFrameStyle, FrameStyleInfo(), fsLowered);
    r.Enum("LabelType", &TScale::LabelType, &TScale::SetLabelType, FigTypeInfo(), ftNum);
    r.Bool("Logarithmic", &TScale::Logarithmic, &TScale::SetLogarithmic, false);
    r.Int("MarginTop", &TScale::MarginTop, &TScale::SetMarginTop, 20);
    r.Int("MarginBottom", &TScale::MarginBottom, &TScale::SetMarginBottom, 20);
    r.Int("MarginLeft", &TScale::MarginLeft, &TScale::SetMarginLeft, 20);
    r.Int("MarginRight", &TScale::MarginRight, &TScale::SetMarginRight, 20);
    // A value of 0 asks for a tick at every integer; other values are clamped to 2 … 10 when the
    // step is chosen.
    r.Int("MinTicks", &TScale::MinTicks, &TScale::SetMinTicks, 3);
    r.Enum("MouseAction", &TScale::MouseAction, &TScale::SetMouseAction, MouseActModeInfo(), maNone);
    // The range 0 … 100 is also the default of TTickSettings.
    r.Real("RangeLow", &TScale::RangeLow, &TScale::SetRangeLow, 0.0);
    r.Real("RangeHigh", &TScale::RangeHigh, &TScale::SetRangeHigh, 100.0);
    r.Bool("ShortTicks", &TScale::ShortTicks, &TScale::SetShortTicks, true);
    r.Bool("ShowBaseLine", &TScale::ShowBaseLine, &TScale::SetShowBaseLine, true);
    r.String("ScaleInscript", &TScale::ScaleInscript, &TScale::SetScaleInscript);
    r.Enum("ScaleType", &TScale::ScaleType, &TScale::SetScaleType, ScaleTypeInfo(), sctXB);
    r.Bool("Transparent", &TScale::Transparent, &TScale::SetTransparent, false);
    r.String("UserTickText", &TScale::UserTickText, &TScale::SetUserTickText);
    r.Event("OnZoomPan", &TScale::OnZoomPan);
    r.Event("OnScaleTickDrawn", &TScale::OnScaleTickDrawn);
    r.Event("OnBeforeTickLabel", &TScale::OnBeforeTickLabel);
    r.Event("OnBeforeScaleRendered", &TScale::OnBeforeScaleRendered);
    r.Event("OnAfterScaleRendered", &TScale::OnAfterScaleRendered);
  });
}

}  // namespace vexa
