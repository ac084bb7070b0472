// The chart's keys: focus, arrows pan, + and - zoom, Tab moves on.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/chart/ChartMouseFixture.h"
#include "platform/StdCtrls.h"

namespace vexa {
namespace {

// Adds a button to the mouse fixture's form so that focus has a second place to go and Tab has
// something to move to and back from.
class PlotraKeyboardTest : public ChartMouseTest {
 protected:
  void SetUp() override {
    ChartMouseTest::SetUp();
    // The form is both owner and parent; the fixture keeps only the raw pointer and never deletes
    // it itself.
    button = new TButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(300, 200, 80, 24);
  }
  TButton* button = nullptr;
};

// With the chart and the button as the stops Tab visits, a second Tab wraps back to the chart, and
// Shift+Tab from the chart walks the order backwards onto the button as well.
TEST_F(PlotraKeyboardTest, AClickOrTabFocusesTheChartAndTabMovesOn) {
  EXPECT_TRUE(chart->TabStop());
  host.Click(*form, 200, 70);
  EXPECT_TRUE(chart->Focused());
  host.Key(*form, VK_TAB);
  EXPECT_TRUE(button->Focused());
  host.Key(*form, VK_TAB);
  EXPECT_TRUE(chart->Focused());
  // Modifiers stay held in the host until cleared, so they are reset right after the key to keep
  // later keys plain.
  host.SetModifiers({ssShift});
  host.Key(*form, VK_TAB);
  host.SetModifiers({});
  EXPECT_TRUE(button->Focused());
}

// Pans move a tenth of the span: 0 ... 800 going left becomes -80 ... 720. Zoom keeps the middle
// and divides (plus) or multiplies (minus) each half-width by z: 400 / 1.2 = 333.33, so plus gives
// 66.67 ... 733.33. On logarithmic axes the same happens to the exponents: 1 ... 1e4 spans 4
// decades, so right adds 0.4 to both.
TEST_F(PlotraKeyboardTest, KeysPanByATenthAndZoomAboutTheMiddle) {
  struct TCase {
    const char* what;
    bool logarithmic;
    TRanges start;
    uint16_t key;
    TShiftState modifiers;
    TRanges expected;
  };
  // Zoom factor of one key press.
  const double z = 1.2;
  const std::vector<TCase> cases = {
      {"left shows smaller X", false, {0, 800, 0, 100}, VK_LEFT, {}, {-80, 720, 0, 100}},
      {"right", false, {0, 800, 0, 100}, VK_RIGHT, {}, {80, 880, 0, 100}},
      {"up shows larger Y", false, {0, 800, 0, 100}, VK_UP, {}, {0, 800, 10, 110}},
      {"down", false, {0, 800, 0, 100}, VK_DOWN, {}, {0, 800, -10, 90}},
      {"left on a reversed X shows what lies left: larger X", false, {800, 0, 0, 100}, VK_LEFT, {}, {880, 80, 0, 100}},
      {"up on a reversed Y", false, {0, 800, 100, 0}, VK_UP, {}, {0, 800, 90, -10}},
      {"keypad plus", false, {0, 800, 0, 100}, VK_ADD, {}, {400 - 400 / z, 400 + 400 / z, 50 - 50 / z, 50 + 50 / z}},
      {"main plus", false, {0, 800, 0, 100}, VK_OEM_PLUS, {ssShift}, {400 - 400 / z, 400 + 400 / z, 50 - 50 / z, 50 + 50 / z}},
      {"keypad minus", false, {0, 800, 0, 100}, VK_SUBTRACT, {}, {400 - 400 * z, 400 + 400 * z, 50 - 50 * z, 50 + 50 * z}},
      {"main minus", false, {0, 800, 0, 100}, VK_OEM_MINUS, {}, {400 - 400 * z, 400 + 400 * z, 50 - 50 * z, 50 + 50 * z}},
      {"logarithmic right multiplies", true, {1, 1e4, 1, 100}, VK_RIGHT, {}, {std::pow(10, 0.4), std::pow(10, 4.4), 1, 100}},
      {"logarithmic plus about the geometric middle", true, {1, 1e4, 1, 100}, VK_ADD, {},
       {100 / std::pow(100, 1 / z), 100 * std::pow(100, 1 / z), 10 / std::pow(10, 1 / z), 10 * std::pow(10, 1 / z)}},
      {"Alt+Left is the program's", false, {0, 800, 0, 100}, VK_LEFT, {ssAlt}, {0, 800, 0, 100}},
      {"Ctrl+plus is the program's", false, {0, 800, 0, 100}, VK_ADD, {ssCtrl}, {0, 800, 0, 100}},
      {"other keys do nothing", false, {0, 800, 0, 100}, VK_HOME, {}, {0, 800, 0, 100}},
  };
  // Focus is set once; each case starts from its own ranges through SetAxes, so results never
  // build on the previous case.
  chart->SetFocus();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetAxes(1, c.logarithmic, c.start);
    host.SetModifiers(c.modifiers);
    host.Key(*form, c.key);
    host.SetModifiers({});
    const TRanges r = Ranges(1);
    // The tolerance is relative to the expected end plus 1e-9, so ends of 0 still leave room for
    // rounding.
    for (size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(r[i], c.expected[i], 1e-9 * std::fabs(c.expected[i]) + 1e-9) << i;
  }
}

// Each arrow fires one "zoompan" and pushes one history entry, so two ZoomBack calls undo the two
// presses in turn: first back to 80 ... 880, then to the start.
TEST_F(PlotraKeyboardTest, EachKeyIsOneHistoryEntryFiresOnZoomPanAndADragBlocksKeys) {
  chart->SetFocus();
  host.Key(*form, VK_RIGHT);
  host.Key(*form, VK_RIGHT);
  EXPECT_EQ(Take(), (std::vector<std::string>{"zoompan", "zoompan"}));
  EXPECT_TRUE(chart->ZoomBack());
  EXPECT_EQ(Ranges(1), (TRanges{80, 880, 0, 100}));
  EXPECT_TRUE(chart->ZoomBack());
  EXPECT_EQ(Ranges(1), (TRanges{0, 800, 0, 100}));

  // While a zoom-window drag is under way, plus must leave the ranges alone.
  chart->SetMouseAction(maZoomWind);
  host.MouseDown(*form, 200, 70);
  host.Key(*form, VK_ADD);
  EXPECT_EQ(Ranges(1), (TRanges{0, 800, 0, 100}));
  // Releases the press so the chart isn't left mid-drag when the test ends.
  host.MouseUp(*form, 200, 70, mbRight);
}

}  // namespace
}  // namespace vexa
