// The chart's mouse handling where plain formulas would fail: degenerate geometry, zooms that
// would flip or collapse an axis, logarithmic ranges, interrupted drags, the independence of a
// drag from its path, and a long random run of events.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "tests/chart/ChartMouseFixture.h"

namespace vexa {
namespace {

TEST_F(ChartMouseTest, APlotWithoutWidthOrHeightPansOnlyTheOtherAxis) {
  chart->SetMouseAction(maPan);
  // Margins that leave one column (plot width 0) or one row (plot height 0) of chart area.
  chart->SetMarginRight(110);
  DragTo({kLeft, 50}, {kLeft, 60});
  EXPECT_EQ(Ranges(1), (TRanges{0, 800, 10, 110}));
  chart->SetMarginRight(10);
  chart->SetMarginBottom(160);
  DragTo({170, kTop}, {180, kTop});
  EXPECT_EQ(Ranges(1), (TRanges{-80, 720, 10, 110}));
}

TEST_F(ChartMouseTest, ZoomDragNeverFlipsOrCollapsesAnAxis) {
  chart->SetMouseAction(maZoomDrag);
  // A chart area far larger than the control, so the pointer can travel more than its size.
  chart->SetMarginLeft(-300);
  chart->SetMarginRight(-300);
  chart->SetMarginTop(-300);
  chart->SetMarginBottom(-300);
  chart->XSettings(1).SetMinRange(1);
  chart->YSettings(1).SetMinRange(2);
  const struct {
    TRanges start, expected;
  } cases[] = {
      {{0, 800, 0, 100}, {399.5, 400.5, 49, 51}},
      {{800, 0, 100, 0}, {400.5, 399.5, 51, 49}},  // reversed axes stay reversed
  };
  for (const auto& c : cases) {
    SetRanges(1, c.start);
    DragTo({10, 70}, {310, -150});  // right by more than the width, up by more than the height
    EXPECT_EQ(Ranges(1), c.expected);
  }
}

TEST_F(ChartMouseTest, MouseStepsNeverTakeALogarithmicRangeToZeroOrBelow) {
  MakeLogarithmic(1, {1, 100, 1, 100});
  chart->YSettings(1).SetLogarithmic(false);
  SetRanges(1, {1, 100, 0, 100});
  chart->SetMouseAction(maZoomDrag);
  DragTo({240, 70}, {160, 88});  // zooms X out beyond zero in linear arithmetic
  const TRanges r = Ranges(1);
  EXPECT_EQ(r[0], 1);
  EXPECT_EQ(r[1], 100) << "the logarithmic axis stays as it was";
  EXPECT_NE(r[2], 0) << "the linear one zooms";
}

// What ends a press before its release arrives normally.
enum TInterruption { kReleaseOutside, kDeactivate, kHide, kRightButtonOnAnotherControl };

TEST_F(ChartMouseTest, NoInterruptionLeavesADragOrBandBehind) {
  auto* other = new TCustomControl(form.get());
  other->SetParent(form.get());
  other->SetBounds(300, 50, 80, 100);
  const TMouseActMode modes[] = {maZoomWind, maRubberBand, maPan, maDrawMTrace};
  for (const TMouseActMode mode : modes) {
    for (const TInterruption how : {kReleaseOutside, kDeactivate, kHide, kRightButtonOnAnotherControl}) {
      SCOPED_TRACE(std::to_string(mode) + " interrupted by " + std::to_string(how));
      chart->SetMouseAction(mode);
      SetRanges(1, {0, 800, 0, 100});
      const TPicture before = Picture();
      PressAndMove({170, 40}, {{230, 100}});
      switch (how) {
        case kReleaseOutside:
          host.LeaveWindow(*form);
          host.MouseMove(*form, -40, 500);
          host.MouseUp(*form, -40, 500);
          break;
        case kDeactivate:
          host.Deactivate(*form);
          host.Activate(*form);
          break;
        case kHide:
          form->Hide();
          form->Show();
          break;
        case kRightButtonOnAnotherControl:
          host.MouseMove(*form, 340, 100);
          host.MouseDown(*form, 340, 100, mbRight);
          host.MouseUp(*form, 340, 100, mbRight);
          host.MouseUp(*form, 340, 100);
          break;
      }
      EXPECT_FALSE(chart->MouseState().DragActive);
      EXPECT_FALSE(chart->MouseState().BandActive);
      // A release outside completes the band at the edge of the chart area; the others cancel it.
      if ((mode == maZoomWind || mode == maRubberBand) && how != kReleaseOutside) {
        EXPECT_EQ(Ranges(1), (TRanges{0, 800, 0, 100}));
        EXPECT_TRUE(Picture() == before) << "the outline is gone";
      }
      if (mode == maDrawMTrace) {
        EXPECT_NE(chart->MouseTrace()[chart->MouseTraceCount() - 1].Flags & TMouseTracePoint::kStrokeEnd, 0);
      }
      // The next press starts cleanly from its own point.
      SetRanges(1, {0, 800, 0, 100});
      chart->SetMouseAction(maZoomWindPos);
      DragTo({190, 60}, {210, 80});
      EXPECT_EQ(Ranges(1), (TRanges{320, 480, 40, 60}));
    }
  }
}

TEST_F(ChartMouseTest, ADragEndsWhereItsLastPointSaysWhateverItsPath) {
  const struct {
    const char* name;
    TMouseActMode mode;
    TMouseActMode axis_mode;
    bool log;
    bool isometric;
    TPoint from, to;
  } cases[] = {
      {"pan", maPan, maNone, false, false, {160, 30}, {243, 117}},
      {"logarithmic pan", maPan, maNone, true, false, {160, 30}, {243, 117}},
      {"grid pan", maPanGrid, maNone, false, false, {243, 117}, {160, 30}},
      {"zoom drag", maZoomDrag, maNone, false, false, {160, 30}, {243, 117}},
      {"isometric zoom drag", maZoomDrag, maNone, false, true, {243, 117}, {160, 30}},
      {"axis pan", maNone, maPan, false, false, {160, 130}, {243, 150}},
      {"logarithmic axis pan", maNone, maPan, true, false, {160, 130}, {243, 150}},
      {"axis zoom", maNone, maZoom, false, false, {160, 130}, {243, 150}},
  };
  chart->SetPanGridDx(0.7);
  chart->SetPanGridDy(3);
  for (const auto& c : cases) {
    chart->SetMouseAction(c.mode);
    chart->XSettings(1).SetMouseAction(c.axis_mode);
    chart->SetIsometric(c.isometric);
    const TRanges start = c.log ? TRanges{0.1, 1e4, 1e-3, 1e3} : TRanges{-0.3, 799.9, 0.1, 100.3};
    const auto drag = [&](int32_t steps) {
      if (c.log) {
        MakeLogarithmic(1, start);
      } else {
        chart->XSettings(1).SetLogarithmic(false);
        chart->YSettings(1).SetLogarithmic(false);
        SetRanges(1, start);
      }
      std::vector<TPoint> path;
      for (int32_t i = 1; i <= steps; ++i) {
        path.push_back({c.from.X + (c.to.X - c.from.X) * i / steps, c.from.Y + (c.to.Y - c.from.Y) * i / steps});
      }
      PressAndMove(c.from, path);
      host.MouseUp(*form, c.to.X, c.to.Y);
      return Ranges(1);
    };
    const TRanges one_move = drag(1);
    EXPECT_NE(one_move, start) << c.name;
    EXPECT_EQ(drag(1000), one_move) << c.name;
  }
}

// Moves, presses and releases of the three buttons, double clicks, leaving the window and
// losing the activation, under every mode, with and without Isometric, on linear and
// logarithmic axes: the ranges stay usable and no drag or band outlives the last release.
TEST_F(ChartMouseTest, RandomEventsKeepTheChartUsable) {
  constexpr int32_t kEvents = 100000;
  std::mt19937 random(20261213);
  const auto pick = [&](int32_t n) { return std::uniform_int_distribution<int32_t>(0, n - 1)(random); };
  chart->SetLayerInUse(2, true);
  chart->XSettings(1).SetMouseAction(maZoom);
  chart->YSettings(1).SetMouseAction(maPan);
  TShiftState held;
  TPoint at{200, 70};
  const auto check_ranges = [&](int32_t event) {
    for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
      for (const TScaleProps* s : {static_cast<const TScaleProps*>(&chart->XSettings(layer)),
                                   static_cast<const TScaleProps*>(&chart->YSettings(layer))}) {
        const bool ok = std::isfinite(s->RangeLow()) && std::isfinite(s->RangeHigh()) &&
                        (!s->Logarithmic() || (s->RangeLow() > 0 && s->RangeHigh() > 0));
        ASSERT_TRUE(ok) << "event " << event << ", layer " << layer << ": " << s->RangeLow() << " ... "
                        << s->RangeHigh();
      }
    }
  };
  for (int32_t event = 0; event < kEvents; ++event) {
    const int32_t what = pick(100);
    if (what < 60) {
      // Mostly small steps, sometimes a jump anywhere around the control.
      at = pick(10) == 0 ? TPoint{pick(400) - 70, pick(300) - 50}
                         : TPoint{at.X + pick(21) - 10, at.Y + pick(21) - 10};
      host.MouseMove(*form, at.X, at.Y);
    } else if (what < 80) {
      const auto button = static_cast<TMouseButton>(pick(3));
      if (held.contains(ShiftFlagOf(button))) {
        held.exclude(ShiftFlagOf(button));
        host.MouseUp(*form, at.X, at.Y, button);
      } else {
        held.include(ShiftFlagOf(button));
        host.MouseDown(*form, at.X, at.Y, button);
      }
    } else if (what < 83 && held.empty()) {
      host.DoubleClick(*form, at.X, at.Y, static_cast<TMouseButton>(pick(3)));
    } else if (what < 85) {
      host.LeaveWindow(*form);
    } else if (what < 86) {
      host.Deactivate(*form);
      held = {};
      host.Activate(*form);
    } else if (what < 95) {
      chart->SetMouseAction(static_cast<TMouseActMode>(pick(maZoomPanColors + 1)));
    } else if (what < 97) {
      chart->SetIsometric(!chart->Isometric());
    } else {
      const int32_t layer = 1 + pick(2);
      if (pick(2) == 0) {
        MakeLogarithmic(layer, {0.01 * (1 + pick(100)), 1e3 * (1 + pick(100)), 1e-3, 1e5});
      } else {
        chart->XSettings(layer).SetLogarithmic(false);
        chart->YSettings(layer).SetLogarithmic(false);
      }
    }
    check_ranges(event);
    if (HasFatalFailure()) return;
  }
  for (const TMouseButton button : {mbLeft, mbRight, mbMiddle}) {
    if (held.contains(ShiftFlagOf(button))) host.MouseUp(*form, at.X, at.Y, button);
  }
  EXPECT_FALSE(chart->MouseState().DragActive);
  EXPECT_FALSE(chart->MouseState().BandActive);
}

}  // namespace
}  // namespace vexa
