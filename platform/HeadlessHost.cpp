/*
 * Stands in for a real window system: the input helpers turn scripted mouse and key actions into
 * the form's Host* calls, and the TWindowHost overrides keep each form's window state in windows_,
 * keyed by the form's address. Presses add the button's shift flag to buttons_ and releases remove
 * it; Held() joins those with modifiers_, so every mouse event reports what is still down. One
 * form at a time is active_, and destroying or hiding a window drops the pointers that name it.
 */
#include "platform/HeadlessHost.h"

#include <algorithm>

#include "platform/Bitmap.h"
#include "platform/Application.h"

namespace vexa {

namespace {

// The character a key types, 0 for keys that type none.
char KeyChar(uint16_t key, TShiftState modifiers) {
  // A letter key types its own code under ssShift and lower case otherwise: 'Q' alone gives 'Q' -
  // 'A' + 'a', that is 'q'.
  if (key >= 'A' && key <= 'Z') return static_cast<char>(modifiers.contains(ssShift) ? key : key - 'A' + 'a');
  // These keys type their own code and ignore Shift, so Shift with '1' still types '1'.
  if ((key >= '0' && key <= '9') || key == VK_SPACE || key == VK_RETURN || key == VK_TAB || key == VK_BACK ||
      key == VK_ESCAPE) {
    return static_cast<char>(key);
  }
  const bool shift = modifiers.contains(ssShift);
  // Keys not listed give 0, so Key sends no KeyPress for them.
  switch (key) {
    case VK_ADD:
      return '+';
    case VK_SUBTRACT:
      return '-';
    case VK_OEM_PLUS:
      return shift ? '+' : '=';
    case VK_OEM_MINUS:
      return shift ? '_' : '-';
    default:
      return 0;
  }
}

}  // namespace

void THeadlessHost::MouseMove(TForm& form, int32_t x, int32_t y) { form.HostMouseMove(Held(), x, y); }

void THeadlessHost::MouseDown(TForm& form, int32_t x, int32_t y, TMouseButton button) {
  // The button is included before the event, so the down handler already sees it held; MouseUp
  // removes it before its event in the same way.
  buttons_.include(ShiftFlagOf(button));
  form.HostMouseDown(button, Held(), x, y);
}

void THeadlessHost::MouseUp(TForm& form, int32_t x, int32_t y, TMouseButton button) {
  buttons_.exclude(ShiftFlagOf(button));
  form.HostMouseUp(button, Held(), x, y);
}

void THeadlessHost::Click(TForm& form, int32_t x, int32_t y, TMouseButton button) {
  MouseMove(form, x, y);
  MouseDown(form, x, y, button);
  MouseUp(form, x, y, button);
}

// Click has released the button; it is marked held again so that the double-click event, which
// takes the place of a second press, carries it, and the closing MouseUp clears it and sends the
// second release.
void THeadlessHost::DoubleClick(TForm& form, int32_t x, int32_t y, TMouseButton button) {
  Click(form, x, y, button);
  buttons_.include(ShiftFlagOf(button));
  form.HostDblClick(button, Held(), x, y);
  MouseUp(form, x, y, button);
}

// There is only one move, so a control tracking the drag sees a single jump to `to` with the
// button held.
void THeadlessHost::Drag(TForm& form, TPoint from, TPoint to, TMouseButton button) {
  MouseMove(form, from.X, from.Y);
  MouseDown(form, from.X, from.Y, button);
  MouseMove(form, to.X, to.Y);
  MouseUp(form, to.X, to.Y, button);
}

void THeadlessHost::Wheel(TForm& form, int32_t delta, int32_t x, int32_t y) { form.HostMouseWheel(Held(), delta, x, y); }

void THeadlessHost::LeaveWindow(TForm& form) { form.HostMouseLeave(); }

void THeadlessHost::KeyDown(TForm& form, uint16_t key) { form.HostKeyDown(key, modifiers_); }

void THeadlessHost::KeyUp(TForm& form, uint16_t key) { form.HostKeyUp(key, modifiers_); }

void THeadlessHost::KeyPress(TForm& form, char key) { form.HostKeyPress(key); }

void THeadlessHost::Key(TForm& form, uint16_t key) {
  KeyDown(form, key);
  if (const char c = KeyChar(key, modifiers_); c != 0) KeyPress(form, c);
  KeyUp(form, key);
}

void THeadlessHost::ResizeWindow(TForm& form, int32_t width, int32_t height) {
  // The window manager keeps the minimum the form asked for.
  TWindow& window = Window(form);
  // With MinSize (200, 150), a request of 100 by 300 becomes 200 by 300; the top-left corner stays
  // and the form hears the clamped size.
  width = std::max(width, window.MinSize.X);
  height = std::max(height, window.MinSize.Y);
  window.Bounds = Rect(window.Bounds.Left, window.Bounds.Top, window.Bounds.Left + width, window.Bounds.Top + height);
  form.HostResize(width, height);
}

void THeadlessHost::MoveWindow(TForm& form, int32_t left, int32_t top) {
  TWindow& window = Window(form);
  window.Bounds = Rect(left, top, left + window.Bounds.Width(), top + window.Bounds.Height());
  form.HostMove(left, top);
}

void THeadlessHost::Activate(TForm& form) {
  // Activating the active form again sends nothing; otherwise the old form hears that it lost
  // activation before the new one hears that it gained it.
  if (active_ == &form) return;
  if (active_ != nullptr) active_->HostActivate(false);
  active_ = &form;
  form.HostActivate(true);
}

void THeadlessHost::Deactivate(TForm& form) {
  // The form hears HostActivate(false) even if it was not active; active_ changes only when it
  // named this form.
  if (active_ == &form) active_ = nullptr;
  // The window system ends the press with the activation: buttons held go to the other window.
  buttons_ = {};
  form.HostActivate(false);
}

// operator[] adds a default, invisible TWindow for an unknown form, so the setters never fail,
// while the read-back methods use find and return defaults.
THeadlessHost::TWindow& THeadlessHost::Window(const TForm& form) { return windows_[&form]; }

bool THeadlessHost::WindowVisible(const TForm& form) const {
  auto it = windows_.find(&form);
  return it != windows_.end() && it->second.Visible;
}

std::string THeadlessHost::WindowCaption(const TForm& form) const {
  auto it = windows_.find(&form);
  return it != windows_.end() ? it->second.Caption : std::string();
}

TRect THeadlessHost::WindowBounds(const TForm& form) const {
  auto it = windows_.find(&form);
  return it != windows_.end() ? it->second.Bounds : TRect{};
}

const TBitmap& THeadlessHost::Surface(TForm& form) {
  static const TBitmap empty;
  form.FlushPaints();
  auto it = windows_.find(&form);
  return it != windows_.end() && it->second.Presented != nullptr ? *it->second.Presented : empty;
}

void THeadlessHost::SaveToPNG(TForm& form, const std::string& path) { Surface(form).SaveToPNG(path); }

void THeadlessHost::CreateWindow(TForm& form) { Window(form) = TWindow{}; }

void THeadlessHost::DestroyWindow(TForm& form) {
  windows_.erase(&form);
  if (capture_ == &form) capture_ = nullptr;
  if (active_ == &form) active_ = nullptr;
}

void THeadlessHost::ShowWindow(TForm& form, bool visible) {
  Window(form).Visible = visible;
  // Hiding deactivates only the active form; showing activates unless SetAutoActivate(false) was
  // called.
  if (!visible) {
    if (active_ == &form) Deactivate(form);
  } else if (auto_activate_) {
    Activate(form);
  }
}

void THeadlessHost::SetWindowCaption(TForm& form, const std::string& caption) { Window(form).Caption = caption; }

void THeadlessHost::SetWindowBounds(TForm& form, const TRect& bounds) { Window(form).Bounds = bounds; }

void THeadlessHost::SetWindowMinSize(TForm& form, int32_t width, int32_t height) { Window(form).MinSize = {width, height}; }

TPoint THeadlessHost::WindowMinSize(const TForm& form) const {
  auto it = windows_.find(&form);
  return it != windows_.end() ? it->second.MinSize : TPoint{};
}

// Only the address is kept, so the presented bitmap has to outlive any use through Surface.
void THeadlessHost::Present(TForm& form, const TBitmap& surface) { Window(form).Presented = &surface; }

void THeadlessHost::ReleaseCapture(TForm& form) {
  if (capture_ == &form) capture_ = nullptr;
}

void THeadlessHost::SetCursor(TCursor cursor, const TCursorImage* image) {
  cursor_ = cursor;
  cursor_image_ = image;
}

int32_t THeadlessHost::MessageBox(const std::string& text, const std::string& caption, uint32_t flags) {
  messages_.push_back({text, caption, flags});
  return IDOK;
}

std::optional<std::string> THeadlessHost::SaveFileDialog(const TSaveFileDialogOptions& options) {
  save_dialogs_.push_back(options);
  // The dialog is recorded even with no answer queued, and then returns nullopt, as Cancel does.
  if (save_answers_.empty()) return std::nullopt;
  std::optional<std::string> answer = std::move(save_answers_.front());
  save_answers_.pop_front();
  return answer;
}

void THeadlessHost::CopyToClipboard(const TBitmap& bitmap) {
  // The bitmap is allocated on the first copy and reused after that, so the pointer
  // ClipboardBitmap returns stays the same across copies.
  if (clipboard_ == nullptr) clipboard_ = std::make_unique<TBitmap>();
  clipboard_->Assign(bitmap);
}

}  // namespace vexa
