#pragma once
// Reading PNG files back into bitmaps, for comparing rendered images with stored ones.
#include <string>

#include "platform/Bitmap.h"

namespace vexa {

// Reads any PNG as 8-bit RGB (alpha is composed onto black) into `bitmap`; raises EFileError
// when the file cannot be read, EInvalidGraphic when it is not a usable PNG. The bitmap stays
// unchanged on failure.
void LoadPngFile(TBitmap& bitmap, const std::string& path);

}  // namespace vexa
