#pragma once
// A chart whose paint steps a test can call and watch: chosen size and margins, white window
// and chart colour, black frame, no axes, painting allowed only when the test says so.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chart/Plotra.h"
#include "platform/Bitmap.h"
#include "tests/platform/CanvasPicture.h"

namespace vexa::test {

class TPaintProbe : public TPlotra {
 public:
  TPaintProbe() : TPlotra(nullptr) {}
  using TCustomPlotra::DrawDecorations;
  using TCustomPlotra::Paint;
  using TCustomPlotra::PresentControlBitmap;
  using TCustomPlotra::StorePaintSuppressed;
  // The control's own canvas, which a paint presents to.
  TBitmap& Screen() { return Canvas().Target(); }
};

struct TMargins {
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;
};

// Not painted yet; the test sets what it needs and calls Paint (or SetPaintSuppressed(false)).
inline std::unique_ptr<TPaintProbe> PlainChart(int32_t width, int32_t height, TMargins m = {}) {
  auto chart = std::make_unique<TPaintProbe>();
  chart->SetAutoRedraw(false);
  chart->SetMarginLeft(m.left);
  chart->SetMarginRight(m.right);
  chart->SetMarginTop(m.top);
  chart->SetMarginBottom(m.bottom);
  chart->SetBounds(0, 0, width, height);
  chart->Scale1X().SetVisible(false);
  chart->Scale1Y().SetVisible(false);
  chart->SetWindColor(clWhite);
  chart->StorePaintSuppressed(false);
  return chart;
}

// Rows top..bottom-1 of columns left..right-1 in the letters of CanvasPicture.h.
inline std::vector<std::string> Region(const TBitmap& bmp, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  std::vector<std::string> rows;
  for (int32_t y = top; y < bottom; ++y) {
    std::string row;
    for (int32_t x = left; x < right; ++x) row += testing::PictureChar(bmp.PixelAt(x, y));
    rows.push_back(row);
  }
  return rows;
}

}  // namespace vexa::test
