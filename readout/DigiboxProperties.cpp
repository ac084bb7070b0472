// The published properties of the readout, with their storage defaults (the constructor's).
#include "base/EnumInfo.h"
#include "platform/Properties.h"
#include "readout/Digibox.h"

namespace vexa {

// The function-local static is built on first use and shared by every later call.
const TEnumInfo& DisplayInfo() {
  static const TEnumInfo info("TDisplay", {"dtFloat", "dtFixP", "dtExp", "dtHex", "dtZeroInt", "dtInt", "dtDateTime",
                                           "dtState", "dtBin", "dtOct", "dtDeg", "dtDegMin", "dtDegMinSec", "dtEEng",
                                           "dtEEngNoDP"});
  return info;
}

// Platform classes are registered first, so TGraphicControl is known before TDigibox names it as
// its base.
void TDigibox::RegisterProperties() {
  RegisterPlatformClasses();
  PropertyRegistry().Component<TDigibox, TGraphicControl>("TDigibox", [](auto& r) {
    // Each property is bound to its getter and setter, so values set through the registry obey the
    // setters' rules. For example, a Precision of 20 becomes 15, and a negative LabelWidth or
    // LeftSpace changes nothing.
    r.String("LeftText", &TDigibox::LeftText, &TDigibox::SetLeftText);
    r.Enum("LeftTextAlignment", &TDigibox::LeftTextAlignment, &TDigibox::SetLeftTextAlignment, AlignmentInfo(),
           taRightJustify);
    r.Int("LeftSpace", &TDigibox::LeftSpace, &TDigibox::SetLeftSpace, 35);
    r.Int("LabelWidth", &TDigibox::LabelWidth, &TDigibox::SetLabelWidth, 80);
    r.String("RightText", &TDigibox::RightText, &TDigibox::SetRightText);
    r.Enum("RightTextAlignment", &TDigibox::RightTextAlignment, &TDigibox::SetRightTextAlignment, AlignmentInfo(),
           taLeftJustify);
    r.Enum("Alignment", &TDigibox::Alignment, &TDigibox::SetAlignment, AlignmentInfo(), taCenter);
    // A NaN Value set here is dropped by SetValue, which leaves the previous value in place.
    r.Real("Value", &TDigibox::Value, &TDigibox::SetValue, 0.0);
    r.Enum("DisplayType", &TDigibox::DisplayType, &TDigibox::SetDisplayType, DisplayInfo(), dtFixP);
    r.Int("Precision", &TDigibox::Precision, &TDigibox::SetPrecision, 2);
    r.String("DTFormat", &TDigibox::DTFormat, &TDigibox::SetDTFormat, std::string("mmm-dd, yyyy"));
    r.String("StateText", &TDigibox::StateText, &TDigibox::SetStateText, std::string("undefined"));
    r.String("OverflowIndicator", &TDigibox::OverflowIndicator, &TDigibox::SetOverflowIndicator,
             std::string("*********"));
    r.Bool("Comma", &TDigibox::Comma, &TDigibox::SetComma, false);
    r.Bool("ForcePlusSign", &TDigibox::ForcePlusSign, &TDigibox::SetForcePlusSign, false);
    r.Bool("Empty", &TDigibox::Empty, &TDigibox::SetEmpty, false);
    r.Enum("FrameStyle", &TDigibox::FrameStyle, &TDigibox::SetFrameStyle, FrameStyleInfo(), fsLowered);
    r.Enum("ColorScheme", &TDigibox::ColorScheme, &TDigibox::SetColorScheme, ColorSchemeInfo(), csBWG);
    r.Color("ColorLabBakG", &TDigibox::ColorLabBakG, &TDigibox::SetColorLabBakG, clBtnFace);
    r.Color("ColorLabText", &TDigibox::ColorLabText, &TDigibox::SetColorLabText, clBlack);
    r.Color("ColorOutBakG", &TDigibox::ColorOutBakG, &TDigibox::SetColorOutBakG, clBtnFace);
    r.Color("ColorOutText", &TDigibox::ColorOutText, &TDigibox::SetColorOutText, clBlack);
    r.Bool("Transparent", &TDigibox::Transparent, &TDigibox::SetTransparent, false);
    // The event is bound to the public member itself, with no accessors and no default.
    r.Event("OnBeforeDisplay", &TDigibox::OnBeforeDisplay);
  });
}

}  // namespace vexa
