/*
 * Paints the readout in three zones across its width: the left caption in the first left_space_
 * pixels, the value box label_width_ pixels wide after it, and the right text beyond. All three
 * texts share one y, centred on the height of kSampleText. Paint draws only the part the parent
 * shows into buffer_, and Transfer copies it out; a transparent readout ANDs the buffer onto the
 * parent, so its white areas let the parent show through. Setters go through Change, which redraws
 * everything, or ChangeInBox, which repaints only.
 */
#include "readout/Digibox.h"

#include <algorithm>
#include <cmath>

#include "base/DrawFrame.h"
#include "platform/Canvas.h"
#include "platform/Numeric.h"
#include "platform/VisiblePart.h"

namespace vexa {

namespace {

// Characters with the full ascent and descent of a font ("(8g]}ÜÄ§" in the single-byte code
// page): every text of the control is centred vertically on their height.
constexpr const char* kSampleText = "(8g]}\xDC\xC4\xA7";
constexpr TColor kLight = clSilver;
constexpr TColor kEmbossLight = clWhite;
// A disabled caption is drawn in kEmbossLight one pixel down and right, then in kEmbossShadow at
// its own place.
constexpr TColor kEmbossShadow = clGray;
// Pixels between the box frame and the value text that the text may not take.
constexpr int32_t kValueMargin = 6;

// Pen and brush take the same colour, so Rectangle fills and outlines in one colour.
void SetPenAndBrush(TCanvas& canvas, TColor color) {
  canvas.Pen().SetColor(color);
  canvas.Brush().SetColor(color);
}

// The x of a text placed by `alignment` among the three positions the caller computed.
int64_t AlignedX(TAlignment alignment, int64_t left, int64_t right, int64_t centre) {
  // Any alignment other than the left and right ones falls through to the centre.
  switch (alignment) {
    case taLeftJustify: return left;
    case taRightJustify: return right;
    case taCenter: break;
  }
  return centre;
}

}  // namespace

TDigibox::TDigibox(TComponent* owner) : TGraphicControl(owner) { SetBounds(Left(), Top(), 160, 28); }

void TDigibox::SetLeftSpace(int32_t value) {
  if (value < 0) return;
  // Clamped against the Width at the time of the call; a later change of width does not clamp it
  // again.
  Change(left_space_, std::min(value, Width()));
}

void TDigibox::SetLabelWidth(int32_t value) {
  if (value < 0) return;
  Change(label_width_, value);
}

void TDigibox::SetValue(double value) {
  // Only NaN is rejected; infinities are stored and passed to the formatter.
  if (std::isnan(value)) return;
  ChangeInBox(format_.Value, value);
}

void TDigibox::SetPrecision(int32_t value) {
  if (value < 0) return;
  // For example, 20 is stored as 15, and -1 changes nothing.
  ChangeInBox(format_.Precision, std::min(value, 15));
}

void TDigibox::SetEnabled(bool value) {
  TGraphicControl::SetEnabled(value);
  // Redraws even when the state is unchanged, unlike the Change setters.
  Redraw();
}

void TDigibox::Redraw() {
  if (transparent_)
    Invalidate();
  else
    Repaint();
}

std::string TDigibox::FormatDisplayText() {
  // Qualified with vexa:: to call the free formatter rather than this member. OnBeforeDisplay may
  // rewrite the text, and it runs on every paint that shows a value.
  std::string text = vexa::FormatDisplayText(format_);
  if (OnBeforeDisplay) OnBeforeDisplay(this, text);
  return text;
}

void TDigibox::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TDigibox*>(source);
  if (other == nullptr) {
    TGraphicControl::Assign(source);
    return;
  }
  left_space_ = other->left_space_;
  empty_ = other->empty_;
  label_width_ = other->label_width_;
  format_.Precision = other->format_.Precision;
  left_text_ = other->left_text_;
  right_text_ = other->right_text_;
  frame_style_ = other->frame_style_;
  alignment_ = other->alignment_;
  right_text_alignment_ = other->right_text_alignment_;
  left_text_alignment_ = other->left_text_alignment_;
  format_.OverflowIndicator = other->format_.OverflowIndicator;
  format_.Value = other->format_.Value;
  format_.StateText = other->format_.StateText;
  transparent_ = other->transparent_;
  color_lab_bakg_ = other->color_lab_bakg_;
  color_lab_text_ = other->color_lab_text_;
  color_out_bakg_ = other->color_out_bakg_;
  color_out_text_ = other->color_out_text_;
  color_scheme_ = other->color_scheme_;
  format_.DisplayType = other->format_.DisplayType;
  // Redraw rather than Repaint, because captions and frame may have changed as well.
  Redraw();
}

void TDigibox::AssignTo(TPersistent& dest) const {
  // Another readout delegates to its own Assign, so copying works the same in both directions.
  if (auto* other = dynamic_cast<TDigibox*>(&dest)) {
    other->Assign(this);
    return;
  }
  TGraphicControl::AssignTo(dest);
}

// Positions are computed in 64 bits from the stored sizes, which may be anything up to the end of
// the integer range, and saturate where they reach the canvas.
void TDigibox::PaintCaption(TCanvas& canvas, int64_t x, int64_t y, const std::string& text) const {
  if (Enabled()) {
    canvas.Font().SetColor(color_out_text_);
    canvas.TextOut(Saturated(x), Saturated(y), text);
    return;
  }
  // The clear brush keeps the second pass from painting over the light copy drawn one pixel down
  // and right.
  canvas.Brush().SetStyle(bsClear);
  canvas.Font().SetColor(kEmbossLight);
  canvas.TextOut(Saturated(x + 1), Saturated(y + 1), text);
  canvas.Font().SetColor(kEmbossShadow);
  canvas.TextOut(Saturated(x), Saturated(y), text);
}

void TDigibox::PaintValue(TCanvas& canvas, int64_t y) {
  std::string text = FormatDisplayText();
  int64_t width = canvas.TextWidth(text);
  // Example: with label_width_ 80, a text wider than 74 pixels is replaced by the indicator. State
  // texts are never replaced; the clip rectangle cuts them off instead.
  if (width > label_width_ - kValueMargin && format_.DisplayType != dtState) {
    text = format_.OverflowIndicator;
    width = canvas.TextWidth(text);
  }
  canvas.Font().SetColor(Enabled() ? color_lab_text_ : clBtnShadow);
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(color_lab_bakg_);
  const int64_t box = left_space_;
  const TRect clip = Rect(Saturated(box + 3), 2, Saturated(box + label_width_ - 1), Height() - 3);
  // Example: with left_space_ 35, label_width_ 80 and text width 40, the text starts at x 39 when
  // left-justified, 73 when right-justified and 57 when centred.
  const int64_t x = AlignedX(alignment_, box + 4, box + label_width_ - width - 2, box + 2 + Div(label_width_ - width, 2));
  canvas.TextRect(clip, Saturated(x), Saturated(y), text);
}

void TDigibox::Transfer(const TRect& part) {
  TCanvas& canvas = Canvas();
  if (!transparent_) {
    canvas.Draw(part.Left, part.Top, buffer_);
    return;
  }
  const int64_t box = left_space_;
  // Fills the box interior with its background, or with white when the value text is not black.
  // The AND that follows then keeps this fill wherever the buffer is white.
  SetPenAndBrush(canvas, color_lab_text_ == clBlack ? color_lab_bakg_ : clWhite);
  canvas.Rectangle(Saturated(box + 2), 2, Saturated(box + label_width_), Height() - 2);
  // cmSrcAnd leaves the parent's pixel unchanged where the buffer is white and darkens it where
  // the buffer is dark. The mode is reset afterwards for later drawing on this canvas.
  canvas.SetCopyMode(cmSrcAnd);
  canvas.Draw(part.Left, part.Top, buffer_);
  canvas.SetCopyMode(cmSrcCopy);
}

void TDigibox::Paint() {
  // A hidden readout still paints while it is being designed.
  if (!Visible() && !ComponentState().contains(csDesigning)) return;
  const int64_t w = Width();
  const int64_t h = Height();
  Canvas().SetFont(Font());
  // Example: with a height of 28 and a sample text height of 16, y is 6.
  const int64_t y = Div(h - Canvas().TextHeight(kSampleText), 2);

  // The off-screen image holds only what the parent shows of the control.
  const TRect part = VisiblePart(Canvas(), {0, 0}, Width(), Height());
  TCanvas& canvas = PrepareBuffer(buffer_, part);
  canvas.SetFont(Font());
  canvas.Pen().SetStyle(psSolid);
  canvas.Brush().SetStyle(bsSolid);
  // White when transparent, so that the background drops out in the AND.
  SetPenAndBrush(canvas, transparent_ ? clWhite : color_out_bakg_);
  canvas.Rectangle(0, 0, Width(), Height());

  // Summed in 64 bits, so two large stored sizes cannot overflow.
  const int64_t box_end = int64_t{left_space_} + label_width_;
  const int64_t lw = canvas.TextWidth(left_text_);
  // Example: with left_space_ 35 and a caption 20 pixels wide, the caption starts at x 7 when
  // left-justified, 10 when right-justified and 7 when centred.
  PaintCaption(canvas, AlignedX(left_text_alignment_, 7, left_space_ - lw - 5, Div(left_space_ - lw, 2)), y,
               left_text_);

  const int64_t rw = canvas.TextWidth(right_text_);
  // Example: with width 160, box_end 115 and a text 25 pixels wide, the text starts at x 122 when
  // left-justified, 129 when right-justified and 126 when centred.
  PaintCaption(canvas, AlignedX(right_text_alignment_, box_end + 7, w - rw - 6, Div(w - (box_end + rw), 2) + box_end + 1),
               y, right_text_);

  DrawFrame(canvas, frame_style_, Saturated(int64_t{left_space_} + 1), 0, Saturated(box_end), Height() - 2,
            SchemeHighlight(), kLight, SchemeShadow(), kSchemeDark, kSchemeDark);
  // Empty hides only the value; captions and frame are still drawn.
  if (!empty_) PaintValue(canvas, y);
  Transfer(part);
}

}  // namespace vexa
