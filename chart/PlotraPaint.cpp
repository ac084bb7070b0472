// The paint pipeline.
#include "chart/Plotra.h"

namespace vexa {

void TCustomPlotra::Paint() {
  if (paint_suppressed_ || ComponentState().contains(csLoading)) return;
  if (!Visible() && !ComponentState().contains(csDesigning)) return;
  TCanvas& canvas = Canvas();
  canvas.Brush().SetColor(wind_color_);
  canvas.FillRect(ClientRect());
}

void TCustomPlotra::DrawBackground(TCanvas&, int32_t, int32_t, int32_t, int32_t) {}

void TCustomPlotra::RenderToBitmap(TBitmap& bitmap, int32_t offs_x, int32_t offs_y, bool monochrome, bool no_grid) {
  RenderData(bitmap.Canvas(), offs_x, offs_y, monochrome, no_grid);
}

}  // namespace vexa
