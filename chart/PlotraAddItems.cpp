// The add operations for every item kind beyond the integer MoveTo and DrawTo, and emptying the
// lists. Positions are world coordinates in either list (CoordMode 0); each operation fills
// the fields the renderer reads for its kind and leaves the rest zero.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "chart/Plotra.h"
#include "platform/Numeric.h"

namespace vexa {

namespace {

constexpr uint8_t kWorldCoordinates = 0;

// Kinds without text read the first byte of Text as Hollow.
void SetHollow(TplChartItem& item, bool hollow) { item.Text.Length = hollow ? 1 : 0; }

// Arc angles are stored in units of 1E-8 radian; any angle is first brought into 0 ... 2 pi, which
// names the same direction and keeps the stored value within range. Non-finite angles read as 0.
int32_t ArcAngle(double radians) {
  constexpr double kTurn = 2 * std::numbers::pi;
  double a = std::fmod(radians, kTurn);
  if (a < 0) a += kTurn;
  return RoundInt(a * 1E8);
}

}  // namespace

void TCustomPlotra::MoveTo(double x, double y) { Append(ikMoveTo, x, y, kWorldCoordinates); }

void TCustomPlotra::DrawTo(double x, double y) { AppendFilled(ikDrawTo, x, y); }

void TCustomPlotra::Mark(double x, double y, uint8_t mark_type, int32_t char_size) {
  TplChartItem& item = Append(ikMark, x, y, kWorldCoordinates);
  item.Param1 = char_size;
  item.Param3 = mark_type;
}

void TCustomPlotra::Line(double x1, double y1, double x2, double y2) { AppendTwoPoint(ikLine, x1, y1, x2, y2); }

void TCustomPlotra::Rectangle(double x1, double y1, double x2, double y2, bool hollow) {
  SetHollow(AppendTwoPoint(ikRect, x1, y1, x2, y2), hollow);
}

void TCustomPlotra::RectFramed(double x1, double y1, double x2, double y2, TFrameStyle style, TColor shadow,
                               TColor light) {
  TplChartItem& item = AppendTwoPoint(ikRectFramed, x1, y1, x2, y2);
  item.FrameStyle = style;
  item.Color2 = shadow;
  item.Color3 = light;
}

void TCustomPlotra::Bar3D(double x1, double y1, double x2, double y2, int32_t angle, int32_t depth) {
  TplChartItem& item = AppendTwoPoint(ikBar3D, x1, y1, x2, y2);
  item.Param1 = angle;
  item.Param2 = depth;
}

void TCustomPlotra::Text(double x, double y, std::string_view text) { AppendText(ikText, x, y, text); }

void TCustomPlotra::TextOffset(double x, double y, int32_t dx, int32_t dy, std::string_view text) {
  TplChartItem& item = AppendText(ikTextOffset, x, y, text);
  item.X2 = dx;
  item.Y2 = dy;
}

void TCustomPlotra::Ellipse(double x, double y, double rx, double ry, bool hollow) {
  SetHollow(AppendTwoPoint(ikEllipse, x, y, rx, ry), hollow);
}

void TCustomPlotra::MoveRel(int32_t dx, int32_t dy) { Append(ikMoveRel, dx, dy, kWorldCoordinates); }

void TCustomPlotra::DrawRel(int32_t dx, int32_t dy) { AppendFilled(ikDrawRel, dx, dy); }

void TCustomPlotra::Arrow(double x1, double y1, double x2, double y2, int32_t head_length, bool hollow) {
  AppendArrow(ikArrow, x1, y1, x2, y2, head_length, hollow);
}

void TCustomPlotra::DoubleArrow(double x1, double y1, double x2, double y2, int32_t head_length, bool hollow) {
  AppendArrow(ikDoubleArrow, x1, y1, x2, y2, head_length, hollow);
}

void TCustomPlotra::PixelBox(double x, double y, int32_t half_width, int32_t half_height, bool hollow) {
  TplChartItem& item = AppendFilled(ikPixelBox, x, y);
  item.Param1 = half_width;
  item.Param2 = half_height;
  SetHollow(item, hollow);
}

void TCustomPlotra::ErrorBar(double x, double y, double minus, double plus, TErrorBarDirection direction,
                             uint8_t mark_type) {
  TplChartItem& item = AppendTwoPoint(ikErrorBar, x, y, minus, plus);
  item.Param1 = direction == ebHorizontal ? 1 : 0;
  item.Param3 = mark_type;
}

void TCustomPlotra::LineShifted(double x1, double y1, double x2, double y2, int32_t dx, int32_t dy) {
  TplChartItem& item = AppendTwoPoint(ikLineShifted, x1, y1, x2, y2);
  item.Param1 = dx;
  item.Param2 = dy;
}

void TCustomPlotra::Arc(double x, double y, double rx, double ry, double start, double end) {
  TplChartItem& item = Append(ikArc, x, y, kWorldCoordinates);
  item.X2 = rx;
  item.Y2 = ry;
  item.Param1 = ArcAngle(start);
  item.Param2 = ArcAngle(end);
}

void TCustomPlotra::Vector(double x, double y, int32_t dx, int32_t dy) { AppendTwoPoint(ikVector, x, y, dx, dy); }

void TCustomPlotra::VertLine(double x) { AppendFilled(ikVertLine, x, 0); }

void TCustomPlotra::HorizLine(double y) { AppendFilled(ikHorizLine, 0, y); }

void TCustomPlotra::Cross(double x, double y, double half_width, double half_height) {
  AppendTwoPoint(ikCross, x, y, half_width, half_height);
}

TplChartItem& TCustomPlotra::AppendFilled(TItemKind kind, double x, double y) {
  TplChartItem& item = Append(kind, x, y, kWorldCoordinates);
  item.FillColor = fill_color_;
  return item;
}

TplChartItem& TCustomPlotra::AppendTwoPoint(TItemKind kind, double x, double y, double x2, double y2) {
  TplChartItem& item = AppendFilled(kind, x, y);
  item.X2 = x2;
  item.Y2 = y2;
  return item;
}

void TCustomPlotra::AppendArrow(TItemKind kind, double x1, double y1, double x2, double y2, int32_t head_length,
                                bool hollow) {
  TplChartItem& item = AppendTwoPoint(kind, x1, y1, x2, y2);
  item.Param1 = head_length;
  SetHollow(item, hollow);
}

// The long text is placed before the item is appended, so that a refusal adds nothing.
TplChartItem& TCustomPlotra::AppendText(TItemKind kind, double x, double y, std::string_view text) {
  const bool is_long = text.size() > TItemText::kCapacity;
  const int32_t long_text = is_long ? StoreLongText(text) : 0;
  TplChartItem& item = AppendFilled(kind, x, y);
  item.LineWidth = long_text;
  if (!is_long) item.Text.Assign(text);
  item.Param1 = TextFont().Size();
  item.Param2 = TextBkStyle() == tbSolid ? 1 : 0;
  item.Param3 = TextAlignment();
  return item;
}

// Every chart of a sharing group draws the common data list with its own long texts, so a data
// text goes into all of them, at a number that is free (or holds the same text) in each.
int32_t TCustomPlotra::StoreLongText(std::string_view text) {
  std::array<TLongTextArray*, kMaxSharers + 1> arrays{};
  size_t n = 0;
  if (annotation_mode_) {
    arrays[n++] = &annotation_long_texts_;
  } else {
    ForEachDataGroupMember([&](TCustomPlotra& member) { arrays[n++] = &member.long_texts_; });
  }
  const auto usable = [&](int32_t index) {
    return std::all_of(arrays.begin(), arrays.begin() + n, [&](const TLongTextArray* a) {
      const std::string& entry = (*a)[index];
      return entry.empty() || entry == text;
    });
  };
  for (int32_t index = 1; index <= TLongTextArray::kCount; ++index) {
    if (!usable(index)) continue;
    for (size_t i = 0; i < n; ++i) (*arrays[i])[index] = text;
    return index;
  }
  throw EVexaPlotraError("All 50 long texts of the list are in use.");
}

void TCustomPlotra::ClearData() {
  ClearItems(items_, item_count_, items_.RefCount() > DataGroupSize());
  PropagateDataList();
  ForEachDataGroupMember([](TCustomPlotra& member) { member.long_texts_ = TLongTextArray(); });
  // Only once every member is empty, since a paint may run handlers that look at the others.
  ForEachDataGroupMember([](TCustomPlotra& member) { member.RequestRepaint(); });
}

void TCustomPlotra::ClearAnnotations() {
  ClearItems(annotation_items_, annotation_item_count_, annotation_items_.RefCount() > 1);
  annotation_long_texts_ = TLongTextArray();
  RequestRepaint();
}

// Spare items stay zero, as in a freshly grown array, so that a new item holds only what its add
// operation wrote. An array that a chart outside the group still shows is left to it untouched.
void TCustomPlotra::ClearItems(TPlItemContainer& list, int32_t& count, bool shown_elsewhere) {
  if (shown_elsewhere) {
    list = TPlItemContainer();
  } else if (count > 0) {
    std::memset(static_cast<void*>(list.Data()), 0, sizeof(TplChartItem) * static_cast<size_t>(count));
  }
  count = 0;
}

}  // namespace vexa
