/*
 * Builds one chart with margins, both scales and a dotted silver grid, adds items of every drawing
 * operation through the chart's add calls, paints it once and compares the control's canvas with a
 * stored golden picture. Each item records the pen state set by the calls before it (data colour,
 * fill colour, pen style, text background and alignment), so the order of the calls shapes the
 * picture.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "tests/chart/PaintFixture.h"
#include "tests/support/Golden.h"

namespace vexa::test {
namespace {

// One chart with an item of every kind, painted whole: axes, grid, data list and annotations.
TEST(ItemRenderGolden, EveryKindInOneChart) {
  // Margins are left 45, right 10, top 12 and bottom 30, in the field order of TMargins.
  auto chart = PlainChart(360, 260, {45, 10, 12, 30});
  chart->Scale1X().SetVisible(true);
  chart->Scale1Y().SetVisible(true);
  chart->SetWindColor(clBtnFace);
  chart->SetGridStyle(gsDotLines);
  chart->SetGridColor(clSilver);
  chart->SetLayerRanges(1, false, 0.0, 0.0, 100.0, 100.0, false);
  chart->TextFont().SetName("Arial");

  chart->SetDataColor(clNavy);
  chart->MoveTo(0.0, 10.0);
  // Sixty draws from the pen at (0, 10) trace a sine with y between 4 and 16, one world unit apart
  // in x.
  for (int x = 1; x <= 60; ++x) chart->DrawTo(x * 1.0, 10.0 + 6.0 * std::sin(x * 0.3));
  chart->SetDataColor(clMaroon);
  chart->SetFillColor(clYellow);
  chart->SetPenStyle(psDash);
  chart->Line(62.0, 4.0, 98.0, 20.0);
  // The dash pen applies only to the one line; every item after it is solid again.
  chart->SetPenStyle(psSolid);
  chart->Rectangle(4.0, 30.0, 14.0, 40.0);
  chart->Rectangle(16.0, 30.0, 26.0, 40.0, true);
  chart->SetFillColor(clSilver);
  chart->RectFramed(28.0, 30.0, 40.0, 40.0, fsLowered);
  chart->RectFramed(42.0, 30.0, 54.0, 40.0, fsEmbossed);
  chart->SetFillColor(clAqua);
  chart->Bar3D(58.0, 28.0, 64.0, 42.0, 45, 6);
  chart->Bar3D(76.0, 28.0, 82.0, 42.0, 135, 6);
  chart->Ellipse(92.0, 35.0, 5.0, 6.0);
  chart->SetDataColor(clGreen);
  chart->Arrow(4.0, 50.0, 30.0, 58.0, 10);
  chart->DoubleArrow(34.0, 50.0, 60.0, 58.0, 8, true);
  chart->PixelBox(68.0, 54.0, 5, 3);
  chart->ErrorBar(80.0, 54.0, 4.0, 6.0, TCustomPlotra::ebVertical, 16);
  chart->ErrorBar(90.0, 54.0, 3.0, 3.0, TCustomPlotra::ebHorizontal, 7);
  chart->SetDataColor(clPurple);
  chart->LineShifted(4.0, 66.0, 30.0, 66.0, 0, -4);
  chart->Arc(40.0, 68.0, 6.0, 6.0, 0.0, std::numbers::pi);
  chart->Vector(50.0, 66.0, 20, -10);
  chart->DrawTo(76.0, 70.0);
  chart->MoveRel(6, 0);
  chart->DrawRel(10, 10);
  chart->Cross(94.0, 68.0, 3.0, 3.0);
  chart->SetDataColor(clTeal);
  chart->VertLine(97.0);
  chart->HorizLine(96.0);
  for (int type = 0; type < 12; ++type) chart->Mark(4.0 + type * 4.0, 80.0, static_cast<uint8_t>(type * 4));
  chart->Mark(52.0, 80.0, 65);
  chart->SetDataColor(clBlack);
  chart->SetFillColor(clYellow);
  chart->SetTextBkStyle(tbSolid);
  chart->SetTextAlignment(taLeftJustify);
  chart->Text(58.0, 82.0, "two\nlines");
  chart->SetTextBkStyle(tbClear);
  chart->SetTextAlignment(taRightJustify);
  chart->TextOffset(96.0, 88.0, 0, -6, "offset text");

  TTextLabel& label = *chart->TextLabel(1);
  label.SetCaption("label");
  label.Font().SetName("Arial");
  label.SetAttachToData(tlamBoth);
  label.SetPosX(20.0);
  label.SetPosY(90.0);
  label.SetMode(tlShadow);
  label.SetColorBkg(clYellow);
  label.SetVisible(true);

  chart->Paint();
  // PlainChart turns automatic redraw off, so nothing reaches the screen before this explicit
  // Paint.
  EXPECT_TRUE(MatchesGolden(chart->Screen(), "chart/every_item_kind"));
}

}  // namespace
}  // namespace vexa::test
