// The add operations of every item kind, and emptying the lists.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "chart/Plotra.h"
#include "tests/chart/CountingPlotra.h"

namespace vexa {
namespace {

// Every field of a record, so that a mismatch names the field.
std::string Fields(const TplChartItem& i) {
  // Prints every field, with Text as its length and its view, so a failed EXPECT_EQ on two strings
  // shows which field differs.
  std::ostringstream s;
  s << "Kind " << int{i.Kind} << " X " << i.X << " Y " << i.Y << " X2 " << i.X2 << " Y2 " << i.Y2 << " Color "
    << i.Color << " FillColor " << i.FillColor << " Color2 " << i.Color2 << " Color3 " << i.Color3 << " PenStyle "
    << int{i.PenStyle} << " Reserved " << i.Reserved << " LineWidth " << i.LineWidth << " ItemClass "
    << int{i.ItemClass} << " Layer " << i.Layer << " ReservedByte " << int{i.ReservedByte} << " FrameStyle "
    << int{i.FrameStyle} << " Text " << int{i.Text.Length} << " '" << i.Text.View() << "' Param1 " << i.Param1
    << " Param2 " << i.Param2 << " Param3 " << i.Param3 << " CoordMode " << int{i.CoordMode};
  return s.str();
}

// Each attribute gets its own distinct value, so a field copied into the wrong slot shows.
constexpr TColor kData = 0x112233;
constexpr TColor kFill = 0x445566;
constexpr uint8_t kLineWidth = 3;
constexpr uint8_t kClass = 7;
constexpr int32_t kLayer = 5;

// What every add operation copies: the attributes and the position, in world coordinates.
TplChartItem Common(TItemKind kind, double x, double y) {
  TplChartItem item;
  // The memset zeroes every field the test does not set, to match what an add operation leaves in
  // the fields it does not write.
  std::memset(static_cast<void*>(&item), 0, sizeof item);
  item.Kind = kind;
  item.X = x;
  item.Y = y;
  item.Color = kData;
  item.PenStyle = psDot;
  item.LineWidth = kLineWidth;
  item.ItemClass = kClass;
  item.Layer = kLayer;
  return item;
}

// ... plus the fill colour, for the kinds that draw with it.
TplChartItem Filled(TItemKind kind, double x, double y, double x2 = 0, double y2 = 0) {
  TplChartItem item = Common(kind, x, y);
  item.FillColor = kFill;
  item.X2 = x2;
  item.Y2 = y2;
  return item;
}

// Copies the base record, applies the change and returns the result, so expected records can be
// built inline.
TplChartItem With(TplChartItem item, const std::function<void(TplChartItem&)>& change) {
  change(item);
  return item;
}

// One add operation, run on the chart, and the record it must append.
struct TAddCase {
  const char* name;
  std::function<void(TCustomPlotra&)> add;
  TplChartItem expected;
};

// A text item as the fixture's text settings make it: size 11, opaque, right-aligned.
TplChartItem TextItem(TItemKind kind, std::string_view text) {
  // Text items keep the fixture's attributes but take LineWidth 0, the slot that holds a long-text
  // index. Param1 is the font size 11, Param2 is 1 for the solid background, and Param3 is the
  // alignment.
  TplChartItem item = Filled(kind, 1, 2);
  item.LineWidth = 0;
  item.Text.Assign(text);
  item.Param1 = 11;
  item.Param2 = 1;
  item.Param3 = taRightJustify;
  return item;
}

std::vector<TAddCase> AddCases() {
  // A text length of 1 is how hollow or open items are marked.
  const auto hollow = [](TplChartItem& i) { i.Text.Length = 1; };
  // MoveTo, Mark, MoveRel and Arc expect Common, with no fill colour; the rest also record the
  // fill. For the arc, -pi/2 becomes 3 pi / 2, stored as 471238898, while 7 pi reduces to pi
  // (314159265) and 2 pi reduces to 0.
  return {
      {"MoveTo", [](TCustomPlotra& c) { c.MoveTo(1.5, -2.5); }, Common(ikMoveTo, 1.5, -2.5)},
      {"DrawTo", [](TCustomPlotra& c) { c.DrawTo(1.5, -2.5); }, Filled(ikDrawTo, 1.5, -2.5)},
      {"Mark", [](TCustomPlotra& c) { c.Mark(1, 2, 60, 12); },
       With(Common(ikMark, 1, 2), [](TplChartItem& i) { i.Param1 = 12, i.Param3 = 60; })},
      {"Line", [](TCustomPlotra& c) { c.Line(1, 2, 3, 4); }, Filled(ikLine, 1, 2, 3, 4)},
      {"Rectangle", [](TCustomPlotra& c) { c.Rectangle(1, 2, 3, 4); }, Filled(ikRect, 1, 2, 3, 4)},
      {"Rectangle hollow", [](TCustomPlotra& c) { c.Rectangle(1, 2, 3, 4, true); },
       With(Filled(ikRect, 1, 2, 3, 4), hollow)},
      {"RectFramed", [](TCustomPlotra& c) { c.RectFramed(1, 2, 3, 4, fsEngraved, clGray, clWhite); },
       With(Filled(ikRectFramed, 1, 2, 3, 4),
            [](TplChartItem& i) { i.FrameStyle = fsEngraved, i.Color2 = clGray, i.Color3 = clWhite; })},
      {"Bar3D", [](TCustomPlotra& c) { c.Bar3D(1, 2, 3, 4, 135, 8); },
       With(Filled(ikBar3D, 1, 2, 3, 4), [](TplChartItem& i) { i.Param1 = 135, i.Param2 = 8; })},
      {"Text", [](TCustomPlotra& c) { c.Text(1, 2, "17 characters ok."); }, TextItem(ikText, "17 characters ok.")},
      {"TextOffset", [](TCustomPlotra& c) { c.TextOffset(1, 2, 10, -5, "a\nb"); },
       With(TextItem(ikTextOffset, "a\nb"), [](TplChartItem& i) { i.X2 = 10, i.Y2 = -5; })},
      {"Ellipse", [](TCustomPlotra& c) { c.Ellipse(1, 2, 0.5, 0.25, true); },
       With(Filled(ikEllipse, 1, 2, 0.5, 0.25), hollow)},
      {"MoveRel", [](TCustomPlotra& c) { c.MoveRel(3, -4); }, Common(ikMoveRel, 3, -4)},
      {"DrawRel", [](TCustomPlotra& c) { c.DrawRel(3, -4); }, Filled(ikDrawRel, 3, -4)},
      {"Arrow", [](TCustomPlotra& c) { c.Arrow(1, 2, 3, 4, 10, true); },
       With(Filled(ikArrow, 1, 2, 3, 4), [](TplChartItem& i) { i.Param1 = 10, i.Text.Length = 1; })},
      {"DoubleArrow", [](TCustomPlotra& c) { c.DoubleArrow(1, 2, 3, 4, 0); }, Filled(ikDoubleArrow, 1, 2, 3, 4)},
      {"PixelBox", [](TCustomPlotra& c) { c.PixelBox(1, 2, 4, 6); },
       With(Filled(ikPixelBox, 1, 2), [](TplChartItem& i) { i.Param1 = 4, i.Param2 = 6; })},
      {"ErrorBar", [](TCustomPlotra& c) { c.ErrorBar(1, 2, -0.5, 0.75, TCustomPlotra::ebHorizontal, 5); },
       With(Filled(ikErrorBar, 1, 2, -0.5, 0.75), [](TplChartItem& i) { i.Param1 = 1, i.Param3 = 5; })},
      {"ErrorBar vertical", [](TCustomPlotra& c) { c.ErrorBar(1, 2, 0.5, 0.75, TCustomPlotra::ebVertical, 0); },
       Filled(ikErrorBar, 1, 2, 0.5, 0.75)},
      {"LineShifted", [](TCustomPlotra& c) { c.LineShifted(1, 2, 3, 4, 5, -6); },
       With(Filled(ikLineShifted, 1, 2, 3, 4), [](TplChartItem& i) { i.Param1 = 5, i.Param2 = -6; })},
      // Angles in units of 1E-8 radian, brought into 0 ... 2 pi.
      {"Arc", [](TCustomPlotra& c) { c.Arc(1, 2, 3, 4, std::numbers::pi / 2, -std::numbers::pi / 2); },
       With(Common(ikArc, 1, 2), [](TplChartItem& i) { i.X2 = 3, i.Y2 = 4, i.Param1 = 157079633, i.Param2 = 471238898; })},
      {"Arc full turn and beyond", [](TCustomPlotra& c) { c.Arc(1, 2, 3, 4, 7 * std::numbers::pi, 2 * std::numbers::pi); },
       With(Common(ikArc, 1, 2), [](TplChartItem& i) { i.X2 = 3, i.Y2 = 4, i.Param1 = 314159265; })},
      {"Vector", [](TCustomPlotra& c) { c.Vector(1, 2, 7, -8); }, Filled(ikVector, 1, 2, 7, -8)},
      {"VertLine", [](TCustomPlotra& c) { c.VertLine(1.5); }, Filled(ikVertLine, 1.5, 0)},
      {"HorizLine", [](TCustomPlotra& c) { c.HorizLine(2.5); }, Filled(ikHorizLine, 0, 2.5)},
      {"Cross", [](TCustomPlotra& c) { c.Cross(1, 2, 0.5, 0.25); }, Filled(ikCross, 1, 2, 0.5, 0.25)},
  };
}

class PlotraAddItemsTest : public ::testing::Test {
 protected:
  // Sets every attribute that an add operation copies to a distinct value, and turns AutoRedraw
  // off.
  PlotraAddItemsTest() {
    chart.SetDataColor(kData);
    chart.SetFillColor(kFill);
    chart.SetPenStyle(psDot);
    chart.SetLineWidth(kLineWidth);
    chart.SetClassDefault(kClass);
    chart.SetActiveLayer(kLayer);
    chart.TextFont().SetSize(11);
    chart.SetTextBkStyle(tbSolid);
    chart.SetAutoRedraw(false);
    chart.SetTextAlignment(taRightJustify);
  }

  TCountingPlotra chart{nullptr};
};

TEST_F(PlotraAddItemsTest, EachOperationFillsExactlyTheFieldsOfItsKindInEitherList) {
  // Runs the whole table twice, into the data list and then into the annotation list, each time
  // checking the record just appended.
  for (const bool annotations : {false, true}) {
    chart.SetAnnotationMode(annotations);
    for (const TAddCase& c : AddCases()) {
      c.add(chart);
      const bool is_data = !annotations;
      const TPlItemContainer& list = is_data ? chart.Items() : chart.AnnotationItems();
      const int32_t count = is_data ? chart.ItemCount() : chart.AnnotationItemCount();
      EXPECT_EQ(Fields(list[count - 1]), Fields(c.expected)) << c.name << (annotations ? " (annotations)" : "");
    }
  }
  // Each pass added one record per case, so both lists end up the same length.
  EXPECT_EQ(chart.ItemCount(), chart.AnnotationItemCount());
  EXPECT_EQ(chart.paints, 0) << "adding never repaints";
}

TEST_F(PlotraAddItemsTest, TextsLongerThanTheRecordHoldsGoToTheListsLongTexts) {
  // 18 characters, one more than a record's inline text holds, so this text must go to the long
  // texts.
  const std::string first(18, 'a');
  const std::string second = "second long text\nwith two lines";
  struct TStep {
    bool annotations;
    std::string text;
    int32_t index;  // the long text the item refers to
  };
  // Long texts are numbered per list from 1. Repeating a text reuses its entry instead of taking a
  // new one.
  const TStep steps[] = {
      {false, first, 1}, {false, second, 2}, {false, first, 1},  // the same text is stored once
      {true, second, 1},                                        // the annotation list has its own
  };
  for (const TStep& step : steps) {
    chart.SetAnnotationMode(step.annotations);
    chart.TextOffset(1, 2, 0, 0, step.text);
    const TplChartItem& item = step.annotations ? chart.AnnotationItems()[chart.AnnotationItemCount() - 1]
                                                : chart.Items()[chart.ItemCount() - 1];
    // For a long text, LineWidth holds the entry's number and the inline text length stays 0.
    EXPECT_EQ(item.LineWidth, step.index) << step.text;
    EXPECT_EQ(item.Text.Length, 0) << step.text;
    const TLongTextArray& texts = step.annotations ? chart.AnnotationLongTexts() : chart.LongTexts();
    EXPECT_EQ(texts[step.index], step.text);
  }
  // Only two distinct texts went into the data list, so entry 3 is still empty.
  EXPECT_EQ(chart.LongTexts()[3], "");
}

TEST_F(PlotraAddItemsTest, WhenEveryLongTextIsTakenATextIsRefusedAndNothingIsAdded) {
  // Fills all kCount entries with distinct texts, one item each.
  for (int32_t i = 1; i <= TLongTextArray::kCount; ++i) chart.Text(0, 0, "long text number " + std::to_string(i));
  // A new distinct text finds no free entry: the add throws and the item count stays at kCount.
  EXPECT_THROW(chart.Text(0, 0, "one long text too many"), EVexaPlotraError);
  EXPECT_EQ(chart.ItemCount(), TLongTextArray::kCount);
  // An existing text is found again, and a short text needs no entry, so both of these still add
  // an item.
  chart.Text(0, 0, "long text number 7");  // still finds its own entry
  chart.Text(0, 0, "short");
  EXPECT_EQ(chart.ItemCount(), TLongTextArray::kCount + 2);
  // Item kCount, counting from zero, is the one added by the repeated text, so it refers to entry
  // 7.
  EXPECT_EQ(chart.Items()[TLongTextArray::kCount].LineWidth, 7);
}

TEST(PlotraClearTest, ClearDataEmptiesTheWholeGroupWithItsLongTextsAndKeepsTheRest) {
  TCountingPlotra a(nullptr), b(nullptr);
  b.SetAutoRedraw(false);
  // b uses a's data, so both charts show and add to one item list and one set of long texts.
  b.SetUseDataOf(&a);
  a.Mark(1, 2, 60);
  b.Text(0, 0, "a long text for both charts");
  for (const TCountingPlotra* chart : {&a, &b}) ASSERT_EQ(chart->LongTexts()[1], "a long text for both charts");
  a.SetAnnotationMode(true);
  a.Text(0, 0, "an annotation's long text");
  a.SetAnnotationMode(false);
  a.PushZoomHistory();
  // The zoom history position and the item capacity are recorded here because clearing the data
  // must leave both alone.
  const int32_t history = a.ZoomHistoryIndex();
  const int32_t capacity = a.ItemCapacity();

  // Clearing through b empties the shared list and its long texts for both charts. a's annotation
  // and its long text are not data, so they stay.
  b.ClearData();
  for (const TCountingPlotra* chart : {&a, &b}) {
    EXPECT_EQ(chart->ItemCount(), 0);
    EXPECT_EQ(chart->ItemCapacity(), capacity) << "memory stays for new items";
    EXPECT_EQ(chart->LongTexts()[1], "");
  }
  // a keeps its default AutoRedraw and repaints once; b turned AutoRedraw off and does not.
  EXPECT_EQ(a.paints, 1) << "A repaints, as its AutoRedraw says";
  EXPECT_EQ(b.paints, 0);
  EXPECT_EQ(a.AnnotationItemCount(), 1);
  EXPECT_EQ(a.AnnotationLongTexts()[1], "an annotation's long text");
  EXPECT_EQ(a.ZoomHistoryIndex(), history);

  // A new item holds only what its add operation wrote, not the mark's leftovers.
  b.MoveTo(7.0, 8.0);
  TplChartItem expected;
  std::memset(static_cast<void*>(&expected), 0, sizeof expected);
  expected.Kind = ikMoveTo;
  expected.X = 7;
  expected.Y = 8;
  expected.LineWidth = 1;
  expected.Layer = 1;
  EXPECT_EQ(Fields(a.Items()[0]), Fields(expected));

  // Clears only the annotations with their long texts, and a repaints a second time.
  a.ClearAnnotations();
  EXPECT_EQ(a.AnnotationItemCount(), 0);
  EXPECT_EQ(a.AnnotationLongTexts()[1], "");
  EXPECT_EQ(a.ItemCount(), 1);
  EXPECT_EQ(a.paints, 2);
}

TEST(PlotraClearTest, ClearDataLeavesAnArrayThatAChartOutsideTheGroupStillShows) {
  TCountingPlotra a(nullptr), b(nullptr), outside(nullptr);
  a.DrawTo(1.0, 2.0);
  a.DrawTo(3.0, 4.0);
  outside.SetUseDataOf(&a);
  // Joining and then leaving a's group leaves outside holding the array it had, with two items.
  outside.SetUseDataOf(nullptr);  // keeps showing the two items
  b.SetUseDataOf(&a);
  // The group gets an empty list while outside's array keeps its two items.
  a.ClearData();
  EXPECT_EQ(a.ItemCount(), 0);
  EXPECT_EQ(b.ItemCount(), 0);
  ASSERT_EQ(outside.ItemCount(), 2);
  EXPECT_EQ(outside.Items()[1].X, 3.0);
  EXPECT_EQ(outside.Items()[1].Kind, ikDrawTo);
  // b writes into the group's new list, which a sees, while outside still shows its old first item
  // at x 1.
  b.DrawTo(5.0, 6.0);
  EXPECT_EQ(a.ItemCount(), 1);
  EXPECT_EQ(a.Items()[0].X, 5.0);
  EXPECT_EQ(outside.Items()[0].X, 1.0);
}

}  // namespace
}  // namespace vexa
