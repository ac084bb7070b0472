// Ownership, names and component states; tab order and window creation of controls.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "tests/platform/InputProbe.h"

namespace vexa {
namespace {

// Notes its destruction and window creation in a shared log.
class TNoted : public TCustomControl {
 public:
  // The name is set here so the destructor and CreateWnd can log it.
  TNoted(TComponent* owner, TEventLog& log, const std::string& name) : TCustomControl(owner), log_(log) { SetName(name); }
  // Logging on destruction records the order in which owners free their components.
  ~TNoted() override { log_.push_back("free " + Name()); }

 protected:
  void CreateWnd() override {
    // The base runs first so the window exists before it is logged.
    TCustomControl::CreateWnd();
    log_.push_back("window " + Name());
  }

 private:
  TEventLog& log_;
};

TEST(Component, OwnerFreesWhatItOwnsNewestFirstAndAnEarlyFreeLeavesItsList) {
  TEventLog log;
  {
    TComponent owner(nullptr);
    new TNoted(&owner, log, "a");
    auto* b = new TNoted(&owner, log, "b");
    new TNoted(&owner, log, "c");
    // Freed early, b must leave the owner's list so the owner does not free it again; a and c
    // remain, c at index 1.
    delete b;
    EXPECT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(owner.FindComponent("C"), owner.Components(1)) << "names compare without case";
    EXPECT_EQ(owner.FindComponent("b"), nullptr);
    EXPECT_EQ(owner.FindComponent(""), nullptr);
  }
  // The owner frees the newest first: c before a, with b already gone.
  EXPECT_EQ(log, (TEventLog{"free b", "free c", "free a"}));
}

TEST(Component, DesigningReachesOwnedComponentsAndLoadedEndsLoading) {
  TComponent owner(nullptr);
  auto* child = new TComponent(&owner);
  // Setting the owner's designing state must reach the components it owns, and clearing it must
  // clear theirs.
  owner.SetDesigning(true);
  EXPECT_TRUE(child->ComponentState().contains(csDesigning));
  owner.SetDesigning(false);
  EXPECT_TRUE(child->ComponentState().empty());
  child->BeginLoading();
  EXPECT_TRUE(child->ComponentState().contains(csLoading));
  // Loaded must clear the csLoading state that BeginLoading set.
  child->Loaded();
  EXPECT_FALSE(child->ComponentState().contains(csLoading));
}

class ControlTreeTest : public HostedFormTest {
 protected:
  TNoted& Child(const std::string& name, TWinControl& parent) {
    // Owner and parent differ: the form owns and frees it, while parent holds it in the control
    // tree.
    auto* c = new TNoted(form.get(), log, name);
    c->SetParent(&parent);
    return *c;
  }
  static std::vector<std::string> TabNames(const TWinControl& parent) {
    std::vector<std::string> names;
    // Lists the parent's controls in tab order as name=TabOrder.
    for (const TWinControl* c : parent.TabList()) names.push_back(c->Name() + "=" + std::to_string(c->TabOrder()));
    return names;
  }
};

TEST_F(ControlTreeTest, SettingTabOrderMovesTheControlAndRenumbersItsSiblings) {
  TNoted& a = Child("a", *form);
  TNoted& b = Child("b", *form);
  Child("c", *form);
  EXPECT_EQ(TabNames(*form), (std::vector<std::string>{"a=0", "b=1", "c=2"}));
  // Moving b to 0 pushes the others back one; 99 is past the end, so a goes last as 2; leaving the
  // parent renumbers the rest and sets b's order to -1.
  b.SetTabOrder(0);
  EXPECT_EQ(TabNames(*form), (std::vector<std::string>{"b=0", "a=1", "c=2"}));
  a.SetTabOrder(99);
  EXPECT_EQ(TabNames(*form), (std::vector<std::string>{"b=0", "c=1", "a=2"}));
  b.SetParent(nullptr);
  EXPECT_EQ(TabNames(*form), (std::vector<std::string>{"c=0", "a=1"}));
  EXPECT_EQ(b.TabOrder(), -1);
}

TEST_F(ControlTreeTest, WindowsAreMadeOnceWhenTheFormIsFirstShownAndAtOnceForLaterChildren) {
  TNoted& outer = Child("outer", *form);
  Child("inner", outer);
  // No windows before the first Show; a second Show after Hide makes none again, while a child
  // added later gets its window at once.
  EXPECT_FALSE(outer.HandleAllocated());
  form->Show();
  form->Hide();
  form->Show();
  Child("late", outer);
  EXPECT_EQ(Take(), (TEventLog{"window outer", "window inner", "window late"}));
}

TEST_F(ControlTreeTest, PositionsAtTheIntegerLimitsSaturateInsteadOfOverflowing) {
  TNoted& outer = Child("outer", *form);
  TNoted& inner = Child("inner", outer);
  form->Show();
  // Both offsets sit at the int32 limits, so sums through the parents must clamp to the limits
  // rather than wrap; mouse input and composing afterwards must cope too.
  outer.SetBounds(INT32_MAX, INT32_MIN, 10, 10);
  inner.SetBounds(INT32_MAX, INT32_MIN, 10, 10);
  EXPECT_EQ(inner.ClientOrigin(), (TPoint{INT32_MAX, INT32_MIN}));
  EXPECT_EQ(inner.ClientToScreen({5, -5}), (TPoint{INT32_MAX, INT32_MIN}));
  EXPECT_EQ(outer.ScreenToClient({INT32_MIN, INT32_MAX}), (TPoint{INT32_MIN, INT32_MAX}));
  host.MouseMove(*form, 5, 5);
  host.Surface(*form);
}

}  // namespace
}  // namespace vexa
