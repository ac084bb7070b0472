#pragma once
// A chart whose layer 1 maps world (x, y) in 0 ... 100 to chart pixel (x, 100 - y), and a small
// bitmap to render items on, with pictures of its pixels as rows of colour letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/Plotra.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

namespace vexa::test {

using Rows = std::vector<std::string>;

// '.' white, 'R' red, 'B' blue, 'G' lime, 'k' black, 's' silver, 'y' yellow, '?' any other colour.
inline char ColourLetter(uint32_t pixel) {
  struct Named {
    TColor colour;
    char letter;
  };
  static const Named kNames[] = {{clWhite, '.'}, {clRed, 'R'},    {clBlue, 'B'},  {clLime, 'G'},
                                 {clBlack, 'k'}, {clSilver, 's'}, {clYellow, 'y'}};
  for (const Named& n : kNames) {
    if (pixel == ColorToPixel(n.colour)) return n.letter;
  }
  return '?';
}

inline Rows Picture(const TBitmap& bmp, int left, int top, int right, int bottom) {
  Rows rows;
  for (int y = top; y < bottom; ++y) {
    std::string row;
    for (int x = left; x < right; ++x) row += ColourLetter(bmp.PixelAt(x, y));
    rows.push_back(row);
  }
  return rows;
}

// An item in red with a blue fill, solid 1-pixel pen, layer 1.
inline TplChartItem Item(TItemKind kind, uint8_t coord_mode, double x, double y, double x2 = 0.0, double y2 = 0.0) {
  TplChartItem item{};
  item.Kind = kind;
  item.CoordMode = coord_mode;
  item.X = x;
  item.Y = y;
  item.X2 = x2;
  item.Y2 = y2;
  item.Color = clRed;
  item.FillColor = clBlue;
  item.PenStyle = psSolid;
  item.LineWidth = 1;
  item.Layer = 1;
  return item;
}

template <typename F>
TplChartItem With(TplChartItem item, F&& change) {
  change(item);
  return item;
}

class ItemRenderFixture : public ::testing::Test {
 protected:
  static constexpr int kMargin = 5;
  static constexpr int kArea = 100;

  explicit ItemRenderFixture(int bitmap_width = 24, int bitmap_height = 24)
      : chart_(nullptr), bmp_(bitmap_width, bitmap_height) {
    chart_.SetMarginLeft(kMargin);
    chart_.SetMarginRight(kMargin);
    chart_.SetMarginTop(kMargin);
    chart_.SetMarginBottom(kMargin);
    chart_.SetBounds(0, 0, kArea + 2 * kMargin, kArea + 2 * kMargin);
    chart_.SetLayerRanges(1, false, 0.0, 0.0, 100.0, 100.0, false);
    chart_.UpdateTransform();
    bmp_.Fill(ColorToPixel(clWhite));
    Begin(0, 0);
  }

  TCanvas& canvas() { return bmp_.Canvas(); }

  // What RenderData does before the lists.
  void Begin(int offs_x, int offs_y) {
    offs_x_ = offs_x;
    offs_y_ = offs_y;
    chart_.PrepareDupMarkGrid();
    chart_.InitPenCache(canvas(), offs_x, offs_y);
  }
  void Render(const std::vector<TplChartItem>& items, bool monochrome = false) {
    for (size_t i = 0; i < items.size(); ++i) {
      chart_.RenderItem(canvas(), items[i], static_cast<int32_t>(i), false, chart_.LongTexts(), monochrome, offs_x_,
                        offs_y_);
    }
    chart_.FlushPolyline(canvas());
  }
  Rows Picture(int left, int top, int right, int bottom) const {
    return test::Picture(bmp_, left, top, right, bottom);
  }

  TPlotra chart_;
  TBitmap bmp_;
  int offs_x_ = 0;
  int offs_y_ = 0;
};

}  // namespace vexa::test
