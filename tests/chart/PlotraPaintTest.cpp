#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/chart/PaintFixture.h"

namespace vexa {
namespace {

using test::PlainChart;
using test::Region;
using test::TPaintProbe;
using Rows = std::vector<std::string>;

TEST(PlotraPaintTest, ShadowStyles) {
  // 100 x 40 with margins 5 and a shadow of 3: the window's outline runs along x = 0 ... 97 and
  // y = 0 ... 37. Shadow background blue, shadow red, window white.
  struct Case {
    const char* what;
    int32_t width;
    TShadowStyle style;
    Rows bottom_left;   // x 0 ... 5, y 34 ... 39
    Rows bottom_right;  // x 94 ... 99, y 34 ... 39
    Rows top_right;     // x 94 ... 99, y 0 ... 3
  };
  const Case cases[] = {
      {"a flying card: bands start a shadow width in, no black edge", 3, ssFlying,
       {"#.....", "#.....", "#.....", "######", "bbrrrr", "bbrrrr"},
       {"...#rr", "...#rr", "...#rr", "####rr", "rrrrrr", "rrrrrr"},
       {"####bb", "...#bb", "...#rr", "...#rr"}},
      {"a box: bands reach the edges, edged in black", 3, ssBox,
       {"#.....", "#.....", "#.....", "######", "b#rrrr", "bb####"},
       {"...#r#", "...#r#", "...#r#", "####r#", "rrrr##", "######"},
       {"####bb", "...##b", "...#r#", "...#r#"}},
      {"no shadow, no outline: only corners of the chart frame", 0, ssBox,
       {".....#", ".....#", "......", "......", "......", "......"},
       {".#....", "##....", "......", "......", "......", "......"},
       {"......", "......", "......", "......"}},
  };
  for (const Case& c : cases) {
    auto chart = PlainChart(100, 40, {5, 5, 5, 5});
    chart->SetShadowWidth(c.width);
    chart->SetShadowStyle(c.style);
    chart->SetShadowBakColor(clBlue);
    chart->SetShadowColor(clRed);
    chart->Paint();
    const TBitmap& bmp = chart->Screen();
    EXPECT_EQ(Region(bmp, 0, 34, 6, 40), c.bottom_left) << c.what;
    EXPECT_EQ(Region(bmp, 94, 34, 100, 40), c.bottom_right) << c.what;
    EXPECT_EQ(Region(bmp, 94, 0, 100, 4), c.top_right) << c.what;
  }
}

// The caption as the chart should draw it: `text` with its top-left corner at (x, y) in the
// chart's font, on a white control of the chart's size.
std::unique_ptr<TBitmap> ExpectedCaption(TPaintProbe& chart, const std::string& text, int32_t x, int32_t y) {
  auto expected = std::make_unique<TBitmap>(chart.Width(), chart.Height());
  expected->Fill(ColorToPixel(clWhite));
  TCanvas& canvas = expected->Canvas();
  canvas.SetFont(chart.Font());
  canvas.Brush().SetStyle(bsClear);
  canvas.TextOut(x, y, text);
  return expected;
}

int32_t TextWidthIn(const TFont& font, const std::string& text) {
  TBitmap scratch(1, 1);
  scratch.Canvas().SetFont(font);
  return scratch.Canvas().TextWidth(text);
}

// Everything outside the chart area, where the caption goes.
Rows Margins(const TBitmap& bmp, const TPaintProbe& chart) {
  Rows rows = Region(bmp, 0, 0, bmp.Width(), bmp.Height());
  for (int32_t y = chart.MarginTop(); y <= chart.Height() - chart.MarginBottom(); ++y) {
    for (int32_t x = chart.MarginLeft(); x <= chart.Width() - chart.MarginRight(); ++x) rows[y][x] = ' ';
  }
  return rows;
}

TEST(PlotraPaintTest, CaptionAnchorsAndAlignments) {
  // 200 x 100, margins 40/30/30/20: the chart area spans x 40 ... 170, y 30 ... 80.
  const std::string text = "Wj";
  struct Case {
    TCaptionAnchorHoriz horiz;
    TCaptionAnchorVert vert;
    TAlignment alignment;
    int32_t pos_y;
    int32_t x;  // the anchor, where the alignment puts the text's left edge, right end or middle
    int32_t y;
  };
  const Case cases[] = {
      {cahControlLeft, cavControlTop, taLeftJustify, 2, 3, 2},
      {cahChartLeft, cavChartTop, taLeftJustify, -14, 43, 16},
      {cahChartCenter, cavChartTop, taCenter, -14, 108, 16},
      {cahControlLeft, cavChartCenter, taLeftJustify, 2, 3, 57},
      {cahChartRight, cavChartBottom, taRightJustify, 2, 173, 82},
      {cahControlRight, cavControlBottom, taRightJustify, -16, 203, 84},
  };
  for (const Case& c : cases) {
    auto chart = PlainChart(200, 100, {40, 30, 30, 20});
    chart->SetCaption(text);
    chart->SetCaptionPosX(3);
    chart->SetCaptionPosY(c.pos_y);
    chart->SetCaptionAnchorHoriz(c.horiz);
    chart->SetCaptionAnchorVert(c.vert);
    chart->SetCaptionAlignment(c.alignment);
    chart->Paint();
    const int32_t width = TextWidthIn(chart->Font(), text);
    const int32_t shift = c.alignment == taRightJustify ? width : c.alignment == taCenter ? width / 2 : 0;
    const auto expected = ExpectedCaption(*chart, text, c.x - shift, c.y);
    EXPECT_EQ(Margins(chart->Screen(), *chart), Margins(*expected, *chart)) << int(c.horiz) << ' ' << int(c.vert);
  }
}

TEST(PlotraPaintTest, CaptionBottomAnchorIgnoresTheShadowWhileTheRightOneDoesNot) {
  auto chart = PlainChart(200, 100, {40, 30, 30, 20});
  chart->SetShadowWidth(6);
  chart->SetShadowColor(clWhite);
  chart->SetShadowBakColor(clWhite);
  chart->SetCaption("Wj");
  chart->SetCaptionPosX(0);
  chart->SetCaptionPosY(0);
  chart->SetCaptionAnchorHoriz(cahChartRight);
  chart->SetCaptionAnchorVert(cavChartBottom);
  chart->SetCaptionAlignment(taLeftJustify);
  chart->Paint();
  // Right: 200 - 30 - 6; bottom: 100 - 20.
  const auto expected = ExpectedCaption(*chart, "Wj", 164, 80);
  EXPECT_EQ(Region(chart->Screen(), 164, 80, 190, 94), Region(*expected, 164, 80, 190, 94));
}

TEST(PlotraPaintTest, CaptionWiderThanTheTrimLimitEndsInDots) {
  const std::string caption = "Temperature of the left sensor in degrees";
  struct Case {
    int32_t trim;
    bool cut;
  };
  for (const Case& c : {Case{100, true}, Case{0, false}}) {
    auto chart = PlainChart(200, 100, {40, 30, 30, 20});
    chart->SetCaption(caption);
    chart->SetCaptionTrim(c.trim);
    chart->SetCaptionAnchorHoriz(cahChartLeft);
    chart->SetCaptionAnchorVert(cavControlTop);
    chart->SetCaptionAlignment(taLeftJustify);
    chart->SetCaptionPosX(0);
    chart->SetCaptionPosY(0);
    chart->Paint();
    const int32_t width = TextWidthIn(chart->Font(), caption);
    ASSERT_GT(width, 130);
    // Round(41 * 130 / width) - 2 characters and the dots.
    const size_t keep = static_cast<size_t>(RoundInt(41.0 * 130 / width) - 2);
    const std::string shown = c.cut ? caption.substr(0, keep) + "..." : caption;
    const auto expected = ExpectedCaption(*chart, shown, 40, 0);
    EXPECT_EQ(Region(chart->Screen(), 0, 0, 200, 30), Region(*expected, 0, 0, 200, 30)) << c.trim;
  }
}

TEST(PlotraPaintTest, StepsRunInOrderWithTheirEventArguments) {
  auto chart = PlainChart(120, 60, {10, 20, 15, 25});
  std::vector<std::string> calls;
  TBitmap* control = &chart->ControlBitmap();
  TCanvas* data_canvas = &chart->ChartBitmap().Canvas();
  chart->OnScalesRendered = [&](TObject* sender, TCanvas* canvas, int32_t top, int32_t left) {
    EXPECT_EQ(sender, chart.get());
    EXPECT_EQ(canvas, &control->Canvas());
    calls.push_back("scales " + std::to_string(top) + ' ' + std::to_string(left));
    // Covered by the chart area at the end of the paint.
    canvas->SetPixel(50, 30, clRed);
  };
  chart->OnBeforeRenderData = [&](TObject*, TCanvas* canvas, int32_t top, int32_t left) {
    EXPECT_EQ(canvas, data_canvas);
    calls.push_back("before " + std::to_string(top) + ' ' + std::to_string(left));
  };
  chart->OnDataRendered = [&](TObject*, TCanvas* canvas, int32_t top, int32_t left) {
    EXPECT_EQ(canvas, data_canvas);
    calls.push_back("after " + std::to_string(top) + ' ' + std::to_string(left));
  };
  chart->Paint();
  EXPECT_EQ(calls, (std::vector<std::string>{"scales 0 0", "before 15 10", "after 15 10"}));
  EXPECT_EQ(control->Width(), 120);
  EXPECT_EQ(chart->ChartBitmap().Width(), 91);
  EXPECT_EQ(chart->ChartBitmap().Height(), 21);
  EXPECT_EQ(chart->Screen().PixelAt(50, 30), ColorToPixel(clWhite));
  // The frame: black on the chart area's edges, one pixel beyond its width and height.
  EXPECT_EQ(Region(chart->Screen(), 9, 14, 12, 17), (Rows{"...", ".##", ".#."}));
  EXPECT_EQ(Region(chart->Screen(), 99, 34, 102, 37), (Rows{".#.", "##.", "..."}));

  // Offsets on another canvas: the events say which control pixel the canvas origin stands for.
  calls.clear();
  TBitmap other(200, 100);
  data_canvas = &other.Canvas();
  chart->RenderToBitmap(other, 30, 40, false, false);
  EXPECT_EQ(calls, (std::vector<std::string>{"before -25 -20", "after -25 -20"}));
}

TEST(PlotraPaintTest, ListsAreVisitedInTheirOrderWithoutThoseHidden) {
  auto chart = PlainChart(100, 40);
  const auto add = [&](bool annotation, TItemKind kind, uint8_t item_class, int32_t layer) {
    chart->SetAnnotationMode(annotation);
    chart->SetClassDefault(item_class);
    chart->SetActiveLayer(layer);
    chart->MoveTo(1, 1);
    // MoveTo adds an ikMoveTo item; give it the kind the test needs.
    const TPlItemContainer& list = annotation ? chart->AnnotationItems() : chart->Items();
    const int32_t count = annotation ? chart->AnnotationItemCount() : chart->ItemCount();
    const_cast<TplChartItem&>(list[count - 1]).Kind = kind;
  };
  add(false, ikMoveTo, 0, 1);  // data 0
  add(false, ikMoveTo, 7, 1);  // data 1: hidden class
  add(false, ikMoveTo, 0, 2);  // data 2: hidden layer
  add(true, ikText, 0, 1);     // annotation 0: a text, drawn after the other annotations
  add(true, ikMoveTo, 0, 1);   // annotation 1
  add(true, ikTextOffset, 0, 1);  // annotation 2
  add(false, ikMoveTo, 0, 1);  // data 3
  chart->SetClassVisible(false, 7, false);
  chart->SetLayerVisible(2, false);
  std::vector<std::string> seen;
  chart->OnBeforeRenderChartItem = [&](TObject*, TplChartItem& item, int32_t index, bool annotation) {
    seen.push_back((annotation ? "a" : "d") + std::to_string(index));
    item.Color = clRed;
  };
  const auto visit = [&] {
    seen.clear();
    chart->Paint();
    return seen;
  };
  EXPECT_EQ(visit(), (std::vector<std::string>{"d0", "d3", "a1", "a0", "a2"}));
  chart->SetAnnotationTextsLast(false);
  chart->SetDataAboveAnnotations(true);
  EXPECT_EQ(visit(), (std::vector<std::string>{"a0", "a1", "a2", "d0", "d3"}));
  chart->SetShowAnnotations(false);
  EXPECT_EQ(visit(), (std::vector<std::string>{"d0", "d3"}));
  // The handler changed copies only.
  EXPECT_EQ(chart->Items()[0].Color, chart->DataColor());
}

TEST(PlotraPaintTest, LogarithmicRangeErrorKeepsThePictureUntilCorrected) {
  auto chart = PlainChart(100, 40);
  chart->SetChartColor(clLime);
  chart->Scale1Y().SetRangeLow(1);
  chart->Scale1Y().SetRangeHigh(10);
  chart->Scale1Y().SetLogarithmic(true);
  chart->Paint();
  const std::vector<std::vector<uint32_t>> before = testing::PixelRows(chart->Screen());
  // A stored layout can leave a logarithmic axis with a range end of 0.
  chart->Scale1Y().StoreRange(0, 10);
  chart->SetChartColor(clBlue);
  EXPECT_THROW(chart->Paint(), EVexaPlotraError);
  EXPECT_EQ(testing::PixelRows(chart->Screen()), before);
  // A crosshair refresh shows the last good picture too.
  chart->SetCrossHairAttr(1, clRed, chOff, psSolid, 1);
  EXPECT_EQ(testing::PixelRows(chart->Screen()), before);
  chart->Scale1Y().SetRangeLow(0.001);
  chart->Paint();
  EXPECT_EQ(chart->Screen().PixelAt(50, 20), ColorToPixel(clBlue));

  // Widening the range to MinRange can take a logarithmic end below zero too; the setter then
  // raises, and the corrected range paints again.
  chart->SetChartColor(clRed);
  chart->SetAutoRedraw(true);
  EXPECT_THROW(chart->Scale1Y().SetMinRange(100), EVexaPlotraError);
  EXPECT_EQ(chart->Screen().PixelAt(50, 20), ColorToPixel(clBlue));
  chart->Scale1Y().SetRangeLow(1);
  EXPECT_EQ(chart->Screen().PixelAt(50, 20), ColorToPixel(clRed));
}

TEST(PlotraPaintTest, ChartLargerThanABitmapCanBeKeepsTheLargestSizeItCanDraw) {
  struct Case {
    int32_t width, height, kept_width, kept_height;
  };
  for (const Case& c : {Case{40000, 60, kMaxBitmapDimension, 60}, Case{90, 40000, 90, kMaxBitmapDimension}}) {
    auto chart = PlainChart(100, 40);
    chart->SetChartColor(clLime);
    ASSERT_NO_THROW(chart->SetBounds(0, 0, c.width, c.height));
    EXPECT_EQ(chart->Width(), c.kept_width);
    EXPECT_EQ(chart->Height(), c.kept_height);
    ASSERT_NO_THROW(chart->Paint());
    EXPECT_EQ(chart->Screen().PixelAt(chart->Width() - 2, chart->Height() - 2), ColorToPixel(clLime));
  }
}

TEST(PlotraPaintTest, MouseTraceDrawsItsStrokesOnTheChartArea) {
  // X 0 ... 100, Y 0 ... 40 on a chart area at (10, 0) of 100 x 40 pixels.
  auto chart = PlainChart(110, 40, {10, 0, 0, 0});
  chart->Scale1X().SetRangeHigh(100);
  chart->Scale1Y().SetRangeHigh(40);
  auto& trace = chart->MouseTrace();
  trace[0] = {10, 30, 0, clRed};
  trace[1] = {14, 30, TMouseTracePoint::kStrokeEnd, clRed};  // ends the first stroke
  trace[2] = {20, 30, 0, clBlue};
  trace[3] = {23, 30, TMouseTracePoint::kXor, clWhite};  // inverts the white chart colour
  chart->SetMouseTraceCount(4);
  chart->Paint();
  EXPECT_EQ(Region(chart->Screen(), 18, 10, 36, 11), (Rows{"..rrrr......###..."}));
}

}  // namespace
}  // namespace vexa
