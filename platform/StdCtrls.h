#pragma once
// The push button and the check box, drawn by the platform in one flat style: light grey face,
// 1-pixel border, dotted focus rectangle. Both take the focus by Tab and by click; Space clicks
// the button and toggles the check box; Enter clicks the focused button (else the default one).
#include <cstdint>
#include <string>

#include "platform/Controls.h"

namespace vexa {

// What the two share: a caption, a pressed look while the mouse or Space holds it, and a click
// on release over the control.
class TButtonControl : public TCustomControl {
 public:
  explicit TButtonControl(TComponent* owner);
  const char* ClassName() const override { return "TButtonControl"; }
  bool Pressed() const { return pressed_; }

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  void MouseMove(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyUp(uint16_t& key, TShiftState shift) override;
  // Buttons and check boxes show the focus: they repaint when it comes and goes.
  void DoEnter() override;
  void DoExit() override;
  // Releases itself: the base class makes the clicks.
  bool ClicksOnRelease() const override { return false; }
  void SetPressed(bool value);
  // Draws the caption in the font's colour (grey when disabled) with its top-left at (x, y) and
  // the dotted focus rectangle around `focus` while focused.
  void DrawCaption(int32_t x, int32_t y, const TRect& focus);

 private:
  bool pressed_ = false;
  bool mouse_held_ = false;
  bool key_held_ = false;
};

class TButton : public TButtonControl {
 public:
  explicit TButton(TComponent* owner);
  const char* ClassName() const override { return "TButton"; }
  // The default button is clicked by Enter when the focused control is not a button.
  bool Default() const { return default_; }
  void SetDefault(bool value);
  int32_t DialogCode() const override;

 protected:
  void Paint() override;

 private:
  bool default_ = false;
};

class TCheckBox : public TButtonControl {
 public:
  explicit TCheckBox(TComponent* owner);
  const char* ClassName() const override { return "TCheckBox"; }
  bool Checked() const { return checked_; }
  // A change fires OnClick (except while a stored layout is being read), as a toggle by the user does.
  void SetChecked(bool value);
  TAlignment Alignment() const { return alignment_; }
  // taRightJustify (the default) puts the caption right of the box, taLeftJustify left of it.
  void SetAlignment(TAlignment value);
  int32_t DialogCode() const override { return DLGC_BUTTON; }

  static constexpr int32_t kBoxSize = 13;

 protected:
  void Click() override;
  void Paint() override;

 private:
  bool checked_ = false;
  TAlignment alignment_ = taRightJustify;
};

}  // namespace vexa
