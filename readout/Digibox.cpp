#include "readout/Digibox.h"

#include <algorithm>
#include <cmath>

#include "base/DrawFrame.h"
#include "platform/Canvas.h"
#include "platform/Numeric.h"

namespace vexa {

namespace {

// Characters with the full ascent and descent of a font ("(8g]}ÜÄ§" in the single-byte code
// page): every text of the control is centred vertically on their height.
constexpr const char* kSampleText = "(8g]}\xDC\xC4\xA7";
constexpr TColor kLight = clSilver;
constexpr TColor kEmbossLight = clWhite;
constexpr TColor kEmbossShadow = clGray;
// Pixels between the box frame and the value text that the text may not take.
constexpr int32_t kValueMargin = 6;

void SetPenAndBrush(TCanvas& canvas, TColor color) {
  canvas.Pen().SetColor(color);
  canvas.Brush().SetColor(color);
}

// The x of a text placed by `alignment` among the three positions the caller computed.
int32_t AlignedX(TAlignment alignment, int32_t left, int32_t right, int32_t centre) {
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
  Change(left_space_, std::min(value, Width()));
}

void TDigibox::SetLabelWidth(int32_t value) {
  if (value < 0) return;
  Change(label_width_, value);
}

void TDigibox::SetValue(double value) {
  if (std::isnan(value)) return;
  ChangeInBox(format_.Value, value);
}

void TDigibox::SetPrecision(int32_t value) {
  if (value < 0) return;
  ChangeInBox(format_.Precision, std::min(value, 15));
}

void TDigibox::SetEnabled(bool value) {
  TGraphicControl::SetEnabled(value);
  Redraw();
}

void TDigibox::Redraw() {
  if (transparent_)
    Invalidate();
  else
    Repaint();
}

std::string TDigibox::FormatDisplayText() {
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
  Redraw();
}

void TDigibox::AssignTo(TPersistent& dest) const {
  if (auto* other = dynamic_cast<TDigibox*>(&dest)) {
    other->Assign(this);
    return;
  }
  TGraphicControl::AssignTo(dest);
}

void TDigibox::PaintCaption(TCanvas& canvas, int32_t x, int32_t y, const std::string& text) const {
  if (Enabled()) {
    canvas.Font().SetColor(color_out_text_);
    canvas.TextOut(x, y, text);
    return;
  }
  canvas.Brush().SetStyle(bsClear);
  canvas.Font().SetColor(kEmbossLight);
  canvas.TextOut(x + 1, y + 1, text);
  canvas.Font().SetColor(kEmbossShadow);
  canvas.TextOut(x, y, text);
}

void TDigibox::PaintValue(TCanvas& canvas, int32_t y) {
  std::string text = FormatDisplayText();
  int32_t width = canvas.TextWidth(text);
  if (width > label_width_ - kValueMargin && format_.DisplayType != dtState) {
    text = format_.OverflowIndicator;
    width = canvas.TextWidth(text);
  }
  canvas.Font().SetColor(Enabled() ? color_lab_text_ : clBtnShadow);
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(color_lab_bakg_);
  const TRect clip = Rect(left_space_ + 3, 2, left_space_ + label_width_ - 1, Height() - 3);
  const int32_t x = AlignedX(alignment_, left_space_ + 4, left_space_ + label_width_ - width - 2,
                             left_space_ + 2 + static_cast<int32_t>(Div(label_width_ - width, 2)));
  canvas.TextRect(clip, x, y, text);
}

void TDigibox::Transfer() {
  TCanvas& canvas = Canvas();
  if (!transparent_) {
    canvas.Draw(0, 0, buffer_);
    return;
  }
  SetPenAndBrush(canvas, color_lab_text_ == clBlack ? color_lab_bakg_ : clWhite);
  canvas.Rectangle(left_space_ + 2, 2, left_space_ + label_width_, Height() - 2);
  canvas.SetCopyMode(cmSrcAnd);
  canvas.Draw(0, 0, buffer_);
  canvas.SetCopyMode(cmSrcCopy);
}

void TDigibox::Paint() {
  if (!Visible() && !ComponentState().contains(csDesigning)) return;
  const int32_t w = Width();
  const int32_t h = Height();
  Canvas().SetFont(Font());
  const int32_t y = static_cast<int32_t>(Div(h - Canvas().TextHeight(kSampleText), 2));

  buffer_.SetSize(w, h);
  TCanvas& canvas = buffer_.Canvas();
  canvas.SetFont(Font());
  canvas.Pen().SetStyle(psSolid);
  canvas.Brush().SetStyle(bsSolid);
  SetPenAndBrush(canvas, transparent_ ? clWhite : color_out_bakg_);
  canvas.Rectangle(0, 0, w, h);

  const int32_t box_end = left_space_ + label_width_;
  const int32_t lw = canvas.TextWidth(left_text_);
  PaintCaption(canvas, AlignedX(left_text_alignment_, 7, left_space_ - lw - 5, static_cast<int32_t>(Div(left_space_ - lw, 2))),
               y, left_text_);

  const int32_t rw = canvas.TextWidth(right_text_);
  PaintCaption(canvas,
               AlignedX(right_text_alignment_, box_end + 7, w - rw - 6,
                        static_cast<int32_t>(Div(w - (box_end + rw), 2)) + box_end + 1),
               y, right_text_);

  DrawFrame(canvas, frame_style_, left_space_ + 1, 0, box_end, h - 2, SchemeHighlight(), kLight, SchemeShadow(),
            kSchemeDark, kSchemeDark);
  if (!empty_) PaintValue(canvas, y);
  Transfer();
}

}  // namespace vexa
