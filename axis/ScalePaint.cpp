// Drawing an axis: background and frame of an opaque axis, the ticks and labels the generators
// place, the caption and the base line, with the axis events around them.
#include <algorithm>

#include "axis/DateTimeTicks.h"
#include "axis/Scale.h"
#include "base/DrawFrame.h"
#include "platform/Canvas.h"
#include "platform/Numeric.h"
#include "platform/Printer.h"
#include "platform/VisiblePart.h"

namespace vexa {

namespace {

constexpr int32_t kShortTick = 4;
constexpr int32_t kLongTickVertical = 6;
constexpr int32_t kLongTickHorizontal = 7;
// Gap between the base line and a label, and the gap of vertical labels beside their tick.
constexpr int32_t kLabelGapHorizontal = 7;
constexpr int32_t kLabelGapVertical = 8;
constexpr int32_t kMessageGapVertical = 2;
// Horizontal labels keep this far from the control's left and right edges.
constexpr int32_t kEdgeGap = 2;
constexpr size_t kMaxHorizontalLabel = 255;

}  // namespace

// Draws what the tick generators place: tick lines, labels, date lines and messages, and raises
// the tick events; records the ticks in the axis's tick list.
//
// Positions are computed in 64 bits, since margins, offsets and tick pixels may lie anywhere in
// the integer range, and saturate where they reach the canvas.
class TScalePainter final : public TTickSink {
 public:
  TScalePainter(TScale& scale, TCanvas& canvas, int32_t base, bool vertical)
      : scale_(scale), canvas_(canvas), base_(base), vertical_(vertical), outward_(Outward(scale.ScaleType())) {}

  void RecordTick(double value) override {
    if (scale_.tick_list_.size() < size_t{kMaxRecordedTicks}) scale_.tick_list_.push_back(value);
  }

  void DrawTick(double value, TTickKind kind) override {
    const int64_t p = scale_.ValueToPixel(value);
    const int64_t end = base_ + outward_ * (kind == tkShort ? kShortTick : vertical_ ? kLongTickVertical : kLongTickHorizontal);
    if (vertical_) {
      canvas_.MoveTo(Saturated(base_), Saturated(p));
      canvas_.LineTo(Saturated(end), Saturated(p));
    } else {
      canvas_.MoveTo(Saturated(p), Saturated(base_));
      canvas_.LineTo(Saturated(p), Saturated(end));
    }
  }

  void ReportTick(double value) override {
    if (!scale_.OnScaleTickDrawn) return;
    const int32_t p = scale_.ValueToPixel(value);
    const int32_t base = Saturated(base_);
    scale_.OnScaleTickDrawn(&scale_, &canvas_, scale_.ScaleType(), value, vertical_ ? base : p, vertical_ ? p : base);
  }

  void DrawLabel(double value, std::string& text, TLabelHeight height) override {
    if (!BeforeLabel(value, text)) return;
    const int64_t p = scale_.ValueToPixel(value);
    if (vertical_) {
      const int64_t h = height == lhDigit ? DigitHeight() : canvas_.TextHeight(text);
      WriteBeside(text, p - h / 2, kLabelGapVertical);
    } else {
      const int64_t top = outward_ > 0 ? base_ + kLabelGapHorizontal
                                       : base_ - kLabelGapHorizontal - canvas_.TextHeight(text);
      WriteCentred(text, p, top);
    }
  }

  void DrawDateLine(double value, std::string& text) override {
    if (!BeforeLabel(value, text)) return;
    const int64_t p = scale_.ValueToPixel(value);
    const int64_t h = canvas_.TextHeight(text);
    if (vertical_) {
      WriteBeside(text, p - 3 * (h / 2), kLabelGapVertical);
    } else {
      // One text height further from the base line than the time label.
      const int64_t top = outward_ > 0 ? base_ + kLabelGapHorizontal + h : base_ - kLabelGapHorizontal - 2 * h;
      WriteCentred(text, p, top);
    }
  }

  void DrawMessage(std::string_view text, std::span<const std::string_view> lines) override {
    const double middle = (static_cast<long double>(scale_.RangeLow()) + scale_.RangeHigh()) / 2.0L;
    const int64_t p = scale_.ValueToPixel(middle);
    if (!vertical_) {
      canvas_.TextOut(Saturated(p - canvas_.TextWidth(text) / 2), Saturated(base_ + kLabelGapHorizontal), text);
      return;
    }
    const int64_t h = canvas_.TextHeight("T");
    int64_t top = p - h;
    for (const std::string_view line : lines) {
      WriteBeside(line, top, kMessageGapVertical);
      top += h;
    }
  }

 private:
  // Ticks grow down and right from sctXT and sctYL base lines, up and left from the others.
  static int32_t Outward(TScaleType type) { return type == sctXT || type == sctYL ? 1 : -1; }

  // OnBeforeTickLabel; false when the label came back empty and nothing is to be drawn.
  bool BeforeLabel(double value, std::string& text) {
    if (scale_.OnBeforeTickLabel) scale_.OnBeforeTickLabel(&scale_, scale_.ScaleType(), value, text);
    if (!vertical_ && text.size() > kMaxHorizontalLabel) text.resize(kMaxHorizontalLabel);
    return !text.empty();
  }

  // The height of "0", measured once per render.
  int32_t DigitHeight() {
    if (digit_height_ < 0) digit_height_ = canvas_.TextHeight("0");
    return digit_height_;
  }

  // Beside a vertical base line: starting `gap` right of it, or ending `gap` left of it.
  void WriteBeside(std::string_view text, int64_t top, int32_t gap) {
    const int64_t left = outward_ > 0 ? base_ + gap : base_ - gap - canvas_.TextWidth(text);
    canvas_.TextOut(Saturated(left), Saturated(top), text);
  }

  // Centred on x, moved to stay 2 pixels inside the control's left and right edges.
  void WriteCentred(std::string_view text, int64_t x, int64_t top) {
    const int64_t half = canvas_.TextWidth(text) / 2;
    const int64_t width = scale_.Width();
    const int64_t left = x + half < width - kEdgeGap ? x - std::min(half, x - kEdgeGap) : width - 2 * half - kEdgeGap;
    canvas_.TextOut(Saturated(left), Saturated(top), text);
  }

  TScale& scale_;
  TCanvas& canvas_;
  const int64_t base_;
  const bool vertical_;
  const int32_t outward_;
  int32_t digit_height_ = -1;
};

bool TScale::CanPaint() const {
  const TComponentState state = ComponentState();
  if (!Visible() && (!state.contains(csDesigning) || embedded_)) return false;
  return !state.contains(csLoading) && !paint_suppressed_;
}

void TScale::Paint() {
  if (!CanPaint()) return;
  TCanvas& target = target_canvas_ != nullptr ? *target_canvas_ : Canvas();
  const TPoint offset = target_canvas_ != nullptr ? target_offset_ : TPoint{};
  target.SetFont(Font());
  if (OnBeforeScaleRendered) OnBeforeScaleRendered(this, &target);
  if (transparent_)
    PaintTransparent(target, offset);
  else
    PaintOpaque(target, offset);
}

void TScale::PaintWindow(TCanvas& canvas) {
  if (transparent_) canvas.Target().Fill(ColorToPixel(Color()));
  Paint();
}

void TScale::PaintTransparent(TCanvas& target, TPoint offset) {
  target.Pen().SetColor(color_scale_);
  const int32_t base = BasePosition(offset);
  Render(target, base, Vertical());
  if (show_base_line_) DrawBaseLine(target, base);
  if (OnAfterScaleRendered) OnAfterScaleRendered(this, &target);
}

void TScale::PaintOpaque(TCanvas& target, TPoint offset) {
  const int32_t w = Width();
  const int32_t h = Height();
  // The off-screen image holds only what the target shows of the axis.
  const TRect part = VisiblePart(target, offset, w, h);
  TCanvas& canvas = PrepareBuffer(buffer_, part);
  canvas.SetFont(Font());
  // A handler may have changed the pen on this canvas during the previous paint.
  canvas.Pen().SetStyle(psSolid);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetMode(pmCopy);
  canvas.Pen().SetColor(color_back_gnd_);
  canvas.Brush().SetColor(color_back_gnd_);
  canvas.Rectangle(0, 0, w, h);
  canvas.Pen().SetColor(color_scale_);
  const int32_t base = BasePosition({});
  Render(canvas, base, Vertical());
  if (show_base_line_) DrawBaseLine(canvas, base);
  if (OnAfterScaleRendered) OnAfterScaleRendered(this, &canvas);
  DrawFrame(canvas, frame_style_, 0, 0, w - 1, h - 1, SchemeHighlight(), clSilver, SchemeShadow(), SchemeDark(),
            SchemeDark());
  target.Draw(Saturated(int64_t{offset.X} + part.Left), Saturated(int64_t{offset.Y} + part.Top), buffer_);
}

int32_t TScale::BasePosition(TPoint offset) const {
  switch (settings_.ScaleType) {
    case sctXB:
      return Saturated(int64_t{offset.Y} + Height() - margin_bottom_ - 1);
    case sctXT:
      return Saturated(int64_t{offset.Y} + margin_top_);
    case sctYL:
      return Saturated(int64_t{offset.X} + margin_left_);
    case sctYR:
      break;
  }
  return Saturated(int64_t{offset.X} + Width() - margin_right_ - 1);
}

void TScale::DrawBaseLine(TCanvas& canvas, int32_t base) const {
  // Margins are never negative, so a size less a margin and 1 stays in range.
  if (Vertical()) {
    canvas.MoveTo(base, margin_top_);
    canvas.LineTo(base, Height() - margin_bottom_ - 1);
  } else {
    canvas.MoveTo(margin_left_, base);
    canvas.LineTo(Width() - margin_right_ - 1, base);
  }
}

void TScale::RenderHorizontal(TCanvas& canvas, int32_t baseY) { Render(canvas, baseY, false); }

void TScale::RenderVertical(TCanvas& canvas, int32_t baseX) { Render(canvas, baseX, true); }

void TScale::Render(TCanvas& canvas, int32_t base, bool vertical) {
  RealiseFontForCanvas(canvas, Font().Size());
  canvas.Brush().SetStyle(transparent_ ? bsClear : bsSolid);
  tick_list_.clear();
  RenderTicks(canvas, base, vertical);
  DrawCaption(canvas, base, vertical);
}

void TScale::RenderTicks(TCanvas& canvas, int32_t base, bool vertical) {
  TScalePainter painter(*this, canvas, base, vertical);
  if (settings_.LabelType == ftDateTime) {
    GenerateDateTimeTicks(settings_, *date_format_, painter);
  } else if (settings_.LabelType == ftTime && GenerateTimeTicks(settings_, painter)) {
    return;
  } else if (settings_.Logarithmic) {
    GenerateLogTicks(settings_, painter);
  } else {
    GenerateLinearTicks(settings_, painter);
  }
}

void TScale::DrawCaption(TCanvas& canvas, int32_t base, bool vertical) {
  const std::string& caption = Caption();
  if (caption.empty()) return;
  // Margins and caption offsets may lie anywhere in the integer range: computed in 64 bits, the
  // place saturates where it reaches the canvas.
  const int64_t start = vertical ? margin_top_ : margin_left_;
  const int64_t end = vertical ? int64_t{Height()} - margin_bottom_ : int64_t{Width()} - margin_right_;
  int64_t along = start;
  if (caption_anchor_ == uaSclCenter) along = start + Div(end - start, 2);
  if (caption_anchor_ == uaSclBotRgt) along = end;
  int64_t x = (vertical ? base : along) + caption_pos_x_;
  const int64_t y = (vertical ? along : base) + caption_pos_y_;
  const int64_t width = canvas.TextWidth(caption);
  if (caption_alignment_ == taRightJustify) x -= width;
  if (caption_alignment_ == taCenter) x -= width / 2;
  canvas.TextOut(Saturated(x), Saturated(y), caption);
}

}  // namespace vexa
