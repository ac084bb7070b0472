/*
 * Tests TScale apart from its drawing. It checks setter clamping, how the range ends are kept
 * apart, the logarithmic check after loading, value-to-pixel mapping, which property changes
 * repaint an axis, SetDefaults and Assign, and layouts that round-trip through ReadLayout and
 * WriteLayout. Paints are counted through OnBeforeScaleRendered with TPaintCounter. PaintingAxis
 * gives an axis whose painting is already released, since a TScale made in code starts with
 * painting suppressed. The layout tests call TScale::RegisterProperties before any layout is read.
 */
#include "axis/Scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "platform/Forms.h"
#include "platform/LayoutReader.h"
#include "platform/LayoutWriter.h"

namespace vexa {
namespace {

// Counts the paints of an axis through its first event.
struct TPaintCounter {
  // Replaces any OnBeforeScaleRendered handler already on the axis. The lambda captures this, so
  // the counter must stay at its address while the axis paints.
  explicit TPaintCounter(TScale& scale) {
    scale.OnBeforeScaleRendered = [this](TObject*, TCanvas*) { ++paints; };
  }
  // Returns the paints since the last call and resets the count to zero, so each check counts only
  // the steps since the previous check.
  int32_t Take() { return std::exchange(paints, 0); }
  int32_t paints = 0;
};

// Releases paint suppression so that setters paint at once and a counter sees them; a plain
// TScale(nullptr) paints only through ForcePaint.
std::unique_ptr<TScale> PaintingAxis() {
  auto scale = std::make_unique<TScale>(nullptr);
  scale->SetPaintSuppressed(false);
  return scale;
}

TEST(ScaleTest, SettersClampAndKeepTheRangeEndsApart) {
  TScale s(nullptr);
  struct TClamp {
    void (TScale::*set)(int32_t);
    int32_t (TScale::*get)() const;
    int32_t value;
    int32_t stored;
  };
  // MinTicks keeps 0, raises 1 and negative values to 2, and caps at 10. DecPlaces stays within -3
  // ... 12. Margins do not go below 0.
  const TClamp clamps[] = {
      {&TScale::SetMinTicks, &TScale::MinTicks, 0, 0},         {&TScale::SetMinTicks, &TScale::MinTicks, 1, 2},
      {&TScale::SetMinTicks, &TScale::MinTicks, 11, 10},       {&TScale::SetMinTicks, &TScale::MinTicks, -5, 2},
      {&TScale::SetDecPlaces, &TScale::DecPlaces, -4, -3},     {&TScale::SetDecPlaces, &TScale::DecPlaces, 13, 12},
      {&TScale::SetDecPlaces, &TScale::DecPlaces, -1, -1},     {&TScale::SetMarginTop, &TScale::MarginTop, -5, 0},
      {&TScale::SetMarginRight, &TScale::MarginRight, 7, 7},
  };
  for (const TClamp& c : clamps) {
    (s.*c.set)(c.value);
    EXPECT_EQ((s.*c.get)(), c.stored) << c.value;
  }

  s.SetRange(5.0, 10.0);
  // Equal ends are never stored: 5 ... 10 with a high end of 5 pushes the low end to 5 + 1 = 6.
  s.SetRangeHigh(5.0);  // the low end moves away: the axis becomes reversed
  EXPECT_EQ(s.RangeLow(), 6.0);
  EXPECT_EQ(s.RangeHigh(), 5.0);
  // Now the new low end 5 meets the high end 5, so the high end moves to 6 instead.
  s.SetRangeLow(5.0);
  EXPECT_EQ(s.RangeHigh(), 6.0);
  // Equal ends in SetRange also become low ... low + 1, here 3 ... 4.
  s.SetRange(3.0, 3.0);
  EXPECT_EQ(s.RangeHigh(), 4.0);
  // A NaN end and an infinite end are both refused, so the range stays 3 ... 4.
  s.SetRangeLow(std::numeric_limits<double>::quiet_NaN());
  s.SetRange(0.0, std::numeric_limits<double>::infinity());
  EXPECT_EQ(s.RangeLow(), 3.0);
  EXPECT_EQ(s.RangeHigh(), 4.0);
}

// The check of the range and the label type applies only after Loaded().
TEST(ScaleTest, LogarithmicNeedsAPositiveRangeOnceLoaded) {
  TScale inCode(nullptr);  // objects made in code accept any value
  inCode.SetLogarithmic(true);
  EXPECT_TRUE(inCode.Logarithmic());

  TScale loaded(nullptr);
  loaded.Loaded();
  loaded.SetLogarithmic(true);  // 0 ... 100
  EXPECT_FALSE(loaded.Logarithmic());
  loaded.SetRange(1.0, 1000.0);
  loaded.SetLabelType(ftDateTime);
  // Date/time labels also block the logarithmic mapping, even on a positive range.
  loaded.SetLogarithmic(true);
  EXPECT_FALSE(loaded.Logarithmic());
  loaded.SetLabelType(ftNum);
  loaded.SetLogarithmic(true);
  EXPECT_TRUE(loaded.Logarithmic());

  // Date/time labels switch it off again, and the mapping becomes linear at once.
  loaded.SetLabelType(ftDateTime);
  EXPECT_FALSE(loaded.Logarithmic());
  // After switching back to linear, 500.5 lies exactly halfway through 1 ... 1000: (500.5 - 1) /
  // 999 = 0.5.
  EXPECT_EQ(loaded.ValueToPixel(500.5), 200);
  loaded.SetLabelType(ftTime);
  // Choosing time labels in code sets DecPlaces to 4.
  EXPECT_EQ(loaded.DecPlaces(), 4);
}

TEST(ScaleTest, ValuesMapOntoTheUsableLength) {
  struct TCase {
    TScaleType type;
    double low, high;
    bool log;
    double value;
    int32_t pixel;
    int32_t width = 400;
    int32_t height = 400;
  };
  constexpr double kHuge = 1E300;
  // Usable length 400 - 20 - 20 - 1 = 359, so 0 maps to 20 and 100 to 379. On sctXT, 20 maps to 20
  // + 0.2 * 359 = 91.8, rounded to 92. On a log axis over 1 ... 1000, 10 is one decade of three:
  // 20 + 119.67 gives 140 horizontally and 379 - 119.67 gives 259 vertically. Values at or below 0
  // on a log axis go to a control edge (0 or 400). Huge values saturate at the int32 limits.
  const TCase cases[] = {
      {sctXB, 0, 100, false, 0, 20},       {sctXB, 0, 100, false, 100, 379},   {sctXT, 0, 100, false, 20, 92},
      {sctXB, 100, 0, false, 100, 20},     {sctYL, 0, 100, false, 100, 20},    {sctYR, 0, 100, false, 0, 379},
      {sctYL, 100, 0, false, 100, 379},    {sctXB, 1, 1000, true, 1, 20},      {sctXB, 1, 1000, true, 1000, 379},
      {sctXB, 1, 1000, true, 10, 140},     {sctYL, 1, 1000, true, 10, 259},    {sctXB, 1, 1000, true, 0, 0},
      {sctXB, 1000, 1, true, -5, 400},     {sctXB, 0, 100, false, kHuge, 2147483647},
      {sctXB, 0, 100, false, -kHuge, -2147483647},
      // A reversed vertical axis maps values below the logarithm's reach to its bottom edge.
      {sctYL, 100, 1, true, 0, 200, 300, 200},  {sctXB, 100, 1, true, 0, 300, 300, 200},
      // The offset follows the stored factor, with which 70 lands just past 199.5.
      {sctYL, 0, 140, false, 70, 200},
  };
  for (const TCase& c : cases) {
    TScale s(nullptr);
    s.SetBounds(0, 0, c.width, c.height);
    s.SetScaleType(c.type);
    s.SetRange(c.low, c.high);
    s.SetLogarithmic(c.log);
    EXPECT_EQ(s.ValueToPixel(c.value), c.pixel) << c.type << " " << c.low << ".." << c.high << " " << c.value;
  }
}

TEST(ScaleTest, WithoutUsableLengthEveryValueMapsToTheMiddle) {
  TScale s(nullptr);
  s.SetBounds(0, 0, 41, 100);  // 41 - 20 - 20 - 1 = 0 pixels
  EXPECT_EQ(s.ValueToPixel(0.0), 20);  // 20.5, ties to even
  // With no length to spread over, even a distant value stays at the middle.
  EXPECT_EQ(s.ValueToPixel(1E9), 20);
}

TEST(ScaleTest, OpaqueAxesPaintAtOnceTransparentOnesLater) {
  auto s = PaintingAxis();
  TPaintCounter counter(*s);
  s->SetCaption("mA");
  s->SetCaptionPosX(4);  // stored again: paints again
  EXPECT_EQ(counter.Take(), 2);
  s->SetColorScale(clBlack);  // unchanged: no paint
  // ShortTicks and fsLowered are already the stored values, so neither call paints.
  s->SetShortTicks(true);
  s->SetFrameStyle(fsLowered);
  EXPECT_EQ(counter.Take(), 0);
  s->SetColorScale(clRed);
  s->SetRange(1.0, 2.0);
  s->DateFormat().SetTimeFormat(tfAMPM);
  // One paint each; a change made inside the date format object also reaches the axis.
  EXPECT_EQ(counter.Take(), 3);

  s->SetTransparent(true);  // a stand-alone transparent axis is repainted by the platform
  s->SetRange(2.0, 3.0);
  EXPECT_EQ(counter.Take(), 0);
  // The change is not lost: it is recorded for the platform's later paint.
  EXPECT_TRUE(s->NeedsPaint());
  s->SetEmbedded(true);  // embedded, it paints at once again
  s->SetRange(3.0, 4.0);
  // Both the embedding change and the new range paint.
  EXPECT_EQ(counter.Take(), 2);
}

TEST(ScaleTest, SuppressedAxesPaintOnlyWhenForcedOrReleased) {
  TScale s(nullptr);
  TPaintCounter counter(s);
  s.SetRange(1.0, 2.0);
  EXPECT_EQ(counter.Take(), 0);
  // ForcePaint paints through suppression and leaves suppression on.
  s.ForcePaint();
  EXPECT_EQ(counter.Take(), 1);
  EXPECT_TRUE(s.PaintSuppressed());
  s.SetPaintSuppressed(false);
  s.SetPaintSuppressed(false);
  // The first release paints; the second changes nothing and does not.
  EXPECT_EQ(counter.Take(), 1);

  s.SetVisible(false);  // hidden at run time: nothing
  s.SetRange(2.0, 3.0);
  EXPECT_EQ(counter.Take(), 0);
  s.SetDesigning(true);  // hidden at design time: painted, unless embedded
  s.SetRange(3.0, 4.0);
  EXPECT_EQ(counter.Take(), 1);
  s.SetEmbedded(true);
  s.SetRange(4.0, 5.0);
  EXPECT_EQ(counter.Take(), 0);
}

TEST(ScaleTest, SetDefaultsResetsAllButTheInscript) {
  auto s = PaintingAxis();
  s->SetScaleInscript("& mA");
  s->SetRange(-1.0, 1.0);
  s->SetMarginLeft(3);
  s->SetFrameStyle(fsNone);
  s->SetColorScheme(csSystem);
  s->SetMouseAction(maPan);
  s->SetEmbedded(true);
  s->DateFormat().SetDateOrder(doYYMMDD);
  s->OnZoomPan = [](TObject*) {};
  s->OnScaleTickDrawn = [](TObject*, TCanvas*, TScaleType, double, int32_t, int32_t) {};
  s->ForcePaint();
  ASSERT_GT(s->NumTicks(), 0);
  // Also clears the tick list and the event handlers, and turns paint suppression back on.
  s->SetDefaults();
  EXPECT_EQ(s->NumTicks(), 0);
  EXPECT_EQ(s->TickValue(1), 0.0);
  EXPECT_EQ(s->ScaleInscript(), "& mA");
  EXPECT_EQ(s->RangeLow(), 0.0);
  EXPECT_EQ(s->RangeHigh(), 100.0);
  EXPECT_EQ(s->MarginLeft(), 20);
  EXPECT_EQ(s->FrameStyle(), fsLowered);
  // clGray shows that the colour scheme went back from csSystem.
  EXPECT_EQ(s->SchemeShadow(), clGray);
  EXPECT_EQ(s->MouseAction(), maNone);
  EXPECT_FALSE(s->Embedded());
  EXPECT_TRUE(s->PaintSuppressed());
  EXPECT_EQ(s->DateFormat().DateOrder(), doDDMMYY);
  EXPECT_EQ(s->DateFormat().DateSeparator(), '-');
  EXPECT_FALSE(s->OnZoomPan);
  EXPECT_FALSE(s->OnScaleTickDrawn);
  // The mapping already follows the reset range: 100 gives the same pixel as on the 400-pixel axis
  // in ValuesMapOntoTheUsableLength.
  EXPECT_EQ(s->ValueToPixel(100.0), 379);
}

TEST(ScaleTest, AssignCopiesTheAxisButNotFontMouseActionOrZoomEvent) {
  TScale source(nullptr);
  source.SetRange(-5.0, 5.0);
  source.SetScaleType(sctYR);
  source.SetMinTicks(7);
  source.SetCaption("mA");
  source.SetColorScheme(csSystem);
  source.SetUserTickText("a|b");
  source.DateFormat().SetYearLength(ylYY);
  source.Font().SetHeight(-20);
  source.SetMouseAction(maZoom);
  source.OnBeforeTickLabel = [](TObject*, TScaleType, double, std::string& text) { text = "x"; };
  source.OnZoomPan = [](TObject*) {};

  auto dest = std::make_unique<TScale>(nullptr);
  dest->SetMouseAction(maPan);
  dest->Assign(&source);
  EXPECT_EQ(dest->RangeLow(), -5.0);
  EXPECT_EQ(dest->ScaleType(), sctYR);
  EXPECT_EQ(dest->MinTicks(), 7);
  EXPECT_EQ(dest->Caption(), "mA");
  EXPECT_EQ(dest->SchemeHighlight(), clBtnHighlight);
  EXPECT_EQ(dest->UserTickText(), "a|b");
  EXPECT_EQ(dest->DateFormat().YearLength(), ylYY);
  // The copied type and range rebuild the mapping, so both axes place 5 on the same pixel.
  EXPECT_EQ(dest->ValueToPixel(5.0), source.ValueToPixel(5.0));
  EXPECT_TRUE(dest->OnBeforeTickLabel);
  EXPECT_FALSE(dest->OnZoomPan);
  EXPECT_EQ(dest->MouseAction(), maPan);
  // The destination keeps its own font height, not the source's -20.
  EXPECT_EQ(dest->Font().Height(), -11);

  // Its own date format still reports to it, not to the source.
  source.SetPaintSuppressed(false);
  dest->SetPaintSuppressed(false);
  TPaintCounter sourceCounter(source);
  TPaintCounter counter(*dest);
  dest->DateFormat().SetYearLength(ylNone);
  // Assign copies the date format's values but not its owner: changes reach dest only.
  EXPECT_EQ(counter.Take(), 1);
  EXPECT_EQ(sourceCounter.Take(), 0);

  TDTLabel other;
  other.SetMonthName(false);
  // SetDateFormat takes other's values once, which paints. Changes made later through DateFormat()
  // still paint this axis and not the source.
  dest->SetDateFormat(other);
  EXPECT_EQ(counter.Take(), 1);
  dest->DateFormat().SetMonthName(true);
  EXPECT_EQ(counter.Take(), 1);
  EXPECT_EQ(sourceCounter.Take(), 0);
}

TEST(ScaleTest, StoredLayoutsKeepThePublishedProperties) {
  // Makes the published properties known to the layout reader and writer; the ReadLayout call
  // below needs them.
  TScale::RegisterProperties();
  TForm form(nullptr);
  ReadLayout(form, R"(object Form1: TForm
  object Scale1: TScale
    Left = 8
    Top = 8
    Width = 300
    Height = 60
    Caption = 'mA'
    CaptionAnchor = uaSclCenter
    RangeLow = 1
    RangeHigh = 1000
    Logarithmic = True
    ScaleType = sctXT
    FrameStyle = fsEngraved
    MouseAction = maZoom
    DateFormat.TimeFormat = tfAMPM
    DateFormat.DateSeparator = '/'
  end
end
)");
  auto* s = dynamic_cast<TScale*>(form.FindComponent("Scale1"));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Caption(), "mA");
  EXPECT_EQ(s->CaptionAnchor(), uaSclCenter);
  EXPECT_TRUE(s->Logarithmic());
  EXPECT_EQ(s->ScaleType(), sctXT);
  EXPECT_EQ(s->FrameStyle(), fsEngraved);
  EXPECT_EQ(s->MouseAction(), maZoom);
  EXPECT_EQ(s->DateFormat().TimeFormat(), tfAMPM);
  EXPECT_EQ(s->DateFormat().DateSeparator(), '/');
  // Width 300 gives 300 - 41 = 259 pixels, so 1000 lands at 20 + 259 = 279 on the log axis.
  EXPECT_EQ(s->ValueToPixel(1000.0), 279);  // scaled once loading ended

  const std::string written = WriteLayout(form);
  // Values that differ from their defaults are written.
  for (const char* line : {"RangeHigh = 1000", "Logarithmic = True", "DateFormat.TimeFormat = tfAMPM",
                           "DateFormat.DateSeparator = '/'", "CaptionAnchor = uaSclCenter"})
    EXPECT_NE(written.find(line), std::string::npos) << line << " in\n" << written;
  // Properties left at their defaults are not written. RangeLow = 0 would appear only if the
  // stored value 1 had been lost.
  for (const char* line : {"MinTicks", "ShortTicks", "DecPlaces", "DateFormat.MonthName", "RangeLow = 0"})
    EXPECT_EQ(written.find(line), std::string::npos) << line << " in\n" << written;
}

// Time labels set DecPlaces to 4 when chosen in code; a stored layout keeps what was stored,
// in whichever order the two lines come.
TEST(ScaleTest, StoredLayoutsKeepDecPlacesOfTimeLabels) {
  TScale::RegisterProperties();
  struct TCase {
    const char* lines;
    int32_t decPlaces;
  };
  // With no stored DecPlaces, loading ftTime keeps the default -2 rather than the 4 chosen in
  // code.
  const TCase cases[] = {
      {"DecPlaces = 7\n    LabelType = ftTime", 7},
      {"LabelType = ftTime\n    DecPlaces = 7", 7},
      {"LabelType = ftTime", -2},
      {"DecPlaces = 4\n    LabelType = ftTime", 4},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.lines);
    TForm form(nullptr);
    ReadLayout(form, std::string("object Form1: TForm\n  object Scale1: TScale\n    ") + c.lines + "\n  end\nend\n");
    const auto* s = dynamic_cast<TScale*>(form.FindComponent("Scale1"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->LabelType(), ftTime);
    EXPECT_EQ(s->DecPlaces(), c.decPlaces);
    TForm again(nullptr);
    ReadLayout(again, WriteLayout(form));
    // A written and reread layout keeps the same DecPlaces.
    EXPECT_EQ(dynamic_cast<TScale*>(again.FindComponent("Scale1"))->DecPlaces(), c.decPlaces);
  }
  TScale inCode(nullptr);
  inCode.SetDecPlaces(7);
  inCode.SetLabelType(ftTime);
  // In code the label type comes last and overrides the 7 with 4.
  EXPECT_EQ(inCode.DecPlaces(), 4);
}

}  // namespace
}  // namespace vexa
