// The program end to end through the headless host: start, activation, panning, the readouts,
// the crosshair and the check boxes, as a user meets them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/app/ProgramFixture.h"
#include "tests/support/Golden.h"
#include "app/Program.h"
#include "platform/Screen.h"
#include "platform/StdCtrls.h"
#include "readout/Digibox.h"

namespace vexa {
namespace {

TEST_F(ProgramTest, StartShowsTheTwoSeriesInTheStoredWindow) {
  EXPECT_EQ(Application().Title(), "Mouse Labels / Printout");
  EXPECT_EQ(host_.WindowCaption(Form()), "Time Series Plot");
  EXPECT_EQ(host_.WindowBounds(Form()), Rect(285, 278, 285 + 628, 278 + 397));
  EXPECT_TRUE(Form().Active());

  ASSERT_EQ(Chart().ItemCount(), 2 * kSeriesItems);
  ExpectRanges(0, 400, -30, 150);
  const TCrossHair& cross = Chart().CrossHair1();
  EXPECT_EQ(cross.Mode(), chBoth);
  EXPECT_EQ(cross.Color(), kTeal);
  // Each series runs from its MoveTo at x = 0 to x = 400, blue first, then red.
  const TPlItemContainer& items = Chart().Items();
  for (int32_t series = 0; series < 2; ++series) {
    const TplChartItem& first = items[series * kSeriesItems];
    const TplChartItem& last = items[series * kSeriesItems + kSeriesItems - 1];
    EXPECT_EQ(first.X, 0.0);
    EXPECT_EQ(last.X, 400.0);
    EXPECT_EQ(first.Color, series == 0 ? TColor{0xFF0000} : TColor{0x0000FF});
  }
  EXPECT_EQ(items[kSeriesItems].Y, 40.0);
  // The noise lies between 0 and 40 above the blue oscillation.
  for (int32_t i = 1; i <= 400; ++i) {
    const double base = std::sin(0.04 * i) * (i / 10.0) + i / 10.0;
    EXPECT_GE(items[i].Y, base);
    EXPECT_LT(items[i].Y, base + 40);
  }
  EXPECT_TRUE(MatchesGolden(host_.Surface(Form()), "app/after_start"));
}

TEST_F(ProgramTest, EveryActivationAppendsBothSeriesAgainAndResetsThePannedRanges) {
  // Two drags across the chart area move the whole range beyond its stored upper end.
  for (int32_t i = 0; i < 2; ++i) Pan(OnChart(420, 150), OnChart(60, 90));
  ASSERT_GT(Chart().Scale1X().RangeLow(), 400);
  host_.Deactivate(Form());
  host_.Activate(Form());

  ASSERT_EQ(Chart().ItemCount(), 4 * kSeriesItems);
  ExpectRanges(0, 400, -30, 150);
  const TPlItemContainer& items = Chart().Items();
  bool noise_differs = false;
  for (int32_t i = 0; i < kSeriesItems; ++i) {
    // The red series coincide; the blue ones have their own noise.
    EXPECT_EQ(items[3 * kSeriesItems + i].Y, items[kSeriesItems + i].Y);
    noise_differs = noise_differs || items[2 * kSeriesItems + i].Y != items[i].Y;
  }
  EXPECT_TRUE(noise_differs);
}

TEST_F(ProgramTest, ALeftDragPansFromTheDragStartAndTheReleaseRemembersTheRanges) {
  const int32_t history_before = Chart().ZoomHistoryIndex();
  // The drag starts at the first move with the button held; from there 40 pixels left and 29
  // down over a chart area of 371 x 289 pixels.
  host_.MouseDown(Form(), OnChart(200, 150).X, OnChart(200, 150).Y);
  host_.MouseMove(Form(), OnChart(200, 150).X, OnChart(200, 150).Y);
  host_.MouseMove(Form(), OnChart(180, 160).X, OnChart(180, 160).Y);
  host_.MouseMove(Form(), OnChart(160, 179).X, OnChart(160, 179).Y);
  const double dx = 40.0L / 371 * 400;
  const double dy = 29.0L / 289 * 180;
  ExpectRanges(dx, 400 + dx, -30 + dy, 150 + dy);
  EXPECT_EQ(Chart().ZoomHistoryIndex(), history_before);

  host_.MouseUp(Form(), OnChart(160, 179).X, OnChart(160, 179).Y);
  EXPECT_EQ(Chart().ZoomHistoryIndex(), history_before + 1);
  const TZoomHistoryEntry pushed = Chart().ZoomHistory(1, history_before);
  EXPECT_DOUBLE_EQ(pushed.XLow, dx);
  EXPECT_DOUBLE_EQ(pushed.YHigh, 150 + dy);
  EXPECT_TRUE(MatchesGolden(host_.Surface(Form()), "app/after_pan"));
}

TEST_F(ProgramTest, ReadoutsAndCrossHairFollowThePointerInsideTheChartArea) {
  MoveOverChart(200, 150);
  double x = 0;
  double y = 0;
  Chart().PixelToWorld(1, 200, 150, x, y);
  EXPECT_EQ(Form().Digibox1->Value(), x);
  EXPECT_EQ(Form().Digibox2->Value(), y);
  EXPECT_FALSE(Form().Digibox1->Empty());
  EXPECT_EQ(Chart().CrossHair1().PosX(), x);
  EXPECT_EQ(Chart().CrossHair1().PosY(), y);
  // The lines cross at the pointer.
  EXPECT_TRUE(LineInColumn(OnChart(200, 150).X));
  EXPECT_TRUE(LineInRow(OnChart(200, 150).Y));
  EXPECT_TRUE(MatchesGolden(host_.Surface(Form()), "app/pointer_over_chart"));

  // Over the chart's margin: empty readouts, the values still stored, no crosshair.
  MoveOverChart(20, 330);
  Chart().PixelToWorld(1, 20, 330, x, y);
  EXPECT_TRUE(Form().Digibox1->Empty());
  EXPECT_TRUE(Form().Digibox2->Empty());
  EXPECT_EQ(Form().Digibox1->Value(), x);
  EXPECT_EQ(Chart().CrossHair1().PosY(), y);
  EXPECT_FALSE(LineInColumn(OnChart(200, 150).X));
  EXPECT_FALSE(LineInRow(OnChart(200, 150).Y));
}

TEST_F(ProgramTest, ReadoutsShowTwoDecimalsBetweenTheirCaptions) {
  struct Case {
    double value;
    const char* shown;
  };
  for (const Case& c : {Case{123.456, "123.46"}, Case{-29.994, "-29.99"}, Case{0.005, "0.01"}, Case{400, "400.00"}}) {
    Form().Plotra1MouseMoveInChart(&Chart(), true, {}, c.value, c.value);
    EXPECT_EQ(Form().Digibox1->FormatDisplayText(), c.shown) << c.value;
    EXPECT_EQ(Form().Digibox2->FormatDisplayText(), c.shown) << c.value;
  }
  EXPECT_EQ(Form().Digibox1->LeftText(), "X:");
  EXPECT_EQ(Form().Digibox1->RightText(), "sec");
  EXPECT_EQ(Form().Digibox2->LeftText(), "Y:");
  EXPECT_EQ(Form().Digibox2->RightText(), "mA");
}

TEST_F(ProgramTest, TheCursorIsTheDefaultOneOverTheWindowsOwnSurface) {
  MoveOverChart(200, 150);
  ASSERT_NE(Screen().EffectiveCursor(), crDefault);
  host_.MouseMove(Form(), 450, 250);
  EXPECT_EQ(Screen().Cursor(), crDefault);
  EXPECT_EQ(host_.CurrentCursor(), crDefault);
}

TEST_F(ProgramTest, CheckBoxesChooseReadoutsAndCrossHairLines) {
  struct Case {
    bool x;
    bool y;
    TCrossHMode mode;
  };
  for (const Case& c : {Case{true, false, chVert}, Case{false, false, chOff}, Case{false, true, chHoriz},
                        Case{true, true, chBoth}}) {
    if (Form().CBMX->Checked() != c.x) ClickBox(*Form().CBMX);
    if (Form().CBMY->Checked() != c.y) ClickBox(*Form().CBMY);
    const std::string what = std::string(c.x ? "X" : "-") + (c.y ? "Y" : "-");
    EXPECT_EQ(Form().Digibox1->Visible(), c.x) << what;
    EXPECT_EQ(Form().Digibox2->Visible(), c.y) << what;
    EXPECT_EQ(Chart().CrossHair1().Mode(), c.mode) << what;

    // The chart keeps reporting, shown or not; only the checked lines are drawn.
    MoveOverChart(100 + 30 * static_cast<int32_t>(c.mode), 120);
    double x = 0;
    double y = 0;
    Chart().PixelToWorld(1, 100 + 30 * static_cast<int32_t>(c.mode), 120, x, y);
    EXPECT_EQ(Form().Digibox1->Value(), x) << what;
    EXPECT_EQ(Form().Digibox2->Value(), y) << what;
    EXPECT_EQ(LineInColumn(OnChart(100 + 30 * static_cast<int32_t>(c.mode), 0).X), c.x) << what;
    EXPECT_EQ(LineInRow(OnChart(0, 120).Y), c.y) << what;
  }
}

// Each way of ending runs on a program of its own, with a host of its own.
TEST(ProgramEnd, DoneAndTheCloseButtonEndTheMessageLoop) {
  for (const bool by_done : {true, false}) {
    THeadlessHost host;
    Application().SetHost(&host);
    StartProgram();
    Application().Run();
    TForm1& form = *Form1;
    if (by_done) {
      const TButton& done = *form.ButDone;
      host.Click(form, done.Left() + done.Width() / 2, done.Top() + done.Height() / 2);
    } else {
      host.CloseWindow(form);
    }
    EXPECT_TRUE(host.QuitRequested()) << by_done;
    EXPECT_FALSE(host.WindowVisible(form)) << by_done;
    EndProgram();
    EXPECT_EQ(Form1, nullptr);
    Application().SetHost(nullptr);
  }
}

}  // namespace
}  // namespace vexa
