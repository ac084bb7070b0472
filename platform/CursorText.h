#pragma once
// Cursor images kept as readable text, so that a program's own cursors live in its sources:
//
//   // comment lines start with two slashes; blank lines are skipped
//   hotspot 12 3
//   ................................   32 rows of 32 pixels: '.' transparent, '#' black,
//   ...                                 'o' white
//
// The hot spot line comes before the rows.
#include <string_view>

#include "platform/Screen.h"

namespace vexa {

// Raises EInvalidGraphic "Cursor text line N: ..." naming what was expected there.
TCursorImage CursorFromText(std::string_view text);

}  // namespace vexa
