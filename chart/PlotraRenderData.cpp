// Drawing the chart area's content: grid, display lists, text labels and frame, in that order,
// with the events a program uses to draw its own things in between.
#include "chart/Plotra.h"

namespace vexa {

namespace {

// Both plain and offset texts count as text kinds, so the lpNoTexts and lpTextsOnly passes split a
// list between them.
bool IsTextKind(uint8_t kind) { return kind == ikText || kind == ikTextOffset; }

}  // namespace

void TCustomPlotra::RenderToBitmap(TBitmap& bitmap, int32_t offs_x, int32_t offs_y, bool monochrome, bool no_grid) {
  RenderData(bitmap.Canvas(), offs_x, offs_y, monochrome, no_grid);
}

// `top` and `left` are the margins minus the offsets, computed in 64 bits and saturated, e.g.
// margin_left_ 50 with offs_x 50 gives left 0. Everything is drawn on one canvas in this order, so
// each step covers the one before: grid, data, annotations, text labels, then the frame.
void TCustomPlotra::RenderData(TCanvas& canvas, int32_t offs_x, int32_t offs_y, bool monochrome, bool no_grid) {
  PrepareDupMarkGrid();
  const int32_t top = Saturated(int64_t{margin_top_} - offs_y);
  const int32_t left = Saturated(int64_t{margin_left_} - offs_x);
  // Only the brush and pen colours are restored after the handler, so the grid and lists start
  // from the caller's colours. Styles and widths the handler changes stay as it left them.
  if (OnBeforeRenderData) {
    const TColor brush = canvas.Brush().Color();
    const TColor pen = canvas.Pen().Color();
    OnBeforeRenderData(this, &canvas, top, left);
    canvas.Brush().SetColor(brush);
    canvas.Pen().SetColor(pen);
  }
  if (grid_style_ != gsNone && !no_grid) DrawGrid(canvas, offs_x, offs_y);
  // The pen cache is set up after the grid has drawn and before the first list item.
  InitPenCache(canvas, offs_x, offs_y);
  // Data is drawn either below the annotations here or above them further down, never twice.
  if (!data_above_annotations_) DrawList(canvas, false, lpAll, monochrome, offs_x, offs_y);
  if (show_annotations_) {
    // With annotation_texts_last_, annotation texts go in a second pass, so every annotation shape
    // lies under every annotation text.
    if (annotation_texts_last_) {
      DrawList(canvas, true, lpNoTexts, monochrome, offs_x, offs_y);
      DrawList(canvas, true, lpTextsOnly, monochrome, offs_x, offs_y);
    } else {
      DrawList(canvas, true, lpAll, monochrome, offs_x, offs_y);
    }
  }
  if (data_above_annotations_) DrawList(canvas, false, lpAll, monochrome, offs_x, offs_y);
  // The width the last item left on the pen would otherwise carry over to the label boxes and the
  // frame.
  canvas.Pen().SetWidth(1);
  DrawTextLabels(canvas, offs_x, offs_y);
  if (OnDataRendered) OnDataRendered(this, &canvas, top, left);
  DrawChartFrame(canvas, offs_x, offs_y);
}

void TCustomPlotra::DrawList(TCanvas& canvas, bool annotation, TListPass pass, bool monochrome, int32_t offs_x,
                             int32_t offs_y) {
  const TPlItemContainer& list = annotation ? annotation_items_ : items_;
  const int32_t& count = annotation ? annotation_item_count_ : item_count_;
  const TLongTextArray& long_texts = annotation ? annotation_long_texts_ : long_texts_;
  // Index 1 holds the class visibility of annotations and index 0 that of data items.
  const std::array<bool, kClassCount>& class_visible = class_visible_[annotation ? 1 : 0];
  // The list and its count are read at every item: a handler may add or clear items.
  for (int32_t i = 0; i < count; ++i) {
    const TplChartItem& item = list[i];
    if (!class_visible[item.ItemClass] || !LayerVisible(item.Layer)) continue;
    // lpAll keeps every item; the other two passes keep only non-texts or only texts.
    if ((pass == lpNoTexts && IsTextKind(item.Kind)) || (pass == lpTextsOnly && !IsTextKind(item.Kind))) continue;
    if (OnBeforeRenderChartItem) {
      // The handler changes what is drawn, never the list.
      TplChartItem copy = item;
      OnBeforeRenderChartItem(this, copy, i, annotation);
      RenderItem(canvas, copy, i, annotation, long_texts, monochrome, offs_x, offs_y);
    } else {
      RenderItem(canvas, item, i, annotation, long_texts, monochrome, offs_x, offs_y);
    }
  }
  // Called once after the loop, including when no item was drawn.
  FlushPolyline(canvas);
}

void TCustomPlotra::DrawChartFrame(TCanvas& canvas, int32_t offs_x, int32_t offs_y) {
  canvas.Pen().SetColor(chart_frame_color_);
  canvas.Pen().SetStyle(psSolid);
  // The frame is drawn last, so it stays on top of any item or label reaching the chart area's
  // edge.
  const int32_t right = Saturated(offs_x + ChartAreaWidth());
  const int32_t bottom = Saturated(offs_y + ChartAreaHeight());
  canvas.MoveTo(offs_x, offs_y);
  canvas.LineTo(right, offs_y);
  canvas.LineTo(right, bottom);
  canvas.LineTo(offs_x, bottom);
  canvas.LineTo(offs_x, offs_y);
}

}  // namespace vexa
