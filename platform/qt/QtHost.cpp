/*
 * Implements the Qt window host as a map from each form to its TFormWindow, flagged as owned (a
 * top-level window made and deleted here) or embedded (a widget that belongs to its Qt parent and
 * is only detached from the form). CreateWindow and Embed fill the map, while DestroyWindow and
 * the destructor empty it. Caption, bounds, minimum size and visibility act only on owned windows;
 * presenting, mouse capture and the cursor reach embedded ones too. The current cursor is kept in
 * cursor_ so that windows added later start with it. RunLoop and Quit share quit_requested_, so a
 * Quit that comes before the loop keeps the loop from running at all.
 */
#include "platform/qt/QtHost.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>

#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/FileWrite.h"
#include "platform/Forms.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtConversions.h"

namespace vexa {

namespace {

// Only the bits under the 0xF0 mask pick the icon; any value other than the three listed ones
// gives a box with no icon.
QMessageBox::Icon IconOf(uint32_t flags) {
  switch (flags & 0xF0) {
    case MB_ICONERROR:
      return QMessageBox::Critical;
    case MB_ICONWARNING:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

// The check comes before SetHost, so a failed construction leaves the application's current host
// in place.
TQtHost::TQtHost() {
  if (QApplication::instance() == nullptr) throw Exception("The Qt window host needs a QApplication");
  Application().SetHost(this);
}

TQtHost::~TQtHost() {
  // Resets the application's host only while it is still this one, so a host installed later is
  // not displaced.
  if (&Application().Host() == this) Application().SetHost(nullptr);
  // Owned windows are deleted. Embedded widgets stay with their Qt parent but are detached, so
  // they no longer reach a form.
  for (auto& [form, entry] : windows_) {
    if (entry.Owned) {
      delete entry.Window;
    } else {
      entry.Window->DetachForm();
    }
  }
}

TFormWindow* TQtHost::Window(const TForm& form) const {
  auto it = windows_.find(&form);
  return it != windows_.end() ? it->second.Window : nullptr;
}

TFormWindow* TQtHost::OwnedWindow(const TForm& form) const {
  auto it = windows_.find(&form);
  return it != windows_.end() && it->second.Owned ? it->second.Window : nullptr;
}

// DestroyWindow runs first, so any top-level window the form already had is deleted before the
// widget takes its place. The entry is marked not owned, so this host never deletes the widget.
void TQtHost::Embed(TForm& form, TFormWindow& window) {
  DestroyWindow(form);
  windows_[&form] = {&window, false};
  window.setCursor(cursor_);
}

void TQtHost::SaveScreenToPNG(const TForm& form, const std::string& path) const {
  const TFormWindow* window = Window(form);
  if (window == nullptr) throw EFileError("Cannot save " + path + ": the form has no window");
  const QPoint origin = window->mapToGlobal(QPoint(0, 0));
  // Grabs the screen rectangle the widget covers, measured from its global top-left corner, so
  // anything lying over the window also appears in the image.
  const QPixmap shot = window->screen()->grabWindow(0, origin.x(), origin.y(), window->width(), window->height());
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // The PNG is encoded into memory first, so an encoding failure raises before any file is
  // touched.
  if (!shot.save(&buffer, "PNG")) throw EFileError("Cannot make the PNG image for " + path);
  // Through the platform's writer, so a failed write keeps any file of that name intact.
  WriteFileReplacing(path, std::span(reinterpret_cast<const uint8_t*>(png.constData()), static_cast<size_t>(png.size())));
}

void TQtHost::CreateWindow(TForm& form) {
  // A second call for the same form keeps the window it already has.
  if (windows_.contains(&form)) return;
  auto* window = new TFormWindow(form);
  window->setCursor(cursor_);
  windows_[&form] = {window, true};
}

void TQtHost::DestroyWindow(TForm& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  // The entry is copied and erased before the window is touched, so during teardown Window() no
  // longer finds it for this form.
  TEntry entry = it->second;
  windows_.erase(it);
  entry.Window->DetachForm();
  if (!entry.Owned) return;
  // The form may go from inside its own window's input handling; Qt must leave that first.
  entry.Window->hide();
  if (entry.Window->Dispatching()) {
    entry.Window->deleteLater();
  } else {
    delete entry.Window;
  }
}

void TQtHost::ShowWindow(TForm& form, bool visible) {
  // Embedded widgets are skipped, because their visibility belongs to the embedder. Hiding a
  // window does not tell the form that it was deactivated.
  TFormWindow* window = OwnedWindow(form);
  if (window == nullptr) return;
  window->setVisible(visible);
  if (visible) {
    // Showing a window activates it, as on the desktop the program was made for. The window
    // system grants that later; the form hears of it now, before its first paint, as it does
    // there and on the headless host.
    window->raise();
    window->activateWindow();
    form.HostActivate(true);
  }
}

void TQtHost::SetWindowCaption(TForm& form, const std::string& caption) {
  if (TFormWindow* window = OwnedWindow(form)) window->setWindowTitle(QStringOf(caption));
}

void TQtHost::SetWindowBounds(TForm& form, const TRect& bounds) {
  TFormWindow* window = OwnedWindow(form);
  if (window == nullptr) return;
  window->move(bounds.Left, bounds.Top);
  window->resize(bounds.Width(), bounds.Height());
}

void TQtHost::SetWindowMinSize(TForm& form, int32_t width, int32_t height) {
  if (TFormWindow* window = OwnedWindow(form)) window->setMinimumSize(width, height);
}

void TQtHost::Present(TForm& form, const TBitmap& surface) {
  if (TFormWindow* window = Window(form)) window->Present(surface);
}

// Qt keeps the mouse with the window while a button is held; an explicit grab covers the rest.
void TQtHost::SetCapture(TForm& form) {
  TFormWindow* window = Window(form);
  // Grabs only a visible window, and only when no widget holds the mouse, so an existing grab is
  // never taken over, even one held by another window.
  if (window != nullptr && window->isVisible() && QWidget::mouseGrabber() == nullptr) window->grabMouse();
}

void TQtHost::ReleaseCapture(TForm& form) {
  TFormWindow* window = Window(form);
  // Releases only a grab that this window holds itself.
  if (window != nullptr && QWidget::mouseGrabber() == window) window->releaseMouse();
}

void TQtHost::SetCursor(TCursor cursor, const TCursorImage* image) {
  // The cursor goes to every window, owned or embedded, and is stored for windows made afterwards.
  cursor_ = QCursorOf(cursor, image);
  for (auto& [form, entry] : windows_) entry.Window->setCursor(cursor_);
}

int32_t TQtHost::MessageBox(const std::string& text, const std::string& caption, uint32_t flags) {
  // The low four bits pick the buttons: only MB_OKCANCEL adds Cancel, and every other value shows
  // a single OK. Anything but OK, including closing the box, returns IDCANCEL.
  const bool ok_cancel = (flags & 0x0F) == MB_OKCANCEL;
  QMessageBox box(IconOf(flags), QStringOf(caption), QStringOf(text),
                  ok_cancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, QApplication::activeWindow());
  return box.exec() == QMessageBox::Ok ? IDOK : IDCANCEL;
}

std::optional<std::string> TQtHost::SaveFileDialog(const TSaveFileDialogOptions& options) {
  const QString chosen =
      QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringOf(options.Title),
                                   QFile::decodeName(QByteArray::fromStdString(options.FileName)), QStringOf(options.Filter));
  // An empty name means the user cancelled. The chosen path goes back through QFile::encodeName,
  // just as the suggested name came in through decodeName.
  if (chosen.isEmpty()) return std::nullopt;
  return QFile::encodeName(chosen).toStdString();
}

void TQtHost::CopyToClipboard(const TBitmap& bitmap) {
  // A deep copy: the clipboard keeps the image after the bitmap changes.
  QApplication::clipboard()->setImage(ImageView(bitmap).copy());
}

void TQtHost::RunLoop() {
  // After a Quit issued before the loop starts, exec is skipped. The flag is then cleared, so the
  // next RunLoop runs again.
  if (!quit_requested_) QApplication::exec();
  quit_requested_ = false;
}

void TQtHost::Quit() {
  quit_requested_ = true;
  QApplication::exit(0);
}

}  // namespace vexa
