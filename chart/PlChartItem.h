#pragma once
// One display-list command and the kind codes. The record is handed by reference to
// OnBeforeRenderChartItem handlers, so its field order, sizes and offsets are public: every field
// sits at its natural alignment (the layout of an unpacked record), which the static_asserts pin.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "base/Enums.h"
#include "platform/Color.h"
#include "platform/Graphics.h"

namespace vexa {

// Item kind codes; 10 and 11 are unused and draw nothing, like ikNone.
enum TItemKind : uint8_t {
  ikNone = 0,
  ikMark = 1,
  ikLine = 2,
  ikDrawTo = 3,
  ikRect = 4,
  ikRectFramed = 5,
  ikBar3D = 6,
  ikText = 7,
  ikMoveTo = 8,
  ikEllipse = 9,
  ikMoveRel = 12,
  ikDrawRel = 13,
  ikArrow = 14,
  ikDoubleArrow = 15,
  ikTextOffset = 16,
  ikPixelBox = 17,
  ikErrorBar = 18,
  ikLineShifted = 19,
  ikArc = 20,
  ikVector = 21,
  ikVertLine = 22,
  ikHorizLine = 23,
  ikCross = 24,
};

// A short string of up to 17 single-byte characters behind a length byte. For kinds without text
// the first byte is read as the Boolean Hollow.
struct TItemText {
  static constexpr uint8_t kCapacity = 17;
  uint8_t Length;
  char Chars[kCapacity];

  // The stored characters; a length byte beyond the capacity reads as the capacity.
  std::string_view View() const { return {Chars, Length < kCapacity ? Length : kCapacity}; }
  // Stores `text`, cut after 17 characters.
  void Assign(std::string_view text) {
    Length = static_cast<uint8_t>(text.size() < kCapacity ? text.size() : kCapacity);
    text.copy(Chars, Length);
  }
  bool Hollow() const { return Length != 0; }
};

struct TplChartItem {
  double X;
  double Y;
  double X2;
  double Y2;
  TColor Color;
  TColor FillColor;
  TColor Color2;
  TColor Color3;
  TPenStyle PenStyle;
  int32_t Reserved;
  int32_t LineWidth;
  uint8_t ItemClass;
  uint8_t Kind;
  int32_t Layer;
  uint8_t ReservedByte;
  TFrameStyle FrameStyle;
  TItemText Text;
  int32_t Param1;
  int32_t Param2;
  int32_t Param3;
  uint8_t CoordMode;
};

// Lists grow with realloc and zero-fill, so the record must stay plain bytes.
static_assert(std::is_trivially_copyable_v<TplChartItem> && std::is_standard_layout_v<TplChartItem>);
static_assert(offsetof(TplChartItem, X) == 0 && offsetof(TplChartItem, Y) == 8);
static_assert(offsetof(TplChartItem, X2) == 16 && offsetof(TplChartItem, Y2) == 24);
static_assert(offsetof(TplChartItem, Color) == 32 && offsetof(TplChartItem, FillColor) == 36);
static_assert(offsetof(TplChartItem, Color2) == 40 && offsetof(TplChartItem, Color3) == 44);
static_assert(offsetof(TplChartItem, PenStyle) == 48 && offsetof(TplChartItem, Reserved) == 52);
static_assert(offsetof(TplChartItem, LineWidth) == 56 && offsetof(TplChartItem, ItemClass) == 60);
static_assert(offsetof(TplChartItem, Kind) == 61 && offsetof(TplChartItem, Layer) == 64);
static_assert(offsetof(TplChartItem, ReservedByte) == 68 && offsetof(TplChartItem, FrameStyle) == 69);
static_assert(offsetof(TplChartItem, Text) == 70 && sizeof(TItemText) == 18);
static_assert(offsetof(TplChartItem, Param1) == 88 && offsetof(TplChartItem, Param2) == 92);
static_assert(offsetof(TplChartItem, Param3) == 96 && offsetof(TplChartItem, CoordMode) == 100);
static_assert(sizeof(TplChartItem) == 104 && alignof(TplChartItem) == 8);
static_assert(sizeof(TPenStyle) == 1 && sizeof(TFrameStyle) == 1 && sizeof(TColor) == 4);

}  // namespace vexa
