// The application on the headless host: creating a form from its registered layout, running,
// the message box, closing and ending the program; the composed window.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/Exceptions.h"
#include "platform/Properties.h"
#include "platform/StdCtrls.h"
#include "tests/platform/InputProbe.h"
#include "tests/support/PngFile.h"

namespace vexa {
namespace {

// Its published handlers append to log. FormCreate records whether ButDone was already bound when
// OnCreate ran.
class TAppForm : public TForm {
 public:
  using TForm::TForm;
  const char* ClassName() const override { return "TAppForm"; }

  void FormCreate(TObject*) { log.push_back("create " + std::to_string(ButDone != nullptr)); }
  void FormShow(TObject*) { log.push_back("show"); }
  void FormActivate(TObject*) { log.push_back("activate"); }
  void ButDoneClick(TObject*) {
    log.push_back("done");
    Close();
  }

  TButton* ButDone = nullptr;
  TEventLog log;
};

// Names under On... are resolved to TAppForm methods through the registration in SetUpTestSuite.
// The nested object is bound to the ButDone field.
const char* const kAppFormLayout = R"(object AppForm: TAppForm
  Left = 30
  Top = 40
  Width = 120
  Height = 50
  Caption = 'Stored Caption'
  Color = clWhite
  OnCreate = FormCreate
  OnShow = FormShow
  OnActivate = FormActivate
  object ButDone: TButton
    Left = 10
    Top = 10
    Width = 60
    Height = 25
    Caption = 'Done'
    OnClick = ButDoneClick
  end
end
)";

class ApplicationTest : public ::testing::Test {
 protected:
  // Registered once for the suite: the layout reader can bind handler and field names only to what
  // is registered here.
  static void SetUpTestSuite() {
    RegisterPlatformClasses();
    PropertyRegistry().Component<TAppForm, TForm>("TAppForm", [](auto& r) {
      r.Method("FormCreate", &TAppForm::FormCreate);
      r.Method("FormShow", &TAppForm::FormShow);
      r.Method("FormActivate", &TAppForm::FormActivate);
      r.Method("ButDoneClick", &TAppForm::ButDoneClick);
      r.Field("ButDone", &TAppForm::ButDone);
    });
  }
  // Each test gets its own headless host. The title becomes the caption of message boxes.
  void SetUp() override {
    Application().SetHost(&host);
    Application().SetTitle("Probe Title");
    Application().RegisterFormLayout("TAppForm", kAppFormLayout);
  }
  // The form is deleted before the host is detached. It may be null after a failed CreateForm,
  // which delete accepts.
  void TearDown() override {
    delete form;
    Application().SetHost(nullptr);
  }

  THeadlessHost host;
  TAppForm* form = nullptr;
};

// CreateForm builds the form hidden and with no host window. Run shows the main form and fires
// show, then activate. Bounds 30, 40, 120 x 50 give the window rect (30, 40, 150, 90), and the
// focus goes to ButDone.
TEST_F(ApplicationTest, CreateFormReadsTheRegisteredLayoutAndRunShowsAndActivatesTheMainForm) {
  Application().CreateForm(form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Application().MainForm(), form);
  EXPECT_EQ(form->Owner(), &Application());
  EXPECT_EQ(form->Name(), "AppForm");
  ASSERT_NE(form->ButDone, nullptr);
  EXPECT_EQ(form->ButDone->Parent(), form);
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(host.HasWindow(*form));

  Application().Run();
  EXPECT_EQ(form->log, (TEventLog{"create 1", "show", "activate"}));
  EXPECT_TRUE(host.WindowVisible(*form));
  EXPECT_EQ(host.WindowCaption(*form), "Stored Caption");
  EXPECT_EQ(host.WindowBounds(*form), Rect(30, 40, 150, 90));
  EXPECT_TRUE(form->Active());
  EXPECT_EQ(form->ActiveControl(), form->ButDone);
}

TEST_F(ApplicationTest, MalformedLayoutMakesCreateFormRaiseAndLeavesNoFormBehind) {
  Application().RegisterFormLayout("TAppForm",
                                   "object AppForm: TAppForm\n  object ButDone: TButton\n    OnClick = Nothing\n  end\nend\n");
  const int32_t before = Application().ComponentCount();
  try {
    Application().CreateForm(form);
    ADD_FAILURE() << "no error";
  } catch (const ELayoutError& e) {
    EXPECT_STREQ(e.what(), "Line 3: TAppForm has no published method 'Nothing' for 'OnClick' of TButton");
  }
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(Application().ComponentCount(), before);
  EXPECT_EQ(Application().MainForm(), nullptr);
}

// ShowMessage reaches the host as one message with the application title as caption and the
// information icon.
TEST_F(ApplicationTest, ShowMessageIsRecordedWithTheTitleAndAnOkButton) {
  ShowMessage("Data are shared.");
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].Text, "Data are shared.");
  EXPECT_EQ(host.Messages()[0].Caption, "Probe Title");
  EXPECT_EQ(host.Messages()[0].Flags, MB_OK | MB_ICONINFORMATION);
}

// With no OnException, the error text goes into an error box. With a handler, the handler gets the
// application as sender and no second box is added. The handler is cleared again because the
// application outlives this test.
TEST_F(ApplicationTest, HandleExceptionShowsAnErrorBoxUnlessOnExceptionTakesIt) {
  Application().HandleException(std::runtime_error("Cannot read data.csv"));
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].Text, "Cannot read data.csv");
  EXPECT_EQ(host.Messages()[0].Caption, "Probe Title");
  EXPECT_EQ(host.Messages()[0].Flags, MB_OK | MB_ICONERROR);

  std::string taken;
  Application().OnException = [&](TObject* sender, const std::exception& e) {
    EXPECT_EQ(sender, &Application());
    taken = e.what();
  };
  Application().HandleException(std::logic_error("second"));
  Application().OnException = nullptr;
  EXPECT_EQ(taken, "second");
  EXPECT_EQ(host.Messages().size(), 1u);
}

// A caNone close action keeps the second form open. Closing it normally hides it without ending
// the program. Clicking ButDone closes the main form, which sets Terminated and asks the host to
// quit. The leave event comes after "done" because the closed form no longer has the pointer over
// anything.
TEST_F(ApplicationTest, ClosingASecondFormHidesItAndClosingTheMainFormEndsTheProgram) {
  Application().CreateForm(form);
  TForm second(nullptr);
  second.Show();
  second.OnClose = [](TObject*, TCloseAction& action) { action = caNone; };
  host.CloseWindow(second);
  EXPECT_TRUE(host.WindowVisible(second)) << "caNone keeps it open";
  second.OnClose = nullptr;
  host.CloseWindow(second);
  EXPECT_FALSE(host.WindowVisible(second));
  EXPECT_FALSE(Application().Terminated());

  form->Show();
  form->ButDone->OnMouseEnter = [this](TObject*) { form->log.push_back("enter"); };
  form->ButDone->OnMouseLeave = [this](TObject*) { form->log.push_back("leave"); };
  form->log.clear();
  host.Click(*form, 20, 20);
  EXPECT_EQ(form->log, (TEventLog{"enter", "done", "leave"})) << "a closed form has nothing under the pointer";
  EXPECT_FALSE(host.WindowVisible(*form));
  EXPECT_TRUE(Application().Terminated());
  EXPECT_TRUE(host.QuitRequested());
}

// A control that paints its whole surface in one colour.
class TSolid : public TCustomControl {
 public:
  TSolid(TComponent* owner, TColor color) : TCustomControl(owner) { SetColor(color); }

 protected:
  // Fills the canvas target, not just a rectangle, so the whole control's area shows one colour.
  void Paint() override { Canvas().Target().Fill(ColorToPixel(Color())); }
};

// Paints a 1-pixel frame and a line that runs past its own right edge.
class TFrameMark : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;

 protected:
  // The frame follows ClientRect. The line at y = 1 runs to x = 9, past the 3-pixel-wide control.
  void Paint() override {
    Canvas().Pen().SetColor(clBlack);
    Canvas().Brush().SetStyle(bsClear);
    Canvas().Rectangle(ClientRect());
    Canvas().MoveTo(0, 1);
    Canvas().LineTo(9, 1);
  }
};

// Red covers form columns 1..3 on rows 1..3. Blue starts at red's (2, 2), which is form (3, 3), so
// only one pixel is left inside red. The mark takes columns 4..6 on rows 0..2, with its long line
// cut there. The hidden control leaves row 4 white.
TEST_F(ApplicationTest, WindowComposesWindowedControlsOverTheFormAndGraphicControlsOnTheirParent) {
  TForm window(nullptr);
  window.SetBounds(0, 0, 8, 5);
  window.SetColor(clWhite);
  auto& red = *new TSolid(&window, clRed);
  red.SetParent(&window);
  red.SetBounds(1, 1, 3, 3);
  auto& blue = *new TSolid(&window, clBlue);
  blue.SetParent(&red);
  blue.SetBounds(2, 2, 5, 5);  // reaches beyond red: clipped to it
  auto& mark = *new TFrameMark(&window);
  mark.SetParent(&window);
  mark.SetBounds(4, 0, 3, 3);  // the line beyond x = 6 is clipped
  auto& hidden = *new TSolid(&window, clBlue);
  hidden.SetParent(&window);
  hidden.SetBounds(0, 4, 2, 1);
  hidden.SetVisible(false);
  window.Show();

  const TBitmap& shot = host.Surface(window);
  const char* const expected[] = {
      "....###.",
      ".rrr###.",
      ".rrr###.",
      ".rrb....",
      "........",
  };
  ASSERT_EQ(shot.Width(), 8);
  ASSERT_EQ(shot.Height(), 5);
  for (int32_t y = 0; y < 5; ++y) {
    std::string row;
    for (int32_t x = 0; x < 8; ++x) {
      const uint32_t p = shot.ScanLine(y)[x];
      // Any other colour becomes '?', which shows up as a mismatch in the row string.
      row += p == ColorToPixel(clWhite) ? '.' : p == ColorToPixel(clRed) ? 'r' : p == ColorToPixel(clBlue) ? 'b'
             : p == ColorToPixel(clBlack)                                 ? '#'
                                                                          : '?';
    }
    EXPECT_EQ(row, expected[y]) << "row " << y;
  }

  // The composed surface is saved as PNG, read back with the test reader and compared row by row.
  // The file is removed before the row checks, so a failed check leaves nothing behind.
  const std::filesystem::path png = std::filesystem::temp_directory_path() / "vexa-composed-window.png";
  host.SaveToPNG(window, png.string());
  TBitmap loaded;
  LoadPngFile(loaded, png.string());
  std::filesystem::remove(png);
  ASSERT_EQ(loaded.Width(), 8);
  for (int32_t y = 0; y < 5; ++y) {
    EXPECT_TRUE(std::equal(shot.ScanLine(y), shot.ScanLine(y) + 8, loaded.ScanLine(y))) << "row " << y;
  }
}

}  // namespace
}  // namespace vexa
