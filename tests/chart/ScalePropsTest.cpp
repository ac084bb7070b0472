// Axis settings of a chart layer: the setter rules, notification and copying.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "chart/ScaleProps.h"
#include "platform/Exceptions.h"

namespace vexa {
namespace {

// One row of the range table: the starting ends and MinRange, whether the scale is logarithmic,
// the single setter call under test and the exact ends expected after it.
struct TRangeCase {
  const char* what;
  double low, high, min_range;
  bool logarithmic;
  std::function<void(TScaleProps&)> change;
  double expected_low, expected_high;
};

// The ends are compared exactly, so each expected value is the one the setter computes. In "low
// onto high", low 400 against high 400 is narrower than MinRange 1e-10, so the other end moves to
// 400 + 1e-10 and the end just set stays. In "widen to MinRange", the range 0..4 is widened to the
// new minimum of 10 about its centre 2, which gives -3..7.
TEST(ScalePropsTest, RangeSettersKeepTheMinimumWidth) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const TRangeCase cases[] = {
      {"high apart", 0, 1, 1e-10, false, [](TScaleProps& s) { s.SetRangeHigh(400); }, 0, 400},
      {"low onto high", 0, 400, 1e-10, false, [](TScaleProps& s) { s.SetRangeLow(400); }, 400, 400 + 1e-10},
      {"high onto low", 5, 400, 1e-10, false, [](TScaleProps& s) { s.SetRangeHigh(5); }, 5 - 1e-10, 5},
      {"reversed allowed", 0, 400, 1e-10, false, [](TScaleProps& s) { s.SetRangeLow(500); }, 500, 400},
      {"widen to MinRange", 0, 4, 1e-10, false, [](TScaleProps& s) { s.SetMinRange(10); }, -3, 7},
      {"wide enough", 0, 40, 1e-10, false, [](TScaleProps& s) { s.SetMinRange(10); }, 0, 40},
      {"log refuses low end", 1, 1000, 1e-10, true, [](TScaleProps& s) { s.SetRangeLow(0); }, 1, 1000},
      {"log refuses high end", 1, 1000, 1e-10, true, [](TScaleProps& s) { s.SetRangeHigh(-5); }, 1, 1000},
      {"log near end moves other", 1, 1000, 1e-10, true, [](TScaleProps& s) { s.SetRangeLow(1000); }, 1000,
       1000 + 1e-10},
      {"not a number ignored", 0, 4, 1e-10, false, [nan](TScaleProps& s) { s.SetRangeLow(nan); }, 0, 4},
      {"infinity ignored", 0, 4, 1e-10, false,
       [](TScaleProps& s) { s.SetRangeHigh(std::numeric_limits<double>::infinity()); }, 0, 4},
      {"tiny MinRange ignored", 0, 4, 1e-10, false, [](TScaleProps& s) { s.SetMinRange(1e-100); }, 0, 4},
  };
  // Each case gets a fresh horizontal scale, so no change carries over from the case before.
  for (const TRangeCase& c : cases) {
    TScalePropsHoriz s;
    s.StoreRange(c.low, c.high);
    s.SetMinRange(c.min_range);
    // Loading ends before SetLogarithmic, so the logarithmic cases go through the once-loaded
    // check; their range 1..1000 is positive, so it is accepted.
    s.SetInitialLoad(false);
    s.SetLogarithmic(c.logarithmic);
    c.change(s);
    EXPECT_EQ(s.RangeLow(), c.expected_low) << c.what;
    EXPECT_EQ(s.RangeHigh(), c.expected_high) << c.what;
  }
}

// MinRange is stored without notifying when the range is already wide enough (10 against 40). It
// notifies once when it widens the range (100). A negative value is dropped, so MinRange stays 100
// and nothing fires.
TEST(ScalePropsTest, MinRangeNotifiesOnlyWhenItWidensTheRange) {
  TScalePropsVert s;
  int changes = 0;
  s.OnChange = [&](TObject*) { ++changes; };
  s.StoreRange(0, 40);
  s.SetMinRange(10);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(s.MinRange(), 10);
  s.SetMinRange(100);
  EXPECT_EQ(changes, 1);
  s.SetMinRange(-1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(s.MinRange(), 100);
}

// DecPlaces is clamped to -3..12. Time labels set 4 places, and date-time labels turn logarithmic
// off, even if it was set while loading.
TEST(ScalePropsTest, ClampsAndSideEffects) {
  TScalePropsHoriz s;
  s.SetDecPlaces(20);
  EXPECT_EQ(s.DecPlaces(), 12);
  s.SetDecPlaces(-9);
  EXPECT_EQ(s.DecPlaces(), -3);
  s.SetLabelType(ftTime);
  EXPECT_EQ(s.DecPlaces(), 4);
  s.SetLogarithmic(true);  // still loading: taken unchecked
  EXPECT_TRUE(s.Logarithmic());
  s.SetLabelType(ftDateTime);
  EXPECT_FALSE(s.Logarithmic());
}

// Once loading has ended, logarithmic is kept only for numeric labels with a low end above zero;
// 1e-100..1 still qualifies. The handler is attached after the setup, so it counts only the
// SetLogarithmic call.
TEST(ScalePropsTest, LogarithmicOnceLoadedNeedsAPositiveRange) {
  struct Case {
    double low, high;
    TFigType labels;
    bool expected;
  } cases[] = {{0, 1000, ftNum, false}, {1, 1000, ftNum, true}, {1, 1000, ftDateTime, false}, {1e-100, 1, ftNum, true}};
  for (const Case& c : cases) {
    TScalePropsHoriz s;
    int changes = 0;
    s.StoreRange(c.low, c.high);
    s.SetLabelType(c.labels);
    s.SetInitialLoad(false);
    s.OnChange = [&](TObject*) { ++changes; };
    s.SetLogarithmic(true);
    EXPECT_EQ(s.Logarithmic(), c.expected) << c.low;
    EXPECT_EQ(changes, 1) << "refused requests notify too";
  }
}

// Each location gives the scale type pinned here, and a later SetScaleLocation replaces the type
// chosen by the earlier one.
TEST(ScalePropsTest, LocationChoosesTheOrientation) {
  TScalePropsHoriz x;
  x.SetScaleLocation(slTop);
  EXPECT_EQ(x.ScaleType(), sctXB);
  x.SetScaleLocation(slBottom);
  EXPECT_EQ(x.ScaleType(), sctXT);
  TScalePropsVert y;
  y.SetScaleLocation(slRight);
  EXPECT_EQ(y.ScaleType(), sctYL);
  y.SetScaleLocation(slLeft);
  EXPECT_EQ(y.ScaleType(), sctYR);
}

// A font edit notifies the owner. SetDateFormat keeps the very object passed in and notifies the
// owner once. The handler set on the old date format moves to the new one, so edits to the new
// object reach format_changes.
TEST(ScalePropsTest, FontAndDateFormatChangesNotify) {
  TScalePropsHoriz s;
  int changes = 0;
  s.OnChange = [&](TObject*) { ++changes; };
  s.Font().SetHeight(-20);
  EXPECT_EQ(changes, 1);
  auto format = std::make_unique<TDTLabel>();
  format->SetDateSeparator('/');
  TDTLabel* given = format.get();
  int format_changes = 0;
  s.DateFormat().OnChange = [&](TObject*) { ++format_changes; };
  s.SetDateFormat(std::move(format));
  EXPECT_EQ(&s.DateFormat(), given);
  EXPECT_EQ(changes, 2);
  given->SetTimeSeparator('.');
  EXPECT_EQ(format_changes, 1) << "the taken-over object keeps the owner's handler";
}

// Assign copies the caption, range, scale type, font, date format fields, InitialLoad and the
// OnChange handler. The mouse action and location stay at b's own maNone and slBottom. b's date
// format keeps its own handler, and the source is not notified.
TEST(ScalePropsTest, AssignCopiesSettingsButNotMouseActionOrLocation) {
  TScalePropsHoriz a;
  a.SetCaption("sec");
  a.SetMouseAction(maPan);
  a.SetScaleLocation(slTop);
  a.StoreRange(2, 3);
  a.Font().SetName("Arial");
  a.DateFormat().SetYearLength(ylYY);
  a.SetInitialLoad(false);
  int source_changes = 0;
  a.OnChange = [&](TObject*) { ++source_changes; };
  TScalePropsHoriz b;
  int own_format_changes = 0;
  b.DateFormat().OnChange = [&](TObject*) { ++own_format_changes; };
  b.Assign(&a);
  EXPECT_EQ(source_changes, 0);
  EXPECT_EQ(b.Caption(), "sec");
  EXPECT_EQ(b.RangeLow(), 2);
  EXPECT_EQ(b.ScaleType(), sctXB);
  EXPECT_EQ(b.ScaleLocation(), slBottom);
  EXPECT_EQ(b.MouseAction(), maNone);
  EXPECT_EQ(b.Font().Name(), "Arial");
  EXPECT_EQ(b.DateFormat().YearLength(), ylYY);
  EXPECT_FALSE(b.InitialLoad());
  b.DateFormat().SetMonthName(false);
  EXPECT_EQ(own_format_changes, 1);
  b.SetCaption("x");
  EXPECT_EQ(source_changes, 1) << "the handler is copied";
  // A plain TPersistent is not scale settings, so Assign raises EConvertError.
  TPersistent other;
  EXPECT_THROW(b.Assign(&other), EConvertError);
}

}  // namespace
}  // namespace vexa
