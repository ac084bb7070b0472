#pragma once
// A movable text label of the chart: anchor position (world coordinates or control pixels per
// AttachToData), anchoring, colours, shadow, font, caption and drawing style. Holds values only
// and reports every change through OnChange.
#include <cstdint>
#include <string>

#include "base/Enums.h"
#include "platform/Color.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Persistent.h"

namespace vexa {

class TCustomTextLabel : public TPersistent {
 public:
  TCustomTextLabel(const TCustomTextLabel&) = delete;
  TCustomTextLabel& operator=(const TCustomTextLabel&) = delete;
  const char* ClassName() const override { return "TCustomTextLabel"; }

  // Copies every field, the font's settings and the handler from any text label, without notifying.
  void Assign(const TPersistent* source) override;

  double PosX() const { return pos_x_; }
  void SetPosX(double value);
  double PosY() const { return pos_y_; }
  void SetPosY(double value);
  int32_t Layer() const { return layer_; }
  // Only the layers 1 ... 16 are taken; other values are ignored without a notification.
  void SetLayer(int32_t value);
  int32_t ShadowDx() const { return shadow_dx_; }
  void SetShadowDx(int32_t value);
  int32_t ShadowDy() const { return shadow_dy_; }
  void SetShadowDy(int32_t value);
  TColor ColorShadow() const { return color_shadow_; }
  void SetColorShadow(TColor value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TVerticalAlignment VerticalAlignment() const { return vertical_alignment_; }
  void SetVerticalAlignment(TVerticalAlignment value);
  TTxtLblAttachMode AttachToData() const { return attach_to_data_; }
  void SetAttachToData(TTxtLblAttachMode value);
  TColor ColorBkg() const { return color_bkg_; }
  void SetColorBkg(TColor value);
  TColor ColorBorder() const { return color_border_; }
  void SetColorBorder(TColor value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  // Copies the given font's settings into the label's own font.
  void SetFont(const TFont& value);
  const std::string& Caption() const { return caption_; }
  // Control characters other than the line feed, which separates lines, become spaces.
  void SetCaption(const std::string& value);
  TTxtLblMode Mode() const { return mode_; }
  void SetMode(TTxtLblMode value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);

  TNotifyEvent OnChange;

 protected:
  TCustomTextLabel() = default;
  void AssignTo(TPersistent& dest) const override;

 private:
  void Changed();
  template <typename T>
  void Store(T& field, T value) {
    field = value;
    Changed();
  }

  double pos_x_ = 100.0;
  double pos_y_ = 10.0;
  int32_t layer_ = 1;
  int32_t shadow_dx_ = 0;
  int32_t shadow_dy_ = 0;
  TColor color_shadow_ = clGray;
  TAlignment alignment_ = taCenter;
  TVerticalAlignment vertical_alignment_ = vaBottom;
  TTxtLblAttachMode attach_to_data_ = tlamNone;
  TColor color_bkg_ = clSilver;
  TColor color_border_ = clBlack;
  bool transparent_ = false;
  TFont font_;
  std::string caption_;
  TTxtLblMode mode_ = tlsimple;
  bool visible_ = true;
};

// The text label with its settings published for stored layouts.
class TTextLabel : public TCustomTextLabel {
 public:
  TTextLabel() = default;
  const char* ClassName() const override { return "TTextLabel"; }
};

}  // namespace vexa
