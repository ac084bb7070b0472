#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "axis/Scale.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "tests/platform/CanvasPicture.h"

namespace vexa {
namespace {

using testing::Picture;
using testing::Rows;

// An axis drawn like the chart draws its own: embedded, onto a target canvas, on demand.
struct TDrawnAxis {
  std::unique_ptr<TScale> scale = std::make_unique<TScale>(nullptr);
  TBitmap target;

  TDrawnAxis(TScaleType type, int32_t width, int32_t height, int32_t margin = 2) {
    scale->SetBounds(0, 0, width, height);
    scale->SetScaleType(type);
    for (auto set : {&TScale::SetMarginLeft, &TScale::SetMarginRight, &TScale::SetMarginTop, &TScale::SetMarginBottom})
      (scale.get()->*set)(margin);
    scale->Font().SetName("Arial");
    scale->Font().SetHeight(-13);
    scale->SetEmbedded(true);
    target.SetSize(width, height);
  }
  // Paints onto a white target with its top-left corner at `offset`.
  void Draw(TPoint offset = {}) {
    target.Fill(ColorToPixel(clWhite));
    scale->SetTargetCanvas(&target.Canvas(), offset.X, offset.Y);
    scale->ForcePaint();
  }
};

// Range 0 ... 4 over 21 pixels: long ticks every 5 pixels and short ones at every pixel.
struct TArtCase {
  TScaleType type;
  bool transparent;
  bool shortTicks;
  TPoint offset;
  int32_t targetWidth;
  int32_t targetHeight;
  std::string picture;
};

TEST(ScalePaintTest, BaseLineAndTicksInEachOrientation) {
  const TArtCase cases[] = {
      // Opaque: white background, a plain black frame; ticks 7 pixels down from y = MarginTop.
      {sctXT, false, false, {}, 25, 12,
       Rows({"#########################", "#.......................#", "#.#####################.#",
             "#.#....#....#....#....#.#", "#.#....#....#....#....#.#", "#.#....#....#....#....#.#",
             "#.#....#....#....#....#.#", "#.#....#....#....#....#.#", "#.#....#....#....#....#.#",
             "#.......................#", "#.......................#", "#########################"})},
      // Transparent: only ticks and base line; long 7, short 4 pixels upwards.
      {sctXB, true, true, {}, 25, 12,
       Rows({".........................", ".........................", ".........................",
             "..#....#....#....#....#..", "..#....#....#....#....#..", "..#....#....#....#....#..",
             "..#####################..", "..#####################..", "..#####################..",
             "..#####################..", ".........................", "........................."})},
      // Vertical: long 6, short 4 pixels to the right of x = MarginLeft; 4 at the top.
      {sctYL, true, true, {}, 12, 25,
       Rows({"............", "............", "..######....", "..####......", "..####......", "..####......",
             "..####......", "..######....", "..####......", "..####......", "..####......", "..####......",
             "..######....", "..####......", "..####......", "..####......", "..####......", "..######....",
             "..####......", "..####......", "..####......", "..####......", "..######....", "............",
             "............"})},
      // The target offset moves the base line across the axis only: x = 3 + 12 - 2 - 1.
      {sctYR, true, true, {3, 1}, 16, 25,
       Rows({"................", "................", ".......######...", ".........####...", ".........####...",
             ".........####...", ".........####...", ".......######...", ".........####...", ".........####...",
             ".........####...", ".........####...", ".......######...", ".........####...", ".........####...",
             ".........####...", ".........####...", ".......######...", ".........####...", ".........####...",
             ".........####...", ".........####...", ".......######...", "................", "................"})},
  };
  for (const TArtCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const bool vertical = c.type >= sctYL;
    TDrawnAxis axis(c.type, vertical ? 12 : 25, vertical ? 25 : 12);
    axis.scale->SetRange(0.0, 4.0);
    axis.scale->SetMinTicks(2);
    axis.scale->SetLabelType(ftNoFigs);
    axis.scale->SetShortTicks(c.shortTicks);
    axis.scale->SetTransparent(c.transparent);
    axis.scale->SetColorBackGnd(clWhite);
    axis.scale->SetFrameStyle(fsSimple);
    axis.target.SetSize(c.targetWidth, c.targetHeight);
    axis.Draw(c.offset);
    EXPECT_EQ(Picture(axis.target), c.picture);
  }
}

TEST(ScalePaintTest, WithoutBaseLineOnlyTicksRemain) {
  TDrawnAxis axis(sctXT, 25, 12);
  axis.scale->SetRange(0.0, 4.0);
  axis.scale->SetMinTicks(2);
  axis.scale->SetLabelType(ftNoFigs);
  axis.scale->SetShortTicks(false);
  axis.scale->SetTransparent(true);
  axis.scale->SetShowBaseLine(false);
  axis.Draw();
  EXPECT_EQ(Picture(axis.target), Rows({".........................", ".........................",
                                        "..#....#....#....#....#..", "..#....#....#....#....#..",
                                        "..#....#....#....#....#..", "..#....#....#....#....#..",
                                        "..#....#....#....#....#..", "..#....#....#....#....#..",
                                        "..#....#....#....#....#..", ".........................",
                                        ".........................", "........................."}));
}

// An opaque axis makes its off-screen image of the part its target shows only: the same pixels
// there as on a target that shows it all, and no image beyond the bitmap limits for a huge axis.
TEST(ScalePaintTest, OpaqueAxisDrawsOnlyThePartItsTargetShows) {
  auto labelled = [](TDrawnAxis& axis) {
    for (auto set : {&TScale::SetMarginLeft, &TScale::SetMarginRight, &TScale::SetMarginTop, &TScale::SetMarginBottom})
      (axis.scale.get()->*set)(20);
    axis.scale->SetCaption("mA");
  };
  TDrawnAxis full(sctXT, 400, 60);
  labelled(full);
  full.Draw();
  TDrawnAxis part(sctXT, 400, 60);
  labelled(part);
  part.target.SetSize(50, 40);
  part.Draw({-150, -10});
  for (int32_t y = 0; y < 40; ++y)
    for (int32_t x = 0; x < 50; ++x) ASSERT_EQ(part.target.PixelAt(x, y), full.target.PixelAt(x + 150, y + 10)) << x << "," << y;

  part.scale->SetBounds(0, 0, 40000, 60);
  part.Draw({-150, -10});
  for (int32_t x = 0; x < 50; ++x) EXPECT_EQ(part.target.PixelAt(x, 10), ColorToPixel(clBlack)) << "base line at " << x;
}

// Margins, caption places, sizes and target offsets up to the ends of the integer range, in every
// orientation, anchor and alignment: places saturate instead of overflowing.
TEST(ScalePaintTest, ExtremeMarginsCaptionsAndOffsetsPaintWithoutOverflow) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct TCase {
    const char* name;
    int32_t size, margin, captionX, captionY;
    TPoint offset;
  };
  const TCase cases[] = {
      {"widest margins", 400, kMax, 4, 4, {}},
      {"caption far right and down", 400, 20, kMax, kMax, {}},
      {"caption far left and up", 400, 20, -kMax, -kMax, {}},
      {"target offset at the far end", 400, 20, 4, 4, {kMax, kMax}},
      {"target offset at the near end", 400, 20, -kMax, 4, {-kMax, -kMax}},
      {"largest axis", kMax, 20, kMax, -kMax, {-kMax, kMax}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const TScaleType type : {sctXB, sctXT, sctYL, sctYR}) {
      TDrawnAxis axis(type, 40, 40, c.margin);
      axis.scale->SetBounds(0, 0, c.size, c.size);
      axis.scale->SetCaption("mA");
      axis.scale->SetCaptionPosX(c.captionX);
      axis.scale->SetCaptionPosY(c.captionY);
      for (const TScaleUnitAnchor anchor : {uaSclTopLft, uaSclCenter, uaSclBotRgt}) {
        axis.scale->SetCaptionAnchor(anchor);
        for (const TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
          axis.scale->SetCaptionAlignment(alignment);
          for (const bool transparent : {false, true}) {
            axis.scale->SetTransparent(transparent);
            axis.Draw(c.offset);
          }
        }
      }
    }
  }
}

// Labels drawn through RenderHorizontal/RenderVertical with a solid red brush and red text show
// as red rectangles: exactly the text cells.
struct TCell {
  int32_t left;
  int32_t top;
  std::string text;
};

class LabelCellTest : public ::testing::Test {
 protected:
  // Renders the axis's ticks, labels and caption onto a white bitmap; ticks in black.
  void Render(TScale& scale) {
    bitmap_.SetSize(scale.Width(), scale.Height());
    bitmap_.Fill(ColorToPixel(clWhite));
    TCanvas& c = bitmap_.Canvas();
    c.SetFont(scale.Font());
    c.Font().SetColor(clRed);
    c.Brush().SetColor(clRed);
    c.Pen().SetColor(clBlack);
    const bool vertical = scale.ScaleType() >= sctYL;
    const int32_t base = scale.ScaleType() == sctXB   ? scale.Height() - scale.MarginBottom() - 1
                         : scale.ScaleType() == sctXT ? scale.MarginTop()
                         : scale.ScaleType() == sctYL ? scale.MarginLeft()
                                                      : scale.Width() - scale.MarginRight() - 1;
    if (vertical)
      scale.RenderVertical(c, base);
    else
      scale.RenderHorizontal(c, base);
  }
  int32_t Width(const std::string& text) { return bitmap_.Canvas().TextWidth(text); }
  int32_t Height() { return bitmap_.Canvas().TextHeight("0"); }

  // Exactly the pixels of the cells are red.
  void ExpectCells(const std::vector<TCell>& cells) {
    const int32_t w = bitmap_.Width();
    std::vector<char> inside(static_cast<size_t>(w) * bitmap_.Height(), 0);
    for (const TCell& cell : cells) {
      for (int32_t y = std::max(cell.top, 0); y < std::min(cell.top + Height(), bitmap_.Height()); ++y)
        for (int32_t x = std::max(cell.left, 0); x < std::min(cell.left + Width(cell.text), w); ++x)
          inside[static_cast<size_t>(y) * w + x] = 1;
    }
    for (int32_t y = 0; y < bitmap_.Height(); ++y)
      for (int32_t x = 0; x < w; ++x)
        ASSERT_EQ(bitmap_.PixelAt(x, y) == ColorToPixel(clRed), inside[static_cast<size_t>(y) * w + x] != 0)
            << "at " << x << "," << y;
  }

  static std::unique_ptr<TScale> Axis(TScaleType type, int32_t width, int32_t height) {
    auto scale = std::make_unique<TScale>(nullptr);
    scale->SetBounds(0, 0, width, height);
    scale->SetScaleType(type);
    scale->Font().SetName("Arial");
    scale->Font().SetHeight(-13);
    scale->SetShortTicks(false);
    return scale;
  }

  TBitmap bitmap_;
};

TEST_F(LabelCellTest, LabelsSitBesideTheirTicksInEachOrientation) {
  // 0 ... 100 in steps of 20 over 160 pixels: ticks 32 pixels apart from pixel 20.
  const std::vector<std::string> texts = {"0", "20", "40", "60", "80", "100"};
  for (const TScaleType type : {sctXB, sctXT, sctYL, sctYR}) {
    SCOPED_TRACE(static_cast<int>(type));
    const bool vertical = type >= sctYL;
    auto scale = Axis(type, vertical ? 120 : 201, vertical ? 201 : 120);
    Render(*scale);
    std::vector<TCell> cells;
    for (size_t i = 0; i < texts.size(); ++i) {
      const int32_t along = 20 + 32 * static_cast<int32_t>(i);
      const int32_t w = Width(texts[i]);
      if (type == sctXB) cells.push_back({along - w / 2, 120 - 20 - 1 - 7 - Height(), texts[i]});
      if (type == sctXT) cells.push_back({along - w / 2, 20 + 7, texts[i]});
      // Vertical: value 0 at the bottom, top at tick y - h div 2.
      if (type == sctYL) cells.push_back({20 + 8, 180 - 32 * static_cast<int32_t>(i) - Height() / 2, texts[i]});
      if (type == sctYR) cells.push_back({99 - 8 - w, 180 - 32 * static_cast<int32_t>(i) - Height() / 2, texts[i]});
    }
    ExpectCells(cells);
  }
}

TEST_F(LabelCellTest, HorizontalLabelsStayTwoPixelsInsideTheControl) {
  // Ticks at x = 1 and x = Width - 3: the first moves right to x = 2, the last ends at Width - 2.
  auto scale = Axis(sctXT, 101, 60);
  scale->SetMarginLeft(1);
  scale->SetMarginRight(2);
  scale->SetRange(0.0, 2.0);
  scale->SetMinTicks(2);
  scale->SetDecPlaces(1);
  Render(*scale);
  // 97 pixels for 2 units: the middle tick lies at 1 + 48.5, rounded to the even 50.
  const int32_t w = Width("2.0");
  ExpectCells({{2, 27, "0.0"}, {50 - Width("1.0") / 2, 27, "1.0"}, {101 - 2 * (w / 2) - 2, 27, "2.0"}});
}

TEST_F(LabelCellTest, LabelHandlerCanRemoveOrLengthenLabels) {
  auto scale = Axis(sctXT, 201, 60);
  scale->OnBeforeTickLabel = [](TObject*, TScaleType, double value, std::string& text) {
    if (value == 20.0) text.clear();
    if (value == 40.0) text = "forty mA";
  };
  Render(*scale);
  ExpectCells({{20 - Width("0") / 2, 27, "0"},
               {84 - Width("forty mA") / 2, 27, "forty mA"},
               {116 - Width("60") / 2, 27, "60"},
               {148 - Width("80") / 2, 27, "80"},
               {180 - Width("100") / 2, 27, "100"}});
}

TEST_F(LabelCellTest, HorizontalLabelsHoldAt255Characters) {
  auto scale = Axis(sctXT, 1201, 60);  // the tick of 40 at x = 20 + 0.4 * 1160
  scale->OnBeforeTickLabel = [](TObject*, TScaleType, double value, std::string& text) {
    text = value == 40.0 ? std::string(300, 'i') : std::string();
  };
  Render(*scale);
  const std::string held(255, 'i');
  ExpectCells({{484 - Width(held) / 2, 27, held}});
}

TEST_F(LabelCellTest, CaptionAtItsAnchorAndAlignment) {
  struct TCaptionCase {
    TScaleType type;
    TScaleUnitAnchor anchor;
    TAlignment alignment;
    int32_t x;  // anchor point plus CaptionPosX, before the alignment
    int32_t y;
  };
  // 200 x 120 (horizontal) or 120 x 200 (vertical) with margins 20: base x of sctYR = 99.
  const TCaptionCase cases[] = {
      {sctYR, uaSclTopLft, taCenter, 99 + 4, 20 + 4},
      {sctYL, uaSclBotRgt, taLeftJustify, 20 + 4, 180 + 4},
      {sctXB, uaSclCenter, taRightJustify, 20 + 80 + 4, 99 + 4},
      {sctXT, uaSclBotRgt, taCenter, 180 + 4, 20 + 4},
  };
  for (const TCaptionCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const bool vertical = c.type >= sctYL;
    auto scale = Axis(c.type, vertical ? 120 : 200, vertical ? 200 : 120);
    scale->SetLabelType(ftNoFigs);
    scale->SetCaption("mA");
    scale->SetCaptionAnchor(c.anchor);
    scale->SetCaptionAlignment(c.alignment);
    Render(*scale);
    const int32_t w = Width("mA");
    const int32_t left = c.alignment == taLeftJustify ? c.x : c.alignment == taCenter ? c.x - w / 2 : c.x - w;
    ExpectCells({{left, c.y, "mA"}});
  }
}

TEST_F(LabelCellTest, TimeOfDayLabelsWithTheirDateLine) {
  // 06:00 ... 18:00 on 120 x 201 with margins 20: ticks every 3 hours, 40 pixels apart.
  auto scale = Axis(sctYL, 120, 201);
  scale->SetLabelType(ftDateTime);
  scale->SetRange(0.25, 0.75);
  Render(*scale);
  const int32_t h = Height();
  std::vector<TCell> cells = {{28, 180 - 3 * (h / 2), "30-Dec-1899"}};
  const char* times[] = {"06:00", "09:00", "12:00", "15:00", "18:00"};
  for (int32_t i = 0; i < 5; ++i) cells.push_back({28, 180 - 40 * i - h / 2, times[i]});
  ExpectCells(cells);
}

TEST_F(LabelCellTest, UnusableDateRangesShowAMessageAtTheMiddle) {
  auto horizontal = Axis(sctXB, 201, 80);
  horizontal->SetLabelType(ftDateTime);
  horizontal->SetRange(10.0, 0.0);
  Render(*horizontal);
  const std::string text = "invalid DateTime scale";
  ExpectCells({{100 - Width(text) / 2, 59 + 7, text}});

  auto vertical = Axis(sctYR, 120, 201);
  vertical->SetLabelType(ftDateTime);
  vertical->SetRange(0.0, 0.0000003);
  Render(*vertical);
  const int32_t h = Height();  // the height of "T"
  ExpectCells({{97 - Width("DateTime"), 100 - h, "DateTime"},
               {97 - Width("range is"), 100, "range is"},
               {97 - Width("below 1"), 100 + h, "below 1"},
               {97 - Width("second"), 100 + 2 * h, "second"}});
  EXPECT_EQ(vertical->NumTicks(), 0);
}

TEST_F(LabelCellTest, TimeAxisWithoutASuitableStepShowsNumbers) {
  auto scale = Axis(sctXT, 201, 60);
  scale->SetLabelType(ftTime);
  scale->SetRange(0.0, 1000000.0);
  std::vector<std::string> labels;
  scale->OnBeforeTickLabel = [&](TObject*, TScaleType, double, std::string& text) { labels.push_back(text); };
  Render(*scale);
  ASSERT_EQ(labels.size(), 6u);
  EXPECT_EQ(labels[0], "0.0");
  EXPECT_EQ(labels[1], "200000.0000");
}

TEST(ScalePaintTest, OpaqueAxisFillsItsBackgroundAndDrawsTheFrame) {
  TDrawnAxis axis(sctXT, 40, 30);
  axis.scale->SetLabelType(ftNoFigs);
  axis.scale->SetColorBackGnd(clRed);
  axis.target.SetSize(50, 40);
  axis.Draw({5, 3});
  const TBitmap& t = axis.target;
  // fsLowered with the black-white-grey scheme, moved by the offset: grey outer top-left, black
  // inner top-left, silver inner bottom-right, white outer bottom-right; red inside.
  EXPECT_EQ(t.PixelAt(5, 3), ColorToPixel(clGray));
  EXPECT_EQ(t.PixelAt(6, 4), ColorToPixel(clBlack));
  EXPECT_EQ(t.PixelAt(43, 31), ColorToPixel(clSilver));
  EXPECT_EQ(t.PixelAt(44, 32), ColorToPixel(clWhite));
  EXPECT_EQ(t.PixelAt(13, 23), ColorToPixel(clRed));
  // The base line of sctXT at y = MarginTop = 2 of the axis.
  EXPECT_EQ(t.PixelAt(15, 5), ColorToPixel(clBlack));
  // Nothing outside the axis's rectangle is touched.
  int32_t touched = 0;
  for (int32_t y = 0; y < t.Height(); ++y)
    for (int32_t x = 0; x < t.Width(); ++x)
      touched += (x < 5 || y < 3 || x >= 45 || y >= 33) && t.PixelAt(x, y) != ColorToPixel(clWhite);
  EXPECT_EQ(touched, 0);
}

TEST(ScalePaintTest, EventsInTheirOrderWithTheTickPointOnTheCanvas) {
  struct TOrderCase {
    TScaleType type;
    bool logarithmic;
    const char* events;  // B before rendering, T tick drawn, L before label, A after rendering
  };
  const TOrderCase cases[] = {
      {sctXT, false, "B LT LT LT LT LT LT A"},
      {sctXB, false, "B LT LT LT LT LT LT A"},
      {sctYL, false, "B TL TL TL TL TL TL A"},
      {sctYR, false, "B TL TL TL TL TL TL A"},
      {sctXT, true, "B TL TL TL TL A"},
  };
  for (const TOrderCase& c : cases) {
    SCOPED_TRACE(c.events);
    TDrawnAxis axis(c.type, 201, 201, 20);
    axis.scale->SetShortTicks(false);
    axis.scale->SetTransparent(true);
    if (c.logarithmic) {
      axis.scale->SetRange(1.0, 1000.0);
      axis.scale->SetLogarithmic(true);
    }
    std::string events;
    double last = -1.0;
    // Events of one tick form one group: a space starts the next tick's group.
    auto note = [&](char letter, double value) {
      if (value != last) events += ' ';
      events += letter;
      last = value;
    };
    std::vector<std::string> problems;
    TScale* self = axis.scale.get();
    axis.scale->OnBeforeScaleRendered = [&](TObject*, TCanvas*) { events += "B"; };
    axis.scale->OnAfterScaleRendered = [&](TObject*, TCanvas*) { events += " A"; };
    axis.scale->OnBeforeTickLabel = [&](TObject* sender, TScaleType type, double value, std::string&) {
      if (sender != self || type != c.type) problems.push_back("label sender");
      note('L', value);
    };
    axis.scale->OnScaleTickDrawn = [&](TObject*, TCanvas* canvas, TScaleType, double value, int32_t x, int32_t y) {
      note('T', value);
      if (canvas != &axis.target.Canvas()) problems.push_back("canvas");
      const int32_t p = self->ValueToPixel(value);
      const bool vertical = c.type >= sctYL;
      if ((vertical ? y : x) != p) problems.push_back("tick position " + std::to_string(value));
      // The tick line is already on the canvas, one pixel out from the base line.
      const int32_t out = c.type == sctXT || c.type == sctYL ? 1 : -1;
      if (canvas->Pixel(vertical ? x + out : x, vertical ? y : y + out) != clBlack)
        problems.push_back("tick not drawn " + std::to_string(value));
    };
    axis.Draw();
    EXPECT_EQ(events, c.events);
    EXPECT_TRUE(problems.empty()) << problems.front();
  }
}

TEST(ScalePaintTest, WithoutFiguresTicksAreReportedButNoLabelIsAsked) {
  TDrawnAxis axis(sctXB, 201, 60, 20);
  axis.scale->SetLabelType(ftNoFigs);
  int32_t ticks = 0;
  int32_t labels = 0;
  axis.scale->OnScaleTickDrawn = [&](TObject*, TCanvas*, TScaleType, double, int32_t, int32_t) { ++ticks; };
  axis.scale->OnBeforeTickLabel = [&](TObject*, TScaleType, double, std::string&) { ++labels; };
  axis.Draw();
  EXPECT_EQ(ticks, 21 + 6);  // short ticks every 5 and long ticks every 20
  EXPECT_EQ(labels, 0);
}

TEST(ScalePaintTest, TickListHoldsTheFirst250Ticks) {
  TDrawnAxis axis(sctXB, 401, 60, 20);
  axis.scale->SetRange(0.0, 1000.0);
  axis.scale->SetMinTicks(0);  // a tick at every integer: 1001 short ticks are recorded
  axis.Draw();
  EXPECT_EQ(axis.scale->NumTicks(), 250);
  EXPECT_EQ(axis.scale->TickValue(1), 0.0);
  EXPECT_EQ(axis.scale->TickValue(250), 249.0);
  EXPECT_EQ(axis.scale->TickValue(251), 0.0);
  EXPECT_EQ(axis.scale->TickValue(0), 0.0);
  axis.scale->SetRange(0.0, 10.0);
  axis.scale->SetMinTicks(3);
  axis.Draw();
  EXPECT_EQ(axis.scale->NumTicks(), 21);  // short ticks only on horizontal axes: every 0.5
  EXPECT_EQ(axis.scale->TickValue(2), 0.5);
  EXPECT_EQ(axis.scale->TickValue(21), 10.0);
}

TEST(ScalePaintTest, PrinterFontsKeepTheirScreenHeight) {
  TDrawnAxis axis(sctXB, 201, 60, 20);
  axis.scale->Font().SetSize(10);
  const int32_t screenHeight = axis.scale->Font().Height();
  TCanvas& printer = Printer().Canvas();
  printer.SetFont(axis.scale->Font());
  axis.scale->RenderHorizontal(printer, 39);
  EXPECT_EQ(printer.Font().PixelsPerInch(), Printer().PixelsPerInchY());
  EXPECT_EQ(printer.Font().Height(), screenHeight);
}

}  // namespace
}  // namespace vexa
