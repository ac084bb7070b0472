/*
 * Tests TDigibox on a headless host by painting it on a form and comparing its pixels with
 * sketches drawn through the same canvas calls in the same font. The fixture places a 160 x 28
 * readout at (6, 3) on a 180 x 40 form and reads its pixels back from the host's surface; with the
 * default spaces the left caption area ends at 35, the value frame spans columns 36 ... 115 and
 * the right caption follows. Further tests count paints to check when setters repaint, stress
 * extreme sizes, check Assign and the stored layout, and compare a row of display types with a
 * golden image.
 */
#include "readout/Digibox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Exceptions.h"
#include "platform/HeadlessHost.h"
#include "platform/LayoutReader.h"
#include "platform/LayoutWriter.h"
#include "platform/Numeric.h"
#include "platform/Properties.h"
#include "tests/support/Golden.h"

namespace vexa {
namespace {

// The readout counts its paints, so tests can tell a repaint from none.
class TCountingDigibox : public TDigibox {
 public:
  using TDigibox::TDigibox;
  // Counts each paint; tests reset it before the change they measure.
  int paints = 0;

 protected:
  void Paint() override {
    ++paints;
    TDigibox::Paint();
  }
};

// A form whose own pixels differ from column to column and row to row, so that a transparent
// control on it shows whether each pixel of the parent survived.
class TStripedForm : public TForm {
 public:
  using TForm::TForm;
  // Red cycles through 7 values with x and blue through 5 with y: (8, 7) gives red 53 and blue
  // 152. Neighbouring pixels differ, so a lost or shifted parent pixel shows.
  static TColor Stripe(int32_t x, int32_t y) { return RGB(static_cast<uint8_t>(40 + 13 * (x % 7)), 200, static_cast<uint8_t>(90 + 31 * (y % 5))); }

 protected:
  // Writes pixels straight into the canvas target, filling the whole form without brush or pen.
  void Paint() override {
    TBitmap& target = Canvas().Target();
    for (int32_t y = 0; y < target.Height(); ++y)
      for (int32_t x = 0; x < target.Width(); ++x) target.SetPixelAt(x, y, ColorToPixel(Stripe(x, y)));
  }
};

// The readout's place on the form, used to turn readout coordinates into form coordinates.
constexpr int32_t kBoxLeft = 6;
constexpr int32_t kBoxTop = 3;

// Readouts and sketches share this font, so measured widths and drawn glyphs match pixel for
// pixel.
void UseReadoutFont(TFont& font) {
  font.SetName("Arial");
  font.SetHeight(-13);
}

// What a region of a bitmap should look like: a background with texts drawn onto it in the
// readout's font, each through the canvas primitive the control is expected to use.
class TSketch {
 public:
  // The sketch gets the readout's font before any text is measured or drawn.
  TSketch(int32_t width, int32_t height, TColor background) : bitmap_(std::make_unique<TBitmap>(width, height)) {
    bitmap_->Fill(ColorToPixel(background));
    UseReadoutFont(bitmap_->Canvas().Font());
  }
  // A clear brush draws only the glyphs, as for the captions over the outer background.
  void Text(int32_t x, int32_t y, const std::string& text, TColor color) {
    TCanvas& canvas = bitmap_->Canvas();
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().SetColor(color);
    canvas.TextOut(x, y, text);
  }
  // A solid brush fills the clip rectangle with the value box colour before the text is drawn and
  // clipped to it.
  void ClippedText(const TRect& clip, TColor fill, int32_t x, int32_t y, const std::string& text, TColor color) {
    TCanvas& canvas = bitmap_->Canvas();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(fill);
    canvas.Font().SetColor(color);
    canvas.TextRect(clip, x, y, text);
  }
  const TBitmap& Bitmap() const { return *bitmap_; }
  TCanvas& Canvas() { return bitmap_->Canvas(); }

 private:
  std::unique_ptr<TBitmap> bitmap_;
};

// The width of `text` in the readout's font.
int32_t Measure(const std::string& text) {
  // Only the canvas font matters, so a 1 x 1 sketch is enough.
  TSketch sketch(1, 1, clWhite);
  return sketch.Canvas().TextWidth(text);
}

// Vertical text position of a readout of the given height.
int32_t TextTop(int32_t height) {
  TSketch sketch(1, 1, clWhite);
  // The text height is measured on a fixed sample string; the text is centred vertically in the
  // readout's height.
  return static_cast<int32_t>(Div(height - sketch.Canvas().TextHeight("(8g]}\xDC\xC4\xA7"), 2));
}

::testing::AssertionResult SameRegion(const TBitmap& actual, const TBitmap& expected, const TRect& r) {
  // Right and bottom are exclusive; the message reports the first differing pixel with both values
  // in hex.
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    for (int32_t x = r.Left; x < r.Right; ++x)
      if (actual.PixelAt(x, y) != expected.PixelAt(x, y))
        return ::testing::AssertionFailure() << "first difference at (" << x << ", " << y << "): " << std::hex
                                             << actual.PixelAt(x, y) << ", expected " << expected.PixelAt(x, y);
  return ::testing::AssertionSuccess();
}

class DigiboxTest : public ::testing::Test {
 protected:
  // The headless host is installed before any form exists; the readout is placed and painted once
  // before each test.
  void SetUp() override {
    Application().SetHost(&host_);
    form_ = std::make_unique<TForm>(nullptr);
    Place(*form_, box_);
  }
  void TearDown() override {
    // The readout goes before its parent form, and the host is removed last.
    box_.reset();
    form_.reset();
    Application().SetHost(nullptr);
  }

  // Puts a fresh readout with the program's font on `form` and shows the form.
  void Place(TForm& form, std::unique_ptr<TCountingDigibox>& box) {
    // Show, then Surface, so the first paint is done before the test starts counting or comparing.
    form.SetBounds(0, 0, 180, 40);
    box = std::make_unique<TCountingDigibox>(nullptr);
    box->SetParent(&form);
    box->SetBounds(kBoxLeft, kBoxTop, 160, 28);
    UseReadoutFont(box->Font());
    form.Show();
    host_.Surface(form);
  }

  // The readout's pixels as they are on the form now, in the readout's coordinates.
  // Only the first width x height pixels when given.
  std::unique_ptr<TBitmap> Pixels(TForm& form, const TDigibox& box, int32_t width = -1, int32_t height = -1) {
    // Surface brings the form's pending paints up to date before the copy.
    const TBitmap& surface = host_.Surface(form);
    if (width < 0) width = box.Width();
    if (height < 0) height = box.Height();
    auto out = std::make_unique<TBitmap>(width, height);
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) out->SetPixelAt(x, y, surface.PixelAt(x + box.Left(), y + box.Top()));
    return out;
  }
  std::unique_ptr<TBitmap> Pixels() { return Pixels(*form_, *box_); }

  TCountingDigibox& Box() { return *box_; }
  // With the defaults 35 and 80 this is 115, the frame's right column.
  int32_t BoxRight() { return Box().LeftSpace() + Box().LabelWidth(); }
  // Where TextRect may draw the value: inside the frame.
  TRect ValueClip() { return Rect(Box().LeftSpace() + 3, 2, BoxRight() - 1, Box().Height() - 3); }
  // The value box interior as the control should paint it with `text` at `x`.
  TSketch ExpectedValue(const std::string& text, int32_t x, TColor color) {
    // Everything outside the value clip keeps the outer background.
    TSketch sketch(Box().Width(), Box().Height(), Box().ColorOutBakG());
    sketch.ClippedText(ValueClip(), Box().ColorLabBakG(), x, TextTop(Box().Height()), text, color);
    return sketch;
  }

  THeadlessHost host_;
  std::unique_ptr<TForm> form_;
  std::unique_ptr<TCountingDigibox> box_;
};

TEST_F(DigiboxTest, CaptionsAndValueFollowTheirAlignments) {
  struct Case {
    TAlignment alignment;
    std::function<int32_t(int32_t lw, int32_t rw, int32_t tw)> left, right, value;
  };
  // LeftSpace 35, LabelWidth 80, Width 160.
  const Case cases[] = {
      {taLeftJustify, [](int32_t, int32_t, int32_t) { return 7; }, [](int32_t, int32_t, int32_t) { return 122; },
       [](int32_t, int32_t, int32_t) { return 39; }},
      {taRightJustify, [](int32_t lw, int32_t, int32_t) { return 30 - lw; },
       [](int32_t, int32_t rw, int32_t) { return 154 - rw; }, [](int32_t, int32_t, int32_t tw) { return 113 - tw; }},
      {taCenter, [](int32_t lw, int32_t, int32_t) { return static_cast<int32_t>(Div(35 - lw, 2)); },
       [](int32_t, int32_t rw, int32_t) { return static_cast<int32_t>(Div(45 - rw, 2)) + 116; },
       [](int32_t, int32_t, int32_t tw) { return 37 + static_cast<int32_t>(Div(80 - tw, 2)); }},
  };
  Box().SetLeftText("X:");
  Box().SetRightText("sec");
  Box().SetColorLabBakG(clYellow);
  // The default precision 2 shows 12.3456 as "12.35".
  Box().SetValue(12.3456);
  const int32_t lw = Measure("X:");
  const int32_t rw = Measure("sec");
  const int32_t tw = Measure("12.35");
  const int32_t y = TextTop(28);
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.alignment});
    Box().SetLeftTextAlignment(c.alignment);
    Box().SetRightTextAlignment(c.alignment);
    Box().SetAlignment(c.alignment);
    const auto actual = Pixels();
    TSketch captions(160, 28, clBtnFace);
    captions.Text(c.left(lw, rw, tw), y, "X:", clBlack);
    captions.Text(c.right(lw, rw, tw), y, "sec", clBlack);
    // The frame columns 36 ... 115 are left out of the caption comparisons.
    EXPECT_TRUE(SameRegion(*actual, captions.Bitmap(), Rect(0, 0, 36, 28)));
    EXPECT_TRUE(SameRegion(*actual, captions.Bitmap(), Rect(116, 0, 160, 28)));
    EXPECT_TRUE(SameRegion(*actual, ExpectedValue("12.35", c.value(lw, rw, tw), clBlack).Bitmap(), ValueClip()));
  }
}

TEST_F(DigiboxTest, TooWideTextsTurnIntoTheIndicatorCentredByItsOwnWidth) {
  Box().SetColorLabBakG(clYellow);
  Box().SetValue(12.3456);
  const int32_t tw = Measure("12.35");
  const int32_t stars = Measure("*********");
  // The text may take the box width less six pixels.
  Box().SetLabelWidth(tw + 6);
  // At exactly six spare pixels the text still shows, centred three pixels in: x = 40.
  EXPECT_TRUE(SameRegion(*Pixels(), ExpectedValue("12.35", 37 + (tw + 6 - tw) / 2, clBlack).Bitmap(), ValueClip()));
  Box().SetLabelWidth(tw + 5);
  // One pixel less and the value turns into the overflow indicator, centred by its own width even
  // where that is wider than the box.
  EXPECT_TRUE(SameRegion(*Pixels(), ExpectedValue("*********", 37 + static_cast<int32_t>(Div(tw + 5 - stars, 2)), clBlack).Bitmap(),
                         ValueClip()));

  // What OnBeforeDisplay leaves is measured too; a state text is clipped instead.
  Box().SetLabelWidth(80);
  // The replaced text is measured, not the formatted value, so it overflows too.
  Box().OnBeforeDisplay = [](TObject*, std::string& text) { text = "a text far too wide for the box"; };
  Box().SetValue(1);
  EXPECT_TRUE(SameRegion(*Pixels(), ExpectedValue("*********", 37 + static_cast<int32_t>(Div(80 - stars, 2)), clBlack).Bitmap(),
                         ValueClip()));
  Box().OnBeforeDisplay = nullptr;
  Box().SetStateText("a state text wider than the box");
  Box().SetDisplayType(dtState);
  const int32_t sw = Measure(Box().StateText());
  // A state text too wide keeps its characters and is centred and clipped at the box edges.
  EXPECT_TRUE(SameRegion(*Pixels(), ExpectedValue(Box().StateText(), 37 + static_cast<int32_t>(Div(80 - sw, 2)), clBlack).Bitmap(),
                         ValueClip()));
}

TEST_F(DigiboxTest, OnBeforeDisplayHasTheLastWordForEveryType) {
  TObject* sender = nullptr;
  std::string seen;
  Box().OnBeforeDisplay = [&](TObject* s, std::string& text) {
    sender = s;
    seen = text;
    text = "ok";
  };
  Box().SetDisplayType(dtHex);
  Box().SetPrecision(4);
  Box().SetForcePlusSign(true);
  Box().SetValue(255);
  EXPECT_EQ(sender, &Box());
  // The handler sees the formatted text first: 255 in hex with precision 4 is "00FF", with no plus
  // sign from ForcePlusSign.
  EXPECT_EQ(seen, "00FF");
  // The text the handler leaves is the one drawn.
  EXPECT_TRUE(SameRegion(*Pixels(), ExpectedValue("ok", 37 + static_cast<int32_t>(Div(80 - Measure("ok"), 2)), clBlack).Bitmap(),
                         ValueClip()));
}

TEST_F(DigiboxTest, EmptyBoxKeepsCaptionsAndFrameButShowsNoValue) {
  int calls = 0;
  Box().OnBeforeDisplay = [&calls](TObject*, std::string&) { ++calls; };
  Box().SetLeftText("X:");
  Box().SetColorLabBakG(clYellow);
  Box().SetEmpty(true);
  // Setup may already have formatted the value, so the count starts from zero here.
  calls = 0;
  Box().SetValue(5);
  // An empty box formats nothing, so OnBeforeDisplay is not called.
  EXPECT_EQ(calls, 0);
  const auto actual = Pixels();
  TSketch expected(160, 28, clBtnFace);
  // The left caption is drawn right-aligned against 30 by default.
  expected.Text(30 - Measure("X:"), TextTop(28), "X:", clBlack);
  EXPECT_TRUE(SameRegion(*actual, expected.Bitmap(), Rect(0, 0, 36, 28)));
  EXPECT_TRUE(SameRegion(*actual, expected.Bitmap(), Rect(38, 2, 114, 25))) << "the interior keeps the outer fill";
  EXPECT_EQ(actual->PixelAt(36, 0), ColorToPixel(clGray)) << "the frame is drawn";
  Box().SetEmpty(false);
  // Leaving the empty state formats the value once.
  EXPECT_EQ(calls, 1);
}

TEST_F(DigiboxTest, DisabledCaptionsAreEmbossedAndTheValueGreyed) {
  Box().SetLeftText("X:");
  Box().SetRightText("sec");
  Box().SetRightTextAlignment(taRightJustify);
  Box().SetEnabled(false);
  const auto actual = Pixels();
  const int32_t y = TextTop(28);
  TSketch captions(160, 28, clBtnFace);
  for (const auto& [x, text] : {std::pair{30 - Measure("X:"), "X:"}, std::pair{154 - Measure("sec"), "sec"}}) {
    // Embossed: a white copy one pixel down and right, then the grey text on top.
    captions.Text(x + 1, y + 1, text, clWhite);
    captions.Text(x, y, text, clGray);
  }
  EXPECT_TRUE(SameRegion(*actual, captions.Bitmap(), Rect(0, 0, 36, 28)));
  EXPECT_TRUE(SameRegion(*actual, captions.Bitmap(), Rect(116, 0, 160, 28)));
  // The default value 0 shows as "0.00", drawn in the button shadow colour.
  EXPECT_TRUE(SameRegion(*actual, ExpectedValue("0.00", 37 + static_cast<int32_t>(Div(80 - Measure("0.00"), 2)), clBtnShadow).Bitmap(),
                         ValueClip()));
}

TEST_F(DigiboxTest, FrameFollowsStyleAndColourScheme) {
  struct Case {
    TFrameStyle style;
    TColorScheme scheme;
    TColor outer_upper_left, outer_lower_right, inner_upper_left, inner_lower_right;
  };
  const Case cases[] = {
      {fsLowered, csBWG, clGray, clWhite, clBlack, clSilver},
      {fsLowered, csSystem, clBtnShadow, clBtnHighlight, clBlack, clSilver},
      {fsRaised, csSystem, clBtnHighlight, clBlack, clSilver, clBtnShadow},
      {fsSimple, csBWG, clBlack, clBlack, clBtnFace, clBtnFace},
      {fsNone, csBWG, clBtnFace, clBtnFace, clBtnFace, clBtnFace},
  };
  // Each case samples the frame's outer and inner edges on all four sides.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.style} << " " << int{c.scheme});
    Box().SetFrameStyle(c.style);
    Box().SetColorScheme(c.scheme);
    const auto actual = Pixels();
    // The box frame spans columns 36 ... 115 and rows 0 ... 26.
    EXPECT_EQ(actual->PixelAt(36, 13), ColorToPixel(c.outer_upper_left));
    EXPECT_EQ(actual->PixelAt(80, 0), ColorToPixel(c.outer_upper_left));
    EXPECT_EQ(actual->PixelAt(115, 13), ColorToPixel(c.outer_lower_right));
    EXPECT_EQ(actual->PixelAt(80, 26), ColorToPixel(c.outer_lower_right));
    EXPECT_EQ(actual->PixelAt(37, 13), ColorToPixel(c.inner_upper_left));
    EXPECT_EQ(actual->PixelAt(114, 13), ColorToPixel(c.inner_lower_right));
    EXPECT_EQ(actual->PixelAt(80, 27), ColorToPixel(clBtnFace)) << "the bottom row stays outside the frame";
  }
  // Checked after the last case, whose scheme is csBWG.
  EXPECT_EQ(Box().SchemeShadow(), clGray);
  EXPECT_EQ(Box().SchemeHighlight(), clWhite);
}

TEST_F(DigiboxTest, TransparentShowsTheParentWhereTheImageIsWhite) {
  // The image the readout transfers is what an opaque twin with a white outside shows.
  TForm plain(nullptr);
  std::unique_ptr<TCountingDigibox> twin;
  Place(plain, twin);
  TStripedForm striped(nullptr);
  std::unique_ptr<TCountingDigibox> box;
  Place(striped, box);
  for (TDigibox* b : {twin.get(), box.get()}) {
    b->SetLeftText("X:");
    b->SetRightText("sec");
    b->SetColorLabBakG(clYellow);
    b->SetValue(-7.25);
  }
  twin->SetColorOutBakG(clWhite);
  for (TColor text_color : {clBlack, clRed}) {
    SCOPED_TRACE(text_color);
    twin->SetColorLabText(text_color);
    box->SetColorLabText(text_color);
    // Set in each pass, since the box ends each pass opaque.
    box->SetTransparent(true);
    // A caption changed while transparent leaves nothing of the old one behind.
    box->SetRightText("volts");
    // Painted with the wider caption, then back to "sec": none of "volts" may stay behind.
    Pixels(striped, *box);
    box->SetRightText("sec");
    const auto image = Pixels(plain, *twin);
    const auto actual = Pixels(striped, *box);
    // Inside the box the screen is first covered with the box colour (white for coloured text).
    const TRect box_rect = Rect(37, 2, 115, 26);
    // Inside the box the parent pixel is replaced by the value box colour for black text and by
    // white for coloured text.
    const uint32_t box_fill = ColorToPixel(text_color == clBlack ? clYellow : clWhite);
    for (int32_t y = 0; y < 28; ++y)
      for (int32_t x = 0; x < 160; ++x) {
        const bool in_box = x >= box_rect.Left && x < box_rect.Right && y >= box_rect.Top && y < box_rect.Bottom;
        const uint32_t beneath = in_box ? box_fill : ColorToPixel(TStripedForm::Stripe(x + kBoxLeft, y + kBoxTop));
        // Each screen pixel is the bitwise AND of what lies beneath and the twin's image: white in
        // the image lets the parent through, black stays black.
        ASSERT_EQ(actual->PixelAt(x, y), beneath & image->PixelAt(x, y)) << x << ", " << y;
      }
    box->SetTransparent(false);
    // Opaque again, the outer background covers the stripes.
    EXPECT_EQ(Pixels(striped, *box)->PixelAt(1, 1), ColorToPixel(clBtnFace));
  }
}

TEST_F(DigiboxTest, SettersRepaintOnlyWhenTheValueChanges) {
  using Setter = std::function<void(TDigibox&)>;
  // Each value differs from the fixture's defaults, so the first call changes the setting and the
  // second repeats it.
  const std::vector<std::pair<const char*, Setter>> setters = {
      {"LeftText", [](TDigibox& b) { b.SetLeftText("X:"); }},
      {"LeftTextAlignment", [](TDigibox& b) { b.SetLeftTextAlignment(taCenter); }},
      {"LeftSpace", [](TDigibox& b) { b.SetLeftSpace(30); }},
      {"LabelWidth", [](TDigibox& b) { b.SetLabelWidth(70); }},
      {"RightText", [](TDigibox& b) { b.SetRightText("sec"); }},
      {"RightTextAlignment", [](TDigibox& b) { b.SetRightTextAlignment(taCenter); }},
      {"Alignment", [](TDigibox& b) { b.SetAlignment(taLeftJustify); }},
      {"Value", [](TDigibox& b) { b.SetValue(123.456); }},
      {"DisplayType", [](TDigibox& b) { b.SetDisplayType(dtExp); }},
      {"Precision", [](TDigibox& b) { b.SetPrecision(20); }},
      {"DTFormat", [](TDigibox& b) { b.SetDTFormat("yyyy"); }},
      {"StateText", [](TDigibox& b) { b.SetStateText("off"); }},
      {"OverflowIndicator", [](TDigibox& b) { b.SetOverflowIndicator("##"); }},
      {"Comma", [](TDigibox& b) { b.SetComma(true); }},
      {"ForcePlusSign", [](TDigibox& b) { b.SetForcePlusSign(true); }},
      {"Empty", [](TDigibox& b) { b.SetEmpty(true); }},
      {"FrameStyle", [](TDigibox& b) { b.SetFrameStyle(fsRaised); }},
      {"ColorScheme", [](TDigibox& b) { b.SetColorScheme(csSystem); }},
      {"ColorLabBakG", [](TDigibox& b) { b.SetColorLabBakG(clYellow); }},
      {"ColorLabText", [](TDigibox& b) { b.SetColorLabText(clRed); }},
      {"ColorOutBakG", [](TDigibox& b) { b.SetColorOutBakG(clWhite); }},
      {"ColorOutText", [](TDigibox& b) { b.SetColorOutText(clBlue); }},
  };
  for (const auto& [name, set] : setters) {
    SCOPED_TRACE(name);
    Box().paints = 0;
    set(Box());
    // The repaint happens inside the setter, not at the next paint pass.
    EXPECT_EQ(Box().paints, 1) << "a change repaints at once";
    set(Box());
    EXPECT_EQ(Box().paints, 1) << "the same value again does nothing";
  }
  // Enabled refreshes even when it does not change.
  Box().paints = 0;
  Box().SetEnabled(true);
  EXPECT_EQ(Box().paints, 1);
  // Becoming transparent asks the parent to paint first, at the next paint pass.
  Box().paints = 0;
  Box().SetTransparent(true);
  // A transparent box waits for its parent: nothing is painted until Surface runs the pass.
  EXPECT_EQ(Box().paints, 0);
  host_.Surface(*form_);
  EXPECT_EQ(Box().paints, 1);
}

TEST_F(DigiboxTest, SettersClampOrIgnoreBadValues) {
  Box().SetValue(2.5);
  Box().paints = 0;
  // NaN compares unequal to everything, yet the value stays 2.5, and the zero paint count below
  // shows no repaint either.
  Box().SetValue(std::nan(""));
  EXPECT_EQ(Box().Value(), 2.5) << "not-a-number never differs";
  // Negative precision, space or width leave the settings at 2, 35 and 80, without a repaint.
  Box().SetPrecision(-1);
  EXPECT_EQ(Box().Precision(), 2);
  Box().SetLeftSpace(-1);
  EXPECT_EQ(Box().LeftSpace(), 35);
  Box().SetLabelWidth(-1);
  EXPECT_EQ(Box().LabelWidth(), 80);
  EXPECT_EQ(Box().paints, 0);
  Box().SetPrecision(20);
  // Precision stops at 15 and the left space at the control's width of 160.
  EXPECT_EQ(Box().Precision(), 15);
  Box().SetLeftSpace(500);
  EXPECT_EQ(Box().LeftSpace(), 160) << "at most the control's width";
}

TEST_F(DigiboxTest, DegenerateSizesPaintWithoutHarm) {
  Box().SetLeftText("X:");
  Box().SetRightText("sec");
  // Empty, tiny, partly off the form above and left, and partly beyond the 180 x 40 form below and
  // right.
  for (const TRect& bounds : {Rect(0, 0, 0, 0), Rect(0, 0, 1, 1), Rect(-50, -50, 30, 5), Rect(170, 30, 400, 60)}) {
    Box().SetBoundsRect(bounds);
    Box().SetLabelWidth(0);
    // Each step changes the value so the readout repaints with the new extremes.
    Box().SetValue(Box().Value() + 1);
    Box().SetLeftSpace(Box().Width());
    Box().SetLabelWidth(1000);
    Box().SetValue(Box().Value() + 1);
    // Whatever its settings, the readout draws only within its bounds.
    const TBitmap& surface = host_.Surface(*form_);
    const TRect r = Box().BoundsRect();
    for (int32_t y = 0; y < surface.Height(); ++y)
      for (int32_t x = 0; x < surface.Width(); ++x)
        if (x < r.Left || x >= r.Right || y < r.Top || y >= r.Bottom) {
          // Outside the readout the form keeps its own colour.
          ASSERT_EQ(surface.PixelAt(x, y), ColorToPixel(clBtnFace)) << x << ", " << y;
        }
  }
}

// Far wider or taller than any window, the readout draws the part its form shows, exactly as a
// readout of ordinary size draws it.
TEST_F(DigiboxTest, OversizedReadoutPaintsThePartItsFormShows) {
  Box().SetLeftText("X:");
  Box().SetRightText("sec");
  Box().SetValue(12.5);
  const std::unique_ptr<TBitmap> ordinary = Pixels();
  for (const bool transparent : {false, true}) {
    Box().SetTransparent(transparent);
    const std::unique_ptr<TBitmap> ordinaryHere = Pixels();
    // A tall readout centres its texts far below the form: only its top row is as before.
    const struct {
      TSize size;
      int32_t sameRows;
    } cases[] = {{{40000, 28}, 28}, {{160, 40000}, 1}, {{40000, 40000}, 1}};
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.size.cx << " x " << c.size.cy);
      Box().SetBounds(kBoxLeft, kBoxTop, c.size.cx, c.size.cy);
      Box().SetValue(13.5);
      Box().SetValue(12.5);
      // Only the first 160 columns and sameRows rows are compared, the part shared with the
      // ordinary readout.
      EXPECT_TRUE(SameRegion(*Pixels(*form_, *box_, 160, c.sameRows), transparent ? *ordinaryHere : *ordinary,
                             Rect(0, 0, 160, c.sameRows)));
      Box().SetBounds(kBoxLeft, kBoxTop, 160, 28);
    }
  }
}

// Sizes, spaces and widths up to the end of the integer range, from setters or a stored layout,
// in every alignment: the positions saturate, nothing overflows, nothing lands outside the bounds.
TEST_F(DigiboxTest, ExtremeSizesAndSpacesPaintWithinTheBounds) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct TCase {
    const char* name;
    int32_t width, height, leftSpace, labelWidth;
  };
  const TCase cases[] = {
      {"widest value box", 160, 28, 35, kMax},
      {"widest control, left area and box", kMax, 28, kMax, kMax},
      {"tallest control", 160, kMax, 35, 80},
      {"everything at the end of the range", kMax, kMax, kMax, kMax},
  };
  Box().SetLeftText("X:");
  Box().SetRightText("sec");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Box().SetBounds(kBoxLeft, kBoxTop, c.width, c.height);
    Box().SetLeftSpace(c.leftSpace);
    Box().SetLabelWidth(c.labelWidth);
    for (const TAlignment a : {taLeftJustify, taRightJustify, taCenter}) {
      Box().SetLeftTextAlignment(a);
      Box().SetRightTextAlignment(a);
      Box().SetAlignment(a);
      for (const bool enabled : {true, false}) {
        Box().SetEnabled(enabled);
        // Every alignment is painted in both enabled states and both transparency modes.
        Box().SetTransparent(!enabled);
        Box().SetValue(Box().Value() + 1);
      }
    }
    const TBitmap& surface = host_.Surface(*form_);
    // The readout grows right and down past the surface, so only the row above it and the column
    // left of it remain to prove nothing is drawn outside its bounds.
    for (int32_t x = 0; x < surface.Width(); ++x) ASSERT_EQ(surface.PixelAt(x, kBoxTop - 1), ColorToPixel(clBtnFace)) << x;
    for (int32_t y = 0; y < surface.Height(); ++y) ASSERT_EQ(surface.PixelAt(kBoxLeft - 1, y), ColorToPixel(clBtnFace)) << y;
  }

  // Called before ReadLayout so the layout's TDigibox entries and their properties can be read.
  TDigibox::RegisterProperties();
  TForm form(nullptr);
  ReadLayout(form,
             "object F: TForm\n  Width = 120\n  Height = 40\n  object D: TDigibox\n    Width = 2147483647\n"
             "    Height = 2147483647\n    LeftSpace = 2147483647\n    LabelWidth = 2147483647\n"
             "    LeftTextAlignment = taCenter\n    RightTextAlignment = taCenter\n    LeftText = 'X:'\n"
             "    RightText = 'sec'\n  end\nend\n");
  form.Show();
  // A stored LeftSpace at the top of the integer range is kept as it is.
  EXPECT_EQ(dynamic_cast<TDigibox&>(*form.FindComponent("D")).LeftSpace(), kMax);
  // The surface keeps the form's own 120-pixel width.
  EXPECT_EQ(host_.Surface(form).Width(), 120);
}

TEST_F(DigiboxTest, AssignCopiesLayoutColoursAndValueButNotTheFormattingOptions) {
  TDigibox source(nullptr);
  source.SetLeftSpace(30);
  source.SetEmpty(true);
  source.SetLabelWidth(60);
  source.SetPrecision(4);
  source.SetLeftText("Y:");
  source.SetRightText("mA");
  source.SetFrameStyle(fsEngraved);
  source.SetAlignment(taRightJustify);
  source.SetRightTextAlignment(taCenter);
  source.SetLeftTextAlignment(taLeftJustify);
  source.SetOverflowIndicator("!");
  source.SetValue(-3.5);
  source.SetStateText("idle");
  source.SetTransparent(true);
  source.SetColorLabBakG(clYellow);
  source.SetColorLabText(clRed);
  source.SetColorOutBakG(clWhite);
  source.SetColorOutText(clBlue);
  source.SetColorScheme(csSystem);
  source.SetDisplayType(dtHex);
  source.SetComma(true);
  source.SetForcePlusSign(true);
  source.SetDTFormat("yyyy");
  source.SetEnabled(false);
  source.Font().SetHeight(-20);
  source.OnBeforeDisplay = [](TObject*, std::string&) {};

  Box().paints = 0;
  Box().Assign(&source);
  // Assign copies Transparent, so the repaint waits for the parent's paint pass.
  EXPECT_EQ(Box().paints, 0) << "now transparent, it waits for its parent";
  host_.Surface(*form_);
  EXPECT_EQ(Box().paints, 1);
  EXPECT_EQ(Box().LeftSpace(), 30);
  EXPECT_TRUE(Box().Empty());
  EXPECT_EQ(Box().LabelWidth(), 60);
  EXPECT_EQ(Box().Precision(), 4);
  EXPECT_EQ(Box().LeftText(), "Y:");
  EXPECT_EQ(Box().RightText(), "mA");
  EXPECT_EQ(Box().FrameStyle(), fsEngraved);
  EXPECT_EQ(Box().Alignment(), taRightJustify);
  EXPECT_EQ(Box().RightTextAlignment(), taCenter);
  EXPECT_EQ(Box().LeftTextAlignment(), taLeftJustify);
  EXPECT_EQ(Box().OverflowIndicator(), "!");
  EXPECT_EQ(Box().Value(), -3.5);
  EXPECT_EQ(Box().StateText(), "idle");
  EXPECT_TRUE(Box().Transparent());
  EXPECT_EQ(Box().ColorLabBakG(), clYellow);
  EXPECT_EQ(Box().ColorLabText(), clRed);
  EXPECT_EQ(Box().ColorOutBakG(), clWhite);
  EXPECT_EQ(Box().ColorOutText(), clBlue);
  EXPECT_EQ(Box().ColorScheme(), csSystem);
  EXPECT_EQ(Box().SchemeShadow(), clBtnShadow);
  EXPECT_EQ(Box().DisplayType(), dtHex);
  // Comma, ForcePlusSign, DTFormat, Enabled, Font and OnBeforeDisplay are not copied: the box
  // keeps its own, and the DTFormat shown is the box's "mmm-dd, yyyy".
  EXPECT_FALSE(Box().Comma());
  EXPECT_FALSE(Box().ForcePlusSign());
  EXPECT_EQ(Box().DTFormat(), "mmm-dd, yyyy");
  EXPECT_TRUE(Box().Enabled());
  EXPECT_EQ(Box().Font().Height(), -13);
  EXPECT_FALSE(Box().OnBeforeDisplay);

  // Any other source or destination is the platform's business, which refuses it.
  TPersistent other;
  // Assign accepts only another TDigibox, in either direction.
  EXPECT_THROW(Box().Assign(&other), EConvertError);
  EXPECT_THROW(other.Assign(&source), EConvertError);
}

TEST_F(DigiboxTest, StoredLayoutReadsAndWritesBackTheSameSettings) {
  TDigibox::RegisterProperties();
  const char* const layout =
      "object F: TForm\n"
      "  object Digibox1: TDigibox\n"
      "    Left = 456\n    Top = 32\n    Width = 161\n    Height = 22\n"
      "    Font.Height = -13\n    Font.Name = 'Arial'\n    ParentFont = False\n    ShowHint = True\n"
      "    LeftText = 'X:'\n    LeftTextAlignment = taLeftJustify\n    LeftSpace = 30\n    LabelWidth = 70\n"
      "    RightText = 'sec'\n    RightTextAlignment = taCenter\n    Alignment = taRightJustify\n    Value = -1.25E-5\n"
      "    DisplayType = dtDegMinSec\n    Precision = 4\n    DTFormat = 'yyyy'\n    StateText = 'idle'\n"
      "    OverflowIndicator = '#'\n    Comma = True\n    ForcePlusSign = True\n    Empty = True\n"
      "    FrameStyle = fsRaised\n    ColorScheme = csSystem\n    ColorLabBakG = clYellow\n    ColorLabText = clRed\n"
      "    ColorOutBakG = clWhite\n    ColorOutText = clBlue\n    Transparent = True\n"
      "  end\n"
      "end\n";
  TForm form(nullptr);
  ReadLayout(form, layout);
  auto& box = dynamic_cast<TDigibox&>(*form.FindComponent("Digibox1"));
  EXPECT_EQ(box.LeftText(), "X:");
  EXPECT_EQ(box.LeftTextAlignment(), taLeftJustify);
  EXPECT_EQ(box.LeftSpace(), 30);
  EXPECT_EQ(box.LabelWidth(), 70);
  EXPECT_EQ(box.RightTextAlignment(), taCenter);
  EXPECT_EQ(box.Alignment(), taRightJustify);
  // -1.25E-5 from the layout reads back exactly as -1.25e-5.
  EXPECT_EQ(box.Value(), -1.25e-5);
  EXPECT_EQ(box.DisplayType(), dtDegMinSec);
  EXPECT_EQ(box.Precision(), 4);
  EXPECT_EQ(box.DTFormat(), "yyyy");
  EXPECT_TRUE(box.Comma());
  EXPECT_TRUE(box.ForcePlusSign());
  EXPECT_TRUE(box.Empty());
  EXPECT_EQ(box.FrameStyle(), fsRaised);
  EXPECT_EQ(box.ColorScheme(), csSystem);
  EXPECT_EQ(box.SchemeShadow(), clBtnShadow);
  EXPECT_EQ(box.ColorLabText(), clRed);
  EXPECT_TRUE(box.Transparent());
  EXPECT_TRUE(box.ShowHint());

  const std::string written = WriteLayout(form);
  TForm copy(nullptr);
  ReadLayout(copy, written);
  // Writing, reading back and writing again must give the same text.
  EXPECT_EQ(WriteLayout(copy), written);
  EXPECT_NE(written.find("DisplayType = dtDegMinSec"), std::string::npos) << written;

  // The readout's defaults write nothing of its own.
  TForm plain(nullptr);
  ReadLayout(plain, "object G: TForm\n  object D: TDigibox\n  end\nend\n");
  const std::string defaults = WriteLayout(plain);
  // A readout left at its defaults writes none of these properties.
  for (const char* name : {"LeftSpace", "Precision", "DisplayType", "DTFormat", "OverflowIndicator", "ColorLabBakG"})
    EXPECT_EQ(defaults.find(name), std::string::npos) << defaults;
}

// One readout per display type, as a user sees them side by side.
TEST_F(DigiboxTest, ReadoutRowInEveryDisplayType) {
  struct Row {
    TDisplay type;
    const char* name;
    int32_t precision;
    double value;
  };
  const Row rows[] = {
      {dtFloat, "dtFloat", 4, 12345.678},    {dtFixP, "dtFixP", 2, -3.14159},
      {dtExp, "dtExp", 3, 0.000123},          {dtHex, "dtHex", 4, 48879},
      {dtZeroInt, "dtZeroInt", 5, 42},        {dtInt, "dtInt", 2, 2.5},
      {dtDateTime, "dtDateTime", 2, 36526.75}, {dtState, "dtState", 2, 0},
      {dtBin, "dtBin", 8, 5},                 {dtOct, "dtOct", 4, 8},
      {dtDeg, "dtDeg", 2, 12.5},              {dtDegMin, "dtDegMin", 2, 12.0833333},
      {dtDegMinSec, "dtDegMinSec", 2, 12.5125}, {dtEEng, "dtEEng", 2, 1234},
      {dtEEngNoDP, "dtEEngNoDP", 2, 0.00456},
  };
  constexpr int32_t kRowHeight = 24;
  TForm form(nullptr);
  // Fifteen rows of 24 pixels give a 360-pixel form.
  form.SetBounds(0, 0, 250, kRowHeight * static_cast<int32_t>(std::size(rows)));
  // Declared after the form, so the readouts are destroyed before their parent.
  std::vector<std::unique_ptr<TDigibox>> boxes;
  int32_t top = 0;
  for (const Row& r : rows) {
    auto box = std::make_unique<TDigibox>(nullptr);
    box->SetParent(&form);
    box->SetBounds(0, top, 250, kRowHeight);
    UseReadoutFont(box->Font());
    box->SetLeftSpace(95);
    box->SetLabelWidth(115);
    box->SetLeftText(r.name);
    box->SetRightText("unit");
    box->SetColorLabBakG(clYellow);
    box->SetDisplayType(r.type);
    box->SetPrecision(r.precision);
    box->SetValue(r.value);
    boxes.push_back(std::move(box));
    top += kRowHeight;
  }
  form.Show();
  // The surface is compared with the stored reference image "readout/display_types".
  EXPECT_TRUE(MatchesGolden(host_.Surface(form), "readout/display_types"));
}

}  // namespace
}  // namespace vexa
