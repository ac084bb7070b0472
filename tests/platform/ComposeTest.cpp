// The composed window copies only what changed, yet always equals the window composed afresh
// from the surfaces of its controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/HeadlessHost.h"
#include "tests/platform/InputProbe.h"

namespace vexa {
namespace {

// Fills itself with its colour and draws a black diagonal and a white dot at Dot.
class TPainted : public TCustomControl {
 public:
  TPainted(TWinControl& parent, TRect bounds, TColor color) : TCustomControl(nullptr) {
    SetColor(color);
    SetBoundsRect(bounds);
    SetParent(&parent);
  }
  TPoint Dot{1, 1};

 protected:
  void Paint() override {
    Canvas().Brush().SetColor(Color());
    Canvas().FillRect(ClientRect());
    Canvas().Pen().SetColor(clBlack);
    Canvas().MoveTo(0, 0);
    Canvas().LineTo(Width(), Height());
    Canvas().SetPixel(Dot.X, Dot.Y, clWhite);
  }
};

// A square of its ink drawn onto its parent.
class TSquare : public TGraphicControl {
 public:
  TSquare(TWinControl& parent, TRect bounds) : TGraphicControl(nullptr) {
    SetBoundsRect(bounds);
    SetParent(&parent);
  }
  TColor Ink = clGreen;

 protected:
  void Paint() override {
    Canvas().Brush().SetColor(Ink);
    Canvas().FillRect(ClientRect());
  }
};

// The window built from scratch: each showing windowed control's surface over its parent's,
// clipped to the parent. A surface holds the control's shown part, placed by its canvas's origin.
void ComposeAfresh(TCustomControl& control, TPoint origin, TRect clip, TBitmap& window) {
  clip = {std::max(clip.Left, origin.X), std::max(clip.Top, origin.Y), std::min(clip.Right, origin.X + control.Width()),
          std::min(clip.Bottom, origin.Y + control.Height())};
  if (clip.Right <= clip.Left || clip.Bottom <= clip.Top) return;
  const TBitmap& surface = control.Canvas().Target();
  const TPoint held = control.Canvas().Origin();
  for (int32_t y = clip.Top; y < clip.Bottom; ++y) {
    for (int32_t x = clip.Left; x < clip.Right; ++x)
      window.SetPixelAt(x, y, surface.PixelAt(x - origin.X + held.X, y - origin.Y + held.Y));
  }
  for (int32_t i = 0; i < control.ControlCount(); ++i) {
    auto* child = dynamic_cast<TCustomControl*>(control.Controls(i));
    if (child != nullptr && child->Visible()) ComposeAfresh(*child, {origin.X + child->Left(), origin.Y + child->Top()}, clip, window);
  }
}

// Draws a crosshair through `at` as a chart moving one would: each line within a clip rectangle
// of its own.
void DrawCrosshair(TCustomControl& control, TPoint at) {
  TCanvas& canvas = control.Canvas();
  canvas.Brush().SetColor(clMaroon);
  for (const TRect& line : {Rect(at.X, 0, at.X + 1, control.Height()), Rect(0, at.Y, control.Width(), at.Y + 1)}) {
    canvas.SetClipRect(line);
    canvas.FillRect(control.ClientRect());
  }
  canvas.ResetClipRect();
}

// A 40 x 30 form (silver) holding a panel (red) with a nested child (blue) and a graphic square
// (green, on the panel under the nested child), and a sibling (yellow) lying over the panel.
class ComposeTest : public HostedFormTest {
 protected:
  void SetUp() override {
    HostedFormTest::SetUp();
    form->SetBounds(0, 0, 40, 30);
    form->SetColor(clSilver);
    panel = new TPainted(*form, Rect(2, 2, 24, 24), clRed);
    nested = new TPainted(*panel, Rect(5, 5, 13, 13), clBlue);
    square = new TSquare(*panel, Rect(3, 3, 8, 8));
    sibling = new TPainted(*form, Rect(16, 10, 31, 22), clYellow);
    form->Show();
  }

  // Composes after the change and compares with the window built afresh, pixel for pixel.
  void ExpectComposedAfresh() {
    const TBitmap& composed = host.Surface(*form);
    TBitmap afresh(form->Width(), form->Height());
    ComposeAfresh(*form, {0, 0}, form->ClientRect(), afresh);
    ASSERT_EQ(composed.Width(), afresh.Width());
    ASSERT_EQ(composed.Height(), afresh.Height());
    for (int32_t y = 0; y < afresh.Height(); ++y) {
      for (int32_t x = 0; x < afresh.Width(); ++x) {
        ASSERT_EQ(composed.PixelAt(x, y), afresh.PixelAt(x, y)) << "at " << x << "," << y;
      }
    }
  }

  TPainted* panel = nullptr;
  TPainted* nested = nullptr;
  TSquare* square = nullptr;
  TPainted* sibling = nullptr;
};

struct TChange {
  const char* Name;
  std::function<void()> Apply;
};

TEST_F(ComposeTest, EveryKindOfChangeLeavesTheWindowAsComposedAfresh) {
  const TChange kChanges[] = {
      {"child repaints", [this] { nested->Dot = {6, 2}; nested->Invalidate(); }},
      {"child draws outside Paint",
       [this] {
         sibling->Canvas().Pen().SetColor(clNavy);
         sibling->Canvas().MoveTo(2, 9);
         sibling->Canvas().LineTo(13, 9);
       }},
      {"pixel written through a scan line", [this] { nested->Canvas().Target().ScanLine(3)[7] = 0x123456; }},
      {"pixel set on the surface", [this] { sibling->Canvas().Target().SetPixelAt(0, 11, 0x654321); }},
      {"more separate changes than rectangles kept",
       [this] {
         for (int32_t y = 0; y < 22; y += 2) panel->Canvas().Target().SetPixelAt(y, y, 0x00FF80);
       }},
      {"bitmap drawn onto a child",
       [this] {
         TBitmap stamp(3, 2);
         stamp.Fill(0x00AA00);
         nested->Canvas().Draw(4, 5, stamp);
       }},
      {"crosshair restored and drawn in strips", [this] { DrawCrosshair(*sibling, {3, 9}); }},
      {"lower sibling draws under the upper one",
       [this] {
         panel->Canvas().Brush().SetColor(clPurple);
         panel->Canvas().FillRect(Rect(10, 6, 22, 20));
       }},
      {"parent draws over its nested child", [this] { panel->Canvas().Target().Fill(0x0000FF); }},
      {"parent repaints under its nested child", [this] { panel->SetColor(clTeal); }},
      {"graphic control repaints on its parent", [this] { square->Ink = clAqua; square->Repaint(); }},
      {"form repaints", [this] { form->SetColor(clOlive); }},
      {"child moves", [this] { sibling->SetBounds(20, 3, 15, 12); }},
      {"child grows", [this] { nested->SetBounds(5, 5, 20, 9); }},
      {"child hides", [this] { sibling->SetVisible(false); }},
      {"child shows again",
       [this] {
         sibling->SetVisible(false);
         form->FlushPaints();
         sibling->Canvas().Target().Fill(0x00FF00);
         sibling->SetVisible(true);
       }},
      {"child is destroyed", [this] { delete sibling; }},
      {"child is created", [this] { new TPainted(*panel, Rect(1, 12, 9, 20), clLime); }},
      {"child moves to another parent", [this] { nested->SetParent(form.get()); }},
      {"form is resized", [this] { form->HostResize(33, 36); }},
      {"child moves partly out past its parent's top left", [this] { nested->SetBounds(-4, -3, 13, 13); }},
      {"parent moves partly out of the form", [this] { panel->SetBounds(-9, -8, 22, 22); }},
      {"parent cut at the top left repaints",
       [this] {
         panel->SetBounds(-9, -8, 22, 22);
         form->FlushPaints();
         panel->SetColor(clTeal);
         nested->Dot = {7, 7};
         nested->Invalidate();
       }},
  };
  for (const TChange& change : kChanges) {
    SCOPED_TRACE(change.Name);
    TearDown();
    SetUp();
    change.Apply();
    ExpectComposedAfresh();
  }
}

// Repainted while it is not showing (its form or its parent hidden), a control shows its new
// picture once shown again.
TEST_F(ComposeTest, RepaintWhileHiddenShowsOnceShown) {
  for (const bool hideForm : {true, false}) {
    SCOPED_TRACE(hideForm ? "form hidden" : "parent hidden");
    TearDown();
    SetUp();
    TControl& hidden = hideForm ? static_cast<TControl&>(*form) : *panel;
    hidden.SetVisible(false);
    host.Surface(*form);
    nested->Dot = {6, 2};
    nested->Repaint();
    hidden.SetVisible(true);
    EXPECT_EQ(host.Surface(*form).PixelAt(2 + 5 + 6, 2 + 5 + 2), ColorToPixel(clWhite));
    ExpectComposedAfresh();
  }
}

TEST_F(ComposeTest, WindowLargerThanABitmapCanBeKeepsTheLargestSizeItCanCompose) {
  ASSERT_NO_THROW(form->SetBounds(0, 0, 40000, 30));
  EXPECT_EQ(form->Width(), kMaxBitmapDimension);
  EXPECT_EQ(host.Surface(*form).Width(), kMaxBitmapDimension);
  ExpectComposedAfresh();
}

// A control outside its parents shows once a resize or a move brings it into view, though it
// gets no call of its own (anchored left and top, its parent moves it not); half out at the left,
// it shows the half within.
TEST_F(ComposeTest, ControlsComingIntoViewShowThemselves) {
  struct TCase {
    const char* Name;
    std::function<TPainted*()> Watched;
    std::function<void()> Hide;
    std::function<void()> Reveal;
    TPoint Seen;  // a point of the watched control in the window once revealed
  };
  const TCase kCases[] = {
      {"form grows over a child beyond its edge", [this] { return new TPainted(*form, Rect(44, 3, 52, 11), clLime); },
       [] {}, [this] { form->HostResize(60, 30); }, {47, 5}},
      {"form shrinks below a child anchored right and grows back",
       [this] {
         auto* child = new TPainted(*form, Rect(26, 3, 34, 11), clLime);
         child->SetAnchors({akRight, akTop});
         return child;
       },
       [this] { form->HostResize(10, 30); }, [this] { form->HostResize(40, 30); }, {29, 5}},
      {"parent moves its nested child back into view", [this] { return nested; },
       [this] { panel->SetBounds(-30, -30, 22, 22); }, [this] { panel->SetBounds(2, 2, 22, 22); }, {2 + 5 + 3, 2 + 5 + 1}},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    TearDown();
    SetUp();
    const TPainted* watched = c.Watched();
    c.Hide();
    ExpectComposedAfresh();
    c.Reveal();
    EXPECT_EQ(host.Surface(*form).PixelAt(c.Seen.X, c.Seen.Y), ColorToPixel(watched->Color()));
    ExpectComposedAfresh();
  }
}

TEST_F(ComposeTest, InputThatChangesNothingCopiesNothing) {
  const uint64_t before = form->ComposedSurface().ChangeCount();
  host.MouseMove(*form, 30, 25);
  host.MouseMove(*form, 8, 8);
  host.Click(*form, 8, 8);
  host.Key(*form, 'A');
  EXPECT_EQ(form->ComposedSurface().ChangeCount(), before);
  EXPECT_TRUE(form->ComposedSurface().ChangedRects().empty());
}

TEST_F(ComposeTest, SeparateChangesAreCopiedSeparately) {
  TBitmap stamp(3, 2);
  form->Canvas().Draw(35, 2, stamp);
  form->Canvas().StretchDraw(Rect(37, 28, 33, 25), stamp);
  DrawCrosshair(*sibling, {3, 9});
  host.MouseMove(*form, 8, 8);
  const std::vector<TRect> copied(form->ComposedSurface().ChangedRects().begin(),
                                  form->ComposedSurface().ChangedRects().end());
  EXPECT_EQ(copied, (std::vector<TRect>{Rect(35, 2, 38, 4), Rect(33, 25, 37, 28), Rect(19, 10, 20, 22),
                                        Rect(16, 19, 31, 20)}));
}

}  // namespace
}  // namespace vexa
