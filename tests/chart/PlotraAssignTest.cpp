// Copying a chart: the copy owns its lists and settings, takes part in no sharing group, and its
// joining object and handlers act on the copy.
#include <gtest/gtest.h>

#include <memory>

#include "chart/Plotra.h"
#include "platform/Application.h"
#include "platform/HeadlessHost.h"

namespace vexa {
namespace {

// Builds a source whose values all differ from a fresh chart's, so each expectation after Assign
// can pass only if that value was copied. With AllocSize 3, the seven DrawTo calls give the
// capacity checked below. The MoveTo made in annotation mode puts exactly one item in the
// annotation list.
std::unique_ptr<TPlotra> FilledChart() {
  auto chart = std::make_unique<TPlotra>(nullptr);
  chart->SetAllocSize(3);
  for (int i = 0; i < 7; ++i) chart->DrawTo(i, i * 0.5);
  chart->SetAnnotationMode(true);
  chart->MoveTo(1, 2);
  chart->SetAnnotationMode(false);
  chart->LongTexts()[4] = "four";
  chart->SetMarginLeft(70);
  chart->SetChartColor(clYellow);
  chart->SetLayerRanges(2, true, 10, 20, 30, 40, false);
  chart->Scale1X().SetCaption("sec");
  chart->CrossHair3().SetPosX(12);
  chart->TextLabel(7)->SetCaption("seven");
  chart->BackGroundImg().SetAreaColor(clLime);
  chart->SetClassVisible(false, 9, false);
  chart->SetLayerVisible(4, false);
  chart->SetMouseAction(maZoom);
  return chart;
}

TEST(PlotraAssignTest, TheCopyIsIndependentOfItsSource) {
  auto source = FilledChart();
  int zooms = 0;
  source->OnZoomPan = [&](TObject*) { ++zooms; };
  TPlotra copy(nullptr);
  copy.Assign(source.get());

  EXPECT_EQ(copy.ItemCount(), 7);
  // With 7 items and AllocSize 3, 7 div 3 is 2, so the expected capacity is 3 × 3 = 9.
  EXPECT_EQ(copy.ItemCapacity(), 9) << "AllocSize x (count div AllocSize + 1)";
  EXPECT_FALSE(copy.Items().SharesArrayWith(source->Items()));
  EXPECT_EQ(copy.Items()[6].Y, 3.0);
  EXPECT_EQ(copy.AnnotationItemCount(), 1);
  EXPECT_EQ(copy.LongTexts()[4], "four");
  EXPECT_EQ(copy.MarginLeft(), 70);
  EXPECT_EQ(copy.ChartColor(), clYellow);
  // SetLayerRanges(2, …) gave layer 2 a low X of 10. The copy must show 10 both in its settings
  // object and in its axis object, so its axis follows the copied settings.
  EXPECT_EQ(copy.Scale2X().RangeLow(), 10);
  EXPECT_EQ(copy.XAxis(2).RangeLow(), 10);
  EXPECT_EQ(copy.Scale1X().Caption(), "sec");
  EXPECT_EQ(copy.CrossHair3().PosX(), 12);
  EXPECT_EQ(copy.TextLabel(7)->Caption(), "seven");
  EXPECT_EQ(copy.BackGroundImg().AreaColor(), clLime);
  EXPECT_FALSE(copy.ClassVisible(false, 9));
  EXPECT_FALSE(copy.LayerVisible(4));
  EXPECT_EQ(copy.MouseAction(), maZoom);
  EXPECT_EQ(copy.ZoomHistoryIndex(), source->ZoomHistoryIndex());
  // 30 is the third range value passed to SetLayerRanges in FilledChart, so the zoom history
  // travels with the copy.
  EXPECT_EQ(copy.ZoomHistory(2, 2).XHigh, 30);
  EXPECT_EQ(copy.XAxis(1).Name(), "PL_FScale_X_1");
  ASSERT_TRUE(copy.OnZoomPan);
  copy.OnZoomPan(&copy);
  EXPECT_EQ(zooms, 1) << "handlers are copied";

  // Changes must stay local in both directions. The copy's new X high leaves the source at 1. The
  // source's later item, Y range and crosshair changes leave the copy with 7 items, 40 and 12.
  copy.Scale1X().SetRangeHigh(500);
  EXPECT_EQ(source->Scale1X().RangeHigh(), 1);
  source->DrawTo(100, 1);
  source->Scale2Y().SetRangeHigh(99);
  source->CrossHair3().SetPosX(1);
  EXPECT_EQ(copy.ItemCount(), 7);
  EXPECT_EQ(copy.Scale2Y().RangeHigh(), 40);
  EXPECT_EQ(copy.CrossHair3().PosX(), 12);

  // The source is destroyed first, so these setters and the later expectations pass only if the
  // copy's change handlers work on the copy.
  source.reset();
  copy.Scale2X().SetRangeHigh(70);  // the copy's handlers reach only the copy
  copy.CrossHair1().SetColor(clRed);
  copy.BackGroundImg().SetAreaMode(bamLeft);
  copy.TextLabel(1)->SetVisible(true);
  copy.DrawTo(8, 8);
  EXPECT_EQ(copy.XAxis(2).RangeHigh(), 70);
  EXPECT_EQ(copy.ItemCount(), 8);
}

TEST(PlotraAssignTest, TheCopysJoiningActsOnTheCopy) {
  auto source = FilledChart();
  // The source ties layer 3's X to layer 1 before copying, so the copy must keep that link and
  // also bind its joining object to itself.
  source->JointLayers().SetXControlledBy(3, 1);
  TPlotra copy(nullptr);
  copy.Assign(source.get());
  EXPECT_EQ(copy.JointLayers().Chart(), &copy);
  EXPECT_EQ(copy.JointLayers().XControlledBy(3), 1);
  source->Scale3X().SetRangeHigh(5);
  copy.JointLayers().SetYControlledBy(4, 2);
  // 40 is layer 2's Y high from FilledChart, read from the copy; the source's layer 4 stays at 1.
  EXPECT_EQ(copy.Scale4Y().RangeHigh(), 40) << "took layer 2's Y range of the copy";
  EXPECT_EQ(source->Scale4Y().RangeHigh(), 1);
  // Through the copied link from layer 3 to layer 1, the copy's new layer 1 X high reaches the
  // copy's layer 3 but not the source's.
  copy.Scale1X().SetRangeHigh(123);
  EXPECT_EQ(copy.Scale3X().RangeHigh(), 123);
  EXPECT_NE(source->Scale3X().RangeHigh(), 123);
}

TEST(PlotraAssignTest, TheCopyTakesPartInNoSharingGroup) {
  dynamic_cast<THeadlessHost&>(Application().Host()).ClearMessages();
  auto owner = FilledChart();
  auto sharer = std::make_unique<TPlotra>(nullptr);
  sharer->SetUseDataOf(owner.get());
  // A copy of a sharer shows the group's data as its own list.
  TPlotra copy(nullptr);
  copy.Assign(sharer.get());
  EXPECT_EQ(copy.UseDataOf(), nullptr);
  EXPECT_EQ(copy.ItemCount(), 7);
  EXPECT_FALSE(copy.Items().SharesArrayWith(owner->Items()));
  EXPECT_EQ(owner->SharerCount(), 1);
  // A group owner that is overwritten hands its group on first.
  auto other = std::make_unique<TPlotra>(nullptr);
  other->SetUseDataOf(&copy);
  // Here copy owns a group with other as its sharer. Assigning makes copy hand the group on, so
  // other ends up on its own, keeping the 7 items it showed.
  copy.Assign(owner.get());
  EXPECT_EQ(copy.SharerCount(), 0);
  EXPECT_EQ(other->UseDataOf(), nullptr);
  EXPECT_EQ(other->ItemCount(), 7);
  // Once owner and sharer are gone, an item added to other must not appear in copy, so no array is
  // still shared between them.
  owner.reset();
  sharer.reset();
  other->DrawTo(1, 1);
  EXPECT_EQ(copy.ItemCount(), 7);
}

TEST(PlotraAssignTest, OnlyChartsCanBeAssigned) {
  TPlotra chart(nullptr);
  TBakGndImg image;
  // Any source other than a chart throws. Assigning a chart to itself leaves the default margin of
  // 50 unchanged.
  EXPECT_THROW(chart.Assign(&image), EConvertError);
  chart.Assign(&chart);
  EXPECT_EQ(chart.MarginLeft(), 50);
}

}  // namespace
}  // namespace vexa
