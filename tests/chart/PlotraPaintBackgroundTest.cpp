#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/chart/PaintFixture.h"

namespace vexa {
namespace {

using test::PlainChart;
using test::TPaintProbe;
using Rows = std::vector<std::string>;

// Chart area 100 x 20 pixels at the control's corner: X 0 ... 100 and Y 0 ... 20 map to pixel
// (x, 20 - y). White chart, black frame.
std::unique_ptr<TPaintProbe> BackgroundChart() {
  auto chart = PlainChart(100, 20);
  chart->Scale1X().SetRangeHigh(100);
  chart->Scale1Y().SetRangeHigh(20);
  return chart;
}

// The inside of the chart bitmap (without the frame), with 'g' where one of `rects` lies.
Rows Shaded(const std::vector<TRect>& rects) {
  Rows rows;
  for (int32_t y = 1; y < 20; ++y) {
    std::string row;
    for (int32_t x = 1; x < 100; ++x) {
      bool in = false;
      for (const TRect& r : rects) in = in || (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom);
      row += in ? 'g' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

// The chart inside its frame after a paint with a lime area between world X left ... right
// and Y bottom ... top.
Rows PaintedArea(TBGAreaMode mode, double left, double right, double top, double bottom) {
  auto chart = BackgroundChart();
  TBakGndImg& b = chart->BackGroundImg();
  b.SetAreaColor(clLime);
  b.SetAreaLeft(left);
  b.SetAreaRight(right);
  b.SetAreaTop(top);
  b.SetAreaBottom(bottom);
  b.SetAreaMode(mode);
  chart->Paint();
  return test::Region(chart->ChartBitmap(), 1, 1, 100, 20);
}

TEST(PlotraPaintBackgroundTest, EachAreaModeShadesItsPart) {
  // Area X 20 ... 60, Y 5 ... 15: pixels x 20 ... 60, y 5 ... 15.
  const TRect left{0, 0, 20, 21}, right{60, 0, 101, 21}, top{0, 0, 101, 5}, bottom{0, 15, 101, 21};
  struct Case {
    TBGAreaMode mode;
    std::vector<TRect> shaded;
  };
  const Case cases[] = {
      {bamNone, {}},
      {bamLeft, {left}},
      {bamRight, {right}},
      {bamTop, {top}},
      {bamBottom, {bottom}},
      {bamVStripe, {{20, 0, 60, 21}}},
      {bamHStripe, {{0, 5, 101, 15}}},
      {bamRect, {{20, 5, 60, 15}}},
      {bamRectInv, {left, right, top, bottom}},
      {bamVStripeInv, {left, right}},
      {bamHStripeInv, {top, bottom}},
  };
  for (const Case& c : cases) EXPECT_EQ(PaintedArea(c.mode, 20, 60, 15, 5), Shaded(c.shaded)) << int(c.mode);
  // An area wholly outside the visible ranges: its inverse is the whole chart area.
  EXPECT_EQ(PaintedArea(bamRectInv, 200, 300, 100, 50), Shaded({{0, 0, 101, 21}}));
}

// A 24-bit bitmap file of width x height pixels: red in column 0, blue elsewhere.
std::string WriteImage(const std::string& name, int32_t width, int32_t height) {
  const std::string path = (std::filesystem::path(::testing::TempDir()) / ("vexa_chart_" + name)).string();
  const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
  const uint32_t size = 54 + stride * static_cast<uint32_t>(height);
  std::vector<uint8_t> bytes = {'B', 'M'};
  const auto put = [&bytes](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  put(size, 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(static_cast<uint32_t>(width), 4);
  put(static_cast<uint32_t>(height), 4);
  put(1, 2);
  put(24, 2);
  for (int i = 0; i < 6; ++i) put(0, 4);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) put(x == 0 ? 0xFF0000 : 0x0000FF, 3);  // stored as blue, green, red
    for (uint32_t pad = static_cast<uint32_t>(width) * 3; pad < stride; ++pad) bytes.push_back(0);
  }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path;
}

TEST(PlotraPaintBackgroundTest, ImageFillModes) {
  const std::string path = WriteImage("tile.bmp", 30, 8);
  struct Case {
    TBkgFill fill;
    std::vector<TPoint> red, blue, white;
  };
  const Case cases[] = {
      // Own size at the corner, the chart colour around it; no shaded area over an image.
      {bfSimple, {}, {{29, 1}, {29, 7}}, {{30, 1}, {29, 8}, {50, 15}}},
      // Stretched over the 101 x 21 bitmap by nearest neighbour: column 0 becomes 0 ... 3.
      {bfStretch, {{2, 10}}, {{10, 10}, {99, 19}}, {}},
      // 30-pixel tiles: columns start at 0, 30, 60, 90; the last one is cut at the edge.
      {bfTile, {{30, 1}, {60, 9}, {90, 17}}, {{29, 1}, {59, 9}, {99, 19}}, {}},
  };
  for (const Case& c : cases) {
    auto chart = BackgroundChart();
    chart->BackGroundImg().SetIncludePath(true);
    chart->BackGroundImg().SetName(path);
    chart->BackGroundImg().SetFillMode(c.fill);
    chart->BackGroundImg().SetAreaMode(bamBottom);
    chart->BackGroundImg().SetAreaColor(clLime);
    chart->Paint();
    const TBitmap& bmp = chart->ChartBitmap();
    for (TPoint p : c.red) EXPECT_EQ(bmp.PixelAt(p.X, p.Y), ColorToPixel(clRed)) << int(c.fill) << ' ' << p.X;
    for (TPoint p : c.blue) EXPECT_EQ(bmp.PixelAt(p.X, p.Y), ColorToPixel(clBlue)) << int(c.fill) << ' ' << p.X;
    for (TPoint p : c.white) EXPECT_EQ(bmp.PixelAt(p.X, p.Y), ColorToPixel(clWhite)) << int(c.fill) << ' ' << p.X;
    EXPECT_EQ(chart->BackGroundImg().Name(), path);
  }
}

TEST(PlotraPaintBackgroundTest, AnImageThatDoesNotLoadClearsTheNameAndLeavesTheChartColour) {
  const std::string image = WriteImage("good.bmp", 30, 8);
  std::ifstream in(image, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto write = [](const std::string& name, const std::string& content) {
    const std::string path = (std::filesystem::path(::testing::TempDir()) / ("vexa_chart_" + name)).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  };
  const std::string cases[] = {
      (std::filesystem::path(::testing::TempDir()) / "vexa_chart_missing.bmp").string(),
      write("truncated.bmp", bytes.substr(0, 70)),
      write("text.bmp", "not an image at all"),
      WriteImage("empty.bmp", 0, 8),
  };
  for (const std::string& path : cases) {
    for (TBkgFill fill : {bfSimple, bfStretch, bfTile}) {
      auto chart = BackgroundChart();
      chart->SetChartColor(clLime);
      chart->BackGroundImg().SetIncludePath(true);
      chart->BackGroundImg().SetName(path);
      chart->BackGroundImg().SetFillMode(fill);
      chart->Paint();
      EXPECT_EQ(chart->BackGroundImg().Name(), "") << path;
      EXPECT_EQ(test::Region(chart->ChartBitmap(), 1, 1, 100, 20), Rows(19, std::string(99, 'g'))) << path;
    }
  }
}

}  // namespace
}  // namespace vexa
