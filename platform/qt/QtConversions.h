#pragma once
// Between Qt's input, cursors and images and the platform's shift states, virtual keys, cursor
// numbers and bitmaps.
#include <cstdint>
#include <string>

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>

#include "platform/Controls.h"

namespace vexa {

class TBitmap;
struct TCursorImage;

// Keyboard modifiers and the mouse buttons held, as ssShift/ssCtrl/ssAlt and ssLeft/ssRight/ssMiddle.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// The platform's button for a Qt button; false for buttons it has none for (back, forward ...).
bool MouseButtonOf(Qt::MouseButton qt_button, TMouseButton& button);
// The virtual key code of a Qt key (the modifiers tell the keypad's keys apart), 0 for keys the
// platform has no code for.
uint16_t VirtualKeyOf(int qt_key, Qt::KeyboardModifiers modifiers);
// The single character a key typed, in the program's code page; 0 when it typed none, several,
// or one the code page lacks.
char TypedChar(const QString& text);
// A program string (Windows-1252) for Qt.
QString QStringOf(const std::string& text);
// A position in a widget in whole pixels.
QPoint PixelOf(const QPointF& position);
// The standard cursor for a negative number (the arrow for crDefault and unknown ones), or the
// table image for a positive one (the arrow when there is none).
QCursor QCursorOf(TCursor cursor, const TCursorImage* image);
// A view of the bitmap's pixels, valid while the bitmap is unchanged.
QImage ImageView(const TBitmap& bitmap);

}  // namespace vexa
