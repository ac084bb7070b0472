// Children placed by Align and Anchors as their form is resized through the headless host, and
// the form's minimum size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "tests/platform/InputProbe.h"

namespace vexa {
namespace {

class ArrangeTest : public HostedFormTest {
 protected:
  void SetUp() override {
    HostedFormTest::SetUp();
    form->SetBounds(0, 0, 200, 100);
    form->Show();
  }
  TControl& Child(TRect bounds) {
    auto* c = new TCustomControl(form.get());
    c->SetParent(form.get());
    c->SetBoundsRect(bounds);
    return *c;
  }
};

// Each child starts at 20,10 .. 80,40 on the 200 x 100 form. Shrinking the form below a child and
// growing it back restores the child.
TEST_F(ArrangeTest, AnchoredChildrenKeepTheirDistancesToTheAnchoredEdges) {
  struct TCase {
    TAnchors anchors;
    TRect at300x150;
    TRect at50x40;
  };
  const TCase cases[] = {
      {{akLeft, akTop}, Rect(20, 10, 80, 40), Rect(20, 10, 80, 40)},
      {{akLeft, akTop, akRight}, Rect(20, 10, 180, 40), Rect(20, 10, 20, 40)},
      {{akTop, akRight}, Rect(120, 10, 180, 40), Rect(-130, 10, -70, 40)},
      {{akLeft, akTop, akRight, akBottom}, Rect(20, 10, 180, 90), Rect(20, 10, 20, 10)},
      {{akLeft, akBottom}, Rect(20, 60, 80, 90), Rect(20, -50, 80, -20)},
      {{}, Rect(70, 35, 130, 65), Rect(-55, -20, 5, 10)},
  };
  std::vector<TControl*> children;
  for (const TCase& c : cases) {
    children.push_back(&Child(Rect(20, 10, 80, 40)));
    children.back()->SetAnchors(c.anchors);
  }
  const auto check = [&](auto expected, const char* size) {
    for (size_t i = 0; i < children.size(); ++i) {
      EXPECT_EQ(children[i]->BoundsRect(), expected(cases[i])) << "child " << i << " at " << size;
    }
  };
  host.ResizeWindow(*form, 300, 150);
  check([](const TCase& c) { return c.at300x150; }, "300x150");
  host.ResizeWindow(*form, 50, 40);
  check([](const TCase& c) { return c.at50x40; }, "50x40");
  host.ResizeWindow(*form, 200, 100);
  check([](const TCase&) { return Rect(20, 10, 80, 40); }, "200x100");

  // Bounds the program sets are where the anchors measure from next.
  children[1]->SetBoundsRect(Rect(30, 10, 60, 40));
  host.ResizeWindow(*form, 250, 100);
  EXPECT_EQ(children[1]->BoundsRect(), Rect(30, 10, 110, 40));
}

// Children of one side stack from the edge in the order of their positions.
TEST_F(ArrangeTest, AlignedChildrenFillTheSidesTopBottomLeftRightThenTheRest) {
  TControl& client = Child(Rect(0, 0, 5, 5));
  TControl& right = Child(Rect(0, 0, 40, 5));
  TControl& left = Child(Rect(0, 0, 30, 5));
  TControl& bottom = Child(Rect(0, 0, 5, 20));
  TControl& top2 = Child(Rect(0, 50, 5, 60));
  TControl& top1 = Child(Rect(0, 0, 5, 10));
  for (auto [c, align] : {std::pair{&client, alClient}, {&right, alRight}, {&left, alLeft}, {&bottom, alBottom},
                          {&top1, alTop}, {&top2, alTop}}) {
    c->SetAlign(align);
  }
  struct TCase {
    int32_t width, height;
    TRect top1, top2, bottom, left, right, client;
  };
  const TCase cases[] = {
      {200, 100, Rect(0, 0, 200, 10), Rect(0, 10, 200, 20), Rect(0, 80, 200, 100), Rect(0, 20, 30, 80),
       Rect(160, 20, 200, 80), Rect(30, 20, 160, 80)},
      {300, 60, Rect(0, 0, 300, 10), Rect(0, 10, 300, 20), Rect(0, 40, 300, 60), Rect(0, 20, 30, 40),
       Rect(260, 20, 300, 40), Rect(30, 20, 260, 40)},
      // Too small for all: the sides take what there is, the rest is empty, nothing is negative.
      {50, 30, Rect(0, 0, 50, 10), Rect(0, 10, 50, 20), Rect(0, 10, 50, 30), Rect(0, 20, 30, 20),
       Rect(10, 20, 50, 20), Rect(30, 20, 30, 20)},
  };
  for (const TCase& c : cases) {
    host.ResizeWindow(*form, c.width, c.height);
    const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_EQ(top1.BoundsRect(), c.top1) << at;
    EXPECT_EQ(top2.BoundsRect(), c.top2) << at;
    EXPECT_EQ(bottom.BoundsRect(), c.bottom) << at;
    EXPECT_EQ(left.BoundsRect(), c.left) << at;
    EXPECT_EQ(right.BoundsRect(), c.right) << at;
    EXPECT_EQ(client.BoundsRect(), c.client) << at;
  }

  // A hidden or resized aligned child gives its space to the others at once.
  host.ResizeWindow(*form, 200, 100);
  top1.SetVisible(false);
  EXPECT_EQ(top2.BoundsRect(), Rect(0, 0, 200, 10));
  bottom.SetHeight(30);
  EXPECT_EQ(bottom.BoundsRect(), Rect(0, 70, 200, 100));
  EXPECT_EQ(client.BoundsRect(), Rect(30, 10, 160, 70));
  left.SetAlign(alNone);
  EXPECT_EQ(left.BoundsRect(), Rect(0, 10, 30, 70));
  EXPECT_EQ(client.BoundsRect(), Rect(0, 10, 160, 70));
}

TEST_F(ArrangeTest, FormKeepsItsMinimumSizeAndTheWindowFollowsTheUser) {
  TControl& grown = Child(Rect(10, 10, 190, 90));
  grown.SetAnchors({akLeft, akTop, akRight, akBottom});
  form->Constraints().SetMinWidth(150);
  form->Constraints().SetMinHeight(80);
  EXPECT_EQ(host.WindowMinSize(*form), (TPoint{150, 80}));

  host.ResizeWindow(*form, 320, 240);
  EXPECT_EQ(form->BoundsRect(), Rect(0, 0, 320, 240));
  EXPECT_EQ(grown.BoundsRect(), Rect(10, 10, 310, 230));
  const TBitmap& window = host.Surface(*form);
  EXPECT_EQ(window.Width(), 320);
  EXPECT_EQ(window.Height(), 240);

  host.ResizeWindow(*form, 100, 20);
  EXPECT_EQ(form->BoundsRect(), Rect(0, 0, 150, 80));
  EXPECT_EQ(host.WindowBounds(*form), Rect(0, 0, 150, 80));
  // The form refuses any size below its minimum, also when the window system offers one.
  form->HostResize(120, 60);
  EXPECT_EQ(form->BoundsRect(), Rect(0, 0, 150, 80));
  EXPECT_EQ(host.WindowBounds(*form), Rect(0, 0, 150, 80));
  // A larger minimum grows the form at once.
  form->Constraints().SetMinWidth(-5);
  form->Constraints().SetMinHeight(200);
  EXPECT_EQ(form->Constraints().MinWidth(), 0);
  EXPECT_EQ(form->BoundsRect(), Rect(0, 0, 150, 200));
  EXPECT_EQ(host.WindowBounds(*form), Rect(0, 0, 150, 200));

  host.MoveWindow(*form, 40, 30);
  EXPECT_EQ(form->BoundsRect(), Rect(40, 30, 190, 230));
  EXPECT_EQ(grown.BoundsRect(), Rect(10, 10, 140, 190));
}

}  // namespace
}  // namespace vexa
