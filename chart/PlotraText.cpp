// Text items of the display lists and the chart's movable text labels.
#include <cmath>
#include <limits>

#include "chart/ItemRenderer.h"
#include "platform/Numeric.h"
#include "platform/Printer.h"

namespace vexa {

namespace {

// Text blocks are placed in 64 bits, so a huge text cannot overflow; the canvas gets 32 bits.
int32_t Saturate(int64_t v) { return ToIntegral<int32_t>(static_cast<long double>(v)); }

// Calls f(k, line) for the pieces between line feeds.
template <typename F>
void ForEachLine(std::string_view text, F&& f) {
  // Empty text gives one call with an empty line, and a trailing line feed gives a final empty
  // line. E.g. "a\nb" calls f(0, "a") and f(1, "b").
  int32_t k = 0;
  for (;;) {
    const size_t feed = text.find('\n');
    f(k++, text.substr(0, feed));
    if (feed == std::string_view::npos) return;
    text.remove_prefix(feed + 1);
  }
}

// How far a line starts right of the block's left edge.
int64_t LineIndent(TAlignment alignment, int32_t max_width, int32_t line_width) {
  // E.g. block width 100 and line width 60: right justified 40, centred Div(40, 2).
  switch (alignment) {
    case taRightJustify: return int64_t{max_width} - line_width;
    case taCenter: return Div(int64_t{max_width} - line_width, 2);
    default: return 0;
  }
}

// The lines of a block, each placed by `alignment` inside the block's width.
void DrawLines(TCanvas& canvas, std::string_view text, int64_t x, int64_t top, int32_t line_height,
               int32_t max_width, TAlignment alignment) {
  ForEachLine(text, [&](int32_t k, std::string_view line) {
    const int64_t indent = LineIndent(alignment, max_width, canvas.TextWidth(line));
    canvas.TextOut(Saturate(x + indent), Saturate(top + int64_t{k} * line_height), line);
  });
}

// Text items store their alignment as a number; values other than 0 ... 2 are left aligned.
TAlignment ItemAlignment(int32_t param3) {
  return param3 == taRightJustify || param3 == taCenter ? static_cast<TAlignment>(param3) : taLeftJustify;
}

// A single-line block's left edge by its alignment at x.
int64_t AlignedLeft(int64_t x, TAlignment alignment, int32_t max_width) {
  // E.g. x 200 and width 80: right justified 120, centred 160, left 200.
  switch (alignment) {
    case taRightJustify: return x - max_width;
    case taCenter: return x - Div(max_width, 2);
    default: return x;
  }
}

}  // namespace

TTextBlock TCustomPlotra::MeasureText(std::string_view text, TCanvas& canvas) {
  TTextBlock block;
  ForEachLine(text, [&](int32_t k, std::string_view line) {
    block.Lines = k + 1;
    block.MaxWidth = std::max(block.MaxWidth, canvas.TextWidth(line));
  });
  if (block.MaxWidth == 0) block.MaxWidth = canvas.TextWidth(text);
  block.LineHeight = canvas.TextHeight(text) + 1;
  block.TotalHeight = Saturate(int64_t{block.LineHeight} * block.Lines);
  return block;
}

// --- Text items

bool TItemRenderer::TextAnchor(const TplChartItem& item, TPoint& p) const {
  // ikText places by the item's coordinate mode. The offset kind maps X, Y as world values and
  // adds X2, Y2 as pixels, e.g. px 300 with X2 -12.4 gives 288. A non-finite offset or an unmapped
  // point returns false, and the text is skipped.
  if (item.Kind == ikText) return CanvasPoint(item, item.X, item.Y, OnePointReading(item.CoordMode), p);
  if (!std::isfinite(item.X2) || !std::isfinite(item.Y2)) return false;
  int32_t px = 0;
  int32_t py = 0;
  chart_.WorldToPixel(item.Layer, item.X, item.Y, px, py);
  if (px == kNoPixel || py == kNoPixel) return false;
  const int64_t x = RoundInt(static_cast<long double>(px) + item.X2);
  const int64_t y = RoundInt(static_cast<long double>(py) + item.Y2);
  // From control pixels to canvas pixels: the margins are taken off and the render offsets added.
  int32_t cx = Saturate(x - chart_.MarginLeft() + offs_x_);
  int32_t cy = Saturate(y - chart_.MarginTop() + offs_y_);
  TCustomPlotra::ClampPoint(cx, cy);
  p = {cx, cy};
  return true;
}

void TItemRenderer::DrawText(const TplChartItem& item, int32_t index, bool is_annotation,
                             const TLongTextArray& long_texts) {
  // Pending drawing is flushed first, so earlier items lie under the text.
  Flush();
  TFont& font = canvas_.Font();
  const TColor ink = PenColorOf(item);
  // The font colour is written only when it differs from the cached one.
  if (state_.PenCache.FontColor != ink) {
    state_.PenCache.FontColor = ink;
    font.SetColor(ink);
  }
  font.SetName(chart_.TextFont().Name());
  font.SetStyle(chart_.TextFont().Style());
  // Param1 holds the font size.
  font.SetSize(item.Param1);
  RealiseFontForCanvas(canvas_, item.Param1);
  const TColor back = monochrome_ ? clWhite : item.FillColor;
  // Only the low byte of Param2 decides whether the background is filled.
  const bool opaque = (item.Param2 & 0xFF) != 0;
  if (opaque) {
    SetSolidBrush(back);
  } else {
    SetBrushColor(back);
    canvas_.Brush().SetStyle(bsClear);
  }

  TPoint anchor;
  // Without an anchor, the font and brush are already set but nothing is drawn.
  if (!TextAnchor(item, anchor)) return;
  // A number beyond the long texts selects the item's own text, as 0 does.
  std::string& text = state_.Text;
  // LineWidth doubles as the long-text number for text items.
  if (TLongTextArray::ValidIndex(item.LineWidth)) {
    text.assign(long_texts[item.LineWidth]);
  } else {
    text.assign(item.Text.View());
  }
  // The handler may change the text; it is measured only afterwards.
  if (chart_.OnBeforeRenderText) chart_.OnBeforeRenderText(&chart_, text, index, is_annotation);

  const TTextBlock block = TCustomPlotra::MeasureText(text, canvas_);
  const TAlignment alignment = ItemAlignment(item.Param3);
  // The first line is centred vertically on the anchor.
  const int64_t top = int64_t{anchor.Y} - Div(block.LineHeight, 2);
  const int64_t left = AlignedLeft(anchor.X, alignment, block.MaxWidth);
  // A single line goes out with one TextOut and no rectangle.
  if (block.Lines == 1) {
    canvas_.TextOut(Saturate(left), Saturate(top), text);
    return;
  }
  // Multi-line opaque text gets one rectangle in the background colour, drawn with a pen of the
  // same colour. It is 4 px wider on each side and 2 px taller above and below.
  if (opaque) {
    SetPenColor(back);
    canvas_.Rectangle(Saturate(left - 4), Saturate(top - 2), Saturate(left + block.MaxWidth + 4),
                      Saturate(top + int64_t{block.Lines} * block.LineHeight + 2));
  }
  DrawLines(canvas_, text, left, top, block.LineHeight, block.MaxWidth, alignment);
}

// --- Text labels

// Label anchors are limited far beyond any canvas, so that the box around one stays in 32 bits.
constexpr int64_t kLabelAnchorLimit = int64_t{1} << 30;

// Each axis is read either as world (mapped through the label's layer) or as a rounded pixel
// value. An unmapped or non-finite value returns false. The result is moved by the offsets, less
// the margins, and clamped to ±2^30.
bool TCustomPlotra::TextLabelAnchor(const TTextLabel& label, int32_t offs_x, int32_t offs_y, TPoint& p) const {
  const TTxtLblAttachMode attach = label.AttachToData();
  int32_t px = 0;
  int32_t py = 0;
  // When detached, px and py stay 0 and are not used; the checks below test PosX and PosY instead.
  if (attach != tlamNone) WorldToPixel(label.Layer(), label.PosX(), label.PosY(), px, py);
  const bool world_x = attach == tlamXOnly || attach == tlamBoth;
  const bool world_y = attach == tlamYOnly || attach == tlamBoth;
  if (world_x ? px == kNoPixel : !std::isfinite(label.PosX())) return false;
  if (world_y ? py == kNoPixel : !std::isfinite(label.PosY())) return false;
  const int64_t x = int64_t{world_x ? px : RoundInt(label.PosX())} + offs_x - MarginLeft();
  const int64_t y = int64_t{world_y ? py : RoundInt(label.PosY())} + offs_y - MarginTop();
  p = {static_cast<int32_t>(std::clamp(x, -kLabelAnchorLimit, kLabelAnchorLimit)),
       static_cast<int32_t>(std::clamp(y, -kLabelAnchorLimit, kLabelAnchorLimit))};
  return true;
}

void TCustomPlotra::DrawTextLabel(TCanvas& canvas, const TTextLabel& label, TPoint anchor) {
  canvas.SetFont(label.Font());
  RealiseFontForCanvas(canvas, label.Font().Size());
  const bool transparent = label.Transparent();
  TPen& pen = canvas.Pen();
  TBrush& brush = canvas.Brush();
  // Transparency is re-applied after every colour change, so the boxes never fill.
  const auto set_brush = [&](TColor color) {
    brush.SetColor(color);
    if (transparent) brush.SetStyle(bsClear);
  };
  pen.SetColor(label.ColorBorder());
  pen.SetStyle(psSolid);
  set_brush(label.ColorBkg());

  const std::string& caption = label.Caption();
  const TTextBlock block = MeasureText(caption, canvas);
  // Without the +1 of MeasureText, so label lines sit one pixel closer than the lines of text
  // items.
  const int64_t line_height = canvas.TextHeight(caption);
  const int64_t height = line_height * block.Lines;
  // The anchor is the bottom for vaBottom. E.g. two lines of 15 give height 30, and vaCenter at y
  // 100 gives bottom 115 and text top 85.
  int64_t bottom = anchor.Y;
  if (label.VerticalAlignment() == vaTop) bottom += height;
  if (label.VerticalAlignment() == vaCenter) bottom += Div(height, 2);
  const int64_t left = AlignedLeft(anchor.X, label.Alignment(), block.MaxWidth);

  const auto box = [&](int64_t dx, int64_t dy) {
    canvas.Rectangle(Saturate(left - 4 + dx), Saturate(bottom - height - 2 + dy), Saturate(left + block.MaxWidth + 4 + dx),
                     Saturate(bottom + 2 + dy));
  };
  // tlsimple and tlUnderline fill the box in the background colour unless transparent; tlUnderline
  // adds a border-coloured line along the bottom. tlBox draws a bordered box. tlShadow first draws
  // an offset box in the shadow colour, then the main box over it.
  switch (label.Mode()) {
    case tlsimple:
    case tlUnderline:
      if (!transparent) {
        pen.SetColor(label.ColorBkg());
        box(0, 0);
      }
      if (label.Mode() == tlUnderline) {
        pen.SetColor(label.ColorBorder());
        canvas.MoveTo(Saturate(left), Saturate(bottom));
        canvas.LineTo(Saturate(left + block.MaxWidth), Saturate(bottom));
      }
      break;
    case tlBox: box(0, 0); break;
    case tlShadow:
      pen.SetColor(label.ColorShadow());
      set_brush(label.ColorShadow());
      box(label.ShadowDx(), label.ShadowDy());
      pen.SetColor(label.ColorBorder());
      set_brush(label.ColorBkg());
      box(0, 0);
      break;
    default: break;
  }
  DrawLines(canvas, caption, left, bottom - height, Saturate(line_height), block.MaxWidth, label.Alignment());

  // The item renderer's cache is set to what the canvas now holds.
  TPenCache& cache = item_render_.PenCache;
  cache.PenColor = pen.Color();
  cache.PenStyle = pen.Style();
  cache.BrushColor = brush.Color();
  cache.FontColor = canvas.Font().Color();
}

void TCustomPlotra::DrawTextLabels(TCanvas& canvas, int32_t offs_x, int32_t offs_y) {
  // From the last to the first, so that label 1 ends up on top.
  for (int32_t i = kTextLabelCount; i >= 1; --i) {
    const TTextLabel& label = *TextLabel(i);
    // Labels that are off, hidden or on a hidden layer are skipped before their anchor is
    // computed.
    if (label.Mode() == tlOff || !LayerVisible(label.Layer()) || !label.Visible()) continue;
    TPoint anchor;
    if (TextLabelAnchor(label, offs_x, offs_y, anchor)) DrawTextLabel(canvas, label, anchor);
  }
}

}  // namespace vexa
