// Layer ranges of the chart: joining, range setting, history, pan limits and the geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "chart/Plotra.h"

namespace vexa {
namespace {

// A chart that counts its paints.
class TCountingPlotra : public TCustomPlotra {
 public:
  using TCustomPlotra::StorePaintSuppressed;
  using TCustomPlotra::TCustomPlotra;
  // Counts only calls that arrive while painting isn't suppressed, so tests see how many real
  // repaints a change causes.
  int paints = 0;

 protected:
  // Replaces all drawing; the chart's own painting never runs in these tests.
  void Paint() override {
    if (!PaintSuppressed()) ++paints;
  }
};

// A chart with no owner, freed by the unique_ptr.
std::unique_ptr<TCountingPlotra> NewChart() { return std::make_unique<TCountingPlotra>(nullptr); }

// Runs one join and returns the message of an EVexaPlotraError, or "no error" if the call returns;
// exceptions of other types pass through and fail the test.
std::string JoinError(const std::function<void()>& join) {
  try {
    join();
  } catch (const EVexaPlotraError& e) {
    return e.what();
  }
  return "no error";
}

// Layer 2 is joined to layer 1 first; each refusal must carry its exact text and leave the table
// as it was. A layer already joined can't be a destination, and a controller can't itself be
// joined; the message lists its joiners in ascending order, "(2)" and then "(2, 3)" once layer 3
// joins too.
TEST(PlotraLayersTest, JoiningRefusesWithExactTextsAndKeepsTheEntries) {
  auto chart = NewChart();
  TJointLayers& j = chart->JointLayers();
  j.SetXControlledBy(2, 1);
  const struct {
    std::function<void()> join;
    const char* text;
  } cases[] = {
      {[&] { j.SetXControlledBy(5, 17); }, "Destination layer 17 is out of range"},
      {[&] { j.SetXControlledBy(5, 0); }, "Destination layer 0 is out of range"},
      {[&] { j.SetXControlledBy(3, 2); }, "Destination layer 2 is already joined"},
      {[&] { j.SetXControlledBy(1, 4); }, "Layer 1 is joined by other layers (2)"},
      {[&] { j.SetXControlledBy(17, 1); }, "Layer 17 is out of range"},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinError(c.join), c.text);
  j.SetXControlledBy(3, 1);
  EXPECT_EQ(JoinError([&] { j.SetXControlledBy(1, 4); }), "Layer 1 is joined by other layers (2, 3)");
  // Checks all kLayerCount layers: only 2 and 3 have X joined to 1, and no Y join was ever made.
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    EXPECT_EQ(j.XControlledBy(layer), layer == 2 || layer == 3 ? 1 : layer);
    EXPECT_EQ(j.YControlledBy(layer), layer);
  }
}

// Joining copies the controller's X range at once and then keeps following it. Writes to the
// joined X, directly or through SetLayerRanges, don't last, while its Y stays free. Joining a
// layer to itself releases it.
TEST(PlotraLayersTest, AJoinedLayerFollowsItsController) {
  auto chart = NewChart();
  chart->Scale1X().SetRangeHigh(400);
  chart->Scale2Y().SetRangeHigh(7);
  chart->JointLayers().SetXControlledBy(2, 1);
  EXPECT_EQ(chart->Scale2X().RangeHigh(), 400) << "takes the range at once";
  EXPECT_EQ(chart->Scale2Y().RangeHigh(), 7) << "the other axis stays";
  chart->Scale1X().SetRangeHigh(900);
  EXPECT_EQ(chart->Scale2X().RangeHigh(), 900);
  EXPECT_EQ(chart->XAxis(2).RangeHigh(), 900);
  chart->Scale2X().SetRangeHigh(50);
  EXPECT_EQ(chart->Scale2X().RangeHigh(), 900) << "undone by the next synchronisation";
  // Arguments run layer, then X low, Y low, X high, Y high; here Y becomes -1 ... 1 while X is
  // left to its controller.
  chart->SetLayerRanges(2, false, -1, -1, 1, 1, false);
  EXPECT_EQ(chart->Scale2X().RangeLow(), 0) << "a joined axis ignores requests";
  EXPECT_EQ(chart->Scale2Y().RangeLow(), -1);
  chart->SetLayerRanges(1, false, 10, 0, 20, 1, false);
  EXPECT_EQ(chart->Scale2X().RangeLow(), 10);
  chart->JointLayers().SetXControlledBy(2, 2);
  chart->SetLayerRanges(2, false, -1, -1, 1, 1, false);
  EXPECT_EQ(chart->Scale2X().RangeLow(), -1) << "released";
}

TEST(PlotraLayersTest, SetLayerRangesRefusesNarrowRangesPerAxisAndPaintsOnce) {
  auto chart = NewChart();
  chart->StorePaintSuppressed(false);
  chart->paints = 0;
  // X 5 ... 5 + 1e-12 is narrower than the axis accepts and is refused, keeping 0 ... 1, while Y 0
  // ... 100 is taken; the whole call causes exactly one paint.
  chart->SetLayerRanges(1, true, 5, 0, 5 + 1e-12, 100, false);
  EXPECT_EQ(chart->Scale1X().RangeLow(), 0);
  EXPECT_EQ(chart->Scale1X().RangeHigh(), 1);
  EXPECT_EQ(chart->Scale1Y().RangeHigh(), 100);
  EXPECT_EQ(chart->paints, 1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 1e400L overflows a double and NaN is no end either, so neither axis changes.
  chart->SetLayerRanges(1, true, nan, 1e400L, 2, 3, false);
  EXPECT_EQ(chart->Scale1X().RangeHigh(), 1) << "ends that are no Double are refused";
  EXPECT_EQ(chart->Scale1Y().RangeHigh(), 100);
}

// With X limits 0 ... 100 and the last argument true, a 10-wide range past a limit keeps its width
// and is shifted back in under maPan, maPanHoriz and maPanGrid (-5 ... 5 to 0 ... 10, 150 ... 160
// to 90 ... 100); under maNone and maPanVert its X ends are clipped instead (-5 ... 5 to 0 ... 5).
TEST(PlotraLayersTest, PanLimitsClipOrShift) {
  struct Case {
    TMouseActMode action;
    long double low, high;
    double expected_low, expected_high;
  } cases[] = {{maNone, -5, 5, 0, 5}, {maPan, -5, 5, 0, 10}, {maPanVert, -5, 5, 0, 5},
               {maPanHoriz, 95, 105, 90, 100}, {maNone, 95, 105, 95, 100}, {maPanGrid, 150, 160, 90, 100}};
  for (const Case& c : cases) {
    auto chart = NewChart();
    chart->SetPanLimits({0, -1000, 100, 1000});
    chart->SetMouseAction(c.action);
    chart->SetLayerRanges(1, false, c.low, 0, c.high, 1, true);
    EXPECT_EQ(chart->Scale1X().RangeLow(), c.expected_low) << c.action << " " << static_cast<double>(c.low);
    EXPECT_EQ(chart->Scale1X().RangeHigh(), c.expected_high) << c.action << " " << static_cast<double>(c.low);
  }
}

// A new chart starts at history index 2 with one entry. The 16 further pushes for i = 2 ... 17
// bring the index back to 2, so the history has 16 slots: the push for i = 17 lands in slot 1
// while slot 2 still holds i = 2. Each push records every layer, so layer 3 keeps its untouched X
// high of 1.
TEST(PlotraLayersTest, TheSeventeenthPushOverwritesTheFirstEntry) {
  auto chart = NewChart();
  EXPECT_EQ(chart->ZoomHistoryIndex(), 2) << "reset cleared and pushed once";
  for (int i = 2; i <= 17; ++i) chart->SetLayerRanges(1, true, i, -i, 100 + i, 1000, false);
  EXPECT_EQ(chart->ZoomHistoryIndex(), 2);
  const TZoomHistoryEntry first = chart->ZoomHistory(1, 1);
  EXPECT_EQ(first.XLow, 17);
  EXPECT_EQ(first.YHigh, 1000);
  EXPECT_EQ(first.XHigh, 117);
  EXPECT_EQ(first.YLow, -17);
  EXPECT_EQ(chart->ZoomHistory(1, 2).XLow, 2);
  EXPECT_EQ(chart->ZoomHistory(3, 2).XHigh, 1) << "every layer is recorded";
}

// The shadow width is kept within 0 ... 32. A 10 x 5 request grows to the minimum: left 50 + right
// 20 + shadow 7 + 80 chart pixels wide, top 20 + bottom 40 + shadow 7 + 20 high. The chart bitmap
// holds one pixel more each way, 81 x 21, axes span the whole control width, and a Y axis's bottom
// margin is 40 + 7 - 1 = 46.
TEST(PlotraLayersTest, ShadowWidthAndMinimumSize) {
  auto chart = NewChart();
  const struct {
    int32_t set, stored;
  } shadows[] = {{40, 32}, {-5, 0}, {7, 7}};
  for (const auto& s : shadows) {
    chart->SetShadowWidth(s.set);
    EXPECT_EQ(chart->ShadowWidth(), s.stored);
  }
  chart->SetBounds(0, 0, 10, 5);
  EXPECT_EQ(chart->Width(), 50 + 20 + 7 + 80);
  EXPECT_EQ(chart->Height(), 20 + 40 + 7 + 20);
  EXPECT_EQ(chart->ChartBitmap().Width(), 81);
  EXPECT_EQ(chart->ChartBitmap().Height(), 21);
  EXPECT_EQ(chart->ControlBitmap().Width(), chart->Width());
  EXPECT_EQ(chart->XAxis(3).Width(), chart->Width());
  EXPECT_EQ(chart->YAxis(16).MarginBottom(), 40 + 7 - 1);
}

// StoreRange puts 0 ... 1000 on a logarithmic X without the setters' checks; UpdateTransform then
// throws before writing any layer, so layer 2's factor and layer 1's pixel for 1000 stay as they
// were. Values at or below the floor map to pixel 0, the reverse mapping stays finite, and a valid
// low end of 10 brings the transform back.
TEST(PlotraLayersTest, ALogarithmicAxisBelowZeroRaisesAndRecovers) {
  auto chart = NewChart();
  chart->SetBounds(0, 0, 431, 351);
  chart->SetLayerRanges(1, false, 1, 0, 1000, 10, false);
  chart->Scale1X().SetLogarithmic(true);
  ASSERT_TRUE(chart->Scale1X().Logarithmic());
  int32_t px = 0;
  int32_t py = 0;
  chart->WorldToPixel(1, 1000, 10, px, py);
  const TLayerTransform before = chart->Transform(2);
  chart->Scale1X().StoreRange(0, 1000);
  try {
    chart->UpdateTransform();
    FAIL() << "no error";
  } catch (const EVexaPlotraError& e) {
    EXPECT_STREQ(e.what(), "Logarithmic axis must not be negative.");
  }
  EXPECT_EQ(chart->Transform(2).Kx, before.Kx) << "no layer half-updated";
  int32_t qx = 0;
  int32_t qy = 0;
  chart->WorldToPixel(1, 1000, 10, qx, qy);
  EXPECT_EQ(qx, px);
  chart->WorldToPixel(1, 0, 10, qx, qy);
  EXPECT_EQ(qx, 0) << "values at or below the floor go to the edge";
  double x = 0;
  double y = 0;
  chart->PixelToWorld(1, 200, 200, x, y);
  EXPECT_TRUE(std::isfinite(x));
  chart->Scale1X().SetRangeLow(10);
  chart->UpdateTransform();
  chart->WorldToPixel(1, 10, 10, qx, qy);
  EXPECT_EQ(qx, chart->MarginLeft());
}

// Far values saturate at ±INT32_MAX; an infinite or NaN coordinate gives kNoPixel for that
// coordinate alone while the other still maps. With range 0 ... 1 over the chart area from 50 to
// 411, X = 0.5 lands on (50 + 411) / 2 = 230 and Y = 0 on the area's bottom edge.
TEST(PlotraLayersTest, MappingEdgeCases) {
  auto chart = NewChart();
  chart->SetBounds(0, 0, 431, 351);
  chart->SetLayerRanges(1, false, 0, 0, 1, 1, false);
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double x, y;
    int32_t px, py;
  } cases[] = {
      {1e300, -1e300, INT32_MAX, INT32_MAX},
      {-1e300, 1e300, -INT32_MAX, -INT32_MAX},
      {inf, 0, kNoPixel, chart->Height() - chart->MarginBottom()},
      {0.5, std::nan(""), (50 + 411) / 2, kNoPixel},
  };
  for (const auto& c : cases) {
    int32_t px = 0;
    int32_t py = 0;
    chart->WorldToPixel(1, c.x, c.y, px, py);
    EXPECT_EQ(px, c.px) << c.x;
    EXPECT_EQ(py, c.py) << c.y;
  }
  int32_t px = 0;
  int32_t py = 0;
  chart->WorldToPixel(99, 0, 0, px, py);
  EXPECT_EQ(px, chart->MarginLeft()) << "layers clamp to 1 ... 16";
  // A chart area without pixels maps everything to the middle and back to RangeLow.
  chart->SetMarginLeft(500);
  chart->WorldToPixel(1, 0.7, 0.5, px, py);
  EXPECT_EQ(px, 216) << "431 / 2 rounded half to even";
  double x = 0;
  double y = 0;
  chart->PixelToWorld(1, 3, 200, x, y);
  EXPECT_EQ(x, 0);
}

// Isometric mode rescales Y about its middle 5 to match X units per pixel: X 0 ... 400 covers 431
// - 50 - 20 + 1 = 362 pixels and Y covers 351 - 20 - 40 + 1 = 292, so Y spans 292 * 400 / 362 =
// 322.65 around 5.
TEST(PlotraLayersTest, IsometricMakesYAsLongPerPixelAsX) {
  auto chart = NewChart();
  chart->SetBounds(0, 0, 431, 351);
  chart->SetLayerRanges(1, false, 0, 0, 400, 10, false);
  chart->SetIsometric(true);
  const double per_pixel_x = 400.0 / (chart->Width() - 50 - 20 + 1);
  const double per_pixel_y =
      (chart->Scale1Y().RangeHigh() - chart->Scale1Y().RangeLow()) / (chart->Height() - 20 - 40 + 1);
  EXPECT_NEAR(per_pixel_y, per_pixel_x, 1e-12);
  EXPECT_NEAR((chart->Scale1Y().RangeHigh() + chart->Scale1Y().RangeLow()) / 2, 5, 1e-12);
  // A new margin changes the pixel count; the margin setter applies the isometric scaling again.
  chart->SetMarginTop(60);
  const double after = (chart->Scale1Y().RangeHigh() - chart->Scale1Y().RangeLow()) / (chart->Height() - 60 - 40 + 1);
  EXPECT_NEAR(after, per_pixel_x, 1e-12) << "margin setters re-apply it";
}

}  // namespace
}  // namespace vexa
