// The chart after construction, its standard layouts, and the setter policies of its properties.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chart/Plotra.h"
#include "platform/Forms.h"
#include "platform/LayoutReader.h"

namespace vexa {
namespace {

// Counts Paint calls made while painting is not suppressed, so tests can see when a setter
// requests a repaint. StorePaintSuppressed is made public so a test can clear the flag directly.
// Going through SetPaintSuppressed instead would paint when the flag drops from true to false.
class TCountingPlotra : public TPlotra {
 public:
  using TPlotra::TPlotra;
  using TPlotra::StorePaintSuppressed;
  // Number of unsuppressed paints so far; the tests read it directly.
  int paints = 0;

 protected:
  void Paint() override {
    // A suppressed paint request is not counted, matching the rule that nothing is drawn until the
    // window exists.
    if (!PaintSuppressed()) ++paints;
  }
};

// The visible axes of layers 1 ... 4 as "X1:B0 Y1:L0 ...": side (Bottom, Top, Left, Right) and ScalePos.
std::string VisibleAxes(TCustomPlotra& chart) {
  std::string out;
  for (int32_t layer = 1; layer <= 4; ++layer) {
    const TScalePropsHoriz& x = chart.XSettings(layer);
    // The side letter comes only from the type: sctXT is written B and any other X type T. For Y,
    // sctYR is written L and any other type R.
    if (x.Visible()) out += " X" + std::to_string(layer) + ":" + (x.ScaleType() == sctXT ? "B" : "T") +
                            std::to_string(x.ScalePos());
  }
  for (int32_t layer = 1; layer <= 4; ++layer) {
    const TScalePropsVert& y = chart.YSettings(layer);
    if (y.Visible()) out += " Y" + std::to_string(layer) + ":" + (y.ScaleType() == sctYR ? "L" : "R") +
                            std::to_string(y.ScalePos());
  }
  // No layout tested here shows layers 5 and above. A visible one adds a fixed marker, which makes
  // the string comparison fail instead of passing unnoticed.
  for (int32_t layer = 5; layer <= kLayerCount; ++layer) {
    if (chart.XSettings(layer).Visible() || chart.YSettings(layer).Visible()) out += " hidden layer visible";
  }
  return out;
}

TEST(PlotraDefaultsTest, AFreshChart) {
  TPlotra chart(nullptr);
  EXPECT_EQ(chart.Width(), 280);
  EXPECT_EQ(chart.Height(), 200);
  EXPECT_EQ(chart.MarginLeft(), 50);
  EXPECT_EQ(chart.MarginRight(), 20);
  EXPECT_EQ(chart.MarginTop(), 20);
  EXPECT_EQ(chart.MarginBottom(), 40);
  EXPECT_EQ(chart.CaptionPosY(), -16);
  EXPECT_EQ(chart.CaptionTrim(), 100);
  EXPECT_EQ(VisibleAxes(chart), " X1:B0 Y1:L0");
  EXPECT_TRUE(chart.AutoRedraw());
  EXPECT_TRUE(chart.PaintSuppressed()) << "until the window exists";
  // The plot bitmap includes both edge pixels: 280 − 50 − 20 + 1 = 211 wide and 200 − 20 − 40 + 1
  // = 141 high.
  EXPECT_EQ(chart.ChartBitmap().Width(), 280 - 50 - 20 + 1);
  EXPECT_EQ(chart.ChartBitmap().Height(), 200 - 20 - 40 + 1);
  EXPECT_EQ(chart.BackgroundBitmap().Width(), 10);
  EXPECT_EQ(chart.ZoomHistoryIndex(), 2);
  EXPECT_EQ(chart.MouseTraceCount(), 0);
  // The trace buffer is sized for 5000 points up front, although no point has been recorded yet.
  EXPECT_EQ(chart.MouseTrace().size(), 5000u);
  EXPECT_TRUE(chart.LayerInUse(1));
  EXPECT_FALSE(chart.LayerInUse(2));
  EXPECT_TRUE(chart.LayerVisible(16));
  EXPECT_TRUE(chart.ClassVisible(true, 255));
  EXPECT_EQ(chart.FillColor(), clSilver);
  EXPECT_EQ(chart.WindColor(), clBtnFace);
  EXPECT_EQ(chart.ShadowColor(), clGrayText);
  EXPECT_EQ(chart.TextAlignment(), taCenter);
  EXPECT_EQ(chart.DialogCode(), DLGC_WANTARROWS | DLGC_WANTTAB);
  for (int32_t n = 1; n <= 4; ++n) {
    EXPECT_EQ(chart.CrossHair(n)->Layer(), n);
    EXPECT_EQ(chart.CrossHair(n)->Color(), 0x0000FF);
    EXPECT_EQ(chart.CrossHair(n)->LineType(), psDashDotDot);
  }
  // Crosshairs are numbered 1 to 4 and text labels start at 1. Indexes outside those ranges give
  // nullptr rather than throwing, while label 50 still exists.
  EXPECT_EQ(chart.CrossHair(5), nullptr);
  EXPECT_EQ(chart.TextLabel(50)->Mode(), tlOff);
  EXPECT_EQ(chart.TextLabel(50)->ShadowDx(), 3);
  EXPECT_EQ(chart.TextLabel(0), nullptr);
}

TEST(PlotraDefaultsTest, AxisObjectsAndTheLayersBeyondTheLayout) {
  TPlotra chart(nullptr);
  EXPECT_EQ(chart.XAxis(3).Name(), "PL_FScale_X_3");
  EXPECT_EQ(chart.YAxis(3).Name(), "PL_FScale_Y_3");
  EXPECT_EQ(chart.YAxis(16).Name(), "PL_FScale_Y_16");
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    TScale& axis = chart.XAxis(layer);
    EXPECT_TRUE(axis.Embedded());
    EXPECT_TRUE(axis.PaintSuppressed());
    EXPECT_TRUE(axis.Transparent());
    EXPECT_EQ(axis.FrameStyle(), fsNone);
  }
  // Each row gives a layer's expected axis types, scale positions and scale colour. Layer 2 uses
  // position 0, while layers 5 and above sit further out. The last check in the loop shows the
  // axis object takes its type from the settings.
  const struct {
    int32_t layer;
    TScaleType x_type;
    int32_t x_pos;
    TScaleType y_type;
    int32_t y_pos;
    TColor color;
  } cases[] = {{5, sctXT, 60, sctYR, 100, 0x800000}, {6, sctXB, 60, sctYL, 100, 0x800080},
               {16, sctXB, 210, sctYL, 350, 0xFFFFFF}, {2, sctXT, 0, sctYR, 0, 0x000080}};
  for (const auto& c : cases) {
    EXPECT_EQ(chart.XSettings(c.layer).ScaleType(), c.x_type) << c.layer;
    EXPECT_EQ(chart.XSettings(c.layer).ScalePos(), c.x_pos) << c.layer;
    EXPECT_EQ(chart.YSettings(c.layer).ScaleType(), c.y_type) << c.layer;
    EXPECT_EQ(chart.YSettings(c.layer).ScalePos(), c.y_pos) << c.layer;
    EXPECT_EQ(chart.XSettings(c.layer).ColorScale(), c.color) << c.layer;
    EXPECT_EQ(chart.XAxis(c.layer).ScaleType(), c.x_type) << c.layer;
  }
  // Layer numbers outside 1 to 16, here 0 and 17, fall back to layer 1's settings object, the same
  // address rather than a copy.
  EXPECT_EQ(&chart.XSettings(0), &chart.XSettings(1));
  EXPECT_EQ(&chart.YSettings(17), &chart.YSettings(1));
}

TEST(PlotraDefaultsTest, StandardLayouts) {
  // Each extra left Y axis widens the left margin by 50 (100, 150, 200) and sits 50 further out
  // (ScalePos 0, 50, 100, 150). A second bottom X axis adds 30 to the bottom margin (40 to 70) and
  // sits at ScalePos 30.
  const struct {
    TplLayout layout;
    int32_t ml, mr, mt, mb, caption_y;
    TCaptionAnchorHoriz anchor;
    const char* axes;
  } cases[] = {
      {pll_X1Bottom_Y2Left, 100, 20, 24, 40, -16, cahChartRight, " X1:B0 Y1:L0 Y2:L50"},
      {pll_X1Bottom_Y3Left, 150, 20, 24, 40, -16, cahChartRight, " X1:B0 Y1:L0 Y2:L50 Y3:L100"},
      {pll_X1Bottom_Y4Left, 200, 20, 24, 40, -16, cahChartRight, " X1:B0 Y1:L0 Y2:L50 Y3:L100 Y4:L150"},
      {pll_X1Bottom_Y2Both, 50, 50, 24, 40, -20, cahChartCenter, " X1:B0 Y1:L0 Y2:R0"},
      {pll_X2Bottom_Y2Left, 100, 20, 24, 70, -16, cahChartRight, " X1:B0 X2:B30 Y1:L0 Y2:L50"},
      {pll_X2Both_Y2Both, 50, 50, 64, 40, -60, cahChartCenter, " X1:B0 X2:T0 Y1:L0 Y2:R0"},
      {pll_X1Bottom_Y1Left, 50, 20, 20, 40, -16, cahChartRight, " X1:B0 Y1:L0"},
  };
  // One chart runs through every layout in turn. Each layout must therefore reset what the
  // previous one set, which the final single-axis row confirms.
  TPlotra chart(nullptr);
  for (const auto& c : cases) {
    chart.SetStandardLayout(c.layout);
    EXPECT_EQ(chart.StandardLayout(), c.layout);
    EXPECT_EQ(chart.MarginLeft(), c.ml) << c.layout;
    EXPECT_EQ(chart.MarginRight(), c.mr) << c.layout;
    EXPECT_EQ(chart.MarginTop(), c.mt) << c.layout;
    EXPECT_EQ(chart.MarginBottom(), c.mb) << c.layout;
    EXPECT_EQ(chart.CaptionPosY(), c.caption_y) << c.layout;
    EXPECT_EQ(chart.CaptionAnchorHoriz(), c.anchor) << c.layout;
    EXPECT_EQ(VisibleAxes(chart), c.axes) << c.layout;
    EXPECT_EQ(chart.XAxis(1).Visible(), true) << "synchronised";
    EXPECT_EQ(chart.YAxis(2).Visible(), chart.YSettings(2).Visible()) << c.layout;
  }
  // Layouts also set per-axis caption details, and the basic layout resets them: layer 3's Y
  // caption moves from −23 back to 100.
  chart.SetStandardLayout(pll_X2Both_Y2Both);
  EXPECT_EQ(chart.YSettings(3).CaptionPosY(), -23);
  EXPECT_EQ(chart.YSettings(2).CaptionAlignment(), taLeftJustify);
  EXPECT_EQ(chart.XSettings(2).CaptionPosY(), -40);
  chart.SetStandardLayout(pll_X1Bottom_Y1Left);
  EXPECT_EQ(chart.YSettings(3).CaptionPosY(), 100);
  EXPECT_EQ(chart.XSettings(4).CaptionAnchor(), uaSclCenter);
}

TEST(PlotraDefaultsTest, SetterRules) {
  TPlotra chart(nullptr);
  // Caption trims below 5 become 5 and those above 100 become 100, while 0 is kept. So 3 and −7
  // store 5, 200 stores 100, and 0 and 50 stay as given.
  const struct {
    int32_t set, stored;
  } trims[] = {{3, 5}, {200, 100}, {0, 0}, {50, 50}, {-7, 5}};
  for (const auto& t : trims) {
    chart.SetCaptionTrim(t.set);
    EXPECT_EQ(chart.CaptionTrim(), t.stored) << t.set;
  }
  chart.SetGridDx(-3);
  EXPECT_EQ(chart.GridDx(), -3);
  // Grid spacing is stored as a whole number: −3.5 becomes −3, and NaN becomes 0.
  chart.SetGridDx(-3.5);
  EXPECT_EQ(chart.GridDx(), -3);
  chart.SetGridDy(std::nan(""));
  EXPECT_EQ(chart.GridDy(), 0);
  // 255 is rejected, so 254 is the highest class default that can be stored.
  chart.SetClassDefault(254);
  chart.SetClassDefault(255);
  EXPECT_EQ(chart.ClassDefault(), 254);
  chart.SetTextFontStyle(TFontStyles{fsBold});
  EXPECT_EQ(chart.TextFont().Style(), TFontStyles{fsBold});
}

TEST(PlotraDefaultsTest, TextBkColorIsFillColorInLayouts) {
  // The properties are registered before reading so that the layout reader knows the chart's
  // names. TextBkColor read from a layout ends up in FillColor.
  TPlotra::RegisterProperties();
  TForm form(nullptr);
  ReadLayout(form, "object Form1: TForm\n  object Plotra1: TPlotra\n    TextBkColor = clRed\n  end\nend\n");
  EXPECT_EQ(dynamic_cast<TPlotra&>(*form.FindComponent("Plotra1")).FillColor(), clRed);
}

// With AutoRedraw on, a colour change paints once. With it off, chart, shadow and crosshair
// changes do not paint, but design time still paints. SetDataColor never paints. Dropping
// suppression from true to false paints once, and setting false again does not.
TEST(PlotraDefaultsTest, RepaintRequestFollowsAutoRedrawAndDesignTime) {
  TCountingPlotra chart(nullptr);
  chart.StorePaintSuppressed(false);
  chart.SetChartColor(0x00FFFF);
  EXPECT_EQ(chart.paints, 1);
  chart.SetAutoRedraw(false);
  chart.SetChartColor(0x00FF00);
  chart.SetShadowWidth(3);
  chart.CrossHair1().SetColor(clRed);
  EXPECT_EQ(chart.paints, 1);
  chart.SetDesigning(true);
  chart.SetChartColor(0xFF0000);
  EXPECT_EQ(chart.paints, 2);
  chart.SetDesigning(false);
  chart.SetDataColor(clRed);  // attributes of new items only store
  chart.SetPaintSuppressed(true);
  chart.SetPaintSuppressed(false);
  EXPECT_EQ(chart.paints, 3) << "dropping the suppression paints";
  chart.SetPaintSuppressed(false);
  EXPECT_EQ(chart.paints, 3);
}

// While suppressed, nothing paints. Once the flag is cleared, a layout or layer-range change
// paints exactly once even though it sets many values. A resize does not paint at all.
TEST(PlotraDefaultsTest, MultiStepOperationsPaintOnceAndOnlyWhenAllowed) {
  TCountingPlotra chart(nullptr);
  chart.SetStandardLayout(pll_X2Both_Y2Both);
  chart.SetLayerRanges(1, true, 0, 0, 5, 5, false);
  EXPECT_EQ(chart.paints, 0) << "painting was suppressed before";
  chart.StorePaintSuppressed(false);
  chart.SetStandardLayout(pll_X1Bottom_Y2Left);
  EXPECT_EQ(chart.paints, 1);
  chart.SetLayerRanges(1, true, 0, 0, 7, 5, false);
  EXPECT_EQ(chart.paints, 2);
  chart.SetBounds(0, 0, 500, 400);
  EXPECT_EQ(chart.paints, 2) << "the platform repaints a resized control";
  EXPECT_FALSE(chart.PaintSuppressed());
}

// Axis events reach the chart's handlers with the chart as sender, and the label passed by
// reference can be rewritten. A handler set to nullptr is simply not called.
TEST(PlotraDefaultsTest, AxisEventsArePassedOnWithTheChartAsSender) {
  TPlotra chart(nullptr);
  TObject* sender = nullptr;
  double tick = 0;
  chart.OnBeforeTickLabel = [&](TObject* s, TScaleType, double t, std::string& label) {
    sender = s;
    tick = t;
    label = "changed";
  };
  std::string label = "1";
  chart.YAxis(7).OnBeforeTickLabel(&chart.YAxis(7), sctYL, 2.5, label);
  EXPECT_EQ(sender, &chart);
  EXPECT_EQ(tick, 2.5);
  EXPECT_EQ(label, "changed");
  int drawn = 0;
  chart.OnScaleTickDrawn = [&](TObject* s, TCanvas*, TScaleType, double, int32_t, int32_t) { drawn += s == &chart; };
  chart.XAxis(1).OnScaleTickDrawn(&chart.XAxis(1), nullptr, sctXT, 1, 2, 3);
  EXPECT_EQ(drawn, 1);
  chart.OnScaleTickDrawn = nullptr;
  chart.XAxis(1).OnScaleTickDrawn(&chart.XAxis(1), nullptr, sctXT, 1, 2, 3);  // unassigned: nothing
  // StoreRange changes only the settings, not the axis. The axis OnZoomPan then copies the
  // settings back, so the axis reads 3.
  chart.XSettings(1).StoreRange(3, 4);
  chart.XAxis(1).OnZoomPan(&chart.XAxis(1));
  EXPECT_EQ(chart.XAxis(1).RangeLow(), 3) << "an axis pan or zoom re-synchronises";
}

TEST(PlotraDefaultsTest, TakenOverObjectsStayConnected) {
  TCountingPlotra chart(nullptr);
  chart.StorePaintSuppressed(false);
  // The chart takes ownership of the image and hooks its change handler, so a later area colour
  // change paints once. Passing nullptr keeps the current image rather than clearing it.
  auto image = std::make_unique<TBakGndImg>();
  TBakGndImg* given = image.get();
  chart.SetBackGroundImg(std::move(image));
  EXPECT_EQ(&chart.BackGroundImg(), given);
  const int before = chart.paints;
  given->SetAreaColor(clRed);
  EXPECT_EQ(chart.paints, before + 1);
  chart.SetBackGroundImg(nullptr);
  EXPECT_EQ(&chart.BackGroundImg(), given);

  // A joining object that is handed over is bound to the chart, so linking layer 3 to layer 1
  // copies layer 1's X high of 77.
  auto joints = std::make_unique<TJointLayers>();
  TJointLayers* joint = joints.get();
  chart.SetJointLayers(std::move(joints));
  chart.Scale1X().SetRangeHigh(77);
  joint->SetXControlledBy(3, 1);
  EXPECT_EQ(chart.Scale3X().RangeHigh(), 77) << "the taken-over joining object acts on the chart";

  auto font = std::make_unique<TFont>();
  font->SetName("Arial");
  // The style setter works on the font that was handed over, leaving its name in place.
  chart.SetTextFont(std::move(font));
  EXPECT_EQ(chart.TextFont().Name(), "Arial");
  chart.SetTextFontStyle(TFontStyles{fsItalic});
  EXPECT_EQ(chart.TextFontStyle(), TFontStyles{fsItalic});
}

// SetScaleX copies the given values but not its handler: given_changes stays 0 while the chart's
// axis follows the new range. SetCrossHair likewise copies the colour and keeps the chart's own
// OnChange.
TEST(PlotraDefaultsTest, PublishedSettingsAreCopiedKeepingTheChartsHandlers) {
  TPlotra chart(nullptr);
  TScalePropsHoriz given;
  given.StoreRange(5, 6);
  given.SetCaption("given");
  int given_changes = 0;
  given.OnChange = [&](TObject*) { ++given_changes; };
  chart.SetScaleX(2, given);
  EXPECT_EQ(chart.Scale2X().Caption(), "given");
  chart.Scale2X().SetRangeHigh(9);
  EXPECT_EQ(given_changes, 0);
  EXPECT_EQ(chart.XAxis(2).RangeHigh(), 9) << "the chart still follows its settings";
  TCrossHair cross;
  cross.SetColor(clLime);
  chart.SetCrossHair(2, cross);
  EXPECT_EQ(chart.CrossHair2().Color(), clLime);
  EXPECT_TRUE(static_cast<bool>(chart.CrossHair2().OnChange));
}

TEST(PlotraDefaultsTest, LoadedAndCreateWnd) {
  TPlotra::RegisterProperties();
  TForm form(nullptr);
  // A logarithmic scale with a low bound of 0 is accepted while loading. UpdateTransform later
  // throws until the low bound is made positive.
  ReadLayout(form, R"(object Form1: TForm
  object Plotra1: TPlotra
    Scale1X.RangeLow = 0.0
    Scale1X.RangeHigh = 0.5
    Scale1X.Logarithmic = True
  end
end
)");
  auto& chart = dynamic_cast<TPlotra&>(*form.FindComponent("Plotra1"));
  EXPECT_TRUE(chart.Scale1X().Logarithmic()) << "taken unchecked while loading";
  EXPECT_FALSE(chart.Scale1X().InitialLoad());
  EXPECT_THROW(chart.UpdateTransform(), EVexaPlotraError) << "the layout is read; the mapping reports it";
  chart.Scale1X().SetRangeLow(0.001);
  EXPECT_NO_THROW(chart.UpdateTransform());
  EXPECT_TRUE(chart.PaintSuppressed());
  // Creating the window is what clears the paint suppression that every chart starts with.
  chart.HandleNeeded();
  EXPECT_FALSE(chart.PaintSuppressed());
}

}  // namespace
}  // namespace vexa
