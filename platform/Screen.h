#pragma once
// The screen: the screen-wide cursor, the cursor table for the program's own cursors and the
// screen resolution.
#include <array>
#include <cstdint>
#include <map>

#include "platform/Controls.h"

namespace vexa {

// A 32 x 32 two-colour cursor: each pixel transparent, black, white or inverting the screen.
enum TCursorPixel : uint8_t { cpTransparent, cpBlack, cpWhite, cpInvert };

struct TCursorImage {
  static constexpr int32_t kSize = 32;
  std::array<TCursorPixel, kSize * kSize> Pixels{};
  int32_t HotX = 0;
  int32_t HotY = 0;
  TCursorPixel At(int32_t x, int32_t y) const { return Pixels[static_cast<size_t>(y * kSize + x)]; }
  void Set(int32_t x, int32_t y, TCursorPixel p) { Pixels[static_cast<size_t>(y * kSize + x)] = p; }
  friend bool operator==(const TCursorImage&, const TCursorImage&) = default;
};

class TScreen {
 public:
  // The screen-wide cursor; anything but crDefault overrides the cursors of the controls.
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor value);
  // The program's own cursor registered under `index`, or null when there is none.
  const TCursorImage* Cursors(TCursor index) const;
  void SetCursors(TCursor index, const TCursorImage& image);
  int32_t PixelsPerInch() const { return kDefaultPixelsPerInch; }

  // The cursor of the control under the pointer; the form reports it as the pointer moves.
  void SetControlCursor(TCursor value);
  // What the host shows: the screen cursor unless it is crDefault, else the control's.
  TCursor EffectiveCursor() const { return cursor_ != crDefault ? cursor_ : control_cursor_; }
  // Tells the application's host which cursor to show; also when the host has been replaced.
  void UpdateHost();

 private:

  TCursor cursor_ = crDefault;
  TCursor control_cursor_ = crDefault;
  std::map<TCursor, TCursorImage> cursors_;
};

TScreen& Screen();

}  // namespace vexa
