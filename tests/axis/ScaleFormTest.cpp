// Stand-alone axes on a form of the headless host: what the window shows, and panning and
// zooming with the mouse.
#include <gtest/gtest.h>

#include <memory>

#include "axis/Scale.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/HeadlessHost.h"
#include "tests/support/Golden.h"

namespace vexa {
namespace {

class ScaleFormTest : public ::testing::Test {
 protected:
  void SetUp() override { Application().SetHost(&host_); }
  void TearDown() override {
    forms_.clear();
    Application().SetHost(nullptr);
  }

  TForm& NewForm(int32_t width, int32_t height) {
    forms_.push_back(std::make_unique<TForm>(nullptr));
    forms_.back()->SetBounds(0, 0, width, height);
    return *forms_.back();
  }
  static TScale& Place(TForm& form, TRect bounds, TScaleType type) {
    auto* scale = new TScale(&form);
    scale->SetParent(&form);
    scale->SetBoundsRect(bounds);
    scale->SetScaleType(type);
    return *scale;
  }
  TBitmap& Shown(TForm& form) {
    if (!host_.WindowVisible(form)) form.Show();
    return const_cast<TBitmap&>(host_.Surface(form));
  }
  // The pixels of a control as the window shows them.
  std::unique_ptr<TBitmap> Pixels(TForm& form, const TControl& c) {
    const TBitmap& surface = Shown(form);
    auto out = std::make_unique<TBitmap>(c.Width(), c.Height());
    for (int32_t y = 0; y < c.Height(); ++y)
      for (int32_t x = 0; x < c.Width(); ++x) out->SetPixelAt(x, y, surface.PixelAt(x + c.Left(), y + c.Top()));
    return out;
  }
  // A window showing only a fresh axis like `model` with the range low ... high.
  std::unique_ptr<TBitmap> Reference(const TScale& model, double low, double high) {
    TForm& form = NewForm(model.Width(), model.Height());
    TScale& axis = Place(form, Rect(0, 0, model.Width(), model.Height()), model.ScaleType());
    axis.SetTransparent(model.Transparent());
    axis.SetColor(model.Color());
    axis.SetRange(low, high);
    return Pixels(form, axis);
  }
  static bool SamePixels(const TBitmap& a, const TBitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int32_t y = 0; y < a.Height(); ++y)
      for (int32_t x = 0; x < a.Width(); ++x)
        if (a.PixelAt(x, y) != b.PixelAt(x, y)) return false;
    return true;
  }

  THeadlessHost host_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

TEST_F(ScaleFormTest, AxesInEveryOrientationAndFrameStyle) {
  TForm& form = NewForm(580, 400);
  TScale& linear = Place(form, Rect(10, 10, 430, 66), sctXB);
  linear.SetCaption("mA");
  linear.SetMarginLeft(40);
  linear.SetCaptionAlignment(taRightJustify);
  linear.SetCaptionPosX(-6);
  linear.SetCaptionPosY(-8);
  TScale& log = Place(form, Rect(10, 72, 430, 128), sctXT);
  log.SetRange(1.0, 1000.0);
  log.SetLogarithmic(true);
  log.SetMinTicks(5);
  log.SetFrameStyle(fsRaised);
  TScale& days = Place(form, Rect(10, 134, 430, 190), sctXB);
  days.SetLabelType(ftDateTime);
  days.SetRange(46000.0, 46010.0);  // ten days of December 2025
  days.SetFrameStyle(fsSimple);
  TScale& time = Place(form, Rect(10, 196, 430, 252), sctXT);
  time.SetLabelType(ftTime);
  time.SetRange(0.0, 7200.0);
  time.SetMinTicks(4);
  time.SetFrameStyle(fsNone);
  TScale& left = Place(form, Rect(440, 10, 505, 390), sctYL);
  left.SetRange(10.0, -10.0);
  left.SetFrameStyle(fsEmbossed);
  left.SetCaption("V");
  left.SetCaptionPosX(12);
  left.SetCaptionPosY(-17);
  TScale& right = Place(form, Rect(510, 10, 575, 390), sctYR);
  right.SetFrameStyle(fsEngraved);
  right.SetColorBackGnd(clWhite);
  right.SetScaleInscript("& s");
  EXPECT_TRUE(MatchesGolden(Shown(form), "axis/orientations_and_frames"));
}

TEST_F(ScaleFormTest, DraggingPansAndADoubleClickSwitchesToZooming) {
  TForm& form = NewForm(400, 60);
  TScale& axis = Place(form, Rect(0, 0, 400, 60), sctXB);
  axis.SetMouseAction(maPan);
  int32_t zoomPans = 0;
  axis.OnZoomPan = [&](TObject* sender) { zoomPans += sender == &axis; };
  Shown(form);

  host_.MouseDown(form, 100, 30);
  host_.MouseMove(form, 100, 30);  // the first move inside the band starts the drag
  host_.MouseMove(form, 136, 0);   // outside the band: ignored
  EXPECT_EQ(axis.RangeLow(), 0.0);
  host_.MouseMove(form, 136, 30);  // 36 of 360 pixels: a tenth of the range
  EXPECT_EQ(axis.RangeLow(), -10.0);
  EXPECT_EQ(axis.RangeHigh(), 90.0);
  host_.MouseMove(form, 118, 30);  // still measured from the start of the drag
  host_.MouseUp(form, 118, 30);
  EXPECT_EQ(axis.RangeLow(), -5.0);
  EXPECT_EQ(zoomPans, 2);
  EXPECT_FALSE(axis.PaintSuppressed());
  EXPECT_TRUE(SamePixels(*Pixels(form, axis), *Reference(axis, -5.0, 95.0)));

  host_.MouseDown(form, 200, 30, mbRight);
  host_.MouseMove(form, 200, 30);
  host_.MouseMove(form, 250, 30);
  host_.MouseUp(form, 250, 30, mbRight);
  EXPECT_EQ(axis.RangeLow(), -5.0);

  host_.DoubleClick(form, 200, 30);
  EXPECT_EQ(axis.MouseAction(), maZoom);
  axis.SetRange(0.0, 100.0);
  host_.MouseDown(form, 100, 30);
  host_.MouseMove(form, 100, 30);
  host_.MouseMove(form, 190, 30);  // left of the centre: the high end stays
  host_.MouseUp(form, 190, 30);
  EXPECT_NEAR(axis.RangeLow(), 100.0 - 100.0 * 280.0 / 190.0, 1E-9);
  EXPECT_EQ(axis.RangeHigh(), 100.0);
  EXPECT_EQ(zoomPans, 3);
  host_.DoubleClick(form, 200, 30);
  EXPECT_EQ(axis.MouseAction(), maPan);
  axis.SetMouseAction(maNone);
  host_.DoubleClick(form, 200, 30);
  EXPECT_EQ(axis.MouseAction(), maNone);
}

TEST_F(ScaleFormTest, VerticalAxesPanAlongTheirBandOnly) {
  TForm& form = NewForm(60, 400);
  TScale& axis = Place(form, Rect(0, 0, 60, 400), sctYL);
  axis.SetMouseAction(maPan);
  Shown(form);
  host_.MouseDown(form, 30, 100);
  host_.MouseMove(form, 30, 100);
  host_.MouseMove(form, 30, 390);  // in the bottom margin: ignored
  EXPECT_EQ(axis.RangeLow(), 0.0);
  host_.MouseMove(form, 30, 136);  // down by a tenth of the usable height
  host_.MouseUp(form, 30, 136);
  EXPECT_EQ(axis.RangeLow(), 10.0);
  EXPECT_EQ(axis.RangeHigh(), 110.0);
}

TEST_F(ScaleFormTest, TransparentAxisRepaintsOnTheNextPaintPass) {
  TForm& form = NewForm(300, 50);
  TScale& axis = Place(form, Rect(0, 0, 300, 50), sctXT);
  axis.SetTransparent(true);
  axis.SetColor(clWhite);
  Shown(form);
  int32_t paints = 0;
  axis.OnBeforeScaleRendered = [&](TObject*, TCanvas*) { ++paints; };
  axis.SetRange(-3.0, 3.0);
  EXPECT_EQ(paints, 0);
  const std::unique_ptr<TBitmap> shown = Pixels(form, axis);
  EXPECT_EQ(paints, 1);
  // The old labels are gone: the control's colour was laid beneath the new picture.
  EXPECT_TRUE(SamePixels(*shown, *Reference(axis, -3.0, 3.0)));
}

// Changed while hidden (its form, or the window it sits on), an opaque axis shows its new state
// once shown again.
TEST_F(ScaleFormTest, AxisChangedWhileHiddenShowsItsNewStateWhenShown) {
  for (const bool hideForm : {true, false}) {
    SCOPED_TRACE(hideForm ? "form hidden" : "parent window hidden");
    TForm& form = NewForm(300, 50);
    auto* panel = new TCustomControl(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 300, 50);
    TScale& axis = Place(form, Rect(0, 0, 300, 50), sctXT);
    axis.SetParent(panel);
    Shown(form);
    TControl& hidden = hideForm ? static_cast<TControl&>(form) : *panel;
    hidden.SetVisible(false);
    axis.SetRange(-3.0, 3.0);
    hidden.SetVisible(true);
    EXPECT_TRUE(SamePixels(*Pixels(form, axis), *Reference(axis, -3.0, 3.0)));
  }
}

// An axis far larger than its form: the window shows the part of it that the form shows, as the
// axis draws it onto a bitmap at the same place.
TEST_F(ScaleFormTest, OversizedAxisShowsThePartItsFormShows) {
  struct TCase {
    TScaleType type;
    TRect bounds;
  };
  for (const TCase& c : {TCase{sctXT, Rect(-20000, 0, 20000, 60)}, TCase{sctYR, Rect(0, -20000, 60, 20000)}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TForm& form = NewForm(80, 80);
    TScale& axis = Place(form, c.bounds, c.type);
    axis.SetCaption("mA");
    axis.SetCaptionAnchor(uaSclCenter);
    const TBitmap& shown = Shown(form);
    TBitmap expected(80, 80);
    expected.Fill(ColorToPixel(form.Color()));
    axis.SetTargetCanvas(&expected.Canvas(), c.bounds.Left, c.bounds.Top);
    axis.ForcePaint();
    EXPECT_TRUE(SamePixels(shown, expected));
  }
}

}  // namespace
}  // namespace vexa
