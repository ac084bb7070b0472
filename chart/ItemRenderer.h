#pragma once
// Draws one display-list item on a canvas: reads its points in world or chart-pixel coordinates,
// sets pen and brush through the chart's pen cache and hands line runs to the polyline batch.
// Built on the stack for each item by TCustomPlotra::RenderItem; the text kinds live in
// PlotraText.cpp.
#include <cstdint>

#include "chart/ItemRenderState.h"
#include "chart/LongTextArray.h"
#include "chart/PlChartItem.h"
#include "chart/Plotra.h"
#include "platform/Canvas.h"

namespace vexa {

class TItemRenderer {
 public:
  TItemRenderer(TCustomPlotra& chart, TCanvas& canvas, bool monochrome, int32_t offs_x, int32_t offs_y)
      : chart_(chart), state_(chart.item_render_), canvas_(canvas), monochrome_(monochrome), offs_x_(offs_x),
        offs_y_(offs_y) {}

  void Render(const TplChartItem& item, int32_t index, bool is_annotation, const TLongTextArray& long_texts);

  // How one coordinate of a point is read: world, chart pixel, or control pixel 0.
  enum TReading : uint8_t { rdWorld, rdPixel, rdControlZero };

 private:
  struct TPointReading {
    TReading X;
    TReading Y;
  };

  static TPointReading OnePointReading(uint8_t mode);
  // Canvas point of (x, y) read as `how`, clamped; false when a coordinate is not finite.
  bool CanvasPoint(const TplChartItem& item, double x, double y, TPointReading how, TPoint& p) const;
  bool WorldPoint(const TplChartItem& item, double x, double y, TPoint& p) const {
    return CanvasPoint(item, x, y, {rdWorld, rdWorld}, p);
  }
  // The two points of a two-point kind by its CoordMode; false when undefined or not finite.
  bool TwoPoints(const TplChartItem& item, TPoint& p1, TPoint& p2) const;

  // Pen colour, brush colour and the fill colour by Monochrome.
  TColor PenColorOf(const TplChartItem& item) const { return monochrome_ ? clBlack : item.Color; }
  TColor FillColorOf(const TplChartItem& item) const { return monochrome_ ? clSilver : item.FillColor; }

  // Cached setters: the canvas is touched only when the value differs from the cache.
  void SetPenColor(TColor color);
  // Sets the pen colour whatever the cache holds, and caches it.
  void ForcePenColor(TColor color);
  void SetPenStyle(TPenStyle style);
  void SetBrushColor(TColor color);
  // A solid brush of `color`, also when a hollow item left the brush clear.
  void SetSolidBrush(TColor color);
  void SetLineColors(const TplChartItem& item);
  void SetFilledColors(const TplChartItem& item);
  // A clear brush for hollow items, else a solid one in the fill colour.
  void SetFillBrush(const TplChartItem& item);

  void Flush() { state_.Polyline.Flush(canvas_); }
  void DrawToItem(const TplChartItem& item);
  // Joins the polyline batch with `p`; flushes first when the pen changes.
  void DrawTowards(const TplChartItem& item, TPoint p);
  // Ends the run: the next point starts a new one.
  void BreakPolyline();

  // The point the item's (X, Y) in pixels leads to from the canvas pen; false when not finite.
  bool FromPen(const TplChartItem& item, TPoint& q) const;

  enum TShape : uint8_t { shLine, shRectangle, shEllipse };
  // The shape between two canvas points, or the single pixel where they coincide.
  void Shape(TShape shape, TPoint a, TPoint b, TColor pixel_colour);
  void SinglePixel(TPoint p, TColor color) { canvas_.SetPixel(p.X, p.Y, color); }
  void Line(TPoint a, TPoint b);
  // Rectangle with its right and bottom edges on the given points.
  void RectangleThrough(TPoint a, TPoint b);
  void EllipseThrough(TPoint a, TPoint b);

  void DrawMarkItem(const TplChartItem& item);
  bool MarkVisible(const TplChartItem& item) const;
  void PutMark(uint8_t type, TPoint p, int32_t char_size);
  // Line, shifted line, rectangle, ellipse and pixel box.
  void DrawSimpleShape(const TplChartItem& item);
  void DrawRectFramed(const TplChartItem& item);
  void DrawBar3D(const TplChartItem& item);
  void DrawArrow(const TplChartItem& item, bool both_ends);
  void DrawArrowHead(TPoint tip, double theta, int32_t length, int32_t sign, bool open);
  void DrawErrorBar(const TplChartItem& item);
  void DrawArc(const TplChartItem& item);
  void DrawVector(const TplChartItem& item);
  void DrawAxisLine(const TplChartItem& item, bool vertical);
  void DrawCross(const TplChartItem& item);
  void MoveToItem(const TplChartItem& item);
  void MoveRel(const TplChartItem& item);
  void DrawRel(const TplChartItem& item);

  // The text kinds (PlotraText.cpp).
  void DrawText(const TplChartItem& item, int32_t index, bool is_annotation, const TLongTextArray& long_texts);
  bool TextAnchor(const TplChartItem& item, TPoint& p) const;

  TCustomPlotra& chart_;
  TItemRenderState& state_;
  TCanvas& canvas_;
  bool monochrome_;
  int32_t offs_x_;
  int32_t offs_y_;
};

}  // namespace vexa
