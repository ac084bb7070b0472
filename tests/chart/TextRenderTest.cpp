/*
 * Draws chart text items and text labels into the fixture's 160 x 160 bitmap and compares them
 * with a reference bitmap. In the reference, the same strings are written directly with the canvas
 * at the places the renderer should use. TextItem builds an item that shows its own text at the
 * point size in Param1. LineWidth picks an entry of the chart's long-text table instead, up to 50.
 * Every test fills and draws the reference only after Render, then compares the two with
 * ExpectSame. TextLabelTest gives labels a fixed colour scheme, draws them with DrawTextLabels and
 * checks single pixels by their colour letter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/chart/ItemRenderFixture.h"

namespace vexa::test {
namespace {

// Both bitmaps use this side, so ExpectSame walks one grid over both.
constexpr int kSide = 160;

// LineWidth 0 keeps the item's own text. Param1 10 is the point size that the reference font
// copies through ItemFont(10, ...).
TplChartItem TextItem(TItemKind kind, double x, double y, const std::string& text) {
  TplChartItem item = Item(kind, 1, x, y);
  item.Text.Assign(text);
  item.LineWidth = 0;
  item.Param1 = 10;
  return item;
}

// Text items and labels on a 160 x 160 bitmap, compared with the same texts drawn directly.
class TextRenderTest : public ItemRenderFixture {
 protected:
  // The chart font gets a fixed name so that ItemFont can copy a known face into the reference.
  TextRenderTest() : ItemRenderFixture(kSide, kSide), expected_(kSide, kSide) {
    expected_.Fill(ColorToPixel(clWhite));
    chart_.TextFont().SetName("Arial");
  }
  TCanvas& ref() { return expected_.Canvas(); }
  // The reference canvas in the font of a text item of `points` size.
  void ItemFont(int points, TColor colour) {
    // Name and style come from the chart's text font, so the reference glyphs match the renderer's
    // for the same size and colour.
    ref().Font().SetName(chart_.TextFont().Name());
    ref().Font().SetStyle(chart_.TextFont().Style());
    ref().Font().SetSize(points);
    ref().Font().SetColor(colour);
  }
  void Transparent() { ref().Brush().SetStyle(bsClear); }
  void Opaque(TColor colour) { ref().Brush().SetColor(colour); }
  int Width(const std::string& s) { return ref().TextWidth(s); }
  int Height() { return ref().TextHeight("Ag"); }
  // Only the first differing pixel is reported, which keeps a mismatch to one failure.
  void ExpectSame() {
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        if (bmp_.PixelAt(x, y) != expected_.PixelAt(x, y)) {
          ADD_FAILURE() << "first difference at (" << x << ", " << y << ")";
          return;
        }
      }
    }
  }
  TBitmap expected_;
};

// Items are centred vertically on Y, so each reference line starts half the text height above it,
// rounded up. The handler changes only the fifth item (index 4, not an annotation), and only as
// drawn: the item still holds "before" and the long-text table is left unchanged.
TEST_F(TextRenderTest, ShortAndLongTextsAndTheHandler) {
  chart_.LongTexts()[3] = "long three";
  const TplChartItem own = TextItem(ikText, 20, 30, "abc");
  const TplChartItem long3 = With(TextItem(ikText, 20, 60, "short"), [](auto& i) { i.LineWidth = 3; });
  // Past the 50 long texts the item's own text is drawn.
  const TplChartItem past = With(TextItem(ikText, 20, 90, "own"), [](auto& i) { i.LineWidth = 51; });
  // A length byte beyond the field's 17 characters reads 17.
  TplChartItem overlong = TextItem(ikText, 20, 120, "abcdefghijklmnopq");
  // A length byte of 255 is read as the field's 17, so all 17 stored characters are drawn.
  overlong.Text.Length = 255;
  std::vector<TplChartItem> items{own, long3, past, overlong, TextItem(ikText, 20, 145, "before")};
  chart_.OnBeforeRenderText = [](TObject*, std::string& text, int32_t index, bool annotation) {
    if (index == 4 && !annotation) text = "x";
  };
  Render(items);

  ItemFont(10, clRed);
  Transparent();
  // Rounds up: a text height of 15 gives 8.
  const int half = (Height() + 1) / 2;
  ref().TextOut(20, 30 - half, "abc");
  ref().TextOut(20, 60 - half, "long three");
  ref().TextOut(20, 90 - half, "own");
  ref().TextOut(20, 120 - half, "abcdefghijklmnopq");
  ref().TextOut(20, 145 - half, "x");
  ExpectSame();
  EXPECT_EQ(items[4].Text.View(), "before");
  EXPECT_EQ(chart_.LongTexts()[3], "long three");
}

TEST_F(TextRenderTest, MultiLineTextsAlignInTheirBlock) {
  struct AlignCase {
    int32_t param3;
    bool opaque;
  };
  // Param3 0, 1 and 2 align the block to the left, right and centre of X; 7 is expected to draw
  // like 0. The low bit of Param2 asks for an opaque background in FillColor. LineWidth 1 selects
  // the two-line long text set below.
  for (const AlignCase c : {AlignCase{0, false}, AlignCase{1, false}, AlignCase{2, true}, AlignCase{7, true}}) {
    SCOPED_TRACE(c.param3);
    bmp_.Fill(ColorToPixel(clWhite));
    expected_.Fill(ColorToPixel(clWhite));
    Begin(0, 0);
    TplChartItem item = TextItem(ikText, 100, 60, "");
    item.Param3 = c.param3;
    item.Param2 = c.opaque ? 0x100 | 1 : 0x100;
    item.FillColor = clYellow;
    chart_.LongTexts()[1] = "ab\nwxyz";
    item.LineWidth = 1;
    Render({item});

    ItemFont(10, clRed);
    // Lines are one pixel taller than the text height, as MeasureText reports in LineHeight.
    const int line_height = Height() + 1;
    const int max_width = Width("wxyz");
    // The block's left edge is X for left alignment, X minus the widest line for right, and X
    // minus half of it for centre. A widest line of 30 aligned right starts at 70.
    const int left = c.param3 == 1 ? 100 - max_width : c.param3 == 2 ? 100 - max_width / 2 : 100;
    // The first line's middle sits on Y, not the middle of the whole block.
    const int top = 60 - line_height / 2;
    if (c.opaque) {
      ref().Pen().SetColor(clYellow);
      Opaque(clYellow);
      // The opaque background reaches 4 pixels left and right of the widest line and 2 above and
      // below the two lines. It is filled and outlined in the fill colour.
      ref().Rectangle(left - 4, top - 2, left + max_width + 4, top + 2 * line_height + 2);
    } else {
      Transparent();
    }
    // Each line moves inside the block by its spare width: all of it for right, half for centre,
    // none for left.
    const auto indent = [&](const std::string& line) {
      const int spare = max_width - Width(line);
      return c.param3 == 1 ? spare : c.param3 == 2 ? spare / 2 : 0;
    };
    ref().TextOut(left + indent("ab"), top, "ab");
    ref().TextOut(left + indent("wxyz"), top + line_height, "wxyz");
    ExpectSame();
  }
}

// The offset item sits at world (40, 60), which is chart pixel (40, 40). In CoordMode 0, X2 and Y2
// shift it by 10 and -5 pixels to (50, 35). The second Render pass, with its flag set, is expected
// to draw the opaque item in black on white instead of blue on yellow.
TEST_F(TextRenderTest, OffsetTextsMonochromeAndOpaqueSingleLines) {
  TplChartItem offset = TextItem(ikTextOffset, 40, 60, "off");
  offset.CoordMode = 0;
  offset.X2 = 10;
  offset.Y2 = -5;
  TplChartItem opaque = TextItem(ikText, 20, 100, "solid");
  opaque.Param2 = 1;
  opaque.FillColor = clYellow;
  opaque.Color = clBlue;
  Render({offset, opaque});
  Render({With(opaque, [](auto& i) { i.Y = 130; })}, true);

  // World (40, 60) is chart pixel (40, 40).
  ItemFont(10, clRed);
  Transparent();
  const int half = (Height() + 1) / 2;
  ref().TextOut(50, 35 - half, "off");
  ref().Font().SetColor(clBlue);
  Opaque(clYellow);
  ref().TextOut(20, 100 - half, "solid");
  ref().Font().SetColor(clBlack);
  Opaque(clWhite);
  ref().TextOut(20, 130 - half, "solid");
  ExpectSame();
}

// MeasureText splits at line breaks, so "\n\n" gives three empty lines. Each line is TextHeight +
// 1 high, and MaxWidth is the widest line's width; for the empty lines that is the width of the
// whole string.
TEST_F(TextRenderTest, MeasureTextCountsLinesAndTheWidest) {
  canvas().Font().SetName("Arial");
  canvas().Font().SetSize(10);
  const int h = canvas().TextHeight("x");
  const TTextBlock two = TCustomPlotra::MeasureText("ab\nwxyz", canvas());
  EXPECT_EQ(two.Lines, 2);
  EXPECT_EQ(two.MaxWidth, canvas().TextWidth("wxyz"));
  EXPECT_EQ(two.LineHeight, h + 1);
  EXPECT_EQ(two.TotalHeight, 2 * (h + 1));
  const TTextBlock empty_lines = TCustomPlotra::MeasureText("\n\n", canvas());
  EXPECT_EQ(empty_lines.Lines, 3);
  EXPECT_EQ(empty_lines.MaxWidth, canvas().TextWidth("\n\n"));
}

// --- Text labels

class TextLabelTest : public TextRenderTest {
 protected:
  // Resets label i each time: not attached to data, at control position (100, 50) plus kMargin,
  // caption "Ab" in black Arial, with a yellow background, red border and blue shadow offset by 3
  // x 3.
  TTextLabel& Label(int i) {
    TTextLabel& label = *chart_.TextLabel(i);
    label.SetAttachToData(tlamNone);
    label.SetPosX(100 + kMargin);
    label.SetPosY(50 + kMargin);
    label.SetCaption("Ab");
    label.Font().SetName("Arial");
    label.Font().SetColor(clBlack);
    label.SetColorBkg(clYellow);
    label.SetColorBorder(clRed);
    label.SetColorShadow(clBlue);
    label.SetShadowDx(3);
    label.SetShadowDy(3);
    label.SetVisible(true);
    return label;
  }
  // Turns a bitmap pixel into the letter the probe strings are written in.
  char At(int x, int y) { return ColourLetter(bmp_.PixelAt(x, y)); }
};

// The label at control (105, 55) is at chart pixel (100, 50): centred, its text block's bottom
// on the anchor, the box 4 pixels wider on each side and 2 higher and lower.
TEST_F(TextLabelTest, FiveModesDrawTheirBoxes) {
  struct ModeCase {
    TTxtLblMode mode;
    bool transparent;
    // In "Ry.y" for an opaque tlBox, the corner is the border colour, the inside is background,
    // the probe right of the box is empty and the bottom row is background, not an underline.
    std::string probes;  // box corner, inside, the shadow's right edge, the underline
  };
  const ModeCase cases[] = {
      {tlOff, false, "...."},     {tlsimple, false, "yy.y"}, {tlBox, false, "Ry.y"},    {tlUnderline, false, "yy.R"},
      {tlShadow, false, "RyBy"},  {tlsimple, true, "...."},  {tlBox, true, "R..."},     {tlUnderline, true, "...R"},
      {tlShadow, true, "R.B."},
  };
  for (const ModeCase& c : cases) {
    // Mode times two plus transparency tells each case apart in the trace.
    SCOPED_TRACE(c.mode * 2 + c.transparent);
    bmp_.Fill(ColorToPixel(clWhite));
    Begin(0, 0);
    TTextLabel& label = Label(1);
    label.SetMode(c.mode);
    label.SetTransparent(c.transparent);
    chart_.DrawTextLabels(canvas(), 0, 0);

    ref().SetFont(label.Font());
    const int w = Width("Ab");
    const int h = Height();
    const int x = 100 - w / 2;
    // The text block's bottom is on 50, h above it is the text top, and the box starts 2 pixels
    // higher.
    const int top = 50 - h - 2;
    const int right = x + w + 4;  // exclusive, as is the bottom 52
    const std::string probes{At(x - 4, top), At(x - 3, top + 1), At(right + 2, 53), At(x + 1, 50)};
    EXPECT_EQ(probes, c.probes);
    // The caption's pixels are compared with a direct TextOut. For transparent labels, white
    // reference pixels are skipped, because the label leaves whatever lies under its glyphs there.
    if (c.mode != tlOff) {
      // The caption's cell: its top-left corner on (x, 50 - h).
      ref().Brush().SetColor(clYellow);
      if (c.transparent) ref().Brush().SetStyle(bsClear);
      expected_.Fill(ColorToPixel(clWhite));
      ref().TextOut(x, 50 - h, "Ab");
      for (int py = 50 - h; py < 50; ++py) {
        for (int px = x; px < x + w; ++px) {
          if (c.transparent && expected_.PixelAt(px, py) == ColorToPixel(clWhite)) continue;
          ASSERT_EQ(bmp_.PixelAt(px, py), expected_.PixelAt(px, py)) << px << ", " << py;
        }
      }
    }
  }
}

// Label 2 is shifted 2 pixels right with a lime border. Label 1 is drawn over it, so its red edge
// wins where the boxes overlap. Label 3 is on hidden layer 2, 40 pixels lower, so its corner stays
// white.
TEST_F(TextLabelTest, LabelOneIsOnTopAndHiddenLayersAreSkipped) {
  TTextLabel& one = Label(1);
  one.SetMode(tlBox);
  TTextLabel& two = Label(2);
  two.SetMode(tlBox);
  two.SetColorBorder(clLime);
  two.SetPosX(two.PosX() + 2);
  TTextLabel& three = Label(3);
  three.SetMode(tlBox);
  three.SetPosY(three.PosY() + 40);
  three.SetLayer(2);
  chart_.SetLayerVisible(2, false);
  chart_.DrawTextLabels(canvas(), 0, 0);

  ref().SetFont(one.Font());
  const int x = 100 - Width("Ab") / 2;
  const int top = 50 - Height() - 2;
  EXPECT_EQ(At(x - 4, top + 3), 'R');
  EXPECT_EQ(At(x - 2, top), 'R');  // label 1's top edge over label 2's box
  EXPECT_EQ(At(x + Width("Ab") + 5, top + 3), 'G');
  EXPECT_EQ(At(x - 4, top + 43), '.');
}

}  // namespace
}  // namespace vexa::test
