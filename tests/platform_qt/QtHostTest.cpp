/*
 * Drives real Qt windows on the private X server through TQtHost. Each fixture test builds a
 * TTestWindow, shows it, fetches the TFormWindow the host made for it and waits until the form is
 * active and the screen matches its composed surface. Input is then sent with xdotool at window
 * coordinates, and the tests check the form's events, control state and screen pixels. Modal
 * dialogs are answered by a QTimer that finds the active modal widget while the host's blocking
 * call runs. Stand-alone tests cover key mapping, the show order and the host loop.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "XServer.h"
#include "axis/Scale.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Forms.h"
#include "platform/Screen.h"
#include "platform/StdCtrls.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtConversions.h"
#include "platform/qt/QtHost.h"
#include "readout/Digibox.h"

namespace vexa {
namespace {

using test::GrabScreen;
using test::ScreenShowsForm;
using test::WaitUntil;
using test::XDoTool;
using test::XDoToolMoveTo;

// Grid spacing in pixels; the first line sits one step in, so column 40 of the picture is on a
// grid line.
constexpr int32_t kGridStep = 40;
// Differs from the picture's white, so one screen pixel on a grid line tells whether the grid is
// drawn.
constexpr TColor kGridColor = 0xE0E0E0;

// A white picture with an optional grid of vertical and horizontal lines.
class TPicture : public TCustomControl {
 public:
  explicit TPicture(TComponent* owner) : TCustomControl(owner) { SetColor(clWhite); }
  // Invalidate makes the next paint pass redraw with the new setting instead of keeping the old
  // pixels.
  void SetShowGrid(bool value) {
    show_grid_ = value;
    Invalidate();
  }

 protected:
  // The whole client area is filled first, so switching the grid off erases the old lines. Lines
  // start one step in and stop before the edge: on the 464 x 264 picture that gives vertical lines
  // at 40 ... 440 and horizontal ones at 40 ... 240.
  void Paint() override {
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(Color());
    canvas.FillRect(ClientRect());
    if (!show_grid_) return;
    canvas.Pen().SetColor(kGridColor);
    for (int32_t x = kGridStep; x < Width(); x += kGridStep) {
      canvas.MoveTo(x, 0);
      canvas.LineTo(x, Height());
    }
    for (int32_t y = kGridStep; y < Height(); y += kGridStep) {
      canvas.MoveTo(0, y);
      canvas.LineTo(Width(), y);
    }
  }

 private:
  bool show_grid_ = false;
};

// The picture, a check box that switches its grid and a button that closes the window.
class TTestWindow : public TForm {
 public:
  // Layout inside the 480 x 320 form: the picture takes the top, the check box and the button
  // share the bottom strip.
  explicit TTestWindow(TComponent* owner) : TForm(owner) {
    SetCaption("Qt host test");
    SetBounds(100, 100, 480, 320);
    Picture = Place(new TPicture(this), 8, 8, 464, 264);
    GridBox = Place(new TCheckBox(this), 8, 286, 120, 20);
    GridBox->SetCaption("Show grid");
    // The grid follows Checked, so each toggle of the box, by mouse or by Space, repaints the
    // picture.
    GridBox->OnClick = [this](TObject*) { Picture->SetShowGrid(GridBox->Checked()); };
    DoneButton = Place(new TButton(this), 392, 282, 80, 28);
    DoneButton->SetCaption("Done");
    DoneButton->OnClick = [this](TObject*) { Close(); };
  }

  TPicture* Picture;
  TCheckBox* GridBox;
  TButton* DoneButton;

 private:
  // Parent is set before the bounds, and the control comes back with its own type so the
  // constructor stores and configures it in one step.
  template <typename T>
  T* Place(T* control, int32_t left, int32_t top, int32_t width, int32_t height) {
    control->SetParent(this);
    control->SetBounds(left, top, width, height);
    return control;
  }
};

class QtHostTest : public ::testing::Test {
 protected:
  // The test only starts once the form is active and the screen shows exactly what it composed, so
  // xdotool input lands on a mapped, focused window; a failed ASSERT here skips the test body.
  void SetUp() override {
    form_ = std::make_unique<TTestWindow>(nullptr);
    form_->Show();
    window_ = host_.Window(*form_);
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(WaitUntil([this] { return form_->Active() && ScreenShowsForm(*window_, *form_); }));
  }
  // The form goes before host_, which was declared first and so is destroyed last.
  void TearDown() override { form_.reset(); }

  // Screen pixel at a point of the form's client area.
  uint32_t ScreenPixel(int x, int y) const { return GrabScreen(*window_).pixel(x, y) & 0xFFFFFF; }

  TQtHost host_;
  std::unique_ptr<TTestWindow> form_;
  // Not owned: the host creates and keeps the window for the form.
  TFormWindow* window_ = nullptr;
};

TEST_F(QtHostTest, CheckBoxFollowsClickAndSpaceOnScreen) {
  const TPicture& picture = *form_->Picture;
  // A point on the picture's first vertical grid line.
  const int grid_x = picture.Left() + 40;
  // Row 100 is not a multiple of 40, so the sample lies on a vertical grid line only.
  const int grid_y = picture.Top() + 100;
  // The grid starts off, so the grid point is still white.
  EXPECT_EQ(ScreenPixel(grid_x, grid_y), 0xFFFFFFu);

  TCheckBox& box = *form_->GridBox;
  // Six pixels in from the box's left edge and halfway down, where the box reacts to a click.
  std::vector<std::string> click = XDoToolMoveTo(*window_, box.Left() + 6, box.Top() + box.Height() / 2);
  click.insert(click.end(), {"click", "1"});
  ASSERT_TRUE(XDoTool(click));
  ASSERT_TRUE(WaitUntil([&] { return box.Checked(); }));
  // The repaint reaches the screen asynchronously, so the pixel is sampled only after the screen
  // matches the form again.
  EXPECT_TRUE(WaitUntil([&] { return ScreenShowsForm(*window_, *form_); }));
  EXPECT_EQ(ScreenPixel(grid_x, grid_y), 0xE0E0E0u);

  // The click gave the check box the focus; Space toggles it back.
  ASSERT_TRUE(XDoTool({"key", "space"}));
  ASSERT_TRUE(WaitUntil([&] { return !box.Checked(); }));
  EXPECT_TRUE(WaitUntil([&] { return ScreenShowsForm(*window_, *form_); }));
  EXPECT_EQ(ScreenPixel(grid_x, grid_y), 0xFFFFFFu);
}

TEST_F(QtHostTest, DoubleClickAndCaptureArriveAsTheFormExpects) {
  std::vector<std::string> log;
  TPicture& picture = *form_->Picture;
  // ssLeft marks the button as still held; the expected log shows it on each press and on neither
  // release.
  auto name = [](TMouseButton b, TShiftState s) {
    return std::string(b == mbLeft ? "L" : "?") + (s.contains(ssDouble) ? " double" : "") +
           (s.contains(ssLeft) ? " held" : "");
  };
  picture.OnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int32_t, int32_t) { log.push_back("down " + name(b, s)); };
  picture.OnMouseUp = [&](TObject*, TMouseButton b, TShiftState s, int32_t x, int32_t y) {
    log.push_back("up " + name(b, s) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  picture.OnDblClick = [&](TObject*) { log.push_back("dblclick"); };
  picture.OnClick = [&](TObject*) { log.push_back("click"); };

  std::vector<std::string> twice = XDoToolMoveTo(*window_, picture.Left() + 50, picture.Top() + 60);
  // Two left clicks 50 ms apart, close enough for a double click.
  twice.insert(twice.end(), {"click", "--repeat", "2", "--delay", "50", "1"});
  ASSERT_TRUE(XDoTool(twice));
  ASSERT_TRUE(WaitUntil([&] { return log.size() >= 5; }));
  // The first click gives down, click and up; the second press comes as dblclick followed by a
  // down with ssDouble, and gives no second click. Positions are relative to the picture: 50,60.
  EXPECT_EQ(log, (std::vector<std::string>{"down L held", "click", "up L 50,60", "dblclick", "down L double held",
                                           "up L 50,60"}));

  // Pressed on the picture, released outside the window: the picture keeps the mouse.
  log.clear();
  std::vector<std::string> drag = XDoToolMoveTo(*window_, picture.Left() + 20, picture.Top() + 30);
  drag.push_back("mousedown");
  drag.push_back("1");
  // A window position above and to the left of the window; XDoToolMoveTo turns it into screen
  // coordinates.
  const std::vector<std::string> outside = XDoToolMoveTo(*window_, -30, -40);
  drag.insert(drag.end(), outside.begin(), outside.end());
  drag.insert(drag.end(), {"mouseup", "1"});
  ASSERT_TRUE(XDoTool(drag));
  ASSERT_TRUE(WaitUntil([&] { return log.size() >= 2; }));
  // The release still goes to the picture, in its own coordinates: with the picture at (8, 8) it
  // is reported at -38,-48.
  const std::string outside_at = std::to_string(-30 - picture.Left()) + "," + std::to_string(-40 - picture.Top());
  EXPECT_EQ(log, (std::vector<std::string>{"down L held", "up L " + outside_at}));
}

// Buttons 4 and 5 are the X wheel up and down; each notch reaches the picture as a delta of +120
// or -120 at the picture-relative pointer position (30, 40). Keys go to the focused check box, not
// to the control under the pointer.
TEST_F(QtHostTest, WheelAndKeysReachTheControls) {
  std::vector<std::string> log;
  auto shift_name = [](TShiftState s) { return std::string(s.contains(ssShift) ? " shift" : ""); };
  form_->Picture->OnMouseWheel = [&](TObject*, TShiftState, int32_t delta, TPoint at, bool& handled) {
    log.push_back("wheel " + std::to_string(delta) + " at " + std::to_string(at.X) + "," + std::to_string(at.Y));
    // Marks the wheel as used by the picture.
    handled = true;
  };
  // The check box has the focus since the window was activated.
  TCheckBox& box = *form_->GridBox;
  ASSERT_TRUE(box.Focused());
  // Key codes are virtual key codes: 16 for Shift, 66 for B. OnKeyPress gets the character, an
  // upper-case B while Shift is down.
  box.OnKeyDown = [&](TObject*, uint16_t& key, TShiftState s) { log.push_back("down " + std::to_string(key) + shift_name(s)); };
  box.OnKeyPress = [&](TObject*, char& key) { log.push_back(std::string("press ") + key); };
  box.OnKeyUp = [&](TObject*, uint16_t& key, TShiftState s) { log.push_back("up " + std::to_string(key) + shift_name(s)); };

  std::vector<std::string> input = XDoToolMoveTo(*window_, form_->Picture->Left() + 30, form_->Picture->Top() + 40);
  input.insert(input.end(), {"click", "4", "click", "5", "key", "shift+b"});
  ASSERT_TRUE(XDoTool(input));
  ASSERT_TRUE(WaitUntil([&] { return log.size() >= 7; }));
  // xdotool lets go of Shift before B.
  EXPECT_EQ(log, (std::vector<std::string>{"wheel 120 at 30,40", "wheel -120 at 30,40", "down 16 shift", "down 66 shift",
                                           "press B", "up 16", "up 66"}));

  // Tab is the form's: it moves the focus on to the button.
  ASSERT_TRUE(XDoTool({"key", "Tab"}));
  // The check box never logs Tab; the form moves the focus on to the next control, the Done
  // button.
  EXPECT_TRUE(WaitUntil([&] { return form_->DoneButton->Focused(); }));
}

// Qt names keys by their character; the keypad's + and - keep codes of their own.
TEST(QtKeys, QtKeysMapToTheVirtualKeyCodes) {
  struct TCase {
    int qt_key;
    Qt::KeyboardModifiers modifiers;
    uint16_t key;
  };
  // F7 is six above F1, so the function keys are consecutive up to F12, while F13 has no code (0).
  // Keypad + and - give VK_ADD and VK_SUBTRACT, but shifted + and shifted _ give the same codes as
  // = and -. Keypad 5 keeps its digit code and keypad Left stays VK_LEFT.
  const TCase cases[] = {
      {Qt::Key_Home, {}, VK_HOME},          {Qt::Key_End, {}, VK_END},
      {Qt::Key_PageUp, {}, VK_PRIOR},       {Qt::Key_PageDown, {}, VK_NEXT},
      {Qt::Key_Insert, {}, VK_INSERT},      {Qt::Key_F1, {}, VK_F1},
      {Qt::Key_F7, {}, VK_F1 + 6},          {Qt::Key_F12, {}, VK_F12},
      {Qt::Key_F13, {}, 0},                 {Qt::Key_Plus, Qt::KeypadModifier, VK_ADD},
      {Qt::Key_Minus, Qt::KeypadModifier, VK_SUBTRACT}, {Qt::Key_Plus, Qt::ShiftModifier, VK_OEM_PLUS},
      {Qt::Key_Equal, {}, VK_OEM_PLUS},     {Qt::Key_Minus, {}, VK_OEM_MINUS},
      {Qt::Key_Underscore, Qt::ShiftModifier, VK_OEM_MINUS}, {Qt::Key_5, Qt::KeypadModifier, '5'},
      {Qt::Key_Left, Qt::KeypadModifier, VK_LEFT},
  };
  // The streamed Qt key number names the failing case.
  for (const TCase& c : cases) EXPECT_EQ(VirtualKeyOf(c.qt_key, c.modifiers), c.key) << "Qt key " << c.qt_key;
}

TEST_F(QtHostTest, ScreenCursorReachesTheWindow) {
  Screen().SetCursor(crCross);
  // A shared cursor set on Screen reaches the window at once, with no event processing in between.
  EXPECT_EQ(window_->cursor().shape(), Qt::CrossCursor);

  // A custom cursor: black at (0, 0), white at (1, 0), hot spot (3, 4); it is registered as number
  // 7 and then selected like a standard cursor.
  TCursorImage image;
  image.Set(0, 0, cpBlack);
  image.Set(1, 0, cpWhite);
  image.HotX = 3;
  image.HotY = 4;
  Screen().SetCursors(7, image);
  Screen().SetCursor(7);
  const QCursor cursor = window_->cursor();
  EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.hotSpot(), QPoint(3, 4));
  const QImage pixels = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(pixels.pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(pixels.pixel(1, 0), 0xFFFFFFFFu);
  // A pixel never set in the image comes out fully transparent.
  EXPECT_EQ(qAlpha(pixels.pixel(2, 0)), 0);

  // crDefault goes back to Qt's arrow.
  Screen().SetCursor(crDefault);
  EXPECT_EQ(window_->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(QtHostTest, MessageBoxReturnsTheButtonChosen) {
  struct Case {
    uint32_t flags;
    QMessageBox::StandardButton press;
    int32_t answer;
  };
  for (const Case& c : {Case{MB_OK | MB_ICONINFORMATION, QMessageBox::Ok, IDOK},
                        Case{MB_OKCANCEL | MB_ICONWARNING, QMessageBox::Cancel, IDCANCEL}}) {
    std::string seen;
    // The zero-delay timer fires inside the message box's own event loop, after MessageBox has
    // made the box modal; it records the title and text and presses the chosen button, which ends
    // the blocking call.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      seen = (box->windowTitle() + "|" + box->text()).toStdString();
      box->button(c.press)->click();
    });
    // The text comes first and the caption second: the box's title is "Plot".
    EXPECT_EQ(host_.MessageBox("Sharing refused.", "Plot", c.flags), c.answer);
    EXPECT_EQ(seen, "Plot|Sharing refused.");
  }
}

TEST_F(QtHostTest, SaveFileDialogReturnsThePathChosenOrNothing) {
  struct Case {
    // An empty name means the dialog is cancelled instead.
    std::string choose;  // empty: Cancel
    std::optional<std::string> answer;
  };
  const std::string folder = std::filesystem::temp_directory_path().string();
  // Paths travel as the file system's bytes (UTF-8 here), not as the program's code page.
  const std::string chosen = folder + "/vexa-dialog-\xC3\xBC.png";
  for (const Case& c : {Case{chosen, chosen}, Case{"", std::nullopt}}) {
    std::string seen;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      seen = (dialog->windowTitle() + "|" + dialog->nameFilters().join(";")).toStdString();
      if (c.choose.empty()) {
        dialog->reject();
      } else {
        dialog->selectFile(QString::fromUtf8(c.choose));
        // Called through QDialog because QFileDialog declares its accept override protected; the
        // virtual call still reaches the file dialog's own accept.
        static_cast<QDialog*>(dialog)->accept();
      }
    });
    // The request holds title, initial path and filter; the filter appears unchanged among the
    // dialog's name filters. A cancelled dialog gives std::nullopt.
    EXPECT_EQ(host_.SaveFileDialog({"Save the chart", folder + "/chart.png", "PNG images (*.png)"}), c.answer);
    EXPECT_EQ(seen, "Save the chart|PNG images (*.png)");
  }
}

TEST_F(QtHostTest, CopyToClipboardPutsTheBitmapThere) {
  TBitmap bitmap(3, 2);
  // Row-major: pixel i goes to column i % 3 and row i / 3 of the 3 x 2 bitmap.
  const uint32_t pixels[] = {0x000000, 0x010203, 0xFFFFFF, 0x7F8081, 0xFF0000, 0x0000FF};
  for (int i = 0; i < 6; ++i) bitmap.SetPixelAt(i % 3, i / 3, pixels[i]);
  host_.CopyToClipboard(bitmap);
  // Clearing the bitmap afterwards shows that the clipboard holds its own copy.
  bitmap.Fill(0);
  const QImage image = QApplication::clipboard()->image();
  ASSERT_EQ(image.size(), QSize(3, 2));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(image.pixel(i % 3, i / 3) & 0xFFFFFF, pixels[i]) << i;
}

TEST_F(QtHostTest, CloseButtonAndDoneHideTheWindow) {
  // close() is the window's own close path: form and window are hidden before it returns.
  window_->close();
  EXPECT_FALSE(form_->Visible());
  EXPECT_FALSE(window_->isVisible());

  form_->Show();
  ASSERT_TRUE(WaitUntil([this] { return ScreenShowsForm(*window_, *form_); }));
  TButton& done = *form_->DoneButton;
  std::vector<std::string> click = XDoToolMoveTo(*window_, done.Left() + 10, done.Top() + 10);
  click.insert(click.end(), {"click", "1"});
  ASSERT_TRUE(XDoTool(click));
  // The click arrives through the X server, so the Done button's Close is awaited.
  EXPECT_TRUE(WaitUntil([&] { return !window_->isVisible(); }));
  EXPECT_FALSE(form_->Visible());
}

TEST_F(QtHostTest, AnErrorRaisedByAHandlerIsShownAndTheWindowGoesOn) {
  TCheckBox& box = *form_->GridBox;
  box.OnClick = [](TObject*) { throw std::runtime_error("Cannot draw the grid."); };
  std::string shown;
  // A repeating 20 ms timer, not a single shot: the error box appears only once the click has
  // reached the box, at a time the test cannot know, and until then the timer finds no modal
  // widget and returns.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (message == nullptr) return;
    shown = (message->windowTitle() + "|" + message->text()).toStdString();
    message->button(QMessageBox::Ok)->click();
  });
  answer.start(20);
  std::vector<std::string> click = XDoToolMoveTo(*window_, box.Left() + 6, box.Top() + box.Height() / 2);
  click.insert(click.end(), {"click", "1"});
  ASSERT_TRUE(XDoTool(click));
  ASSERT_TRUE(WaitUntil([&] { return !shown.empty(); }));
  // The box shows the application's title and the exception's message.
  EXPECT_EQ(shown, Application().Title() + "|Cannot draw the grid.");

  bool clicked = false;
  box.OnClick = [&](TObject*) { clicked = true; };
  ASSERT_TRUE(XDoTool(click));
  // A second click reaching the new handler shows the window still takes input after the error
  // box.
  EXPECT_TRUE(WaitUntil([&] { return clicked; })) << "the window takes input after the error";
}

TEST_F(QtHostTest, WindowResizedByTheUserResizesTheForm) {
  form_->Picture->SetAnchors({akLeft, akTop, akRight, akBottom});
  window_->resize(400, 250);
  // Resizing the Qt window resizes the form; the picture's margins were 8 left and top, 8 right
  // (480 - 472) and 48 bottom (320 - 272), so at 400 x 250 it spans (8, 8) to (392, 202).
  ASSERT_TRUE(WaitUntil([this] { return form_->Width() == 400 && form_->Height() == 250; }));
  EXPECT_EQ(form_->Picture->BoundsRect(), Rect(8, 8, 392, 202));
  EXPECT_TRUE(WaitUntil([this] { return ScreenShowsForm(*window_, *form_); }));
}

TEST_F(QtHostTest, WindowKeepsTheFormsMinimumSizeAndReportsItsMoves) {
  form_->Constraints().SetMinWidth(500);
  form_->Constraints().SetMinHeight(300);
  // The form's constraints reach the window's minimum size at once; the 480-wide window then has
  // to grow to 500.
  EXPECT_EQ(window_->minimumSize(), QSize(500, 300));
  ASSERT_TRUE(WaitUntil([this] { return window_->width() == 500; }));
  window_->move(150, 120);
  // Moving the Qt window updates the form's Left and Top.
  EXPECT_TRUE(WaitUntil([this] { return form_->Left() == 150 && form_->Top() == 120; }));
}

// What the window shows first is what its activation handler made of it.
TEST(QtHostShow, ShowingAWindowActivatesItBeforeItsFirstPaint) {
  // Its own host, outside the fixture: the order is checked while Show runs, without waiting for
  // events.
  TQtHost host;
  TForm form(nullptr);
  form.SetBounds(50, 50, 200, 100);
  std::vector<std::string> log;
  form.OnShow = [&](TObject*) { log.push_back("show"); };
  form.OnActivate = [&](TObject*) { log.push_back("activate"); };
  form.OnPaint = [&](TObject*) { log.push_back("paint"); };
  form.Show();
  EXPECT_EQ(log, (std::vector<std::string>{"show", "activate", "paint"}));
  EXPECT_TRUE(form.Active());
}

// Controls far larger than the window, and a control changed while its window was hidden: the
// screen shows what the form composes, the window takes input, and the hidden change shows once
// the window is back.
TEST(QtHostControls, OversizedAndHiddenChangesReachTheScreen) {
  TQtHost host;
  TForm form(nullptr);
  form.SetBounds(50, 50, 300, 120);
  // Both controls are 40000 pixels wide, the axis starting 20000 pixels left of the form.
  auto* axis = new TScale(&form);
  axis->SetParent(&form);
  axis->SetBounds(-20000, 0, 40000, 60);
  axis->SetScaleType(sctXT);
  auto* box = new TDigibox(&form);
  box->SetParent(&form);
  box->SetBounds(0, 70, 40000, 28);
  auto* check = new TCheckBox(&form);
  check->SetParent(&form);
  check->SetBounds(8, 99, 100, 20);
  form.Show();
  TFormWindow* window = host.Window(form);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return ScreenShowsForm(*window, form); }));
  // A change made after the first paint must reach the screen too.
  box->SetValue(12.5);
  EXPECT_TRUE(WaitUntil([&] { return ScreenShowsForm(*window, form); }));
  // The window still takes input.
  std::vector<std::string> click = XDoToolMoveTo(*window, check->Left() + 6, check->Top() + check->Height() / 2);
  click.insert(click.end(), {"click", "1"});
  ASSERT_TRUE(XDoTool(click));
  ASSERT_TRUE(WaitUntil([&] { return check->Checked(); }));
  EXPECT_TRUE(WaitUntil([&] { return ScreenShowsForm(*window, form); }));

  form.Hide();
  // The axis changes while its window is hidden; the screen must show the change once the window
  // is back.
  axis->SetColorBackGnd(clRed);
  form.Show();
  ASSERT_TRUE(WaitUntil([&] { return ScreenShowsForm(*window, form); }));
  // (150, 55) lies within the axis's bounds, which run across the whole form from row 0 to row 59.
  EXPECT_EQ(GrabScreen(*window).pixel(150, 55) & 0xFFFFFFu, 0xFF0000u);
}

TEST(QtHostLoop, QuitEndsTheLoopOrPreventsIt) {
  TQtHost host;
  // Quit before RunLoop makes the loop return at once; Quit from a timer inside the loop ends it.
  // A loop that never ended would hang the test.
  host.Quit();
  host.RunLoop();  // returns at once
  QTimer::singleShot(0, [&] { host.Quit(); });
  host.RunLoop();
  SUCCEED();
}

}  // namespace
}  // namespace vexa
