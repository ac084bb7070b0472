/*
 * Tests the chart's display lists: how MoveTo and DrawTo record items with the current attributes,
 * and how the item arrays grow in AllocSize steps and survive a failed reallocation. They also
 * cover how charts share one item list through SetUseDataOf. A fixture clears the headless host's
 * recorded messages before each test. TakeMessages then drains them, checking each one is an
 * information box, so refusals can be compared as plain texts. Sharing is checked from the owner's
 * side (SharerCount, Sharers) and the sharer's side (UseDataOf, Items), including leaving,
 * refusals, destruction and repaint counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "chart/Plotra.h"
#include "tests/chart/CountingPlotra.h"
#include "platform/Application.h"
#include "platform/HeadlessHost.h"

namespace vexa {
namespace {

THeadlessHost& Host() { return dynamic_cast<THeadlessHost&>(Application().Host()); }

// Returns the texts of all recorded messages and clears the record, so each check sees only the
// messages since the previous call.
std::vector<std::string> TakeMessages() {
  std::vector<std::string> texts;
  for (const TRecordedMessage& m : Host().Messages()) {
    EXPECT_EQ(m.Flags & MB_ICONINFORMATION, MB_ICONINFORMATION);
    texts.push_back(m.Text);
  }
  Host().ClearMessages();
  return texts;
}

class PlotraDisplayListTest : public ::testing::Test {
 protected:
  PlotraDisplayListTest() { Host().ClearMessages(); }
  std::unique_ptr<TCountingPlotra> NewChart() { return std::make_unique<TCountingPlotra>(nullptr); }
};

// The attribute setters affect only items added after them. The first MoveTo keeps the defaults,
// while the DrawTo takes the colour, fill, pen, width, class and layer 5. The two items added in
// annotation mode go to the annotation list, not the main list.
TEST_F(PlotraDisplayListTest, AddOperationsCopyTheAttributes) {
  auto chart = NewChart();
  chart->MoveTo(0, 40);
  chart->SetDataColor(clBlue);
  chart->SetFillColor(clYellow);
  chart->SetPenStyle(psDot);
  chart->SetLineWidth(3);
  chart->SetClassDefault(7);
  chart->SetActiveLayer(5);
  chart->DrawTo(-3, 2.25);
  chart->SetAnnotationMode(true);
  chart->MoveTo(10, 20);
  chart->DrawTo(11, 0.5);

  ASSERT_EQ(chart->ItemCount(), 2);
  const TplChartItem& move = chart->Items()[0];
  EXPECT_EQ(move.Kind, ikMoveTo);
  EXPECT_EQ(move.X, 0.0);
  EXPECT_EQ(move.Y, 40.0);
  EXPECT_EQ(move.CoordMode, 0);
  EXPECT_EQ(move.Layer, 1);
  EXPECT_EQ(move.ItemClass, 0);
  EXPECT_EQ(move.Color, clBlack);
  EXPECT_EQ(move.LineWidth, 1);
  EXPECT_EQ(move.FillColor, 0) << "only DrawTo items take the fill colour";

  const TplChartItem& draw = chart->Items()[1];
  EXPECT_EQ(draw.Kind, ikDrawTo);
  EXPECT_EQ(draw.X, -3.0);
  EXPECT_EQ(draw.Y, 2.25);
  EXPECT_EQ(draw.CoordMode, 0);
  EXPECT_EQ(draw.Layer, 5);
  EXPECT_EQ(draw.ItemClass, 7);
  EXPECT_EQ(draw.Color, clBlue);
  EXPECT_EQ(draw.FillColor, clYellow);
  EXPECT_EQ(draw.PenStyle, psDot);
  EXPECT_EQ(draw.LineWidth, 3);
  EXPECT_EQ(draw.Reserved, 0);
  EXPECT_EQ(draw.Text.Length, 0);
  EXPECT_EQ(draw.Param3, 0);

  // In the annotation list the coordinate tag says which coordinates are pixels.
  ASSERT_EQ(chart->AnnotationItemCount(), 2);
  EXPECT_EQ(chart->AnnotationItems()[0].Kind, ikMoveTo);
  EXPECT_EQ(chart->AnnotationItems()[0].CoordMode, 1);
  EXPECT_EQ(chart->AnnotationItems()[1].Kind, ikDrawTo);
  EXPECT_EQ(chart->AnnotationItems()[1].CoordMode, 4);
  EXPECT_EQ(chart->ItemCount(), 2);
  EXPECT_EQ(chart->paints, 0) << "adding items never repaints";
}

TEST_F(PlotraDisplayListTest, SettersIgnoreValuesOutOfRange) {
  auto chart = NewChart();
  // AllocSize accepts 1 to 1000000, so the four values outside that range leave the default of
  // 1000.
  for (int32_t bad : {0, -1, 1000001, INT32_MIN}) chart->SetAllocSize(bad);
  EXPECT_EQ(chart->AllocSize(), 1000);
  chart->SetAllocSize(1000000);
  EXPECT_EQ(chart->AllocSize(), 1000000);
  chart->SetClassDefault(254);
  chart->SetClassDefault(255);
  EXPECT_EQ(chart->ClassDefault(), 254);
  // Active layers are 1 to 16; 0, 17 and −4 are ignored.
  for (int32_t bad : {0, 17, -4}) chart->SetActiveLayer(bad);
  EXPECT_EQ(chart->ActiveLayer(), 1);
  chart->SetActiveLayer(16);
  EXPECT_EQ(chart->ActiveLayer(), 16);
}

TEST_F(PlotraDisplayListTest, ListsGrowInStepsOfAllocSize) {
  auto chart = NewChart();
  EXPECT_EQ(chart->ItemCapacity(), 0);
  // 1000 items fill exactly one step of 1000. The 1001st item grows the capacity by a whole step
  // to 2000, and every earlier item keeps its values.
  for (int32_t i = 0; i < 1000; ++i) chart->DrawTo(i, i * 0.5);
  EXPECT_EQ(chart->ItemCapacity(), 1000);
  chart->DrawTo(1000, 500.0);
  EXPECT_EQ(chart->ItemCount(), 1001);
  EXPECT_EQ(chart->ItemCapacity(), 2000);
  for (int32_t i = 0; i <= 1000; ++i) {
    ASSERT_EQ(chart->Items()[i].X, i);
    ASSERT_EQ(chart->Items()[i].Y, i * 0.5);
  }
  // A new AllocSize applies only to later growth: the annotation list reaches 6 for 4 items in
  // steps of 3, while the main list stays at 2000.
  chart->SetAllocSize(3);
  chart->SetAnnotationMode(true);
  for (int32_t i = 0; i < 4; ++i) chart->MoveTo(i, i);
  EXPECT_EQ(chart->AnnotationItemCapacity(), 6);
  EXPECT_EQ(chart->ItemCapacity(), 2000);
}

TEST_F(PlotraDisplayListTest, AllocationFailureKeepsTheList) {
  auto chart = NewChart();
  chart->SetAllocSize(2);
  chart->MoveTo(1, 1);
  chart->DrawTo(2, 2.0);
  // A realloc hook that returns nullptr makes growth throw std::bad_alloc. The list keeps its
  // count, capacity and items, and can grow again once the hook is reset.
  TPlItemContainer::SetReallocFunction([](void*, size_t) -> void* { return nullptr; });
  EXPECT_THROW(chart->DrawTo(3, 3.0), std::bad_alloc);
  TPlItemContainer::SetReallocFunction(nullptr);
  EXPECT_EQ(chart->ItemCount(), 2);
  EXPECT_EQ(chart->ItemCapacity(), 2);
  EXPECT_EQ(chart->Items()[1].Kind, ikDrawTo);
  EXPECT_EQ(chart->Items()[1].X, 2.0);
  chart->DrawTo(3, 3.0);
  EXPECT_EQ(chart->ItemCount(), 3);
}

TEST_F(PlotraDisplayListTest, SharersShowAndExtendTheOwnersList) {
  auto a = NewChart();
  auto b = NewChart();
  auto c = NewChart();
  a->MoveTo(1, 1);
  b->MoveTo(99, 99);  // b's own items are replaced by a's when it starts sharing
  // Sharing one level deep means the sharers' count goes to a: Sharers lists b then c, and index 2
  // gives nullptr.
  b->SetUseDataOf(a.get());
  c->SetUseDataOf(b.get());  // sharing is one level deep: c shares a's data
  EXPECT_EQ(c->UseDataOf(), a.get());
  EXPECT_EQ(a->SharerCount(), 2);
  EXPECT_EQ(a->Sharers(0), b.get());
  EXPECT_EQ(a->Sharers(1), c.get());
  EXPECT_EQ(a->Sharers(2), nullptr);
  EXPECT_EQ(b->ItemCount(), 1);
  EXPECT_EQ(b->Items()[0].X, 1.0);

  // An item added through a sharer lands in the common array, so all three charts see 2 items.
  b->DrawTo(2, 2.0);
  for (const TCustomPlotra* chart : {a.get(), b.get(), c.get()}) {
    ASSERT_EQ(chart->ItemCount(), 2);
    EXPECT_EQ(chart->Items()[1].Kind, ikDrawTo);
    EXPECT_TRUE(chart->Items().SharesArrayWith(a->Items()));
  }
  // The annotation list is never shared.
  b->SetAnnotationMode(true);
  b->MoveTo(5, 5);
  EXPECT_EQ(a->AnnotationItemCount(), 0);
  EXPECT_TRUE(TakeMessages().empty());
}

// Capacity belongs to the array: a member with a small AllocSize never cuts the common list.
TEST_F(PlotraDisplayListTest, NoMemberShrinksTheCommonList) {
  auto a = NewChart();
  auto b = NewChart();
  b->SetUseDataOf(a.get());
  a->SetAllocSize(10);
  b->SetAllocSize(1);
  // a's step of 10 takes 11 items to 20. b's step of 1 then grows one slot at a time from 20 to
  // 25, rather than cutting back to b's own step.
  for (int32_t i = 0; i < 11; ++i) a->DrawTo(i, i);
  EXPECT_EQ(a->ItemCapacity(), 20);
  for (int32_t i = 11; i < 25; ++i) b->DrawTo(i, i);
  EXPECT_EQ(a->ItemCapacity(), 25);
  EXPECT_EQ(b->ItemCapacity(), 25);
  for (int32_t i = 0; i < 25; ++i) ASSERT_EQ(a->Items()[i].X, i);
}

TEST_F(PlotraDisplayListTest, RefusalsShowAMessageAndChangeNothing) {
  std::vector<std::unique_ptr<TCountingPlotra>> charts;
  for (int i = 0; i < 6; ++i) charts.push_back(NewChart());
  // An owner accepts four sharers, and the fifth is refused.
  TCustomPlotra& owner = *charts[0];
  for (int i = 1; i <= 4; ++i) charts[static_cast<size_t>(i)]->SetUseDataOf(&owner);
  EXPECT_TRUE(TakeMessages().empty());

  charts[5]->SetUseDataOf(&owner);
  // Naming a member of a full group counts as joining its owner, so this second attempt is refused
  // with the same message.
  charts[5]->SetUseDataOf(charts[2].get());
  EXPECT_EQ(TakeMessages(), (std::vector<std::string>{"Plotra: Max. number of data shares exceeded",
                                                      "Plotra: Max. number of data shares exceeded"}));
  EXPECT_EQ(charts[5]->UseDataOf(), nullptr);

  // An owner with sharers cannot join another group, and a chart cannot share with itself. Each
  // refusal leaves the charts as they were.
  owner.SetUseDataOf(charts[5].get());
  EXPECT_EQ(TakeMessages(),
            (std::vector<std::string>{"Plotra: Cannot use foreign data. Other Plotras are using my own data."}));
  charts[5]->SetUseDataOf(charts[5].get());
  EXPECT_EQ(TakeMessages(), (std::vector<std::string>{"Plotra: Cannot share data with myself"}));

  // Naming the group one already belongs to is no change, even in a full group.
  charts[1]->SetUseDataOf(charts[3].get());
  // nullptr for a chart that shares with no one changes nothing and shows no message.
  owner.SetUseDataOf(nullptr);
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(owner.SharerCount(), 4);
  EXPECT_EQ(owner.Sharers(0), charts[1].get());
  EXPECT_EQ(owner.UseDataOf(), nullptr);
}

TEST_F(PlotraDisplayListTest, ALeavingChartNoLongerAffectsTheGroup) {
  auto a = NewChart();
  auto b = NewChart();
  auto c = NewChart();
  b->SetUseDataOf(a.get());
  c->SetUseDataOf(a.get());
  a->MoveTo(1, 1);
  // b leaves with a copy of the one item, so its later DrawTo stays its own while a and c go on
  // sharing.
  b->SetUseDataOf(nullptr);
  EXPECT_EQ(a->SharerCount(), 1);
  EXPECT_EQ(a->Sharers(0), c.get());
  EXPECT_EQ(b->ItemCount(), 1) << "a leaving chart keeps showing what it showed";

  b->DrawTo(50, 50.0);
  a->DrawTo(2, 2.0);
  ASSERT_EQ(b->ItemCount(), 2);
  EXPECT_EQ(b->Items()[1].X, 50.0);
  for (const TCustomPlotra* member : {a.get(), c.get()}) {
    ASSERT_EQ(member->ItemCount(), 2);
    EXPECT_EQ(member->Items()[1].X, 2.0);
  }
  // Moving to another owner drops the old group too.
  auto d = NewChart();
  d->DrawTo(7, 7.0);
  // Joining d's group drops a's group, and c now shows d's single item.
  c->SetUseDataOf(d.get());
  EXPECT_EQ(a->SharerCount(), 0);
  EXPECT_EQ(c->ItemCount(), 1);
  EXPECT_EQ(c->Items()[0].X, 7.0);
}

TEST_F(PlotraDisplayListTest, DestroyedMembersLeaveTheGroupCleanly) {
  auto a = NewChart();
  auto b = NewChart();
  auto c = NewChart();
  auto d = NewChart();
  for (auto* sharer : {b.get(), c.get(), d.get()}) sharer->SetUseDataOf(a.get());
  a->MoveTo(1, 1);

  // A destroyed sharer is removed from the list, and the remaining sharers keep their order.
  c.reset();
  EXPECT_EQ(a->SharerCount(), 2);
  EXPECT_EQ(a->Sharers(0), b.get());
  EXPECT_EQ(a->Sharers(1), d.get());

  // The owner's first sharer takes over the group; the data stays.
  a.reset();
  EXPECT_EQ(b->UseDataOf(), nullptr);
  EXPECT_EQ(b->SharerCount(), 1);
  EXPECT_EQ(b->Sharers(0), d.get());
  EXPECT_EQ(d->UseDataOf(), b.get());
  d->DrawTo(2, 2.0);
  ASSERT_EQ(b->ItemCount(), 2);
  EXPECT_EQ(b->Items()[0].Kind, ikMoveTo);
  EXPECT_EQ(b->Items()[1].Kind, ikDrawTo);
  // After the handover, b's array is held by b and d only.
  EXPECT_EQ(b->Items().RefCount(), 2);
}

TEST_F(PlotraDisplayListTest, SharingChangesIssueTheRepaintRequest) {
  auto a = NewChart();
  auto b = NewChart();
  // Joining paints the sharer once. Joining the same owner again, or the refused self-share, does
  // not paint.
  b->SetUseDataOf(a.get());
  EXPECT_EQ(b->paints, 1);
  b->SetUseDataOf(a.get());
  b->SetUseDataOf(b.get());
  EXPECT_EQ(b->paints, 1);
  TakeMessages();
  // Leaving paints. With AutoRedraw off, joining does not paint, and the owner never paints on
  // changes to its group.
  b->SetUseDataOf(nullptr);
  EXPECT_EQ(b->paints, 2);
  b->SetAutoRedraw(false);
  b->SetUseDataOf(a.get());
  EXPECT_EQ(b->paints, 2);
  EXPECT_EQ(a->paints, 0);
}

}  // namespace
}  // namespace vexa
