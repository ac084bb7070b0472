// Reading and writing stored layouts through the property registry, on small classes of the
// test's own and on the platform's button and check box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/Exceptions.h"
#include "platform/LayoutParser.h"
#include "platform/LayoutReader.h"
#include "platform/LayoutWriter.h"
#include "platform/Properties.h"
#include "platform/StdCtrls.h"

namespace vexa {
namespace {

enum TShape : uint8_t { shCircle, shSquare, shTriangle };

const TEnumInfo& ShapeInfo() {
  // The names are listed in the order of the enum's values, so the layout text shCircle maps to 0,
  // shSquare to 1 and shTriangle to 2. The static keeps one instance alive for the registry.
  static const TEnumInfo info("TShape", {"shCircle", "shSquare", "shTriangle"});
  return info;
}

// Shared by all tests and cleared in SetUp, so each test sees only its own Loaded calls.
std::vector<std::string>& LoadedLog() {
  static std::vector<std::string> log;
  return log;
}

// A persistent object but not a component. It can be read as a sub-object of TDial, yet a layout
// must refuse to create it on its own, as one malformed case shows.
class TDialScale : public TPersistent {
 public:
  const char* ClassName() const override { return "TDialScale"; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v) { caption_ = v; }
  double High() const { return high_; }
  void SetHigh(double v) { high_ = v; }
  TFont& Font() { return font_; }

 private:
  std::string caption_;
  double high_ = 100.0;
  TFont font_;
};

// A control with one property of every kind; its setters of Count and Partner note whether a
// read is under way.
class TDial : public TCustomControl {
 public:
  explicit TDial(TComponent* owner) : TCustomControl(owner) {}
  const char* ClassName() const override { return "TDial"; }
  int32_t Count() const { return count_; }
  void SetCount(int32_t v) {
    // The limit lets a test see a setter's exception turn into a layout error that names the line,
    // as with 'Count = 1001'.
    if (v > 1000) throw EConvertError("too many");
    count_ = v;
    // Records whether the component was loading when the value was set, which the read tests
    // expect to be true.
    set_while_loading_ = ComponentState().contains(csLoading);
  }
  double Ratio() const { return ratio_; }
  void SetRatio(double v) { ratio_ = v; }
  bool Active() const { return active_; }
  void SetActive(bool v) { active_ = v; }
  const std::string& Label() const { return label_; }
  void SetLabel(const std::string& v) { label_ = v; }
  TShape Shape() const { return shape_; }
  void SetShape(TShape v) { shape_ = v; }
  TFontStyles Marks() const { return marks_; }
  void SetMarks(TFontStyles v) { marks_ = v; }
  TColor Needle() const { return needle_; }
  void SetNeedle(TColor v) { needle_ = v; }
  TDialScale& Scale() { return scale_; }
  TControl* Partner() const { return partner_; }
  void SetPartner(TControl* v) {
    if (v == this) throw EConvertError("cannot refer to itself");
    partner_ = v;
    set_while_loading_ = ComponentState().contains(csLoading);
  }
  bool SetWhileLoading() const { return set_while_loading_; }
  // Logs its name, so a test can check the order in which Loaded runs over a read layout.
  void Loaded() override {
    TCustomControl::Loaded();
    LoadedLog().push_back(Name());
  }

  // An event with an extra argument. The layout binds it by name to a form method of matching
  // type.
  std::function<void(TObject*, double)> OnTurn;
  TNotifyEvent OnReset;

 private:
  int32_t count_ = 0;
  double ratio_ = 1.0;
  bool active_ = true;
  std::string label_;
  TShape shape_ = shCircle;
  TFontStyles marks_;
  TColor needle_ = clRed;
  TDialScale scale_;
  // Not owned; it only points at another control.
  TControl* partner_ = nullptr;
  bool set_while_loading_ = false;
};

// A container for nesting.
class TBox : public TCustomControl {
 public:
  explicit TBox(TComponent* owner) : TCustomControl(owner) {}
  const char* ClassName() const override { return "TBox"; }
};

class TTestForm : public TWinControl {
 public:
  TTestForm() : TWinControl(nullptr) {}
  const char* ClassName() const override { return "TTestForm"; }
  void Loaded() override {
    TWinControl::Loaded();
    LoadedLog().push_back(Name());
  }
  // std::to_string formats the angle with six decimals, so 1.5 is logged as '1.500000'.
  void DialTurn(TObject* sender, double angle) { calls.push_back(static_cast<TComponent*>(sender)->Name() + " " + std::to_string(angle)); }
  void DialReset(TObject* sender) { calls.push_back(static_cast<TComponent*>(sender)->Name() + " reset"); }
  TDial* Spotlight() const { return spotlight_; }
  void SetSpotlight(TDial* v) { spotlight_ = v; }

  // Public field that the reader fills when it creates a child named Dial1. An object of another
  // class under that name is an error.
  TDial* Dial1 = nullptr;
  std::vector<std::string> calls;

 private:
  TDial* spotlight_ = nullptr;
};

// Binds each stored name to a getter and setter. Where a default is given, the writer leaves the
// property out while its value equals it, as the writer test shows for Count 0, Active True,
// Needle clRed and High 100.
void RegisterTestClasses() {
  TPropertyRegistry& reg = PropertyRegistry();
  reg.Class<TDialScale>("TDialScale", [](auto& r) {
    r.String("Caption", &TDialScale::Caption, &TDialScale::SetCaption);
    r.Real("High", &TDialScale::High, &TDialScale::SetHigh, 100.0);
    r.Object("Font", &TDialScale::Font);
  });
  reg.Component<TDial, TCustomControl>("TDial", [](auto& r) {
    // Alias lets a layout spell Count as Number, as Dial2 does in the full layout.
    r.Int("Count", &TDial::Count, &TDial::SetCount, 0).Alias("Number");
    r.Real("Ratio", &TDial::Ratio, &TDial::SetRatio, 1.0);
    r.Bool("Active", &TDial::Active, &TDial::SetActive, true);
    r.String("Label", &TDial::Label, &TDial::SetLabel);
    r.Enum("Shape", &TDial::Shape, &TDial::SetShape, ShapeInfo(), shCircle);
    r.Set("Marks", &TDial::Marks, &TDial::SetMarks, FontStyleInfo());
    r.Color("Needle", &TDial::Needle, &TDial::SetNeedle, clRed);
    // An object property is reached only through dotted names such as Scale.Font.Height, never set
    // directly.
    r.Object("Scale", &TDial::Scale);
    // A reference names another component. It resolves after the whole layout is read, so it may
    // name a component that appears later.
    r.Reference("Partner", &TDial::Partner, &TDial::SetPartner);
    r.Event("OnTurn", &TDial::OnTurn);
    r.Event("OnReset", &TDial::OnReset);
  });
  reg.Component<TBox, TCustomControl>("TBox", [](auto&) {});
  // Method registers handlers that events can name, and Field registers the field a child of that
  // name is stored in.
  reg.Class<TTestForm, TWinControl>("TTestForm", [](auto& r) {
    r.Method("DialTurn", &TTestForm::DialTurn);
    r.Method("DialReset", &TTestForm::DialReset);
    r.Field("Dial1", &TTestForm::Dial1);
    r.Reference("Spotlight", &TTestForm::Spotlight, &TTestForm::SetSpotlight);
  });
}

class LayoutTest : public ::testing::Test {
 protected:
  // Runs once for the suite, because registration goes into the one registry that PropertyRegistry
  // returns.
  static void SetUpTestSuite() {
    RegisterPlatformClasses();
    RegisterTestClasses();
  }
  void SetUp() override { LoadedLog().clear(); }

  static TDial& DialOf(TTestForm& form, const char* name) { return dynamic_cast<TDial&>(*form.FindComponent(name)); }
};

// Uses every value spelling the reader takes. These are $ hexadecimal, decimal and named colours,
// a real with an exponent, a string joined with + across two lines with '' and #-codes, a set,
// dotted sub-properties, handler names in any letter case, and the alias Number.
const char* const kFullLayout = R"(object Form7: TTestForm
  Left = 10
  Top = 20
  Width = 300
  Height = 200
  Caption = 'Test'
  Color = clBtnFace
  object Box1: TBox
    Left = 1
    Top = 2
    Width = 150
    Height = 100
    Color = $00DDDDDD
    object Dial1: TDial
      Left = -5
      Top = 0
      Width = $10
      Height = 16
      Color = 14540253
      Count = 7
      Ratio = -2E-5
      Active = False
      Label = 'It''s'#13#10'two' +
        ' lines'#233
      Shape = shTriangle
      Marks = [fsItalic, fsBold]
      Needle = $FF00000F
      Scale.Caption = 'sec'
      Scale.High = 0.1
      Scale.Font.Height = -13
      Scale.Font.Name = 'Arial'
      Scale.Font.Style = [fsUnderline]
      Scale.Font.Charset = DEFAULT_CHARSET
      OnTurn = DialTurn
      OnReset = dialreset
    end
  end
  object Dial2: TDial
    Left = 0
    Top = 0
    Width = 0
    Height = 0
    Color = clBlack
    Number = 3
    Needle = clTeal
  end
end
)";

TEST_F(LayoutTest, ReadAppliesEveryKindAndWriteReadsBackToTheSameLayout) {
  TTestForm form;
  ReadLayout(form, kFullLayout);

  EXPECT_EQ(form.Name(), "Form7");
  EXPECT_EQ(form.Caption(), "Test");
  ASSERT_NE(form.Dial1, nullptr);
  TDial& dial = *form.Dial1;
  EXPECT_EQ(dial.Parent(), form.FindComponent("Box1"));
  EXPECT_EQ(dial.Owner(), &form);
  EXPECT_EQ(dial.Left(), -5);
  EXPECT_EQ(dial.Width(), 16);
  EXPECT_EQ(dial.Color(), 14540253);
  EXPECT_EQ(dial.Count(), 7);
  EXPECT_EQ(dial.Ratio(), -2E-5);
  EXPECT_FALSE(dial.Active());
  // In the layout text '' stands for one quote, #13#10 for a line break and #233 for the byte
  // 0xE9.
  EXPECT_EQ(dial.Label(), "It's\r\ntwo lines\xE9");
  EXPECT_EQ(dial.Shape(), shTriangle);
  // Sets compare by their members, so the stored order [fsItalic, fsBold] does not matter.
  EXPECT_EQ(dial.Marks(), (TFontStyles{fsBold, fsItalic}));
  EXPECT_EQ(dial.Needle(), clBtnFace);
  EXPECT_EQ(dial.Scale().Caption(), "sec");
  EXPECT_EQ(dial.Scale().High(), 0.1);
  EXPECT_EQ(dial.Scale().Font().Height(), -13);
  EXPECT_EQ(dial.Scale().Font().Name(), "Arial");
  EXPECT_EQ(dial.Scale().Font().Style(), TFontStyles{fsUnderline});
  EXPECT_EQ(DialOf(form, "Dial2").Count(), 3);  // through the alias
  EXPECT_EQ(DialOf(form, "Dial2").Parent(), &form);

  // Both handlers were bound by name to methods of the form, the lower-case dialreset included.
  ASSERT_TRUE(dial.OnTurn && dial.OnReset);
  dial.OnTurn(&dial, 1.5);
  dial.OnReset(&dial);
  EXPECT_EQ(form.calls, (std::vector<std::string>{"Dial1 1.500000", "Dial1 reset"}));

  // Writing, reading into a new form and writing again must give the same text, so every spelling
  // the writer uses is one the reader accepts.
  const std::string written = WriteLayout(form);
  TTestForm copy;
  ReadLayout(copy, written);
  EXPECT_EQ(WriteLayout(copy), written);
  EXPECT_EQ(copy.Dial1->Label(), dial.Label());
  EXPECT_EQ(copy.Dial1->Ratio(), dial.Ratio());
  EXPECT_EQ(copy.Dial1->Scale().High(), 0.1);
  EXPECT_EQ(copy.Dial1->Parent(), copy.FindComponent("Box1"));
  copy.Dial1->OnTurn(copy.Dial1, 2.0);
  EXPECT_EQ(copy.calls, std::vector<std::string>{"Dial1 2.000000"});
  // The copy's handlers were bound to the copy's methods, so form.calls still holds only its two
  // earlier entries.
  EXPECT_TRUE(form.calls.size() == 2) << "the copy's handlers run the copy's methods";
}

TEST_F(LayoutTest, WriterOmitsStorageDefaultsAndSpellsValuesAsTheReaderTakesThem) {
  TTestForm form;
  form.SetName("F");
  form.SetColor(clWhite);
  auto* dial = new TDial(&form);
  dial->SetName("D");
  dial->SetParent(&form);
  dial->SetBounds(1, 2, 3, 4);
  dial->SetColor(RGB(1, 2, 3));
  dial->SetRatio(800.0);
  dial->SetLabel("a'b\x01");
  dial->SetShape(shSquare);
  dial->SetMarks(TFontStyles{fsBold, fsStrikeOut});
  // NaN differs from the default 100, so it is written, spelled NAN.
  dial->Scale().SetHigh(std::nan(""));
  dial->Scale().Font().SetHeight(-17);
  // Values equal to their defaults are absent. Ratio 800 keeps '.0' so it stays a real, and RGB(1,
  // 2, 3) is written $00030201. The label shows the quote doubled and byte 1 as #1. The form's
  // TabOrder is -1 while the dial's is 0.
  EXPECT_EQ(WriteLayout(form),
            "object F: TTestForm\n"
            "  Left = 0\n  Top = 0\n  Width = 0\n  Height = 0\n"
            "  Color = clWhite\n"
            "  TabOrder = -1\n"
            "  object D: TDial\n"
            "    Left = 1\n    Top = 2\n    Width = 3\n    Height = 4\n"
            "    Color = $00030201\n"
            "    TabOrder = 0\n"
            "    Ratio = 800.0\n"
            "    Label = 'a''b'#1\n"
            "    Shape = shSquare\n"
            "    Marks = [fsBold, fsStrikeOut]\n"
            "    Scale.High = NAN\n"
            "    Scale.Font.Height = -17\n"
            "    Scale.Font.Name = 'MS Sans Serif'\n"
            "  end\n"
            "end\n");
}

// Loaded runs on the children in layout order, Dial1 inside Box1 before Dial2, and on the root
// last. Box1 is missing from the log because TBox does not log.
TEST_F(LayoutTest, ComponentsAreLoadingDuringTheReadAndLoadedRunsOnEachThenTheRoot) {
  TTestForm form;
  ReadLayout(form, kFullLayout);
  // Count was set while csLoading was still on, and the flag is cleared afterwards.
  EXPECT_TRUE(form.Dial1->SetWhileLoading());
  EXPECT_FALSE(form.Dial1->ComponentState().contains(csLoading));
  EXPECT_FALSE(form.ComponentState().contains(csLoading));
  EXPECT_EQ(LoadedLog(), (std::vector<std::string>{"Dial1", "Dial2", "Form7"}));
}

struct TMalformed {
  const char* text;
  const char* message;
};

const TMalformed kMalformed[] = {
    {"", "Line 1: expected 'object', found the end of the layout"},
    {"object F: TDial\nend", "Line 1: expected an object of class TTestForm, found TDial"},
    {"object F: TTestForm\n  object X: TNope\n  end\nend", "Line 2: unknown class 'TNope'"},
    {"object F: TTestForm\n  object X: TDialScale\n  end\nend", "Line 2: class TDialScale is not a component a layout can create"},
    {"object F: TTestForm\n  object D: TDial\n    Colr = clRed\n  end\nend", "Line 3: unknown property 'Colr' of TDial"},
    {"object F: TTestForm\n  object D: TDial\n    Scale.Hi = 1\n  end\nend", "Line 3: unknown property 'Hi' of TDialScale"},
    {"object F: TTestForm\n  object D: TDial\n    Count = 'x'\n  end\nend", "Line 3: expected an integer for 'Count' of TDial"},
    {"object F: TTestForm\n  object D: TDial\n    Count = 1.5\n  end\nend", "Line 3: expected an integer for 'Count' of TDial"},
    {"object F: TTestForm\n  object D: TDial\n    Count = 3000000000\n  end\nend",
     "Line 3: value 3000000000 out of range -2147483648 .. 2147483647 for 'Count' of TDial"},
    {"object F: TTestForm\n  object D: TDial\n    Count = 99999999999999999999\n  end\nend",
     "Line 3: value 99999999999999999999 out of range -2147483648 .. 2147483647 for 'Count' of TDial"},
    {"object F: TTestForm\n  object D: TDial\n    Count = 1001\n  end\nend", "Line 3: 'Count' of TDial: too many"},
    {"object F: TTestForm\n  object D: TDial\n    Ratio = clRed\n  end\nend", "Line 3: expected a number for 'Ratio' of TDial"},
    {"object F: TTestForm\n  object D: TDial\n    Ratio = 1E999\n  end\nend", "Line 3: number 1E999 out of range"},
    {"object F: TTestForm\n  object D: TDial\n    Active = 1\n  end\nend", "Line 3: expected True or False for 'Active' of TDial"},
    {"object F: TTestForm\n  object D: TDial\n    Label = abc\n  end\nend", "Line 3: expected a string for 'Label' of TDial"},
    {"object F: TTestForm\n  object D: TDial\n    Shape = shOval\n  end\nend",
     "Line 3: expected one of shCircle, shSquare, shTriangle for 'Shape' of TDial"},
    {"object F: TTestForm\n  object D: TDial\n    Marks = [fsBold, fsHuge]\n  end\nend",
     "Line 3: expected a set of fsBold, fsItalic, fsUnderline, fsStrikeOut, found 'fsHuge' for 'Marks' of TDial"},
    {"object F: TTestForm\n  object D: TDial\n    Marks = [fsBold fsItalic]\n  end\nend", "Line 3: expected ',' or ']', found 'fsItalic'"},
    {"object F: TTestForm\n  object D: TDial\n    Needle = clNavyBlue\n  end\nend", "Line 3: expected a colour name or number for 'Needle' of TDial"},
    {"object F: TTestForm\n  object D: TDial\n    Needle = $1FFFFFFFF\n  end\nend", "Line 3: hexadecimal number $1FFFFFFFF out of the 32-bit range"},
    {"object F: TTestForm\n  object D: TDial\n    Label = 'abc\n  end\nend", "Line 3: unterminated string"},
    {"object F: TTestForm\n  object D: TDial\n    Label = 'a' +\n  end\nend", "Line 4: expected a string after '+', found 'end'"},
    {"object F: TTestForm\n  object D: TDial\n    Label = #300\n  end\nend", "Line 3: character code #300 out of range 0 .. 255"},
    {"object F: TTestForm\n  object D: TDial\n    Count =\n", "Line 4: expected a value, found the end of the layout"},
    {"object F: TTestForm\n  object D: TDial\n    Count = 1\n", "Line 4: expected a property, 'object' or 'end', found the end of the layout"},
    {"object F: TTestForm\nend\nend", "Line 3: expected the end of the layout, found 'end'"},
    {"object F: TTestForm\n  object D: TDial\n  end\n  Tag = 1\nend", "Line 4: expected 'object' or 'end', found 'Tag'"},
    {"object F: TTestForm\n  object D: TDial\n    Count.X = 1\n  end\nend", "Line 3: 'Count' of TDial has no properties of its own"},
    {"object F: TTestForm\n  object D: TDial\n    Scale = 1\n  end\nend",
     "Line 3: 'Scale' of TDial is an object; expected one of its properties, as in Scale.Name"},
    {"object F: TTestForm\n  object D: TDial\n    OnReset = Nope\n  end\nend",
     "Line 3: TTestForm has no published method 'Nope' for 'OnReset' of TDial"},
    {"object F: TTestForm\n  object D: TDial\n    OnReset = DialTurn\n  end\nend",
     "Line 3: method 'DialTurn' of TTestForm does not match the type of 'OnReset' of TDial"},
    {"object F: TTestForm\n  object D: TDial\n    OnReset = 'DialReset'\n  end\nend", "Line 3: expected a handler name for 'OnReset' of TDial"},
    {"object F: TTestForm\n  object D: TDial\n  end\n  object D: TDial\n  end\nend", "Line 4: a component named 'D' already exists"},
    {"object F: TTestForm\n  object Dial1: TBox\n  end\nend", "Line 2: field 'Dial1' of TTestForm cannot hold a TBox"},
    {"object F: TTestForm\n  object Inner: TForm\n  end\nend", "Line 2: a TForm cannot be placed on TTestForm"},
    {"object F: TTestForm\n  Width = 5\n  object D: TDial\n    Width = = 6\n  end\nend", "Line 4: expected a value, found '='"},
    {"object F: TTestForm\n  object D: TDial\n    Partner = 'F'\n  end\nend", "Line 3: expected a component name for 'Partner' of TDial"},
    {"object F: TTestForm\n  object D: TDial\n    Partner = Nobody\n  end\nend",
     "Line 3: expected the name of a component of the layout, found 'Nobody' for 'Partner' of TDial"},
    {"object F: TTestForm\n  Spotlight = B\n  object B: TBox\n  end\nend", "Line 2: 'B' is a TBox, which 'Spotlight' of TTestForm cannot refer to"},
    // The form's reference to Dial1 was set before the failing one; it must not outlive Dial1.
    {"object F: TTestForm\n  Spotlight = Dial1\n  object Dial1: TDial\n    Partner = Dial1\n  end\nend",
     "Line 4: 'Partner' of TDial: cannot refer to itself"},
};

TEST_F(LayoutTest, MalformedLayoutsFailWithTheLineAndLeaveNoComponentBehind) {
  for (const TMalformed& m : kMalformed) {
    TTestForm form;
    try {
      ReadLayout(form, m.text);
      ADD_FAILURE() << "no error for: " << m.text;
    } catch (const ELayoutError& e) {
      EXPECT_EQ(std::string(e.what()), m.message) << m.text;
    }
    // After any error the form is as before: no components, no controls, no filled field or
    // reference, and no loading flag.
    EXPECT_EQ(form.ComponentCount(), 0) << m.text;
    EXPECT_EQ(form.ControlCount(), 0) << m.text;
    EXPECT_EQ(form.Dial1, nullptr) << m.text;
    EXPECT_EQ(form.Spotlight(), nullptr) << m.text;
    EXPECT_FALSE(form.ComponentState().contains(csLoading)) << m.text;
  }
}

TEST_F(LayoutTest, ReferencesResolveByNameAfterTheWholeLayoutAndWriteBackByName) {
  const char* const layout =
      "object Form3: TTestForm\n"
      "  Spotlight = dial2\n"  // names compare case-insensitively
      "  object Box1: TBox\n"
      "    object Dial1: TDial\n      Partner = Dial2\n    end\n"
      "  end\n"
      "  object Dial2: TDial\n    Partner = Box1\n  end\n"
      "  object Dial3: TDial\n    Partner = Form3\n  end\n"
      "  object Dial4: TDial\n  end\n"
      "end\n";
  TTestForm form;
  ReadLayout(form, layout);
  TDial& dial2 = DialOf(form, "Dial2");
  EXPECT_EQ(form.Spotlight(), &dial2);
  EXPECT_EQ(form.Dial1->Partner(), &dial2);
  EXPECT_TRUE(form.Dial1->SetWhileLoading()) << "set before Loaded";
  EXPECT_EQ(dial2.Partner(), form.FindComponent("Box1"));
  EXPECT_EQ(DialOf(form, "Dial3").Partner(), &form);
  EXPECT_EQ(DialOf(form, "Dial4").Partner(), nullptr);

  // A component the layout does not hold cannot be named in it.
  TTestForm other;
  auto* stranger = new TDial(&other);
  stranger->SetName("Dial4");
  // stranger has the name Dial4, as does a component of this layout, but it belongs to another
  // form.
  DialOf(form, "Dial3").SetPartner(stranger);

  const std::string written = WriteLayout(form);
  EXPECT_NE(written.find("  Spotlight = Dial2\n"), std::string::npos) << written;
  EXPECT_NE(written.find("      Partner = Dial2\n"), std::string::npos) << written;
  // A reference to a component outside the layout is not written, even though the layout holds a
  // component with the same name.
  EXPECT_EQ(written.find("Partner = Dial4"), std::string::npos) << written;
  TTestForm copy;
  ReadLayout(copy, written);
  EXPECT_EQ(WriteLayout(copy), written);
  EXPECT_EQ(copy.Spotlight(), copy.FindComponent("Dial2"));
  EXPECT_EQ(DialOf(copy, "Dial2").Partner(), copy.FindComponent("Box1"));
  // The write dropped Dial3's reference, so in the copy it reads back as null.
  EXPECT_EQ(DialOf(copy, "Dial3").Partner(), nullptr);
}

TEST_F(LayoutTest, NestingDeeperThanTheLimitIsRefused) {
  std::string text;
  // Builds one form header and kMaxLayoutNesting nested object headers, one level past the limit.
  // Only the throw is checked, not its message.
  for (int i = 0; i <= kMaxLayoutNesting; ++i) text += i == 0 ? "object F: TTestForm\n" : "object TBox\n";
  TTestForm form;
  EXPECT_THROW(ReadLayout(form, text), ELayoutError);
}

TEST_F(LayoutTest, TabOrdersStoredOutOfCreationOrderReadBackAsStored) {
  const char* const layout =
      "object F: TTestForm\n"
      "  object A: TBox\n    TabOrder = 0\n  end\n"
      "  object B: TBox\n    TabOrder = 3\n  end\n"
      "  object C: TBox\n    TabOrder = 2\n  end\n"
      "  object D: TBox\n    TabOrder = 1\n  end\n"
      "end\n";
  TTestForm form;
  ReadLayout(form, layout);
  std::string order;
  for (const TWinControl* c : form.TabList()) order += c->Name();
  // The stored orders 0, 3, 2, 1 for A, B, C, D give the tab list A, D, C, B, not the creation
  // order.
  EXPECT_EQ(order, "ADCB");
  const std::string written = WriteLayout(form);
  TTestForm copy;
  ReadLayout(copy, written);
  EXPECT_EQ(WriteLayout(copy), written);
}

TEST_F(LayoutTest, ButtonAndCheckBoxReadAndWriteTheirPublishedProperties) {
  const char* const layout =
      "object F: TTestForm\n"
      "  Font.Height = -16\n"
      "  Font.Name = 'System'\n"
      "  object ButDone: TButton\n"
      "    Left = 464\n    Top = 316\n    Width = 145\n    Height = 41\n"
      "    Caption = 'Done'\n"
      "    Font.Height = -17\n"
      "    Font.Name = 'MS Sans Serif'\n"
      "    TabOrder = 0\n"
      "    OnClick = DialReset\n"
      "  end\n"
      "  object CBMX: TCheckBox\n"
      "    Left = 454\n    Top = 106\n    Width = 161\n    Height = 21\n"
      "    Caption = 'Mouse X Coords'\n"
      "    TabOrder = 1\n"
      "    OnClick = DialReset\n"
      "    Checked = True\n"
      "  end\n"
      "end\n";
  TTestForm form;
  ReadLayout(form, layout);
  auto& button = dynamic_cast<TButton&>(*form.FindComponent("ButDone"));
  auto& box = dynamic_cast<TCheckBox&>(*form.FindComponent("CBMX"));
  EXPECT_EQ(button.Caption(), "Done");
  EXPECT_EQ(button.Font().Height(), -17);
  // Setting Font.Height on the button turns its ParentFont off. The box, with no font of its own,
  // keeps following the form's 'System' font.
  EXPECT_FALSE(button.ParentFont());
  EXPECT_TRUE(box.Checked());
  EXPECT_TRUE(box.ParentFont());
  EXPECT_EQ(box.Font().Name(), "System");
  EXPECT_EQ(box.TabOrder(), 1);
  button.OnClick(&button);
  EXPECT_EQ(form.calls, std::vector<std::string>{"ButDone reset"});
  EXPECT_TRUE(form.calls.size() == 1) << "setting Checked while loading fires no click";

  const std::string written = WriteLayout(form);
  // The writer uses its own fixed order: Color and OnClick come before TabOrder and Checked comes
  // last, although the source had OnClick after TabOrder. Color = clBtnFace is written even though
  // the source left it out.
  EXPECT_EQ(written.find("CBMX: TCheckBox\n    Left = 454\n    Top = 106\n    Width = 161\n    Height = 21\n"
                         "    Caption = 'Mouse X Coords'\n    Color = clBtnFace\n    OnClick = DialReset\n    TabOrder = 1\n"
                         "    Checked = True\n  end"),
            written.find("CBMX")) << written;
  TTestForm copy;
  ReadLayout(copy, written);
  EXPECT_EQ(WriteLayout(copy), written);
}


TEST_F(LayoutTest, AnchorsAlignAndConstraintsReadAndWriteBackWithoutTheirDefaults) {
  const char* const layout =
      "object F: TTestForm\n"
      "  Left = 0\n  Top = 0\n  Width = 300\n  Height = 200\n"
      "  Constraints.MinWidth = 250\n"
      "  Constraints.MinHeight = 150\n"
      "  object Top1: TButton\n"
      "    Left = 0\n    Top = 0\n    Width = 300\n    Height = 30\n"
      "    Align = alTop\n"
      "  end\n"
      "  object Done: TButton\n"
      "    Left = 200\n    Top = 160\n    Width = 90\n    Height = 30\n"
      "    Anchors = [akRight, akBottom]\n"
      "  end\n"
      "  object Plain: TButton\n"
      "    Left = 10\n    Top = 40\n    Width = 90\n    Height = 30\n"
      "  end\n"
      "end\n";
  TTestForm form;
  ReadLayout(form, layout);
  auto& done = dynamic_cast<TButton&>(*form.FindComponent("Done"));
  auto& top = dynamic_cast<TButton&>(*form.FindComponent("Top1"));
  EXPECT_EQ(done.Anchors(), (TAnchors{akRight, akBottom}));
  EXPECT_EQ(top.Align(), alTop);
  EXPECT_EQ(form.Constraints().MinHeight(), 150);
  // Read in, the layout works: the form's growth moves the anchored button and widens the top one.
  form.SetBounds(0, 0, 400, 260);
  EXPECT_EQ(done.BoundsRect(), Rect(300, 220, 390, 250));
  EXPECT_EQ(top.BoundsRect(), Rect(0, 0, 400, 30));
  // Back to the stored size, so the written layout matches the one read.
  form.SetBounds(0, 0, 300, 200);

  const std::string written = WriteLayout(form);
  EXPECT_NE(written.find("    Anchors = [akRight, akBottom]\n"), std::string::npos) << written;
  EXPECT_NE(written.find("    Align = alTop\n"), std::string::npos) << written;
  EXPECT_NE(written.find("  Constraints.MinWidth = 250\n  Constraints.MinHeight = 150\n"), std::string::npos)
      << written;
  const size_t plain = written.find("Plain: TButton");
  // The searches start at Plain, and at Top1 for Constraints, so a match belonging to an earlier
  // component does not count.
  EXPECT_EQ(written.find("Anchors", plain), std::string::npos) << "defaults are not written: " << written;
  EXPECT_EQ(written.find("Align", plain), std::string::npos) << written;
  EXPECT_EQ(written.find("Constraints", written.find("Top1")), std::string::npos) << written;
  TTestForm copy;
  ReadLayout(copy, written);
  EXPECT_EQ(WriteLayout(copy), written);
}

}  // namespace
}  // namespace vexa
