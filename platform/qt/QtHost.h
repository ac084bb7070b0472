#pragma once
// The window host on Qt 6: a top-level TFormWindow per form, the screen cursor on every window of
// ours, the modal message box and Qt's event loop. Needs a QApplication that outlives it. It makes
// itself the application's host on construction and hands back to the headless host when it goes.
#include <cstdint>
#include <map>
#include <string>

#include <QCursor>

#include "platform/WindowHost.h"

namespace vexa {

class TFormWindow;

class TQtHost : public TWindowHost {
 public:
  // Raises Exception when there is no QApplication.
  TQtHost();
  ~TQtHost() override;
  TQtHost(const TQtHost&) = delete;
  TQtHost& operator=(const TQtHost&) = delete;

  // The widget showing the form, or null while it has no window.
  TFormWindow* Window(const TForm& form) const;
  // Lets `window` (a widget inside someone else's window) show the form instead of a top-level
  // window of its own; the form's caption, position and visibility are then the embedder's.
  void Embed(TForm& form, TFormWindow& window);
  // Saves the form's window as the screen shows it now, as PNG; raises EFileError when it cannot.
  void SaveScreenToPNG(const TForm& form, const std::string& path) const;

  // --- TWindowHost.
  void CreateWindow(TForm& form) override;
  void DestroyWindow(TForm& form) override;
  void ShowWindow(TForm& form, bool visible) override;
  void SetWindowCaption(TForm& form, const std::string& caption) override;
  void SetWindowBounds(TForm& form, const TRect& bounds) override;
  void SetWindowMinSize(TForm& form, int32_t width, int32_t height) override;
  void Present(TForm& form, const TBitmap& surface) override;
  void SetCapture(TForm& form) override;
  void ReleaseCapture(TForm& form) override;
  void SetCursor(TCursor cursor, const TCursorImage* image) override;
  int32_t MessageBox(const std::string& text, const std::string& caption, uint32_t flags) override;
  // The platform's native dialog; paths go both ways in the file system's own encoding.
  std::optional<std::string> SaveFileDialog(const TSaveFileDialogOptions& options) override;
  void CopyToClipboard(const TBitmap& bitmap) override;
  void RunLoop() override;
  void Quit() override;

 private:
  struct TEntry {
    TFormWindow* Window = nullptr;
    // Top-level windows are the host's; embedded ones belong to their Qt parent.
    bool Owned = false;
  };
  // The form's top-level window, or null when it has none or is embedded.
  TFormWindow* OwnedWindow(const TForm& form) const;

  std::map<const TForm*, TEntry> windows_;
  QCursor cursor_;
  bool quit_requested_ = false;
};

}  // namespace vexa
