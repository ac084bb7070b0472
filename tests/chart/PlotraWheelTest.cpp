// Zooming the chart with the mouse wheel.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "tests/chart/ChartMouseFixture.h"

namespace vexa {
namespace {

class PlotraWheelTest : public ChartMouseTest {
 protected:
  // The base fixture is set up first, then wheel zoom is turned on for every test here, since it
  // is what the wheel acts on.
  void SetUp() override {
    ChartMouseTest::SetUp();
    chart->SetWheelZoom(true);
  }
  // Width of an axis range in its measure: the logarithm on a logarithmic axis.
  static double Width(bool logarithmic, double low, double high) {
    // Zooming scales this width by the notch factor: 1 ... 1e4 gives ln(1e4) ≈ 9.21, and one notch
    // in leaves about 9.21 / 1.2 ≈ 7.68.
    return logarithmic ? std::log(high / low) : high - low;
  }
};

struct TWheelCase {
  const char* what;
  bool logarithmic;
  TPoint at;
  int32_t delta;
  TShiftState modifiers;
  bool zooms_x;
  bool zooms_y;
};

TEST_F(PlotraWheelTest, ThePointUnderThePointerStaysThereAndTheRangesScaleByTheNotches) {
  const std::vector<TWheelCase> cases = {
      {"middle, one notch in", false, {200, 70}, 120, {}, true, true},
      {"corner, one notch out", false, {150, 120}, -120, {}, true, true},
      {"odd point, three notches in", false, {173, 31}, 360, {}, true, true},
      {"half a notch in", false, {241, 99}, 60, {}, true, true},
      {"shift zooms X only", false, {190, 40}, 120, {ssShift}, true, false},
      {"ctrl zooms Y only", false, {190, 40}, -240, {ssCtrl}, false, true},
      {"shift and ctrl zoom both", false, {190, 40}, 120, {ssShift, ssCtrl}, true, true},
      {"logarithmic, one notch in", true, {211, 87}, 120, {}, true, true},
      {"logarithmic, two notches out", true, {152, 23}, -240, {}, true, true},
      {"logarithmic, shift", true, {233, 55}, 120, {ssShift}, true, false},
  };
  for (const TWheelCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The logarithmic ranges start above zero on both axes, which the logarithm in Width needs.
    SetAxes(1, c.logarithmic, c.logarithmic ? TRanges{1, 1e4, 0.01, 100} : TRanges{0, 800, 0, 100});
    double wx = 0;
    double wy = 0;
    // World point under the pointer before the wheel; after the zoom it must map back to within
    // one pixel of the same place.
    chart->PixelToWorld(1, c.at.X, c.at.Y, wx, wy);
    const TRanges before = Ranges(1);
    host.MouseMove(*form, c.at.X, c.at.Y);
    // Modifiers apply to the wheel event only and are cleared afterwards, so the next case starts
    // unmodified.
    host.SetModifiers(c.modifiers);
    host.Wheel(*form, c.delta, c.at.X, c.at.Y);
    host.SetModifiers({});
    const TRanges after = Ranges(1);
    int32_t px = 0;
    int32_t py = 0;
    chart->WorldToPixel(1, wx, wy, px, py);
    EXPECT_LE(std::abs(px - c.at.X), 1);
    EXPECT_LE(std::abs(py - c.at.Y), 1);
    // One notch is 120: 120 gives 1.2, -240 gives 1 / 1.44, and 60 gives √1.2 ≈ 1.095.
    const double factor = std::pow(1.2, c.delta / 120.0);
    // A ratio of old width to new width above 1 means the range narrowed, that is, zoomed in.
    const double x_ratio = Width(c.logarithmic, before[0], before[1]) / Width(c.logarithmic, after[0], after[1]);
    const double y_ratio = Width(c.logarithmic, before[2], before[3]) / Width(c.logarithmic, after[2], after[3]);
    EXPECT_NEAR(x_ratio, c.zooms_x ? factor : 1.0, 1e-9);
    EXPECT_NEAR(y_ratio, c.zooms_y ? factor : 1.0, 1e-9);
  }
}

TEST_F(PlotraWheelTest, RangesNeverGoBelowMinRangeFlipCollapseOrLeaveTheLogarithmicDomain) {
  struct TLimitCase {
    const char* what;
    bool logarithmic;
    TRanges start;
    double min_range;
    int32_t delta;
    int32_t notches;
    bool reaches_min_range;
  };
  // INT32_MAX / 120 is about 1.8e7 notches, so 1.2 raised to that overflows a double, yet every
  // end must stay finite.
  const std::vector<TLimitCase> cases = {
      {"MinRange stops the zoom", false, {0, 55, 0, 100}, 50, 120, 3, true},
      {"default MinRange, deep zoom", false, {0, 800, 0, 100}, 1e-10, 1200, 40, true},
      {"reversed axis keeps its direction", false, {800, 0, 100, 0}, 1e-10, 1200, 40, true},
      {"far out keeps finite ends", false, {0, 800, 0, 100}, 1e-10, -120000, 10, false},
      {"extreme deltas in", false, {0, 800, 0, 100}, 1e-10, INT32_MAX, 3, true},
      {"extreme deltas out", false, {0, 800, 0, 100}, 1e-10, INT32_MIN, 3, false},
      {"logarithmic MinRange", true, {1, 1.5, 1, 1e4}, 0.4, 600, 3, true},
      {"logarithmic far out stays positive", true, {1, 1e4, 1, 1e4}, 1e-10, -1200, 10, false},
      {"logarithmic extreme out", true, {1, 1e4, 1, 1e4}, 1e-10, INT32_MIN, 3, false},
  };
  for (const TLimitCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The axes are reset to linear 0 ... 800 before MinRange is set, so the setter never sees the
    // previous case's logarithmic or narrow range.
    SetAxes(1, false, {0, 800, 0, 100});
    chart->XSettings(1).SetMinRange(c.min_range);
    SetAxes(1, c.logarithmic, c.start);
    for (int32_t i = 0; i < c.notches; ++i) host.Wheel(*form, c.delta, 187, 63);
    const TRanges r = Ranges(1);
    for (const double v : r) EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_GE(std::fabs(r[1] - r[0]), c.min_range);
    // Near 400 a double resolves about 6E-14, so the narrowest range lies within that of MinRange.
    if (c.reaches_min_range) {
      // Cases that reach MinRange must stop within 0.1 % of it rather than merely above it.
      EXPECT_NEAR(std::fabs(r[1] - r[0]), c.min_range, c.min_range * 1e-3);
    }
    // The sign of high minus low must survive the zoom, so a reversed axis stays reversed.
    EXPECT_EQ(r[0] < r[1], c.start[0] < c.start[1]);
    EXPECT_EQ(r[2] < r[3], c.start[2] < c.start[3]);
    if (c.logarithmic) {
      for (const double v : r) EXPECT_GE(v, TScaleProps::kLogFloor);
    }
    // The chart still paints and maps.
    EXPECT_NO_THROW(chart->UpdateTransform());
  }
}

TEST_F(PlotraWheelTest, OneGestureIsOneHistoryEntryAndEachNotchFiresOnZoomPan) {
  const TRanges start = Ranges(1);
  host.MouseMove(*form, 180, 50);
  // Three notches at one point with no move in between form one gesture.
  for (int i = 0; i < 3; ++i) host.Wheel(*form, 120, 180, 50);
  EXPECT_EQ(Take(), (std::vector<std::string>{"zoompan", "zoompan", "zoompan"}));
  const TRanges zoomed = Ranges(1);
  // One step back skips all three notches and returns to the ranges before the gesture.
  EXPECT_TRUE(chart->ZoomBack());
  EXPECT_EQ(Ranges(1), start);
  EXPECT_TRUE(chart->ZoomForward());
  EXPECT_EQ(Ranges(1), zoomed);

  // A move to another point ends the gesture: the next notches make a new entry.
  host.MouseMove(*form, 220, 90);
  // These two notches form a single entry, so one step back returns to the ranges after the first
  // gesture.
  host.Wheel(*form, -120, 220, 90);
  host.Wheel(*form, -120, 220, 90);
  EXPECT_TRUE(chart->ZoomBack());
  EXPECT_EQ(Ranges(1), zoomed);

  // A step back ends the gesture too: a notch now adds an entry and keeps the one stepped to.
  host.Wheel(*form, 120, 220, 90);
  const TRanges after_step = Ranges(1);
  EXPECT_TRUE(chart->ZoomBack());
  EXPECT_EQ(Ranges(1), zoomed);
  EXPECT_TRUE(chart->ZoomForward());
  EXPECT_EQ(Ranges(1), after_step);
  // The notch after the step back dropped the entry stepped away from, so nothing lies beyond
  // after_step.
  EXPECT_FALSE(chart->CanZoomForward());
}

TEST_F(PlotraWheelTest, OnlyAnUnhandledWheelOverTheChartAreaWithWheelZoomOnZooms) {
  struct TCase {
    const char* what;
    bool wheel_zoom;
    TPoint at;
    bool handled_by_event;
    bool zooms;
  };
  const std::vector<TCase> cases = {
      {"on", true, {200, 70}, false, true},
      {"right and bottom edges belong to the area", true, {250, 120}, false, true},
      {"WheelZoom off", false, {200, 70}, false, false},
      {"over the Y axis", true, {120, 70}, false, false},
      {"below the area", true, {200, 150}, false, false},
      {"the program handled it", true, {200, 70}, true, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetRanges(1, {0, 800, 0, 100});
    chart->SetWheelZoom(c.wheel_zoom);
    int32_t events = 0;
    // Every handler call must see the single notch of 120, and setting handled keeps the chart
    // from zooming.
    chart->OnMouseWheel = [&](TObject*, TShiftState, int32_t delta, TPoint, bool& handled) {
      ++events;
      EXPECT_EQ(delta, 120);
      handled = c.handled_by_event;
    };
    host.MouseMove(*form, c.at.X, c.at.Y);
    host.Wheel(*form, 120, c.at.X, c.at.Y);
    // The event fires once in every case, even where the chart does not zoom afterwards.
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Ranges(1) != (TRanges{0, 800, 0, 100}), c.zooms);
  }
}

TEST_F(PlotraWheelTest, AWheelDuringADragIsIgnoredAndJoinedLayersFollow) {
  chart->SetMouseAction(maPan);
  PressAndMove({200, 70}, {{190, 70}});
  const TRanges dragged = Ranges(1);
  // A wheel notch during a pan drag leaves the dragged ranges as they are.
  host.Wheel(*form, 120, 190, 70);
  EXPECT_EQ(Ranges(1), dragged);
  host.MouseUp(*form, 190, 70);

  // Layer 2 follows layer 1's X; its own Y is zoomed about the same pixel.
  chart->SetLayerInUse(2, true);
  SetRanges(2, {5, 6, 0, 10});
  // Layer 2 takes its X range from layer 1, so after the notch both X ends equal layer 1's.
  chart->JointLayers().SetXControlledBy(2, 1);
  host.Wheel(*form, 120, 200, 70);
  EXPECT_NE(Ranges(1), dragged);
  EXPECT_EQ(Ranges(2)[0], Ranges(1)[0]);
  EXPECT_EQ(Ranges(2)[1], Ranges(1)[1]);
  // Layer 2's own Y width of 10 shrinks by one notch's factor, to about 8.333.
  EXPECT_NEAR(Ranges(2)[3] - Ranges(2)[2], 10 / 1.2, 1e-9);
}

}  // namespace
}  // namespace vexa
