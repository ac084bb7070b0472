// Focus and keys on the platform's push button and check box, through the headless host: tab
// order, Space and Enter, the dialog-code query and their look.
#include <gtest/gtest.h>

#include "platform/StdCtrls.h"
#include "tests/platform/InputProbe.h"
#include "tests/support/Golden.h"

namespace vexa {
namespace {

// Form 200 x 80 with, in creation order: Done (tab order 2, the default button), Other (1),
// Box (0), Off (disabled), NoStop (TabStop False).
class KeyboardTest : public HostedFormTest {
 protected:
  // Show runs only after the tab orders, the default button, the disabled box and the TabStop
  // setting are in place. The first test expects activation to focus Box, which is lowest in tab
  // order.
  void SetUp() override {
    HostedFormTest::SetUp();
    form->SetBounds(0, 0, 200, 80);
    done = Make<TButton>("Done", Rect(110, 45, 190, 70));
    other = Make<TButton>("Other", Rect(110, 10, 190, 35));
    box = Make<TCheckBox>("Box", Rect(10, 10, 100, 27));
    off = Make<TCheckBox>("Off", Rect(10, 30, 100, 47));
    no_stop = Make<TButton>("NoStop", Rect(10, 50, 100, 75));
    done->SetTabOrder(2);
    other->SetTabOrder(1);
    box->SetTabOrder(0);
    done->SetDefault(true);
    off->SetEnabled(false);
    no_stop->SetTabStop(false);
    form->Show();
  }

  template <class C>
  C* Make(const std::string& name, TRect bounds) {
    // Owned by the form. The click handler logs the sender's name, so clicks of all five controls
    // go into the shared log.
    auto* c = new C(form.get());
    c->SetName(name);
    c->SetParent(form.get());
    c->SetBoundsRect(bounds);
    c->SetCaption(name);
    c->OnClick = [this](TObject* sender) { log.push_back(static_cast<TComponent*>(sender)->Name() + " click"); };
    return c;
  }

  std::string FocusedName() const {
    return form->ActiveControl() != nullptr ? form->ActiveControl()->Name() : "none";
  }

  TButton* done = nullptr;
  TButton* other = nullptr;
  TCheckBox* box = nullptr;
  TCheckBox* off = nullptr;
  TButton* no_stop = nullptr;
};

TEST_F(KeyboardTest, TabMovesTheFocusInTabOrderOverWhatCanTakeIt) {
  EXPECT_EQ(FocusedName(), "Box") << "activation focuses the first in tab order";
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    // From Box, Tab visits Other and Done and then wraps to Box, skipping the disabled Off and
    // NoStop without TabStop. Shift+Tab from Box then steps back to Done.
    host.Key(*form, VK_TAB);
    seen.push_back(FocusedName());
  }
  host.SetModifiers({ssShift});
  host.Key(*form, VK_TAB);
  seen.push_back(FocusedName());
  EXPECT_EQ(seen, (std::vector<std::string>{"Other", "Done", "Box", "Done"}));

  host.SetModifiers({});
  // The point (20, 60) lies inside NoStop's rectangle, 10..100 by 50..75.
  host.Click(*form, 20, 60);
  EXPECT_EQ(FocusedName(), "NoStop") << "a click focuses a button even without TabStop";
  // From NoStop, which is outside the tab cycle, Tab goes to Box, the first control in tab order.
  host.Key(*form, VK_TAB);
  EXPECT_EQ(FocusedName(), "Box");
  EXPECT_EQ(Take(), TEventLog{"NoStop click"});
}

TEST_F(KeyboardTest, SpaceClicksTheFocusedControlAndEnterTheFocusedOrTheDefaultButton) {
  struct TCase {
    const char* focus;
    uint16_t key;
    bool with_default;
    TEventLog clicks;
    bool checked_after;
  };
  // Enter on Box clicks the default button Done and does not check Box, and without a default it
  // does nothing. On a focused button, Enter clicks that button instead of the default.
  const TCase cases[] = {
      {"Box", VK_SPACE, true, {"Box click"}, true},
      {"Box", VK_RETURN, true, {"Done click"}, false},
      {"Box", VK_RETURN, false, {}, false},
      {"Other", VK_SPACE, true, {"Other click"}, false},
      {"Other", VK_RETURN, true, {"Other click"}, false},
      {"Done", VK_RETURN, false, {"Done click"}, false},
  };
  for (const TCase& c : cases) {
    box->SetChecked(false);
    done->SetDefault(c.with_default);
    dynamic_cast<TWinControl&>(*form->FindComponent(c.focus)).SetFocus();
    // Drops any click from the reset above, since SetChecked fires OnClick when it changes the
    // state.
    Take();
    host.Key(*form, c.key);
    EXPECT_EQ(Take(), c.clicks) << FocusedName() << " key " << c.key;
    EXPECT_EQ(box->Checked(), c.checked_after) << FocusedName() << " key " << c.key;
  }
}

TEST_F(KeyboardTest, SpaceClicksOnReleaseAndNotWhenTheFocusLeftMeanwhile) {
  other->SetFocus();
  host.KeyDown(*form, VK_SPACE);
  // Pressing only holds the button down, and the click waits for the release.
  EXPECT_TRUE(other->Pressed());
  EXPECT_TRUE(Take().empty());
  host.KeyUp(*form, VK_SPACE);
  EXPECT_FALSE(other->Pressed());
  EXPECT_EQ(Take(), TEventLog{"Other click"});

  host.KeyDown(*form, VK_SPACE);
  // The focus moves to Done while Space is held, so the release neither clicks Other nor leaves it
  // pressed.
  host.Key(*form, VK_TAB);
  host.KeyUp(*form, VK_SPACE);
  EXPECT_FALSE(other->Pressed());
  EXPECT_EQ(FocusedName(), "Done");
  EXPECT_TRUE(Take().empty());
}

TEST_F(KeyboardTest, CheckBoxTogglesByMouseAndFiresOnClickWhenSetByCode) {
  // The point (15, 18) is inside Box, which spans 10..100 by 10..27.
  host.Click(*form, 15, 18);
  EXPECT_TRUE(box->Checked());
  // The press is on Box but the release at (15, 40) falls on Off, outside Box.
  host.Drag(*form, {15, 18}, {15, 40});
  EXPECT_TRUE(box->Checked()) << "released outside: no toggle";
  box->SetChecked(false);
  // Box is already unchecked, so the second call changes nothing. The two logged clicks are the
  // mouse click and the first SetChecked.
  box->SetChecked(false);
  EXPECT_EQ(Take(), (TEventLog{"Box click", "Box click"}));
}

// A control that answers the dialog-code query with `code` and notes the keys it receives.
class TKeyProbe : public TCustomControl {
 public:
  TKeyProbe(TComponent* owner, int32_t code) : TCustomControl(owner), code_(code) { SetTabStop(true); }
  // The form asks for this value to decide whether Tab, the arrow keys and Enter stay with the
  // control or act as dialog keys.
  int32_t DialogCode() const override { return code_; }
  std::vector<uint16_t> keys;

 protected:
  void KeyDown(uint16_t& key, TShiftState shift) override {
    keys.push_back(key);
    // The key is recorded before passing it on, so the list shows what reached the control
    // whatever the base class does with it.
    TCustomControl::KeyDown(key, shift);
  }

 private:
  int32_t code_;
};

TEST_F(KeyboardTest, DialogCodeDecidesWhichKeysTheFocusedControlKeeps) {
  struct TCase {
    int32_t code;
    uint16_t key;
    bool control_gets_key;
  };
  const TCase cases[] = {
      {0, VK_TAB, false},           {0, VK_RIGHT, false},           {0, VK_RETURN, false}, {0, 'A', true},
      {DLGC_WANTTAB, VK_TAB, true}, {DLGC_WANTTAB, VK_DOWN, false}, {DLGC_WANTARROWS, VK_DOWN, true},
      {DLGC_WANTARROWS, VK_TAB, false}, {DLGC_WANTALLKEYS, VK_RETURN, true}, {DLGC_WANTALLKEYS, VK_TAB, true},
  };
  for (const TCase& c : cases) {
    // A fresh probe for each case, destroyed at the end of the iteration, so the cases do not
    // share one.
    auto probe = std::make_unique<TKeyProbe>(form.get(), c.code);
    probe->SetParent(form.get());
    probe->SetFocus();
    Take();
    host.Key(*form, c.key);
    // True only when the control received exactly this one key.
    const bool got = probe->keys == std::vector<uint16_t>{c.key};
    EXPECT_EQ(got, c.control_gets_key) << "code " << c.code << " key " << c.key;
    // Focus stays on the probe when it kept the key, and also for Enter, which goes to the default
    // button rather than moving the focus. A Tab or an arrow key that the probe does not want
    // moves the focus away.
    EXPECT_EQ(form->ActiveControl() == probe.get(), got || c.key == VK_RETURN) << "code " << c.code << " key " << c.key;
    // An Enter the control does not keep falls to the default button, Done.
    EXPECT_EQ(Take(), c.key == VK_RETURN && !got ? TEventLog{"Done click"} : TEventLog{});
  }
}

// Navigation, function and +/- keys reach the focused control with their codes, and those that
// type a character type the right one for the Shift state.
TEST_F(KeyboardTest, NavigationFunctionAndSignKeysReachTheFocusedControl) {
  struct TCase {
    uint16_t key;
    bool shift;
    std::string typed;
  };
  // VK_ADD and VK_SUBTRACT type '+' and '-' regardless of Shift. The OEM plus key types '='
  // without Shift and '+' with it, and the OEM minus key types '-' or '_'. Home, End, the page
  // keys, Insert and the F keys type nothing.
  const TCase cases[] = {
      {VK_HOME, false, ""},        {VK_END, false, ""},         {VK_PRIOR, false, ""},      {VK_NEXT, false, ""},
      {VK_INSERT, false, ""},      {VK_F1, false, ""},          {VK_F12, true, ""},         {VK_ADD, false, "+"},
      {VK_SUBTRACT, true, "-"},    {VK_OEM_PLUS, false, "="},   {VK_OEM_PLUS, true, "+"},   {VK_OEM_MINUS, false, "-"},
      {VK_OEM_MINUS, true, "_"},
  };
  box->SetFocus();
  std::vector<std::string> got;
  box->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { got.push_back("down " + std::to_string(key)); };
  box->OnKeyPress = [&](TObject*, char& key) { got.push_back(std::string("press ") + key); };
  for (const TCase& c : cases) {
    got.clear();
    host.SetModifiers(c.shift ? TShiftState{ssShift} : TShiftState{});
    host.Key(*form, c.key);
    std::vector<std::string> want{"down " + std::to_string(c.key)};
    if (!c.typed.empty()) want.push_back("press " + c.typed);
    EXPECT_EQ(got, want) << "key " << c.key;
  }
  host.SetModifiers({});
  // None of these keys clicked anything.
  EXPECT_EQ(Take(), TEventLog{});
}

// With KeyPreview the form's key events come first, before dialog keys and the focused
// control; zeroing a key there ends its way (its character included).
TEST_F(KeyboardTest, KeyPreviewShowsTheFormEveryKeyFirstAndAZeroedKeyGoesNoFurther) {
  struct TCase {
    bool preview;
    const char* focus;  // null: nothing focused, the form takes the keys itself
    uint16_t key;
    bool zero_down;
    bool zero_press;
    TEventLog seen;
    const char* focus_after;
  };
  // Zeroing the form's key down stops both the control's key down and the character. Zeroing only
  // the form's key press lets the control's key down through but drops its key press. A zeroed Tab
  // keeps Box focused and a zeroed Space leaves Box unchecked. With nothing focused, the form sees
  // both events alone.
  const TCase cases[] = {
      {false, "Box", 'A', true, false, {"Box down 65", "Box press a"}, "Box"},
      {true, "Box", 'A', false, false, {"form down 65", "Box down 65", "form press a", "Box press a"}, "Box"},
      {true, "Box", 'A', true, false, {"form down 65"}, "Box"},
      {true, "Box", 'A', false, true, {"form down 65", "Box down 65", "form press a"}, "Box"},
      {true, "Box", VK_TAB, false, false, {"form down 9"}, "Other"},
      {true, "Box", VK_TAB, true, false, {"form down 9"}, "Box"},
      {true, "Box", VK_SPACE, true, false, {"form down 32"}, "Box"},
      {true, nullptr, 'A', false, false, {"form down 65", "form press a"}, "none"},
  };
  std::vector<std::string> seen;
  bool zero_down = false;
  bool zero_press = false;
  form->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) {
    seen.push_back("form down " + std::to_string(key));
    if (zero_down) key = 0;
  };
  form->OnKeyPress = [&](TObject*, char& key) {
    seen.push_back(std::string("form press ") + key);
    if (zero_press) key = 0;
  };
  box->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { seen.push_back("Box down " + std::to_string(key)); };
  box->OnKeyPress = [&](TObject*, char& key) { seen.push_back(std::string("Box press ") + key); };
  for (const TCase& c : cases) {
    form->SetKeyPreview(c.preview);
    if (c.focus != nullptr) {
      dynamic_cast<TWinControl&>(*form->FindComponent(c.focus)).SetFocus();
    } else {
      form->SetActiveControl(nullptr);
    }
    // Reset so each row can check that no key toggled Box.
    box->SetChecked(false);
    zero_down = c.zero_down;
    zero_press = c.zero_press;
    seen.clear();
    host.Key(*form, c.key);
    EXPECT_EQ(seen, c.seen) << "preview " << c.preview << " key " << c.key;
    EXPECT_EQ(FocusedName(), c.focus_after) << "preview " << c.preview << " key " << c.key;
    EXPECT_FALSE(box->Checked()) << "preview " << c.preview << " key " << c.key;
  }
}

// The form may stop a release, but not one whose press reached the control: a button held by
// Space comes up (and clicks) rather than staying pressed.
TEST_F(KeyboardTest, KeyPreviewCannotKeepAPressedButtonDown) {
  form->SetKeyPreview(true);
  // The form zeroes every release it previews.
  form->OnKeyUp = [](TObject*, uint16_t& key, TShiftState) { key = 0; };
  other->SetFocus();
  host.KeyDown(*form, VK_SPACE);
  EXPECT_TRUE(other->Pressed());
  // The release still reaches Other despite being zeroed, because Other saw the press. It comes up
  // and clicks.
  host.KeyUp(*form, VK_SPACE);
  EXPECT_FALSE(other->Pressed());
  EXPECT_EQ(Take(), TEventLog{"Other click"});

  std::vector<uint16_t> ups;
  box->OnKeyUp = [&](TObject*, uint16_t& key, TShiftState) { ups.push_back(key); };
  box->SetFocus();
  // No press of 'A' was sent, so the zeroed release never gets to Box.
  host.KeyUp(*form, 'A');
  EXPECT_TRUE(ups.empty()) << "a release whose press the control never saw is stopped";
}

TEST_F(KeyboardTest, ButtonsAndCheckBoxesDrawInOneFlatStyle) {
  // The golden covers a checked box, a checked disabled box and a focused button held down by
  // Space. The release comes after the capture, so the image shows Other pressed.
  box->SetChecked(true);
  off->SetChecked(true);
  other->SetFocus();
  host.KeyDown(*form, VK_SPACE);
  EXPECT_TRUE(MatchesGolden(host.Surface(*form), "platform/buttons"));
  host.KeyUp(*form, VK_SPACE);
}

}  // namespace
}  // namespace vexa
