#pragma once
// The program's strings are single bytes in the Windows-1252 code page (a Latin-1 superset);
// they become Unicode code points only where glyphs are looked up.
#include <cstdint>

namespace vexa {

// The Unicode code point of one Windows-1252 byte; the five unassigned bytes map to themselves.
char32_t Windows1252ToUnicode(uint8_t byte);

}  // namespace vexa
