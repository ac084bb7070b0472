// Mouse input injected through the headless host and routed by the form: capture, click and
// double-click order, enter and leave, graphic controls reached through their parent, the wheel
// and the raw mouse-move step.
#include <gtest/gtest.h>

#include "platform/Screen.h"
#include "tests/platform/InputProbe.h"

namespace vexa {
namespace {

// Form 100 x 60: window A at (10,10)-(40,40) with graphic G at (5,5)-(15,15) inside it, window B
// at (50,10)-(90,40), bare form surface elsewhere.
class MouseRoutingTest : public HostedFormTest {
 protected:
  // Resulting form coordinates: A's origin is (10,10), G covers (15,15)-(25,25) of the form, and
  // B's origin is (50,10). So the point (35,35) is A's 25,25, the point (17,18) is G's 2,3 and A's
  // 7,8, and the point (60,20) is B's 10,10.
  void SetUp() override {
    HostedFormTest::SetUp();
    a = &Add<TWindowProbe>("A", *form, Rect(10, 10, 40, 40));
    g = &Add<TGraphicProbe>("G", *a, Rect(5, 5, 15, 15));
    b = &Add<TWindowProbe>("B", *form, Rect(50, 10, 90, 40));
    // Logs the moves that reach the form itself, which happens over the bare surface, as at (5,5)
    // in the enter-and-leave test.
    form->OnMouseMove = [this](TObject*, TShiftState shift, int32_t x, int32_t y) {
      log.push_back("Form move " + std::to_string(x) + "," + std::to_string(y) + " " + ShiftText(shift));
    };
    form->Show();
  }

  TWindowProbe* a = nullptr;
  TGraphicProbe* g = nullptr;
  TWindowProbe* b = nullptr;
};

TEST_F(MouseRoutingTest, ThePressedControlKeepsTheMouseUntilTheLastButtonIsReleased) {
  host.MouseMove(*form, 35, 35);
  host.MouseDown(*form, 35, 35);
  EXPECT_TRUE(a->MouseCapture());
  EXPECT_EQ(host.CaptureForm(), form.get());
  // While A holds the capture, moves stay with A in A's coordinates: (60,20) becomes 50,10, and B
  // gets no enter.
  host.MouseMove(*form, 60, 20);   // over B
  host.MouseMove(*form, -7, 200);  // outside the window
  // The shift state in the log lists every button held: L, then LR once right is pressed as well.
  host.MouseDown(*form, -7, 200, mbRight);
  host.MouseUp(*form, -7, 200);
  EXPECT_TRUE(a->MouseCapture()) << "the right button is still down";
  // Releasing the last button ends the capture. The pointer is outside A by then, so A's withheld
  // leave follows the release, and nobody enters until the next move.
  host.MouseUp(*form, -7, 200, mbRight);
  EXPECT_FALSE(a->MouseCapture());
  EXPECT_EQ(host.CaptureForm(), nullptr);
  host.MouseMove(*form, 60, 20);
  EXPECT_EQ(Take(), (TEventLog{"A enter", "A move 25,25 -", "A down left 25,25 L", "A move 50,10 L",
                               "A move -17,190 L", "A down right -17,190 LR", "A up left -17,190 R",
                               "A up right -17,190 -", "A leave", "B enter", "B move 10,10 -"}));
}

TEST_F(MouseRoutingTest, ClickNeedsPressAndReleaseOnTheSameControl) {
  // Click moves the pointer first, and its click event is logged before the release.
  host.Click(*form, 35, 35);
  // A press and release on different controls gives no click. The pressed control still gets the
  // moves in its own coordinates, so B sees (35,35) as -15,25.
  host.Drag(*form, {35, 35}, {60, 20});
  host.Drag(*form, {60, 20}, {35, 35});
  EXPECT_EQ(Take(), (TEventLog{"A enter", "A move 25,25 -", "A down left 25,25 L", "A click", "A up left 25,25 -",
                               "A move 25,25 -", "A down left 25,25 L", "A move 50,10 L", "A up left 50,10 -",
                               "A leave", "B enter", "B move 10,10 -", "B down left 10,10 L", "B move -15,25 L",
                               "B up left -15,25 -", "B leave", "A enter"}));
}

TEST_F(MouseRoutingTest, DoubleClickArrivesBeforeItsSecondPressWhichCarriesSsDouble) {
  struct TCase {
    TMouseButton button;
    TEventLog expected;
  };
  // Only the left button produces click and dblclick events; for both buttons the second press
  // carries D.
  const TCase cases[] = {
      {mbLeft,
       {"A down left 25,25 L", "A click", "A up left 25,25 -", "A dblclick", "A down left 25,25 LD",
        "A up left 25,25 -"}},
      {mbRight, {"A down right 25,25 R", "A up right 25,25 -", "A down right 25,25 RD", "A up right 25,25 -"}},
  };
  for (const TCase& c : cases) {
    host.MouseMove(*form, 35, 35);
    // Clears the enter and move so that only the double click's own events are compared.
    Take();
    host.DoubleClick(*form, 35, 35, c.button);
    // Drops the moves at the same point, so the expected lists hold button events only.
    std::erase(log, "A move 25,25 -");
    EXPECT_EQ(Take(), c.expected) << ButtonText(c.button);
  }
}

TEST_F(MouseRoutingTest, DeactivatingOrHidingTheWindowMidPressEndsTheCaptureAndTellsItsHolder) {
  // Deactivated: the release never arrives, and the next press goes where the pointer is.
  host.MouseMove(*form, 35, 35);
  host.MouseDown(*form, 35, 35);
  // Deactivation ends A's capture and tells A so with capture lost; no release is delivered.
  host.Deactivate(*form);
  EXPECT_FALSE(a->MouseCapture());
  EXPECT_EQ(host.CaptureForm(), nullptr);
  host.Activate(*form);
  // With no capture left, this second deactivation adds nothing to the log.
  host.Deactivate(*form);  // no capture now: nobody is told
  host.Activate(*form);
  host.MouseMove(*form, 60, 20);
  // Click repeats the move at the same point, which is why B logs two identical moves.
  host.Click(*form, 60, 20);
  EXPECT_EQ(Take(), (TEventLog{"A enter", "A move 25,25 -", "A down left 25,25 L", "A capture lost", "A leave",
                               "B enter", "B move 10,10 -", "B move 10,10 -", "B down left 10,10 L", "B click",
                               "B up left 10,10 -"}));
  // Hidden while B holds the mouse.
  host.MouseDown(*form, 60, 20);
  // Hiding the form ends B's capture; B gets capture lost and a leave, but no release.
  form->Hide();
  EXPECT_FALSE(b->MouseCapture());
  EXPECT_EQ(Take(), (TEventLog{"B down left 10,10 L", "B capture lost", "B leave"}));
}

TEST_F(MouseRoutingTest, EnterAndLeaveFollowThePointerAndWaitWhileAButtonIsHeld) {
  host.MouseMove(*form, 35, 35);  // A
  host.MouseMove(*form, 17, 18);  // G, on A
  host.MouseMove(*form, 60, 20);  // B
  // The form gets no enter here; B is told to leave, and only the form's move handler fires.
  host.MouseMove(*form, 5, 5);    // the form's own surface
  host.MouseMove(*form, 60, 20);
  host.LeaveWindow(*form);
  EXPECT_EQ(Take(), (TEventLog{"A enter", "A move 25,25 -", "A leave", "G enter", "G move 2,3 -", "G leave",
                               "B enter", "B move 10,10 -", "B leave", "Form move 5,5 -", "B enter",
                               "B move 10,10 -", "B leave"}));

  host.MouseMove(*form, 35, 35);
  host.MouseDown(*form, 35, 35);
  // While A holds the button, leaving the window sends no leave. The release at (60,20) then
  // resolves it as A leave and B enter, with no move for B.
  host.LeaveWindow(*form);
  host.MouseMove(*form, 60, 20);
  host.MouseUp(*form, 60, 20);
  EXPECT_EQ(Take(), (TEventLog{"A enter", "A move 25,25 -", "A down left 25,25 L", "A move 50,10 L",
                               "A up left 50,10 -", "A leave", "B enter"}));
}

TEST_F(MouseRoutingTest, GraphicControlGetsItsInputThroughItsParentUntilDisabledOrHidden) {
  host.Click(*form, 17, 18);
  // While G is disabled or hidden, G is skipped and A gets the input in A's coordinates: 7,8 and
  // then 8,8.
  g->SetEnabled(false);
  host.Click(*form, 17, 18);
  g->SetEnabled(true);
  host.MouseMove(*form, 17, 18);
  g->SetVisible(false);
  host.Click(*form, 18, 18);
  EXPECT_EQ(Take(), (TEventLog{"G enter", "G move 2,3 -", "G down left 2,3 L", "G click", "G up left 2,3 -",
                               "G leave", "A enter", "A move 7,8 -", "A down left 7,8 L", "A click",
                               "A up left 7,8 -", "A leave", "G enter", "G move 2,3 -", "G leave", "A enter",
                               "A move 8,8 -", "A down left 8,8 L", "A click", "A up left 8,8 -"}));
}

TEST_F(MouseRoutingTest, WheelGoesUpTheParentChainUntilHandled) {
  // G does not handle the wheel at first, so A gets it next, with the point turned into A's 7,8.
  host.Wheel(*form, 120, 17, 18);
  g->handles_wheel = true;
  // Once G handles it, the wheel stops at G; the Ctrl modifier shows as C.
  host.SetModifiers({ssCtrl});
  host.Wheel(*form, -240, 17, 18);
  EXPECT_EQ(Take(), (TEventLog{"G wheel 120 2,3 -", "A wheel 120 7,8 -", "G wheel -240 2,3 C"}));
}

TEST_F(MouseRoutingTest, WheelFiresOnMouseWheelThenUpOrDownWhenNotYetHandled) {
  // Created on the heap with the form passed to its constructor; the test never deletes it.
  auto& plain = *new TCustomControl(form.get());
  plain.SetParent(form.get());
  // Its top-left corner is at (0,45), so the form point (3,50) arrives as 3,5.
  plain.SetBounds(0, 45, 20, 15);
  plain.OnMouseWheel = [this](TObject*, TShiftState, int32_t delta, TPoint pos, bool& handled) {
    log.push_back("wheel " + std::to_string(delta) + " " + std::to_string(pos.X) + "," + std::to_string(pos.Y));
    // Only a delta above 200 counts as handled. So 120 and -120 go on to the up or down event by
    // their sign, and 240 stops here.
    handled = delta > 200;
  };
  plain.OnMouseWheelUp = [this](TObject*, TShiftState, TPoint, bool&) { log.push_back("up"); };
  plain.OnMouseWheelDown = [this](TObject*, TShiftState, TPoint, bool&) { log.push_back("down"); };
  host.Wheel(*form, 120, 3, 50);
  host.Wheel(*form, -120, 3, 50);
  host.Wheel(*form, 240, 3, 50);
  EXPECT_EQ(Take(), (TEventLog{"wheel 120 3,5", "up", "wheel -120 3,5", "down", "wheel 240 3,5"}));
}

// Wraps the raw message: notes it, and lets it through to MouseMove only without Ctrl.
class TRawMoveProbe : public TWindowProbe {
 public:
  using TWindowProbe::TWindowProbe;

 protected:
  void WMMouseMove(TShiftState shift, int32_t x, int32_t y) override {
    Note("raw", shift, x, y);
    // With Ctrl held, the raw step returns without calling MouseMove, so no move is logged.
    if (!shift.contains(ssCtrl)) TWindowProbe::WMMouseMove(shift, x, y);
  }
};

TEST_F(MouseRoutingTest, RawMouseMoveIsAnOverridableStepThatCallsMouseMove) {
  Add<TRawMoveProbe>("R", *form, Rect(0, 45, 20, 60));
  // R's enter is logged before the raw step of the first move.
  host.MouseMove(*form, 3, 50);
  host.SetModifiers({ssCtrl});
  host.MouseMove(*form, 4, 50);
  EXPECT_EQ(Take(), (TEventLog{"R enter", "R raw 3,5 -", "R move 3,5 -", "R raw 4,5 C"}));
}

TEST_F(MouseRoutingTest, ScreenCursorFollowsTheControlUnderThePointerUnlessTheScreenSetsOne) {
  b->SetCursor(crCross);
  host.MouseMove(*form, 60, 20);
  EXPECT_EQ(host.CurrentCursor(), crCross);
  host.MouseMove(*form, 35, 35);
  // A sets no cursor, so over A the default shows.
  EXPECT_EQ(host.CurrentCursor(), crDefault);
  // A screen cursor other than crDefault overrides the cursor of the control under the pointer.
  Screen().SetCursor(crHourGlass);
  host.MouseMove(*form, 60, 20);
  EXPECT_EQ(host.CurrentCursor(), crHourGlass);

  TCursorImage hand;
  hand.Set(31, 0, cpBlack);
  hand.HotX = 31;
  // Registers the image under number 1, which the screen then selects like a built-in cursor; the
  // host hands the image back to be compared by value.
  Screen().SetCursors(1, hand);
  Screen().SetCursor(1);
  ASSERT_NE(host.CurrentCursorImage(), nullptr);
  EXPECT_EQ(*host.CurrentCursorImage(), hand);
  // Setting crDefault on the screen returns control to the control under the pointer, still B with
  // crCross, and drops the custom image.
  Screen().SetCursor(crDefault);
  EXPECT_EQ(host.CurrentCursor(), crCross);
  EXPECT_EQ(host.CurrentCursorImage(), nullptr);
}

}  // namespace
}  // namespace vexa
