#pragma once
// The window host without a display, for tests and for running the program code unattended.
// It keeps each form's presented window, lets a test inject input and activation, records
// message boxes instead of blocking (answering OK), answers save-file dialogs as the test
// scripted them, keeps what was copied to the clipboard, remembers the screen cursor and saves a
// window as PNG.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Forms.h"
#include "platform/WindowHost.h"

namespace vexa {

struct TRecordedMessage {
  std::string Text;
  std::string Caption;
  uint32_t Flags = 0;
};

class THeadlessHost : public TWindowHost {
 public:
  // --- Input, in the form's client coordinates. Presses and releases keep track of the buttons
  // held, which later moves carry in their shift state.
  void MouseMove(TForm& form, int32_t x, int32_t y);
  void MouseDown(TForm& form, int32_t x, int32_t y, TMouseButton button = mbLeft);
  void MouseUp(TForm& form, int32_t x, int32_t y, TMouseButton button = mbLeft);
  // Move there, press and release.
  void Click(TForm& form, int32_t x, int32_t y, TMouseButton button = mbLeft);
  // Move there, then press, release, the double-click press and release.
  void DoubleClick(TForm& form, int32_t x, int32_t y, TMouseButton button = mbLeft);
  // Press at `from`, move to `to` in one step, release there.
  void Drag(TForm& form, TPoint from, TPoint to, TMouseButton button = mbLeft);
  void Wheel(TForm& form, int32_t delta, int32_t x, int32_t y);
  void LeaveWindow(TForm& form);
  void KeyDown(TForm& form, uint16_t key);
  void KeyUp(TForm& form, uint16_t key);
  void KeyPress(TForm& form, char key);
  // Down, the character (for keys that have one) and up.
  void Key(TForm& form, uint16_t key);
  // Keyboard modifiers (ssShift, ssCtrl, ssAlt) held for the following input.
  void SetModifiers(TShiftState modifiers) { modifiers_ = modifiers; }
  void Activate(TForm& form);
  // Also forgets the buttons held: their release goes to whatever window is active next.
  void Deactivate(TForm& form);
  // The window system's close button.
  void CloseWindow(TForm& form) { form.HostClose(); }
  // The user drags the window's frame to this client size (the form may keep a larger one) or
  // moves the window there on the desktop.
  void ResizeWindow(TForm& form, int32_t width, int32_t height);
  void MoveWindow(TForm& form, int32_t left, int32_t top);
  // Shown windows are activated at once, as a window manager would, unless turned off.
  void SetAutoActivate(bool value) { auto_activate_ = value; }
  // Queues the answer of a coming save-file dialog: a path, or nothing for Cancel. Dialogs take
  // the answers in order; a dialog without one is cancelled.
  void AnswerSaveFileDialog(std::optional<std::string> answer) { save_answers_.push_back(std::move(answer)); }

  // --- Read back.
  bool HasWindow(const TForm& form) const { return windows_.contains(&form); }
  bool WindowVisible(const TForm& form) const;
  std::string WindowCaption(const TForm& form) const;
  // Desktop position and client size of the window.
  TRect WindowBounds(const TForm& form) const;
  // The minimum client size the form asked the window to keep.
  TPoint WindowMinSize(const TForm& form) const;
  // The window as it looks now: runs the form's pending paints; empty while it was never shown.
  const TBitmap& Surface(TForm& form);
  // Saves the window as it looks now as PNG; raises EFileError when it cannot.
  void SaveToPNG(TForm& form, const std::string& path);
  const TForm* CaptureForm() const { return capture_; }
  TCursor CurrentCursor() const { return cursor_; }
  const TCursorImage* CurrentCursorImage() const { return cursor_image_; }
  const std::vector<TRecordedMessage>& Messages() const { return messages_; }
  void ClearMessages() { messages_.clear(); }
  // The save-file dialogs shown, in order.
  const std::vector<TSaveFileDialogOptions>& SaveFileDialogs() const { return save_dialogs_; }
  // What was copied to the clipboard last, or null when nothing was.
  const TBitmap* ClipboardBitmap() const { return clipboard_.get(); }
  bool QuitRequested() const { return quit_; }

  // --- TWindowHost.
  void CreateWindow(TForm& form) override;
  void DestroyWindow(TForm& form) override;
  void ShowWindow(TForm& form, bool visible) override;
  void SetWindowCaption(TForm& form, const std::string& caption) override;
  void SetWindowBounds(TForm& form, const TRect& bounds) override;
  void SetWindowMinSize(TForm& form, int32_t width, int32_t height) override;
  void Present(TForm& form, const TBitmap& surface) override;
  void SetCapture(TForm& form) override { capture_ = &form; }
  void ReleaseCapture(TForm& form) override;
  void SetCursor(TCursor cursor, const TCursorImage* image) override;
  int32_t MessageBox(const std::string& text, const std::string& caption, uint32_t flags) override;
  std::optional<std::string> SaveFileDialog(const TSaveFileDialogOptions& options) override;
  void CopyToClipboard(const TBitmap& bitmap) override;
  // Nothing to wait for without a display: returns at once.
  void RunLoop() override {}
  void Quit() override { quit_ = true; }

 private:
  struct TWindow {
    bool Visible = false;
    std::string Caption;
    TRect Bounds;
    TPoint MinSize;
    const TBitmap* Presented = nullptr;
  };
  TShiftState Held() const { return modifiers_ | buttons_; }
  TWindow& Window(const TForm& form);

  std::map<const TForm*, TWindow> windows_;
  TShiftState modifiers_;
  TShiftState buttons_;
  const TForm* capture_ = nullptr;
  TForm* active_ = nullptr;
  TCursor cursor_ = crDefault;
  const TCursorImage* cursor_image_ = nullptr;
  std::vector<TRecordedMessage> messages_;
  std::deque<std::optional<std::string>> save_answers_;
  std::vector<TSaveFileDialogOptions> save_dialogs_;
  std::unique_ptr<TBitmap> clipboard_;
  bool auto_activate_ = true;
  bool quit_ = false;
};

}  // namespace vexa
