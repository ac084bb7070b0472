#pragma once
// The window host: what the platform needs from a window system. Two implementations exist:
// the headless host for tests (platform/HeadlessHost.h) and the Qt 6 host for real windows.
//
// Contract for implementations:
// - Windows. CreateWindow is called once per form, before its first ShowWindow, with the form's
//   client size (Width x Height; the window frame and title bar lie outside it). DestroyWindow is
//   called from the form's destructor; the host must drop every reference to the form then.
//   SetWindowCaption, SetWindowBounds and SetWindowMinSize may come at any time after
//   CreateWindow. The host reports the user's resizes and moves through HostResize and HostMove.
// - Surface. Present hands over the composed window (the form's surface with its windowed
//   controls on top, 0x00RRGGBB, ClientWidth x ClientHeight). The platform presents after every
//   entry point it handles and after Show; the host copies or shows it at once, and repaints the
//   last presented image on exposure (or calls TForm::HostPaint for a fresh one). The bitmap
//   stays owned by the form and valid until the next call on that form.
// - Input. The host delivers input by calling the form's entry points (TForm::HostMouseMove,
//   HostMouseDown, HostDblClick, HostMouseUp, HostMouseLeave, HostMouseWheel, HostKeyDown,
//   HostKeyPress, HostKeyUp, HostActivate, HostClose, HostResize, HostMove) on the user-interface thread,
//   one at a time, in client coordinates. Shift carries ssShift/ssCtrl/ssAlt and the buttons held
//   as the window system reports them: a press includes its own button, a release no longer
//   does. A double click arrives as press, release, HostDblClick (instead of the second press),
//   release. Keys use the virtual key codes of platform/Controls.h; a character key also
//   sends HostKeyPress between its down and up.
// - Capture. SetCapture asks that all mouse input keep going to this form, even outside its
//   window, until ReleaseCapture; positions outside are delivered as they are (negative or
//   beyond the size).
// - Cursor. SetCursor shows a standard cursor (negative numbers, crDefault = the arrow) or, for a
//   positive number, the given image (null when the table has none: show the arrow).
// - MessageBox is modal: it returns the chosen button (IDOK, ...) after the user answered.
// - SaveFileDialog is modal too: it returns the path the user chose (asking before an existing
//   file is overwritten), or nothing when the user cancelled.
// - CopyToClipboard puts a copy of the bitmap on the system clipboard as an image.
// - RunLoop processes events until Quit (or returns at once if Quit came first); Quit may be
//   called from inside an entry point.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Controls.h"
#include "platform/Types.h"

namespace vexa {

class TBitmap;
class TForm;
struct TCursorImage;

// What a save-file dialog shows: its title, the file name it suggests (a path may name the folder
// it opens in) and the kinds of files it lists, as "PNG images (*.png)".
struct TSaveFileDialogOptions {
  std::string Title;
  std::string FileName;
  std::string Filter;
};

class TWindowHost {
 public:
  virtual ~TWindowHost() = default;

  virtual void CreateWindow(TForm& form) = 0;
  virtual void DestroyWindow(TForm& form) = 0;
  virtual void ShowWindow(TForm& form, bool visible) = 0;
  virtual void SetWindowCaption(TForm& form, const std::string& caption) = 0;
  // Position on the desktop and client size.
  virtual void SetWindowBounds(TForm& form, const TRect& bounds) = 0;
  // The smallest client size the user may resize the window to (0: no limit).
  virtual void SetWindowMinSize(TForm& form, int32_t width, int32_t height) = 0;
  virtual void Present(TForm& form, const TBitmap& surface) = 0;

  virtual void SetCapture(TForm& form) = 0;
  virtual void ReleaseCapture(TForm& form) = 0;
  virtual void SetCursor(TCursor cursor, const TCursorImage* image) = 0;

  virtual int32_t MessageBox(const std::string& text, const std::string& caption, uint32_t flags) = 0;
  virtual std::optional<std::string> SaveFileDialog(const TSaveFileDialogOptions& options) = 0;
  virtual void CopyToClipboard(const TBitmap& bitmap) = 0;

  virtual void RunLoop() = 0;
  virtual void Quit() = 0;
};

}  // namespace vexa
