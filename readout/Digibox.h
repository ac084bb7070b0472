#pragma once
// The numeric readout: one value in a framed box between a left caption and a right (unit)
// text, for example "X:" | 12.35 | "sec". A graphic control: it paints onto its parent through
// an off-screen bitmap, and every setter that changes something repaints at once.
#include <cstdint>
#include <string>

#include "base/DrawFrame.h"
#include "base/Enums.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "readout/FormatDisplay.h"

namespace vexa {

class TEnumInfo;

class TDigibox : public TGraphicControl {
 public:
  explicit TDigibox(TComponent* owner);
  const char* ClassName() const override { return "TDigibox"; }

  // Registers the published properties for stored layouts; idempotent.
  static void RegisterProperties();

  const std::string& LeftText() const { return left_text_; }
  void SetLeftText(const std::string& value) { Change(left_text_, value); }
  TAlignment LeftTextAlignment() const { return left_text_alignment_; }
  void SetLeftTextAlignment(TAlignment value) { Change(left_text_alignment_, value); }
  // Width of the left area; the value box starts here. Negative values are ignored, values
  // beyond Width are stored as Width.
  int32_t LeftSpace() const { return left_space_; }
  void SetLeftSpace(int32_t value);
  // Width of the value box; negative values are ignored.
  int32_t LabelWidth() const { return label_width_; }
  void SetLabelWidth(int32_t value);
  const std::string& RightText() const { return right_text_; }
  void SetRightText(const std::string& value) { Change(right_text_, value); }
  TAlignment RightTextAlignment() const { return right_text_alignment_; }
  void SetRightTextAlignment(TAlignment value) { Change(right_text_alignment_, value); }
  // Placement of the value text in the box.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value) { ChangeInBox(alignment_, value); }

  double Value() const { return format_.Value; }
  // Setting not-a-number changes nothing.
  void SetValue(double value);
  TDisplay DisplayType() const { return format_.DisplayType; }
  void SetDisplayType(TDisplay value) { ChangeInBox(format_.DisplayType, value); }
  // Negative values are ignored, values above 15 are stored as 15.
  int32_t Precision() const { return format_.Precision; }
  void SetPrecision(int32_t value);
  const std::string& DTFormat() const { return format_.DTFormat; }
  void SetDTFormat(const std::string& value) { ChangeInBox(format_.DTFormat, value); }
  const std::string& StateText() const { return format_.StateText; }
  void SetStateText(const std::string& value) { ChangeInBox(format_.StateText, value); }
  const std::string& OverflowIndicator() const { return format_.OverflowIndicator; }
  void SetOverflowIndicator(const std::string& value) { ChangeInBox(format_.OverflowIndicator, value); }
  bool Comma() const { return format_.Comma; }
  void SetComma(bool value) { ChangeInBox(format_.Comma, value); }
  bool ForcePlusSign() const { return format_.ForcePlusSign; }
  void SetForcePlusSign(bool value) { ChangeInBox(format_.ForcePlusSign, value); }
  // While set the box shows no value.
  bool Empty() const { return empty_; }
  void SetEmpty(bool value) { ChangeInBox(empty_, value); }
  // Stores the state and repaints, changed or not; disabled captions are embossed.
  void SetEnabled(bool value) override;

  TFrameStyle FrameStyle() const { return frame_style_; }
  void SetFrameStyle(TFrameStyle value) { Change(frame_style_, value); }
  // The frame's shadow and highlight colours follow the scheme (SchemeShadow, SchemeHighlight).
  TColorScheme ColorScheme() const { return color_scheme_; }
  void SetColorScheme(TColorScheme value) { Change(color_scheme_, value); }
  TColor ColorLabBakG() const { return color_lab_bakg_; }
  void SetColorLabBakG(TColor value) { ChangeInBox(color_lab_bakg_, value); }
  TColor ColorLabText() const { return color_lab_text_; }
  void SetColorLabText(TColor value) { ChangeInBox(color_lab_text_, value); }
  TColor ColorOutBakG() const { return color_out_bakg_; }
  void SetColorOutBakG(TColor value) { Change(color_out_bakg_, value); }
  TColor ColorOutText() const { return color_out_text_; }
  void SetColorOutText(TColor value) { Change(color_out_text_, value); }
  // While set the parent shows through outside the box (where the control would paint white).
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value) { Change(transparent_, value); }

  // The frame colours of the colour scheme.
  TColor SchemeDark() const { return kSchemeDark; }
  TColor SchemeShadow() const { return SchemeShadowColor(color_scheme_); }
  TColor SchemeHighlight() const { return SchemeHighlightColor(color_scheme_); }

  // The value text as painted before the width check, after OnBeforeDisplay.
  std::string FormatDisplayText();

  // Copies another readout's layout, colours, value and display settings (not Comma,
  // ForcePlusSign, DTFormat, Enabled, Font or OnBeforeDisplay), then repaints.
  void Assign(const TPersistent* source) override;

  TBeforeDisplayEvent OnBeforeDisplay;

 protected:
  void AssignTo(TPersistent& dest) const override;
  void Paint() override;

 private:
  // A setting that shows outside the value box. A transparent readout cannot paint over its
  // old captions and frame, so its parent repaints beneath it first.
  template <typename T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Redraw();
  }
  // A setting that shows only inside the value box, which every paint covers completely.
  template <typename T>
  void ChangeInBox(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Repaint();
  }
  void Redraw();

  void PaintCaption(TCanvas& canvas, int64_t x, int64_t y, const std::string& text) const;
  void PaintValue(TCanvas& canvas, int64_t y);
  // Copies the off-screen image, which holds `part` of the control, onto the parent.
  void Transfer(const TRect& part);

  std::string left_text_;
  TAlignment left_text_alignment_ = taRightJustify;
  int32_t left_space_ = 35;
  int32_t label_width_ = 80;
  std::string right_text_;
  TAlignment right_text_alignment_ = taLeftJustify;
  TAlignment alignment_ = taCenter;
  TDisplayFormat format_;
  bool empty_ = false;
  TFrameStyle frame_style_ = fsLowered;
  TColorScheme color_scheme_ = csBWG;
  TColor color_lab_bakg_ = clBtnFace;
  TColor color_lab_text_ = clBlack;
  TColor color_out_bakg_ = clBtnFace;
  TColor color_out_text_ = clBlack;
  bool transparent_ = false;
  // The off-screen image of one paint, kept between paints to save its allocation.
  TBitmap buffer_;
};

// Identifier tables of the readout's enumerations for stored layouts.
const TEnumInfo& DisplayInfo();

}  // namespace vexa
