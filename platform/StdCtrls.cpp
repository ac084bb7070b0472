/*
 * Draws and drives the push button and the check box. TButtonControl turns left-button and Space
 * presses into a pressed look and a Click on release, and keeps apart which of the two holds the
 * control, so neither can end the other's press. TButton and TCheckBox paint their own faces from
 * the pressed, focused, enabled and checked state, and both draw the caption and focus rectangle
 * through DrawCaption.
 */
#include "platform/StdCtrls.h"

#include <array>

#include "platform/Canvas.h"

namespace vexa {

namespace {

constexpr TColor kBorder = cl3DDkShadow;
constexpr TColor kPressedFace = cl3DLight;
// The tick of a checked box, in box coordinates: two strokes, each drawn on two rows.
constexpr std::array<TPoint, 3> kCheckMark = {{{3, 5}, {5, 7}, {10, 2}}};

// A dotted outline with every other pixel set, starting at the top-left corner.
void DottedRect(TCanvas& canvas, const TRect& r, TColor color) {
  // Every second pixel is set: for a rectangle from x = 0 to 10, the top and bottom rows get x =
  // 0, 2, 4, 6, 8. Right and Bottom are exclusive, hence the -1.
  for (int32_t x = r.Left; x < r.Right; x += 2) {
    canvas.SetPixel(x, r.Top, color);
    canvas.SetPixel(x, r.Bottom - 1, color);
  }
  for (int32_t y = r.Top; y < r.Bottom; y += 2) {
    canvas.SetPixel(r.Left, y, color);
    canvas.SetPixel(r.Right - 1, y, color);
  }
}

// Pen style, width and mode are all set here, so settings left on the canvas by earlier drawing
// cannot change the frame.
void FramedBox(TCanvas& canvas, const TRect& r, TColor face, TColor border) {
  canvas.Pen().SetStyle(psSolid);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetMode(pmCopy);
  canvas.Pen().SetColor(border);
  canvas.Brush().SetColor(face);
  canvas.Rectangle(r);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TButtonControl

TButtonControl::TButtonControl(TComponent* owner) : TCustomControl(owner) { SetTabStop(true); }

// Repaints only on a real change, so mouse moves that stay inside or stay outside cost nothing.
void TButtonControl::SetPressed(bool value) {
  if (value == pressed_) return;
  pressed_ = value;
  Invalidate();
}

// A pressed button takes the focus whether or not Tab stops at it.
void TButtonControl::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (button == mbLeft) {
    SetFocus();
    // Marks a press that began on this control, so the moves and releases of a drag that started
    // elsewhere leave it alone.
    mouse_held_ = true;
    SetPressed(true);
  }
  TCustomControl::MouseDown(button, shift, x, y);
}

void TButtonControl::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  // While the left button is held, the look follows the pointer: leaving the control unpresses it
  // and coming back presses it again. x and y are client coordinates, so inside means 0 <= x <
  // Width().
  if (mouse_held_) SetPressed(x >= 0 && y >= 0 && x < Width() && y < Height());
  TCustomControl::MouseMove(shift, x, y);
}

void TButtonControl::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (button == mbLeft && mouse_held_) {
    mouse_held_ = false;
    SetPressed(false);
    // Releasing outside the control cancels the press without a Click.
    if (x >= 0 && y >= 0 && x < Width() && y < Height()) Click();
  }
  TCustomControl::MouseUp(button, shift, x, y);
}

void TButtonControl::KeyDown(uint16_t& key, TShiftState shift) {
  // Space does not press the control while the mouse already holds it.
  if (key == VK_SPACE && !mouse_held_) {
    key_held_ = true;
    SetPressed(true);
  }
  TCustomControl::KeyDown(key, shift);
}

void TButtonControl::KeyUp(uint16_t& key, TShiftState shift) {
  // Only the release of a Space press made here clicks. An up without its down, as when the focus
  // arrived while the key was held, does nothing.
  if (key == VK_SPACE && key_held_) {
    key_held_ = false;
    SetPressed(false);
    Click();
  }
  TCustomControl::KeyUp(key, shift);
}

void TButtonControl::DoEnter() {
  Invalidate();
  TCustomControl::DoEnter();
}

void TButtonControl::DoExit() {
  // Losing the focus cancels a Space press without a Click, because its KeyUp will no longer come
  // here. A mouse hold keeps its pressed look.
  key_held_ = false;
  if (!mouse_held_) SetPressed(false);
  Invalidate();
  TCustomControl::DoExit();
}

void TButtonControl::DrawCaption(int32_t x, int32_t y, const TRect& focus) {
  TCanvas& canvas = Canvas();
  canvas.SetFont(Font());
  if (!Enabled()) canvas.Font().SetColor(clGrayText);
  canvas.Brush().SetStyle(bsClear);
  canvas.TextOut(x, y, Caption());
  if (Focused()) DottedRect(canvas, focus, clWindowText);
}

// ---------------------------------------------------------------------------------------------
// TButton

TButton::TButton(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 75, 25); }

void TButton::SetDefault(bool value) {
  if (value == default_) return;
  default_ = value;
  Invalidate();
}

int32_t TButton::DialogCode() const { return DLGC_BUTTON | (default_ ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON); }

void TButton::Paint() {
  TCanvas& canvas = Canvas();
  // The default button, and the focused one, carry a dark frame.
  FramedBox(canvas, ClientRect(), Pressed() ? kPressedFace : clBtnFace, default_ || Focused() ? clWindowText : kBorder);
  canvas.SetFont(Font());
  const TSize text = canvas.TextExtent(Caption());
  // A pressed caption moves one pixel right and down so it looks pushed in. The focus rectangle
  // stays 3 pixels inside the edge.
  const int32_t shift = Pressed() ? 1 : 0;
  // At the default 75 x 25 size with a 40 x 13 caption, the caption starts at (17, 6), or at (18,
  // 7) while pressed.
  DrawCaption((Width() - text.cx) / 2 + shift, (Height() - text.cy) / 2 + shift, Rect(3, 3, Width() - 3, Height() - 3));
}

// ---------------------------------------------------------------------------------------------
// TCheckBox

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 97, 17); }

void TCheckBox::SetChecked(bool value) {
  if (value == checked_) return;
  checked_ = value;
  Invalidate();
  // This goes straight to the base Click, because TCheckBox::Click would flip checked_ a second
  // time. While the component is loading, no event fires.
  if (!ComponentState().contains(csLoading)) TButtonControl::Click();
}

void TCheckBox::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

void TCheckBox::Click() {
  // Toggles the field directly: going through SetChecked would also fire the base Click, and
  // OnClick would then run twice.
  checked_ = !checked_;
  Invalidate();
  TButtonControl::Click();
}

void TCheckBox::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Brush().SetColor(Color());
  canvas.FillRect(ClientRect());

  // Any alignment other than taLeftJustify puts the box at the left and the caption after it.
  const bool box_left = alignment_ != taLeftJustify;
  const int32_t box_x = box_left ? 0 : Width() - kBoxSize;
  // Centres the box vertically: at the default height of 17, (17 - 13) / 2 = 2.
  const int32_t box_y = (Height() - kBoxSize) / 2;
  const TColor face = Pressed() || !Enabled() ? clBtnFace : clWindow;
  FramedBox(canvas, Rect(box_x, box_y, box_x + kBoxSize, box_y + kBoxSize), face, kBorder);
  if (checked_) {
    canvas.Pen().SetColor(Enabled() ? clWindowText : clGrayText);
    // Each stroke is drawn twice, one row apart, so the tick is two pixels thick. With the box at
    // (0, 2), the first pass starts at (3, 7).
    for (int32_t row = 0; row < 2; ++row) {
      canvas.MoveTo(box_x + kCheckMark[0].X, box_y + kCheckMark[0].Y + row);
      for (size_t i = 1; i < kCheckMark.size(); ++i) canvas.LineTo(box_x + kCheckMark[i].X, box_y + kCheckMark[i].Y + row);
    }
  }

  canvas.SetFont(Font());
  const TSize text = canvas.TextExtent(Caption());
  constexpr int32_t kGap = 4;
  // A left-justified caption ends kGap pixels before the box: at width 97 with a 40-pixel caption,
  // x = 97 - 13 - 4 - 40 = 40.
  const int32_t x = box_left ? kBoxSize + kGap : Width() - kBoxSize - kGap - text.cx;
  const int32_t y = (Height() - text.cy) / 2;
  // The focus rectangle is the caption's extent widened by one pixel on each side.
  DrawCaption(x, y, Rect(x - 1, y, x + text.cx + 1, y + text.cy));
}

}  // namespace vexa
