// The chart's picture for the world outside: a copy of what the screen shows, as a bitmap or a
// PNG file.
#include "chart/Plotra.h"
#include "platform/Exceptions.h"

namespace vexa {

void TCustomPlotra::CopyPicture(TBitmap& picture, TPictureCrossHairs cross_hairs) {
  // The surface comes with the window, or with the first paint; before that nothing shows.
  if (!HasSurface()) throw EInvalidGraphic("The chart has no picture before it is shown");
  // ControlBitmap is what the last presentation put on the screen, crosshairs included, and
  // the whole chart also where its parent cuts the surface down to the part that shows.
  picture.Assign(*control_bitmap_);
  if (cross_hairs == pcWithoutCrossHairs) PutBackUnderCrossHairs(picture);
}

void TCustomPlotra::SaveToPng(const std::string& path, TPictureCrossHairs cross_hairs) {
  TBitmap picture;
  CopyPicture(picture, cross_hairs);
  picture.SaveToPNG(path);
}

}  // namespace vexa
