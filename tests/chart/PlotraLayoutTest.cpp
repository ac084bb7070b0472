// The chart in stored layouts: reading the program's chart, writing it back, reading it again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "chart/Plotra.h"
#include "platform/Forms.h"
#include "platform/LayoutReader.h"
#include "platform/LayoutWriter.h"

namespace vexa {
namespace {

// A form holding one TPlotra, Plotra1, in the layout text the reader parses: values use the
// format's own spellings (enum names, colour names, quoted strings, decimals with 18 places). It
// carries both the Margin entries and LRim, RRim, TRim and BRim with the same numbers, plus
// Scale2X and Scale2Y with their own colours and hidden axes, so reading must put every group of
// dotted names on its own sub-object.
constexpr const char* kProgramChart = R"(object Form1: TForm
  object Plotra1: TPlotra
    Left = 10
    Top = 10
    Width = 431
    Height = 351
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlack
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
    AllocSize = 1000
    AutoRedraw = False
    BackGroundImg.IncludePath = False
    BackGroundImg.FillMode = bfStretch
    BackGroundImg.AreaMode = bamNone
    BackGroundImg.AreaColor = 14540253
    BackGroundImg.AreaLeft = -1.000000000000000000
    BackGroundImg.AreaRight = 1.000000000000000000
    BackGroundImg.AreaTop = 1.000000000000000000
    BackGroundImg.AreaBottom = -1.000000000000000000
    ClassDefault = 0
    GridStyle = gsHorizDotLines
    GridDx = 20.000000000000000000
    GridDy = 50.000000000000000000
    GridColor = clOlive
    Isometric = False
    JointLayers.L01xControlledBy = 1
    JointLayers.L01yControlledBy = 1
    JointLayers.L02xControlledBy = 2
    JointLayers.L02yControlledBy = 2
    CaptionPosX = 0
    CaptionPosY = -16
    CaptionAlignment = taRightJustify
    CaptionAnchorHoriz = cahChartRight
    CaptionAnchorVert = cavChartTop
    CrossHair1.Color = clBlack
    CrossHair1.Layer = 1
    CrossHair1.Mode = chOff
    CrossHair1.LineType = psSolid
    CrossHair1.LineWid = 1
    CrossHair2.Color = clBlack
    CrossHair2.Layer = 2
    CrossHair2.Mode = chOff
    CrossHair2.LineType = psSolid
    CrossHair2.LineWid = 1
    CrossHair3.Color = clBlack
    CrossHair3.Layer = 3
    CrossHair3.Mode = chOff
    CrossHair3.LineType = psSolid
    CrossHair3.LineWid = 1
    CrossHair4.Color = clBlack
    CrossHair4.Layer = 4
    CrossHair4.Mode = chOff
    CrossHair4.LineType = psSolid
    CrossHair4.LineWid = 1
    MarginLeft = 55
    MarginRight = 5
    MarginTop = 22
    MarginBottom = 40
    MouseAction = maPan
    MouseCursorFixed = False
    LRim = 55
    RRim = 5
    TRim = 22
    BRim = 40
    Scale1X.Caption = 'sec'
    Scale1X.CaptionPosX = 0
    Scale1X.CaptionPosY = 22
    Scale1X.CaptionAlignment = taCenter
    Scale1X.CaptionAnchor = uaSclCenter
    Scale1X.ColorScale = clBlack
    Scale1X.DateFormat.TimeFormat = tfHHMMSS
    Scale1X.DateFormat.DateSeparator = '-'
    Scale1X.DateFormat.TimeSeparator = ':'
    Scale1X.DateFormat.YearLength = ylYYYY
    Scale1X.DateFormat.MonthName = True
    Scale1X.DateFormat.DateOrder = doDDMMYY
    Scale1X.DateFormat.DateForTime = dtOnePerDay
    Scale1X.DecPlaces = -2
    Scale1X.Logarithmic = False
    Scale1X.LabelType = ftNum
    Scale1X.Font.Charset = DEFAULT_CHARSET
    Scale1X.Font.Color = clWindowText
    Scale1X.Font.Height = -13
    Scale1X.Font.Name = 'MS Sans Serif'
    Scale1X.Font.Style = []
    Scale1X.MinTicks = 3
    Scale1X.MinRange = 0.000000000100000000
    Scale1X.RangeHigh = 800.000000000000000000
    Scale1X.ShortTicks = True
    Scale1X.ScalePos = 0
    Scale1X.Visible = True
    Scale1X.ScaleLocation = slBottom
    Scale1Y.Caption = 'mA'
    Scale1Y.CaptionPosX = 0
    Scale1Y.CaptionPosY = -16
    Scale1Y.CaptionAlignment = taLeftJustify
    Scale1Y.CaptionAnchor = uaSclTopLft
    Scale1Y.ColorScale = clBlack
    Scale1Y.DecPlaces = -2
    Scale1Y.Font.Color = clWindowText
    Scale1Y.Font.Height = -13
    Scale1Y.Font.Name = 'MS Sans Serif'
    Scale1Y.MinTicks = 3
    Scale1Y.MinRange = 0.000000000100000000
    Scale1Y.RangeLow = -30.000000000000000000
    Scale1Y.RangeHigh = 150.000000000000000000
    Scale1Y.Visible = True
    Scale1Y.ScaleLocation = slLeft
    Scale2X.CaptionPosX = 10
    Scale2X.CaptionPosY = 100
    Scale2X.CaptionAlignment = taCenter
    Scale2X.CaptionAnchor = uaSclCenter
    Scale2X.ColorScale = clMaroon
    Scale2X.Font.Color = clWindowText
    Scale2X.Font.Height = -13
    Scale2X.Font.Name = 'MS Sans Serif'
    Scale2X.RangeHigh = 1.000000000000000000
    Scale2X.Visible = False
    Scale2X.ScaleLocation = slBottom
    Scale2Y.CaptionPosX = 10
    Scale2Y.CaptionPosY = 100
    Scale2Y.CaptionAlignment = taRightJustify
    Scale2Y.CaptionAnchor = uaSclTopLft
    Scale2Y.ColorScale = clMaroon
    Scale2Y.Font.Color = clWindowText
    Scale2Y.Font.Height = -13
    Scale2Y.Font.Name = 'MS Sans Serif'
    Scale2Y.RangeHigh = 1.000000000000000000
    Scale2Y.Visible = False
    Scale2Y.ScaleLocation = slLeft
    ShadowStyle = ssFlying
    ShadowColor = clGray
    ShadowBakColor = clSilver
    TextFontStyle = []
    TextBkStyle = tbClear
    TextBkColor = clWhite
    TextAlignment = taCenter
  end
end
)";

class PlotraLayoutTest : public ::testing::Test {
 protected:
  // Registers TPlotra's properties before each test so that the reader can resolve the names in
  // these layouts.
  PlotraLayoutTest() { TPlotra::RegisterProperties(); }
  // Finds Plotra1 by name; the reference dynamic_cast throws std::bad_cast if that component isn't
  // a TPlotra.
  static TPlotra& Chart(TForm& form) { return dynamic_cast<TPlotra&>(*form.FindComponent("Plotra1")); }
};

using TValue = std::variant<int64_t, double, std::string>;
// One row per checked setting: a label for failure output, a getter on the chart and the expected
// value. The variant compares equal only when both sides hold the same alternative, so integers,
// enums and flags are widened to int64_t while floating values stay double in both getter and
// value.
struct TExpected {
  const char* what;
  std::function<TValue(TPlotra&)> get;
  TValue value;
};

// The program's chart settings, as read from its layout.
const std::vector<TExpected>& ProgramSettings() {
  // Built once on first call and shared by every test; both the first read and the re-read copy
  // are checked against it. Rows such as ScaleType, FillColor and InitialLoad check values the
  // layout text doesn't name, so they test what reading leaves or derives.
  static const std::vector<TExpected> table = {
      {"Width", [](TPlotra& p) -> TValue { return int64_t{p.Width()}; }, int64_t{431}},
      {"Font.Height", [](TPlotra& p) -> TValue { return int64_t{p.Font().Height()}; }, int64_t{-13}},
      {"Font.Color", [](TPlotra& p) -> TValue { return int64_t{p.Font().Color()}; }, int64_t{clBlack}},
      {"AutoRedraw", [](TPlotra& p) -> TValue { return int64_t{p.AutoRedraw()}; }, int64_t{0}},
      {"MarginLeft", [](TPlotra& p) -> TValue { return int64_t{p.MarginLeft()}; }, int64_t{55}},
      {"MarginRight", [](TPlotra& p) -> TValue { return int64_t{p.MarginRight()}; }, int64_t{5}},
      {"MarginTop", [](TPlotra& p) -> TValue { return int64_t{p.MarginTop()}; }, int64_t{22}},
      {"MarginBottom", [](TPlotra& p) -> TValue { return int64_t{p.MarginBottom()}; }, int64_t{40}},
      {"AreaColor", [](TPlotra& p) -> TValue { return int64_t{p.BackGroundImg().AreaColor()}; }, int64_t{14540253}},
      {"AreaBottom", [](TPlotra& p) -> TValue { return p.BackGroundImg().AreaBottom(); }, -1.0},
      {"GridStyle", [](TPlotra& p) -> TValue { return int64_t{p.GridStyle()}; }, int64_t{gsHorizDotLines}},
      {"GridDx", [](TPlotra& p) -> TValue { return p.GridDx(); }, 20.0},
      {"GridDy", [](TPlotra& p) -> TValue { return p.GridDy(); }, 50.0},
      {"GridColor", [](TPlotra& p) -> TValue { return int64_t{p.GridColor()}; }, int64_t{clOlive}},
      {"L02x", [](TPlotra& p) -> TValue { return int64_t{p.JointLayers().XControlledBy(2)}; }, int64_t{2}},
      {"CaptionPosY", [](TPlotra& p) -> TValue { return int64_t{p.CaptionPosY()}; }, int64_t{-16}},
      {"CrossHair3.Layer", [](TPlotra& p) -> TValue { return int64_t{p.CrossHair(3)->Layer()}; }, int64_t{3}},
      {"CrossHair4.Color", [](TPlotra& p) -> TValue { return int64_t{p.CrossHair(4)->Color()}; }, int64_t{clBlack}},
      {"CrossHair1.LineType", [](TPlotra& p) -> TValue { return int64_t{p.CrossHair(1)->LineType()}; },
       int64_t{psSolid}},
      {"MouseAction", [](TPlotra& p) -> TValue { return int64_t{p.MouseAction()}; }, int64_t{maPan}},
      {"MouseCursorFixed", [](TPlotra& p) -> TValue { return int64_t{p.MouseCursorFixed()}; }, int64_t{0}},
      {"Scale1X.Caption", [](TPlotra& p) -> TValue { return p.Scale1X().Caption(); }, std::string("sec")},
      {"Scale1X.CaptionPosY", [](TPlotra& p) -> TValue { return int64_t{p.Scale1X().CaptionPosY()}; }, int64_t{22}},
      {"Scale1X.CaptionAnchor", [](TPlotra& p) -> TValue { return int64_t{p.Scale1X().CaptionAnchor()}; },
       int64_t{uaSclCenter}},
      {"Scale1X.RangeHigh", [](TPlotra& p) -> TValue { return p.Scale1X().RangeHigh(); }, 800.0},
      {"Scale1X.MinRange", [](TPlotra& p) -> TValue { return p.Scale1X().MinRange(); }, 1e-10},
      {"Scale1X.Visible", [](TPlotra& p) -> TValue { return int64_t{p.Scale1X().Visible()}; }, int64_t{1}},
      {"Scale1X.ScaleType", [](TPlotra& p) -> TValue { return int64_t{p.Scale1X().ScaleType()}; }, int64_t{sctXT}},
      {"Scale1X.Font.Height", [](TPlotra& p) -> TValue { return int64_t{p.Scale1X().Font().Height()}; },
       int64_t{-13}},
      {"Scale1X.DateForTime", [](TPlotra& p) -> TValue { return int64_t{p.Scale1X().DateFormat().DateForTime()}; },
       int64_t{dtOnePerDay}},
      {"Scale1Y.Caption", [](TPlotra& p) -> TValue { return p.Scale1Y().Caption(); }, std::string("mA")},
      {"Scale1Y.RangeLow", [](TPlotra& p) -> TValue { return p.Scale1Y().RangeLow(); }, -30.0},
      {"Scale1Y.CaptionAlignment", [](TPlotra& p) -> TValue { return int64_t{p.Scale1Y().CaptionAlignment()}; },
       int64_t{taLeftJustify}},
      {"Scale1Y.ScaleType", [](TPlotra& p) -> TValue { return int64_t{p.Scale1Y().ScaleType()}; }, int64_t{sctYR}},
      {"Scale2X.ColorScale", [](TPlotra& p) -> TValue { return int64_t{p.Scale2X().ColorScale()}; },
       int64_t{clMaroon}},
      {"Scale2X.CaptionPosX", [](TPlotra& p) -> TValue { return int64_t{p.Scale2X().CaptionPosX()}; }, int64_t{10}},
      {"Scale2Y.CaptionAlignment", [](TPlotra& p) -> TValue { return int64_t{p.Scale2Y().CaptionAlignment()}; },
       int64_t{taRightJustify}},
      {"Scale2Y.Visible", [](TPlotra& p) -> TValue { return int64_t{p.Scale2Y().Visible()}; }, int64_t{0}},
      {"ShadowColor", [](TPlotra& p) -> TValue { return int64_t{p.ShadowColor()}; }, int64_t{clGray}},
      {"ShadowBakColor", [](TPlotra& p) -> TValue { return int64_t{p.ShadowBakColor()}; }, int64_t{clSilver}},
      {"FillColor", [](TPlotra& p) -> TValue { return int64_t{p.FillColor()}; }, int64_t{clWhite}},
      {"TextAlignment", [](TPlotra& p) -> TValue { return int64_t{p.TextAlignment()}; }, int64_t{taCenter}},
      {"InitialLoad", [](TPlotra& p) -> TValue { return int64_t{p.Scale1X().InitialLoad()}; }, int64_t{0}},
  };
  return table;
}

// Reads the program's layout, checks every row, writes it, reads the written text into a new form
// and checks again; writing the copy must give the same text, so a second cycle neither adds nor
// drops anything.
TEST_F(PlotraLayoutTest, TheProgramsChartReadsIntoItsSettingsAndWritesBackLosslessly) {
  TForm form(nullptr);
  // Fills the existing form from the text, giving it a Plotra1 component that Chart can find by
  // name.
  ReadLayout(form, kProgramChart);
  for (const TExpected& e : ProgramSettings()) EXPECT_EQ(e.get(Chart(form)), e.value) << e.what;
  // The axis objects follow their settings once the layout is read.
  EXPECT_EQ(Chart(form).XAxis(1).RangeHigh(), 800.0);
  EXPECT_EQ(Chart(form).YAxis(1).Caption(), "mA");

  // The text written here is both the input of the second read and the reference for the final
  // comparison.
  const std::string written = WriteLayout(form);
  TForm copy(nullptr);
  ReadLayout(copy, written);
  for (const TExpected& e : ProgramSettings()) EXPECT_EQ(e.get(Chart(copy)), e.value) << e.what;
  EXPECT_EQ(WriteLayout(copy), written);
}

// A chart with no stored settings is written, and no listed name may appear anywhere in the text.
// The search is by substring, so "ControlledBy" covers every JointLayers entry and each name also
// rules out any longer name containing it; TabStop and WheelZoom count as defaults at their
// construction values.
TEST_F(PlotraLayoutTest, WritingOmitsTheStorageDefaults) {
  TForm form(nullptr);
  // A layout with only the form and an empty Plotra1 leaves every setting at its construction
  // value.
  ReadLayout(form, "object Form1: TForm\n  object Plotra1: TPlotra\n  end\nend\n");
  const std::string written = WriteLayout(form);
  for (const char* omitted : {"MarginLeft", "ShadowWidth", "ChartColor",
                              "WindColor", "ChartFrameColor", "GridColor", "DataColor", "FillColor", "PenStyle",
                              "LineWidth", "StandardLayout", "ControlledBy", "LRim", "TextBkColor", "WheelZoom",
                              "TabStop"}) {
    EXPECT_EQ(written.find(omitted), std::string::npos) << omitted << " in\n" << written;
  }
  // The construction defaults of the margins differ from the stored defaults and are written.
  TForm copy(nullptr);
  ReadLayout(copy, written);
  // Reading back the written text yields MarginRight 20, the construction value, rather than the
  // storage default.
  EXPECT_EQ(Chart(copy).MarginRight(), 20);
}

// Non-default WheelZoom True and TabStop False must be written and survive the read; WheelZoom is
// looked for as its exact line, and the second write must match the first.
TEST_F(PlotraLayoutTest, WheelZoomAndTabStopRoundTripWhenNotTheirDefaults) {
  TForm form(nullptr);
  ReadLayout(form, "object Form1: TForm\n  object Plotra1: TPlotra\n    WheelZoom = True\n    TabStop = False\n  end\nend\n");
  EXPECT_TRUE(Chart(form).WheelZoom());
  EXPECT_FALSE(Chart(form).TabStop());
  const std::string written = WriteLayout(form);
  EXPECT_NE(written.find("WheelZoom = True"), std::string::npos) << written;
  TForm copy(nullptr);
  ReadLayout(copy, written);
  EXPECT_TRUE(Chart(copy).WheelZoom());
  EXPECT_FALSE(Chart(copy).TabStop());
  EXPECT_EQ(WriteLayout(copy), written);
}

// A join stored as JointLayers.L02xControlledBy survives writing, and with IncludePath True the
// image name keeps its directory part.
TEST_F(PlotraLayoutTest, AStoredJoinIsKeptAndAStoredPathSurvives) {
  TForm form(nullptr);
  ReadLayout(form, R"(object Form1: TForm
  object Plotra1: TPlotra
    JointLayers.L02xControlledBy = 1
    BackGroundImg.IncludePath = True
    BackGroundImg.Name = 'images/back.bmp'
  end
end
)");
  // The checks run on the copy read from the written text, so they cover writing and reading
  // together.
  const std::string written = WriteLayout(form);
  TForm copy(nullptr);
  ReadLayout(copy, written);
  EXPECT_EQ(Chart(copy).JointLayers().XControlledBy(2), 1);
  EXPECT_EQ(Chart(copy).BackGroundImg().Name(), "images/back.bmp");
}

// Plotra2 names Plotra1 as its data source before Plotra1 appears, so the reader must resolve the
// reference once the later object exists. The link shows on both sides, UseDataOf on the sharer
// and Sharers(0) on the owner, is written as the name and is made again when the text is read into
// a new form.
TEST_F(PlotraLayoutTest, DataSharingIsStoredByName) {
  TForm form(nullptr);
  ReadLayout(form, R"(object Form1: TForm
  object Plotra2: TPlotra
    UseDataOf = Plotra1
  end
  object Plotra1: TPlotra
  end
end
)");
  // Plotra1 is the chart whose data is shared.
  auto& owner = Chart(form);
  auto& sharer = dynamic_cast<TPlotra&>(*form.FindComponent("Plotra2"));
  EXPECT_EQ(sharer.UseDataOf(), &owner);
  EXPECT_EQ(owner.Sharers(0), &sharer);
  const std::string written = WriteLayout(form);
  EXPECT_NE(written.find("UseDataOf = Plotra1"), std::string::npos);
  TForm copy(nullptr);
  ReadLayout(copy, written);
  // The copy's Plotra2 must point at the copy's own Plotra1, not at the first form's.
  EXPECT_EQ(dynamic_cast<TPlotra&>(*copy.FindComponent("Plotra2")).UseDataOf(), &Chart(copy));
}

}  // namespace
}  // namespace vexa
