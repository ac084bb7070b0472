/*
 * Converts between Qt and the platform. Qt modifiers, buttons and keys become the platform's shift
 * state, mouse buttons and virtual key codes. Text moves between Windows-1252 byte strings and
 * QString, positions become whole pixels, cursors become QCursor, and bitmaps become QImage views.
 * The form window uses the input conversions on every event it delivers.
 */
#include "platform/qt/QtConversions.h"

#include <QPixmap>

#include "platform/Bitmap.h"
#include "platform/CodePage.h"
#include "platform/Numeric.h"
#include "platform/Screen.h"

namespace vexa {

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift;
  if (modifiers.testFlag(Qt::ShiftModifier)) shift.include(ssShift);
  if (modifiers.testFlag(Qt::ControlModifier)) shift.include(ssCtrl);
  if (modifiers.testFlag(Qt::AltModifier)) shift.include(ssAlt);
  // The buttons come from the set Qt reports as held, so a press includes its own button and a
  // release no longer does.
  if (buttons.testFlag(Qt::LeftButton)) shift.include(ssLeft);
  if (buttons.testFlag(Qt::RightButton)) shift.include(ssRight);
  if (buttons.testFlag(Qt::MiddleButton)) shift.include(ssMiddle);
  return shift;
}

// Returns false for any other button and leaves `button` unset; the caller then drops the event.
bool MouseButtonOf(Qt::MouseButton qt_button, TMouseButton& button) {
  switch (qt_button) {
    case Qt::LeftButton:
      button = mbLeft;
      return true;
    case Qt::RightButton:
      button = mbRight;
      return true;
    case Qt::MiddleButton:
      button = mbMiddle;
      return true;
    default:
      return false;
  }
}

uint16_t VirtualKeyOf(int qt_key, Qt::KeyboardModifiers modifiers) {
  // Letters and digits share their codes with the virtual keys.
  if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) || (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)) {
    // Qt::Key_A to Key_Z and Key_0 to Key_9 equal the ASCII codes of those characters.
    return static_cast<uint16_t>(qt_key);
  }
  // The F keys run in sequence on both sides: Key_F5 gives VK_F1 + 4.
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12) return static_cast<uint16_t>(VK_F1 + (qt_key - Qt::Key_F1));
  // Qt names the character; the keypad's keys carry their own codes.
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  switch (qt_key) {
    case Qt::Key_Plus:
      // The main-row '+' shares its key with '=', so Key_Plus and Key_Equal both give VK_OEM_PLUS
      // there; only on the keypad is it VK_ADD.
      return keypad ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Equal:
      return VK_OEM_PLUS;
    case Qt::Key_Minus:
      return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
    case Qt::Key_Underscore:
      return VK_OEM_MINUS;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Key_Backtab; the Shift itself travels in the shift state.
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_Alt:
      return VK_MENU;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Delete:
      return VK_DELETE;
    default:
      // Unmapped keys give 0, which the form window treats as no key-down, though a typed
      // character may still be sent.
      return 0;
  }
}

char TypedChar(const QString& text) {
  const QList<uint> points = text.toUcs4();
  // Only a single code point counts: empty text, input of several characters and NUL all give 0.
  if (points.size() != 1 || points[0] == 0) return 0;
  // Latin-1 below 0x80 and from 0xA0 on; the bytes between hold the code page's own letters.
  for (uint32_t byte = 1; byte <= 0xFF; ++byte) {
    if (Windows1252ToUnicode(static_cast<uint8_t>(byte)) == points[0]) return static_cast<char>(byte);
  }
  return 0;
}

QString QStringOf(const std::string& text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  // Each byte becomes exactly one QChar, so the result has text.size() characters.
  for (const char c : text) result.append(QChar(static_cast<char16_t>(Windows1252ToUnicode(static_cast<uint8_t>(c)))));
  return result;
}

QPoint PixelOf(const QPointF& position) {
  // Uses floor, not truncation toward zero: x = -0.5 gives -1, so positions just left of or above
  // the window stay outside it during capture.
  return {TruncInt(std::floor(position.x())), TruncInt(std::floor(position.y()))};
}

namespace {

Qt::CursorShape StandardShape(TCursor cursor) {
  switch (cursor) {
    case crNone:
      return Qt::BlankCursor;
    case crCross:
      return Qt::CrossCursor;
    case crIBeam:
      return Qt::IBeamCursor;
    case crSizeNESW:
      return Qt::SizeBDiagCursor;
    case crSizeNS:
      return Qt::SizeVerCursor;
    case crSizeNWSE:
      return Qt::SizeFDiagCursor;
    case crSizeWE:
      return Qt::SizeHorCursor;
    case crHourGlass:
      return Qt::WaitCursor;
    case crHandPoint:
      return Qt::PointingHandCursor;
    case crSizeAll:
      return Qt::SizeAllCursor;
    default:
      // Standard cursors not listed here, crDefault among them, show the arrow.
      return Qt::ArrowCursor;
  }
}

QRgb CursorPixel(TCursorPixel pixel) {
  switch (pixel) {
    case cpBlack:
      return qRgba(0, 0, 0, 255);
    case cpWhite:
      return qRgba(255, 255, 255, 255);
    case cpInvert:
      // Window systems with colour cursors cannot invert the screen beneath; black keeps the
      // outline visible on the light faces the program draws.
      return qRgba(0, 0, 0, 255);
    case cpTransparent:
      break;
  }
  return qRgba(0, 0, 0, 0);
}

}  // namespace

QCursor QCursorOf(TCursor cursor, const TCursorImage* image) {
  // Standard cursors, and a program cursor with no image, become Qt shapes; a positive cursor
  // reaches the default case and shows the arrow.
  if (cursor <= 0 || image == nullptr) return QCursor(StandardShape(cursor));
  constexpr int32_t n = TCursorImage::kSize;
  QImage argb(n, n, QImage::Format_ARGB32);
  for (int32_t y = 0; y < n; ++y) {
    auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
    // Each cursor pixel becomes one ARGB pixel, and transparent pixels get alpha 0.
    for (int32_t x = 0; x < n; ++x) line[x] = CursorPixel(image->At(x, y));
  }
  return QCursor(QPixmap::fromImage(argb), image->HotX, image->HotY);
}

QImage ImageView(const TBitmap& bitmap) {
  // Wraps the bitmap's pixels without copying them, at 4 bytes per pixel with no row padding. The
  // view is only valid while those bits stay in place.
  return QImage(reinterpret_cast<const uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_RGB32);
}

}  // namespace vexa
