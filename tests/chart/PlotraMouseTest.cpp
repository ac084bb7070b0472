// The chart's mouse modes driven through the headless host with real event sequences: ranges,
// events and their order, the screen cursor and what the control's surface shows.
#include <gtest/gtest.h>

#include <cmath>

#include "chart/PlotraCursors.h"
#include "platform/CursorText.h"
#include "tests/chart/ChartMouseFixture.h"

namespace vexa {
namespace {

// The chart area is 100 × 100 pixels, from (150, 20) to (250, 120), and shows X 0 ... 800 and Y 0
// ... 100. So one pixel is 8 in X and 1 in Y, and a pan 10 pixels right shifts X by −80.
TEST_F(ChartMouseTest, PanFollowsThePointerFromTheDragStartTakenAtTheFirstMove) {
  chart->SetMouseAction(maPan);
  PressAndMove({200, 70}, {});
  EXPECT_EQ(Ranges(1), (TRanges{0, 800, 0, 100})) << "the first move takes the start only";
  EXPECT_TRUE(chart->MouseState().DragActive);
  // Take returns the events logged since its last call and clears them, so only the press is
  // there, with no zoompan yet.
  EXPECT_EQ(Take(), (std::vector<std::string>{"down 0 200,70"}));
  host.MouseMove(*form, 210, 70);
  const TRanges r = Ranges(1);
  EXPECT_DOUBLE_EQ(r[0], -80);
  EXPECT_DOUBLE_EQ(r[1], 720);
  EXPECT_EQ(Take(), (std::vector<std::string>{"zoompan"}));
  host.MouseMove(*form, 300, 70);  // outside the chart area: nothing
  EXPECT_EQ(Ranges(1), r);
  const int32_t next_entry = chart->ZoomHistoryIndex();
  host.MouseUp(*form, 300, 70);
  EXPECT_FALSE(chart->MouseState().DragActive);
  EXPECT_DOUBLE_EQ(chart->ZoomHistory(1, next_entry).XLow, -80) << "the release records the drag's end";
}

TEST_F(ChartMouseTest, PanModesMoveTheirAxesLinearlyOrByFactors) {
  const double f = std::pow(100.0, -0.1);  // ten pixels of a logarithmic 1 ... 100 over 100 pixels
  const struct {
    TMouseActMode mode;
    bool log;
    TRanges expected;
  } cases[] = {
      {maPan, false, {-80, 720, -10, 90}},
      {maPanHoriz, false, {-80, 720, 0, 100}},
      {maPanVert, false, {0, 800, -10, 90}},
      {maPan, true, {f, 100 * f, f, 100 * f}},
  };
  for (const auto& c : cases) {
    if (c.log) {
      MakeLogarithmic(1, {1, 100, 1, 100});
    } else {
      SetRanges(1, {0, 800, 0, 100});
    }
    chart->SetMouseAction(c.mode);
    // The drag goes 10 right and 10 up. X shifts by −80 and Y by −10 so that the data follows the
    // pointer, while maPanHoriz and maPanVert keep the other axis.
    DragTo({200, 70}, {210, 60});
    const TRanges r = Ranges(1);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(r[i], c.expected[i], 1e-12) << c.mode << " " << c.log << " " << i;
  }
}

TEST_F(ChartMouseTest, PanGridSnapsTheLowerEndsAndLeavesLogarithmicLayersAlone) {
  chart->SetMouseAction(maPanGrid);
  chart->SetLayerInUse(2, true);
  MakeLogarithmic(2, {1, 10, 1, 10});
  const struct {
    double dx;
    double low, high;
  } cases[] = {{1.0, 0.0, 10.0}, {0.0, -0.2, 9.8}};
  // The drag shifts X from 0.3 ... 10.3 to −0.2 ... 9.8. With PanGridDx 1 the lower end snaps to 0
  // and the width of 10 is kept; with 0 no snapping happens.
  for (const auto& c : cases) {
    SetRanges(1, {0.3, 10.3, 0, 100});
    chart->SetPanGridDx(c.dx);
    DragTo({200, 70}, {205, 70});  // 5 of 100 pixels of a range 10 wide: 0.5
    EXPECT_DOUBLE_EQ(Ranges(1)[0], c.low) << c.dx;
    EXPECT_DOUBLE_EQ(Ranges(1)[1], c.high) << c.dx;
    EXPECT_EQ(Ranges(1)[2], 0.0);
    EXPECT_EQ(Ranges(2), (TRanges{1, 10, 1, 10}));
  }
}

TEST_F(ChartMouseTest, ZoomDragScalesAboutTheMiddleByTheWholeControlSize) {
  chart->SetMouseAction(maZoomDrag);
  DragTo({200, 70}, {226, 88});  // 26 of 260 pixels right, 18 of 180 down
  TRanges r = Ranges(1);
  // A tenth of the 260-pixel width to the right narrows X by a tenth about its middle 400: 800
  // wide becomes 720. A tenth of the 180-pixel height downwards widens Y about 50: 100 becomes
  // 110.
  EXPECT_DOUBLE_EQ(r[0], 40);
  EXPECT_DOUBLE_EQ(r[1], 760);
  EXPECT_DOUBLE_EQ(r[2], 50 - 55);
  EXPECT_DOUBLE_EQ(r[3], 50 + 55);
  // Isometric: both axes by the horizontal factor.
  chart->SetIsometric(true);
  SetRanges(1, {0, 800, 0, 100});
  DragTo({200, 70}, {226, 88});
  r = Ranges(1);
  // Under Isometric the X factor 0.9 applies to Y too, so 100 becomes 90 around 50.
  EXPECT_DOUBLE_EQ(r[2], 50 - 45);
  EXPECT_DOUBLE_EQ(r[3], 50 + 45);
}

TEST_F(ChartMouseTest, ZoomWindowsSetTheRangesOfTheDraggedRectangle) {
  const struct {
    TMouseActMode mode;
    TPoint from, to;
    TRanges expected;
  } cases[] = {
      // Upper left to lower right: maZoomWind turns the Y axis downwards, maZoomWindPos does not.
      {maZoomWind, {170, 40}, {230, 100}, {160, 640, 80, 20}},
      {maZoomWindPos, {170, 40}, {230, 100}, {160, 640, 20, 80}},
      {maZoomWind, {170, 100}, {230, 40}, {160, 640, 20, 80}},
      {maZoomWindPos, {230, 40}, {170, 100}, {160, 640, 20, 80}},
  };
  // X pixels 170 and 230 are 20 and 80 columns into the area, giving 160 and 640. Y pixels 40 and
  // 100 are 20 and 80 rows down, giving 80 and 20.
  for (const auto& c : cases) {
    SetRanges(1, {0, 800, 0, 100});
    chart->SetMouseAction(c.mode);
    const int32_t next_entry = chart->ZoomHistoryIndex();
    DragTo(c.from, c.to);
    EXPECT_EQ(Ranges(1), c.expected) << c.mode << " from " << c.from.X << "," << c.from.Y;
    EXPECT_EQ(chart->ZoomHistory(1, next_entry).XHigh, 640) << "recorded in the history";
    EXPECT_EQ(Take(), (std::vector<std::string>{"down 0 " + std::to_string(c.from.X) + "," + std::to_string(c.from.Y),
                                                "zoompan",
                                                "up 0 " + std::to_string(c.to.X) + "," + std::to_string(c.to.Y)}));
  }
}

TEST_F(ChartMouseTest, BandEventsFireOncePerLayerInUseThenOneZoomPan) {
  chart->SetLayerInUse(2, true);
  chart->SetLayerInUse(3, false);
  // Layer 2 maps the same pixels to X 20 ... 80 and Y 12 ... 18, from 20 − 0.8 × 10 and 20 − 0.2 ×
  // 10. Layer 3 is not in use, so it gets no event.
  SetRanges(2, {0, 100, 10, 20});
  SetRanges(3, {0, 1, 0, 1});
  const struct {
    TMouseActMode mode;
    std::vector<std::string> expected;
  } cases[] = {
      // The rubber band reports press and release point as they are; the selection in axis order.
      {maRubberBand, {"rubberband 1 160 20 640 80", "rubberband 2 20 12 80 18", "zoompan"}},
      {maSelectRect, {"selectrect 1 160 20 640 80", "selectrect 2 20 12 80 18", "zoompan"}},
  };
  for (const auto& c : cases) {
    chart->SetMouseAction(c.mode);
    // The press and release handlers are cleared so that Take holds only band and zoompan events.
    chart->OnMouseDown = chart->OnMouseUp = nullptr;
    Take();
    DragTo({170, 100}, {230, 40});
    EXPECT_EQ(Take(), c.expected) << c.mode;
    EXPECT_EQ(Ranges(1), (TRanges{0, 800, 0, 100})) << "events only";
    // A band without width or height reports nothing.
    DragTo({170, 100}, {170, 40});
    EXPECT_TRUE(Take().empty());
  }
}

TEST_F(ChartMouseTest, BandOutlineIsDrawnInXorWhileDraggedAndGoneAfterARightButtonCancel) {
  const struct {
    TMouseActMode mode;
    TPoint on_outline;
  } cases[] = {{maZoomWind, {200, 40}}, {maRubberBand, {200, 70}}};
  for (const auto& c : cases) {
    chart->SetMouseAction(c.mode);
    const TPicture before = Picture();
    PressAndMove({170, 40}, {{230, 100}});
    const TPicture during = Picture();
    // The XOR outline flips all 24 colour bits of each pixel it covers. (200, 40) lies on the zoom
    // window's top edge, and (200, 70) is the middle of the segment from the press (170, 40) to
    // the pointer (230, 100).
    EXPECT_EQ(during.At(c.on_outline.X, c.on_outline.Y), before.At(c.on_outline.X, c.on_outline.Y) ^ 0xFFFFFFu)
        << c.mode;
    // A right press while the band is dragged cancels it and erases the outline before the left
    // button comes up.
    host.MouseDown(*form, 230, 100, mbRight);
    host.MouseUp(*form, 230, 100, mbRight);
    EXPECT_TRUE(Picture() == before) << c.mode << ": no trace of the outline";
    EXPECT_FALSE(chart->MouseState().BandActive);
    // This left release finds no band, so the ranges stay as they were.
    host.MouseUp(*form, 230, 100);
    EXPECT_EQ(Ranges(1), (TRanges{0, 800, 0, 100}));
    EXPECT_TRUE(Picture() == before);
  }
}

TEST_F(ChartMouseTest, IsometricZoomWindowOutlineIsSquareWithinTheChartArea) {
  chart->SetMouseAction(maZoomWind);
  chart->SetIsometric(true);
  PressAndMove({160, 30}, {{190, 100}});
  // The pointer went 30 right and 70 down. The square takes the shorter side, so it ends 30 down
  // at (190, 60).
  EXPECT_EQ(chart->MouseState().BandEnd, (TPoint{190, 60}));
  host.MouseMove(*form, 240, 25);  // up-right: square upwards, then into the chart area
  // Going 80 right and 5 up, the square would end at y 30 − 80 = −50, and that is clamped to the
  // area's top row.
  EXPECT_EQ(chart->MouseState().BandEnd, (TPoint{240, kTop}));
  host.MouseUp(*form, 240, 25);
}

TEST_F(ChartMouseTest, DoubleClickTogglesPanAndZoomOfTheAxisUnderThePointer) {
  chart->XSettings(1).SetMouseAction(maPan);
  chart->YSettings(1).SetMouseAction(maZoom);
  const struct {
    TPoint at;
    TMouseActMode x, y;
  } cases[] = {
      {{200, 150}, maZoom, maZoom},  // 30 pixels below the chart: the X axis
      {{200, 165}, maZoom, maZoom},  // 45 below: X axes are hit within 40 pixels only
      {{120, 70}, maZoom, maPan},    // left of the chart: the Y axis
      {{200, 70}, maZoom, maPan},    // the chart area itself
  };
  // The cases run in order on one chart, so each sees what the earlier ones left. The first
  // toggles X from maPan to maZoom, the second misses, the third toggles Y from maZoom to maPan,
  // and the fourth hits no axis.
  for (const auto& c : cases) {
    host.DoubleClick(*form, c.at.X, c.at.Y);
    EXPECT_EQ(chart->XSettings(1).MouseAction(), c.x) << c.at.X << "," << c.at.Y;
    EXPECT_EQ(chart->YSettings(1).MouseAction(), c.y) << c.at.X << "," << c.at.Y;
  }
}

TEST_F(ChartMouseTest, TheTogglesLeaveOtherAxisModesAlone) {
  chart->XSettings(1).SetMouseAction(maZoomDrag);
  host.DoubleClick(*form, 200, 150);
  EXPECT_EQ(chart->XSettings(1).MouseAction(), maZoomDrag);
}

TEST_F(ChartMouseTest, TheSecondPressOfADoubleClickIsSwallowed) {
  chart->SetMouseAction(maZoomWind);
  host.DoubleClick(*form, 200, 70);
  // The second press logs no down event and starts no band, but its release is still logged after
  // dblclick.
  EXPECT_EQ(Take(), (std::vector<std::string>{"down 0 200,70", "up 0 200,70", "dblclick", "up 0 200,70"}));
  EXPECT_FALSE(chart->MouseState().BandActive) << "no band from the swallowed press";
  EXPECT_FALSE(chart->MouseState().DblClickPending);
}

TEST_F(ChartMouseTest, AxisDragPansTheGrabbedAxisAndGoesOnWithinFiftyPixels) {
  chart->XSettings(1).SetMouseAction(maPan);
  PressAndMove({200, 130}, {{210, 130}});  // in the X axis's strip below the chart
  // The area's bottom row is 120, so y 130 grabs the X axis. Ten pixels right move X by −80 and
  // never touch Y.
  EXPECT_DOUBLE_EQ(Ranges(1)[0], -80);
  EXPECT_EQ(Take(), (std::vector<std::string>{"down 0 200,130", "zoompan"}));
  host.MouseMove(*form, 220, 165);  // 45 below: still dragged
  EXPECT_DOUBLE_EQ(Ranges(1)[0], -160);
  host.MouseMove(*form, 230, 175);  // 55 below: out of reach
  EXPECT_DOUBLE_EQ(Ranges(1)[0], -160);
  EXPECT_EQ(Take(), (std::vector<std::string>{"zoompan"}));
  host.MouseUp(*form, 230, 175);
  EXPECT_EQ(Ranges(1)[2], 0.0);
}

TEST_F(ChartMouseTest, CrossHairDragChoosesTheNearestLineAndAsksFirst) {
  chart->SetMouseAction(maDragCrossH);
  chart->CrossHair1().SetMode(chHoriz);  // y = 70
  chart->CrossHair1().SetPosXY(400, 50);
  chart->CrossHair2().SetMode(chVert);  // x = 225
  chart->CrossHair2().SetPosXY(600, 50);
  chart->CrossHair2().SetLayer(1);
  std::vector<std::string> asked;
  bool allow = false;
  // The handler gets the pointer's offset from the chosen crosshair, here (220 − 225, 80 − 70),
  // and vetoes the move while allow is false.
  chart->OnBeforeCrossHairMove = [&](TObject*, TCrossHair* c, int32_t dx, int32_t dy, bool& allow_move) {
    asked.push_back(std::to_string(c == &chart->CrossHair2()) + " " + std::to_string(dx) + " " + std::to_string(dy));
    allow_move = allow;
  };
  int32_t moved = 0;
  chart->OnCrossHairMove = [&](TObject*, TCrossHair* c) { moved += c == &chart->CrossHair2(); };
  PressAndMove({220, 80}, {{230, 90}});  // 5 from the vertical line, 10 from the horizontal one
  EXPECT_EQ(asked, (std::vector<std::string>{"1 -5 10", "1 5 20"})) << "refused: offered again";
  // With both offers refused, no drag starts.
  EXPECT_FALSE(chart->MouseState().DragActive);
  allow = true;
  host.MouseMove(*form, 230, 90);  // chooses, does not move
  host.MouseMove(*form, 240, 100);
  host.MouseMove(*form, 300, 100);  // outside the chart area: stays
  host.MouseUp(*form, 300, 100);
  // The crosshair takes the last pointer position inside the area, (240, 100): X is (240 − 150) ×
  // 8 = 720 and Y is 100 − (100 − 20) = 20. OnCrossHairMove fired just once.
  EXPECT_DOUBLE_EQ(chart->CrossHair2().PosX(), 720);
  EXPECT_DOUBLE_EQ(chart->CrossHair2().PosY(), 20);
  EXPECT_EQ(moved, 1);
  EXPECT_EQ(chart->MouseState().SelCrossHair, 2);
  // A press outside the chart area never starts a crosshair drag.
  asked.clear();
  // Column 255 lies right of the area's last column, 250.
  PressAndMove({255, 100}, {{200, 100}});
  host.MouseUp(*form, 200, 100);
  EXPECT_EQ(asked.size(), 1u) << "only once the pointer is in the chart area";
}

TEST_F(ChartMouseTest, TextLabelDragFollowsThePointerAnywhere) {
  chart->SetMouseAction(maDragLabel);
  TTextLabel& label = *chart->TextLabel(3);
  label.SetMode(tlBox);
  label.SetVisible(true);
  label.SetAttachToData(tlamNone);
  label.SetPosX(200.4);
  label.SetPosY(50);
  TTextLabel& attached = *chart->TextLabel(4);
  attached.SetMode(tlBox);
  attached.SetVisible(true);
  attached.SetAttachToData(tlamBoth);
  attached.SetPosX(100);  // pixel (162, 70)
  attached.SetPosY(50);
  int32_t moved = 0;
  chart->OnTextLabelMove = [&](TObject*, TTextLabel* t) { moved += t == &label; };
  PressAndMove({205, 55}, {{330, 170}});
  host.MouseUp(*form, 330, 170);
  EXPECT_EQ(chart->MouseState().SelTextLabel, 3);
  // The unattached label takes the release point in pixels, even though (330, 170) lies outside
  // the chart area.
  EXPECT_EQ(label.PosX(), 330);
  EXPECT_EQ(label.PosY(), 170);
  EXPECT_EQ(moved, 1);
  PressAndMove({165, 72}, {{170, 80}});
  host.MouseUp(*form, 170, 80);
  EXPECT_EQ(chart->MouseState().SelTextLabel, 4);
  // The data-attached label takes the world value of the release (170, 80): X (170 − 150) × 8 =
  // 160 and Y 100 − 60 = 40.
  EXPECT_DOUBLE_EQ(attached.PosX(), 160);
  EXPECT_DOUBLE_EQ(attached.PosY(), 40);
}

TEST_F(ChartMouseTest, MouseTraceRecordsStrokesUpToItsCapacity) {
  chart->SetMouseAction(maDrawMTrace);
  chart->SetMouseTraceColor(clWhite);
  const TPicture before = Picture();
  PressAndMove({170, 40}, {{190, 40}});
  host.MouseUp(*form, 190, 40);
  ASSERT_EQ(chart->MouseTraceCount(), 2);
  // Points are stored in world units, so pixel 170 is X 160.
  EXPECT_DOUBLE_EQ(chart->MouseTrace()[0].X, 160);
  EXPECT_EQ(chart->MouseTrace()[0].Flags, TMouseTracePoint::kXor);
  EXPECT_EQ(chart->MouseTrace()[1].Flags, TMouseTracePoint::kXor | TMouseTracePoint::kStrokeEnd);
  EXPECT_EQ(Picture().At(180, 40), before.At(180, 40) ^ 0xFFFFFFu) << "segment drawn in XOR";
  // A new stroke starts without a segment from the last one; the 5001st point is dropped.
  chart->SetMouseTraceCount(kMouseTraceCapacity - 3);
  chart->MouseTrace()[kMouseTraceCapacity - 4].Flags = TMouseTracePoint::kStrokeEnd;
  const TPicture second = Picture();
  PressAndMove({200, 60}, {{200, 80}, {200, 100}, {200, 118}});
  host.MouseUp(*form, 200, 118);
  EXPECT_EQ(chart->MouseTraceCount(), kMouseTraceCapacity);
  // Pixel row 100 is Y 100 − 80 = 20.
  EXPECT_DOUBLE_EQ(chart->MouseTrace()[kMouseTraceCapacity - 1].Y, 20);
  const TPicture after = Picture();
  // The segment from row 80 to row 100 was drawn.
  EXPECT_NE(after.At(200, 90), second.At(200, 90));
  EXPECT_EQ(after.At(200, 110), second.At(200, 110)) << "the dropped point draws nothing";
}

TEST_F(ChartMouseTest, MouseMoveInChartReportsWorldCoordinatesEverywhere) {
  struct TReport {
    bool in_chart = false;
    double x = 0, y = 0;
  } report;
  chart->OnMouseMoveInChart = [&](TObject*, bool in_chart, TShiftState, double x, double y) {
    report = {in_chart, x, y};
  };
  const struct {
    TPoint at;
    bool in_chart;
    double x, y;
  } cases[] = {
      {{kRight, kBottom}, true, 800, 0},  // the chart area's last column and row
      {{kRight + 1, 70}, false, 808, 50},
      {{100, 10}, false, -400, 110},  // extrapolated in the margins
      {{kLeft, kTop}, true, 0, 100},
  };
  // One column past the area gives X 101 × 8 = 808. At (100, 10), 50 columns left and 10 rows
  // above the area, the values are X −400 and Y 110.
  for (const auto& c : cases) {
    host.MouseMove(*form, c.at.X, c.at.Y);
    EXPECT_EQ(report.in_chart, c.in_chart) << c.at.X << "," << c.at.Y;
    EXPECT_DOUBLE_EQ(report.x, c.x);
    EXPECT_DOUBLE_EQ(report.y, c.y);
  }
}

TEST_F(ChartMouseTest, AMoveArrivingWhileOneIsHandledIsIgnored) {
  int32_t reports = 0;
  chart->OnMouseMoveInChart = [&](TObject*, bool, TShiftState, double, double) {
    ++reports;
    // This nested move arrives while the first one is still handled, so it neither reports nor
    // changes LastMouseX.
    if (reports == 1) host.MouseMove(*form, 210, 80);
  };
  host.MouseMove(*form, 200, 70);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(chart->MouseState().LastMouseX, 200);
  EXPECT_FALSE(chart->MouseState().InMouseMove);
}

TEST_F(ChartMouseTest, EnterAndLeaveFireTheirEvents) {
  // Column 350 lies beyond the area's right edge at 250, and column 200 lies inside it.
  host.MouseMove(*form, 350, 70);
  host.MouseMove(*form, 200, 70);
  EXPECT_EQ(Take(), (std::vector<std::string>{"leave", "enter"}));
}

TEST_F(ChartMouseTest, ScreenCursorFollowsTheModeInsideTheChartAreaUnlessFixed) {
  const struct {
    TMouseActMode mode;
    TCursor inside;
  } cases[] = {
      {maNone, crCross},          {maPan, crPlotraHand},         {maPanGrid, crPlotraHand},
      {maZoomWind, crPlotraZoomWindow}, {maZoomDrag, crPlotraZoomDrag}, {maZoomWindPos, crPlotraZoomWindowPos},
      {maRubberBand, crDefault},  {maSelectRect, crDefault},     {maDragLabel, crDefault},
      {maZoom, crHourGlass},      {maDrawMTrace, crHourGlass},   {maRotate, crHourGlass},
  };
  for (const auto& c : cases) {
    chart->SetMouseAction(c.mode);
    chart->SetMouseCursorFixed(true);
    // A fixed cursor stays at the default whatever the mode.
    host.MouseMove(*form, 200, 70);
    EXPECT_EQ(host.CurrentCursor(), crDefault) << c.mode << " fixed";
    chart->SetMouseCursorFixed(false);
    Screen().SetCursor(crHourGlass);  // modes without a cursor of their own keep what is there
    host.MouseMove(*form, 200, 70);
    EXPECT_EQ(host.CurrentCursor(), c.inside) << c.mode;
    // Column 100 is in the left margin, where the default cursor comes back.
    host.MouseMove(*form, 100, 70);
    EXPECT_EQ(host.CurrentCursor(), crDefault) << c.mode << " outside the chart area";
  }
  chart->SetMouseAction(maPan);
  host.MouseMove(*form, 200, 70);
  ASSERT_NE(host.CurrentCursorImage(), nullptr);
  // The hand cursor's hot spot X matches its registered value of 12.
  EXPECT_EQ(host.CurrentCursorImage()->HotX, 12);
}

TEST(PlotraCursorsTest, TheFourCursorsAreRegisteredWithTheirHotSpotsOnTheirDrawing) {
  RegisterPlotraCursors();
  const struct {
    TCursor index;
    TPoint hot_spot;
  } cases[] = {{crPlotraHand, {12, 3}}, {crPlotraZoomWindow, {7, 9}}, {crPlotraZoomDrag, {15, 15}},
               {crPlotraZoomWindowPos, {7, 8}}};
  for (const auto& c : cases) {
    // Each of the four indexes must have an image after registration, with its hot spot on a black
    // pixel.
    const TCursorImage* image = Screen().Cursors(c.index);
    ASSERT_NE(image, nullptr) << c.index;
    EXPECT_EQ((TPoint{image->HotX, image->HotY}), c.hot_spot) << c.index;
    EXPECT_EQ(image->At(c.hot_spot.X, c.hot_spot.Y), cpBlack) << c.index << ": the hot spot is a drawn pixel";
  }
}

}  // namespace
}  // namespace vexa
