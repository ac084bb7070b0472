/*
 * Keeps the screen-wide cursor, the cursor of the control under the pointer and the table of the
 * program's own cursor images. After each change that may alter the cursor on show, it tells the
 * application's host what to show.
 */
#include "platform/Screen.h"

#include "platform/Application.h"
#include "platform/WindowHost.h"

namespace vexa {

void TScreen::SetCursor(TCursor value) {
  if (value == cursor_) return;
  cursor_ = value;
  UpdateHost();
}

void TScreen::SetControlCursor(TCursor value) {
  if (value == control_cursor_) return;
  control_cursor_ = value;
  UpdateHost();
}

const TCursorImage* TScreen::Cursors(TCursor index) const {
  auto it = cursors_.find(index);
  return it != cursors_.end() ? &it->second : nullptr;
}

void TScreen::SetCursors(TCursor index, const TCursorImage& image) {
  cursors_[index] = image;
  if (index == EffectiveCursor()) UpdateHost();
}

void TScreen::UpdateHost() {
  const TCursor shown = EffectiveCursor();
  // Zero and negative cursors are standard ones and go to the host with no image; a positive one
  // takes its entry in the table, or null when it has none.
  Application().Host().SetCursor(shown, shown > 0 ? Cursors(shown) : nullptr);
}

TScreen& Screen() {
  // Never destroyed: forms freed while the program ends may still reset the cursor.
  static TScreen* screen = new TScreen;
  return *screen;
}

}  // namespace vexa
