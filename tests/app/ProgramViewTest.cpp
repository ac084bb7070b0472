// What the user does to the chart's view beyond dragging: the window's keys that step back,
// forward and home, and resizing the window, which grows the chart with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/ProgramFixture.h"
#include "tests/support/Golden.h"
#include "readout/Digibox.h"

namespace vexa {
namespace {

class ProgramViewTest : public ProgramTest {
 protected:
  TChartView View() {
    return {Chart().Scale1X().RangeLow(), Chart().Scale1X().RangeHigh(), Chart().Scale1Y().RangeLow(),
            Chart().Scale1Y().RangeHigh()};
  }
  void Press(uint16_t key, TShiftState modifiers) {
    host_.SetModifiers(modifiers);
    host_.Key(Form(), key);
    host_.SetModifiers({});
  }
};

bool SameView(const TChartView& a, const TChartView& b) {
  return a.XLow == b.XLow && a.XHigh == b.XHigh && a.YLow == b.YLow && a.YHigh == b.YHigh;
}

// Steps, one letter each: p a drag that pans, w a wheel notch over the chart, B Backspace,
// < Alt+Left, > Alt+Right, H Home, A the window deactivated and activated again. Views are
// numbered as they appear: 0 the one the start shows, then one per pan or notch.
TEST_F(ProgramViewTest, BackForwardAndHomeKeysStepThroughTheViewsTheUserSaw) {
  struct TCase {
    const char* steps;
    size_t view;
  };
  const TCase cases[] = {
      {"B", 0},      {"pB", 0},     {"p<", 0},      {"pB>", 1},    {"p>", 1},      {"pp<<", 0},
      {"pp<<>", 1},  {"ppB<>>", 2}, {"pH", 0},      {"pHB", 1},    {"pHB>", 0},    {"pBp>", 2},
      {"pA", 0},     {"pAB", 1},    {"pAAB", 1},    {"pAB>", 0},   {"wB", 0},      {"wwwB", 0},
      {"wwwB>", 3},  {"pwB", 1},    {"wH", 0},      {"wHB", 1},
  };
  for (const TCase& c : cases) {
    Restart();
    std::vector<TChartView> views{View()};
    for (const char* s = c.steps; *s != '\0'; ++s) {
      const TChartView before = View();
      switch (*s) {
        case 'p':
          // Each pan from where the last one left the view: 60 pixels left and 30 down.
          Pan(OnChart(250, 150), OnChart(190, 180));
          break;
        case 'w':
          host_.Wheel(Form(), 120, OnChart(250, 150).X, OnChart(250, 150).Y);
          break;
        case 'B': Press(VK_BACK, {}); break;
        case '<': Press(VK_LEFT, {ssAlt}); break;
        case '>': Press(VK_RIGHT, {ssAlt}); break;
        case 'H': Press(VK_HOME, {}); break;
        case 'A':
          host_.Deactivate(Form());
          host_.Activate(Form());
          break;
      }
      if (*s == 'p' || *s == 'w') {
        EXPECT_FALSE(SameView(View(), before)) << c.steps << ": a new view";
        views.push_back(View());
      }
    }
    ASSERT_LT(c.view, views.size()) << c.steps;
    const TChartView want = views[c.view];
    const TChartView got = View();
    EXPECT_TRUE(SameView(got, want)) << c.steps << ": x " << got.XLow << " ... " << got.XHigh << ", y " << got.YLow
                                     << " ... " << got.YHigh;
  }
}

// The window's own keys go no further, even where the focused control would take them (an arrow
// moves the focus off a button); every other key reaches the focused control.
TEST_F(ProgramViewTest, KeysTheWindowDoesNotHandleReachTheFocusedControl) {
  struct TCase {
    uint16_t key;
    TShiftState modifiers;
    bool reaches_control;
  };
  const TCase cases[] = {
      {VK_BACK, {}, false},         {VK_LEFT, {ssAlt}, false},  {VK_RIGHT, {ssAlt}, false},
      {VK_HOME, {}, false},         {VK_LEFT, {}, true},        {VK_ADD, {}, true},
      {VK_OEM_MINUS, {}, true},     {VK_BACK, {ssShift}, true}, {VK_HOME, {ssCtrl}, true},
      {VK_UP, {ssAlt}, true},       {'A', {}, true},
  };
  for (TWinControl* focus : {static_cast<TWinControl*>(&Chart()), static_cast<TWinControl*>(Form().ButDone)}) {
    std::vector<uint16_t> keys;
    focus->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { keys.push_back(key); };
    for (const TCase& c : cases) {
      focus->SetFocus();
      keys.clear();
      Press(c.key, c.modifiers);
      const bool reached = !keys.empty() && keys.front() == c.key;
      const std::string what = focus->Name() + " key " + std::to_string(c.key);
      // A button leaves arrows to the window, which moves the focus with them.
      const bool arrow = c.key == VK_LEFT || c.key == VK_UP;
      EXPECT_EQ(reached, c.reaches_control && !(arrow && focus == Form().ButDone)) << what;
      if (!c.reaches_control) {
        EXPECT_EQ(Form().ActiveControl(), focus) << what;
      }
    }
    focus->OnKeyDown = nullptr;
  }
}

// The chart takes every size change of the window; the readouts, check boxes and button keep
// their distance to the right edge, and the window is never smaller than its stored size.
TEST_F(ProgramViewTest, ResizingTheWindowGrowsTheChartAndKeepsTheControlsAtTheRight) {
  struct TCase {
    int32_t width;
    int32_t height;
    TPoint window;  // the client size the window keeps
  };
  const TCase cases[] = {
      {628, 397, {628, 397}}, {800, 500, {800, 500}}, {1000, 397, {1000, 397}}, {700, 300, {700, 397}},
      {300, 200, {628, 397}}, {0, 0, {628, 397}},     {628, 397, {628, 397}},
  };
  EXPECT_EQ(host_.WindowMinSize(Form()), (TPoint{628, 397}));
  for (const TCase& c : cases) {
    host_.ResizeWindow(Form(), c.width, c.height);
    const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height);
    const int32_t dx = c.window.X - 628;
    const int32_t dy = c.window.Y - 397;
    EXPECT_EQ(host_.WindowBounds(Form()).Width(), c.window.X) << what;
    EXPECT_EQ(host_.WindowBounds(Form()).Height(), c.window.Y) << what;
    EXPECT_EQ(Form().ClientWidth(), c.window.X) << what;
    EXPECT_EQ(Chart().BoundsRect(), Rect(10, 10, 441 + dx, 361 + dy)) << what;
    EXPECT_EQ(Form().ButDone->BoundsRect(), Rect(464 + dx, 316, 609 + dx, 357)) << what;
    EXPECT_EQ(Form().Digibox1->BoundsRect(), Rect(456 + dx, 32, 617 + dx, 54)) << what;
    EXPECT_EQ(Form().CBMY->BoundsRect(), Rect(454 + dx, 130, 615 + dx, 151)) << what;
    // The chart area follows: the ranges' ends map onto its edges.
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    Chart().WorldToPixel(1, 0, 150, left, top);
    Chart().WorldToPixel(1, 400, -30, right, bottom);
    EXPECT_EQ(Rect(left, top, right, bottom), Rect(55, 22, 426 + dx, 311 + dy)) << what;
  }
}

TEST_F(ProgramViewTest, ALargerWindowShowsTheWholeViewInTheLargerChart) {
  host_.ResizeWindow(Form(), 800, 500);
  // The readouts report the world point under the pointer in the grown chart.
  MoveOverChart(55 + 543, 22 + 392);
  EXPECT_DOUBLE_EQ(Form().Digibox1->Value(), 400);
  EXPECT_DOUBLE_EQ(Form().Digibox2->Value(), -30);
  MoveOverChart(400, 200);
  EXPECT_TRUE(MatchesGolden(host_.Surface(Form()), "app/larger_window"));
}

}  // namespace
}  // namespace vexa
