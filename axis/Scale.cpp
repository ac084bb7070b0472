// The axis control's shell: defaults, setters with their repaint policy, the value-to-pixel
// mapping, the hooks of the embedding chart and copying.
#include "axis/Scale.h"

#include <algorithm>
#include <cmath>

#include "platform/Numeric.h"

namespace vexa {

namespace {

// Logarithmic axes need both ends at least this far above zero.
constexpr double kLogMinimum = 1E-100;
// ValueToPixel clamps its long double result to plus or minus this value before rounding, so the
// result always fits int32_t; a factor of 1e6 applied to the value 1e10 gives 1e16, which becomes
// 2147483647.
constexpr long double kPixelLimit = 2147483647.0L;

}  // namespace

TScale::TScale(TComponent* owner)
    : TCustomControl(owner), date_format_(std::make_unique<TDTLabel>()) {
  // RecordTick stops adding at kMaxRecordedTicks, so after this reservation the tick list never
  // reallocates during a render.
  tick_list_.reserve(kMaxRecordedTicks);
  // While paint_suppressed_ keeps its initial true, this handler's redraw reaches CanPaint and
  // draws nothing.
  date_format_->OnChange = [this](TObject*) { RequestRedraw(); };
  // Inside the constructor this still calls TScale's SetBounds, which computes the mapping for a
  // 400 by 400 control from the members' initial values.
  SetBounds(Left(), Top(), 400, 400);
  SetDefaults();
}

TScale::~TScale() = default;

void TScale::SetDefaults() {
  paint_suppressed_ = true;
  not_yet_loaded_ = true;
  embedded_ = false;
  target_canvas_ = nullptr;
  target_offset_ = {};
  dragging_ = false;
  drag_start_ = {};
  drag_start_low_ = drag_start_high_ = 0.0;
  OnZoomPan = nullptr;
  OnScaleTickDrawn = nullptr;
  OnBeforeTickLabel = nullptr;
  OnBeforeScaleRendered = nullptr;
  OnAfterScaleRendered = nullptr;
  tick_list_.clear();

  // ScaleInscript is moved out, the settings are reset to their defaults, and the text is moved
  // back, so it is the one setting that survives.
  std::string inscript = std::move(settings_.ScaleInscript);
  settings_ = TTickSettings{};
  settings_.ScaleInscript = std::move(inscript);
  margin_left_ = margin_right_ = margin_top_ = margin_bottom_ = 20;
  show_base_line_ = true;
  transparent_ = false;
  color_scale_ = clBlack;
  color_back_gnd_ = clBtnFace;
  frame_style_ = fsLowered;
  color_scheme_ = csBWG;
  // The base SetCaption is used so that clearing the caption does not repaint partway through the
  // reset.
  TControl::SetCaption({});
  caption_pos_x_ = caption_pos_y_ = 4;
  caption_alignment_ = taCenter;
  caption_anchor_ = uaSclTopLft;
  mouse_action_ = maNone;

  date_format_->SetAxisDefaults();
  // UpdateScaling does nothing while loading or for an empty range.
  UpdateScaling();
}

// --- Range and tick placement.

void TScale::SetRangeLow(double value) {
  if (!std::isfinite(value)) return;
  settings_.RangeLow = value;
  // This keeps the ends apart, because UpdateScaling skips a range whose ends are equal. For
  // example, RangeHigh 5 followed by RangeLow 5 gives a range of 5 to 6.
  if (value == settings_.RangeHigh) settings_.RangeHigh = value + 1.0;
  Rescale();
}

void TScale::SetRangeHigh(double value) {
  if (!std::isfinite(value)) return;
  settings_.RangeHigh = value;
  if (value == settings_.RangeLow) settings_.RangeLow = value + 1.0;
  Rescale();
}

void TScale::SetRange(double low, double high) {
  if (!std::isfinite(low) || !std::isfinite(high)) return;
  settings_.RangeLow = low;
  settings_.RangeHigh = low == high ? low + 1.0 : high;
  Rescale();
}

void TScale::SetLogarithmic(bool value) {
  // Switching off is always allowed. Before Loaded, any request is stored unchecked, because the
  // range may still be loaded after this property. Rescale runs even when the request is refused.
  const bool allowed = !value || not_yet_loaded_ ||
                       (settings_.RangeLow >= kLogMinimum && settings_.RangeHigh >= kLogMinimum &&
                        settings_.LabelType != ftDateTime);
  if (allowed) settings_.Logarithmic = value;
  Rescale();
}

void TScale::SetMinTicks(int32_t value) {
  // A value of 0 is stored as it is. Only the redraw is needed, because tick density plays no part
  // in the mapping.
  StoreAndRedraw(settings_.MinTicks, value == 0 ? 0 : AutomaticMinTicks(value));
}

void TScale::SetShortTicks(bool value) { ChangeAndRedraw(settings_.ShortTicks, value); }

void TScale::SetDecPlaces(int32_t value) {
  settings_.DecPlaces = std::clamp(value, -3, 12);
  Rescale();
}

void TScale::SetLabelType(TFigType value) {
  settings_.LabelType = value;
  // Leaving the logarithmic mapping needs new factors, or ticks would land on the old ones.
  if (value == ftDateTime && settings_.Logarithmic) {
    settings_.Logarithmic = false;
    UpdateScaling();
  }
  // A stored layout holds DecPlaces as it was; the rule would lose it whichever of the two is
  // read first.
  if (value == ftTime && !ComponentState().contains(csLoading)) settings_.DecPlaces = 4;
  RequestRedraw();
}

void TScale::SetScaleType(TScaleType value) {
  // A real change needs Rescale, because horizontal and vertical axes take their length and the
  // sign of the factor from different sides.
  if (settings_.ScaleType == value) return;
  settings_.ScaleType = value;
  Rescale();
}

void TScale::SetScaleInscript(const std::string& value) { StoreAndRedraw(settings_.ScaleInscript, value); }

void TScale::SetUserTickText(const std::string& value) { StoreAndRedraw(settings_.UserTickText, value); }

void TScale::SetMargin(int32_t& field, int32_t value) {
  // DrawBaseLine depends on margins never being negative.
  field = std::max(value, 0);
  Rescale();
}

void TScale::Rescale() {
  // The mapping has to be updated before the redraw, because painting reads scale_factor_ and
  // scale_offset_.
  UpdateScaling();
  RequestRedraw();
}

void TScale::UpdateScaling() {
  // Loaded calls this again once csLoading is cleared. An empty range would divide by zero.
  if (ComponentState().contains(csLoading) || settings_.RangeHigh == settings_.RangeLow) return;
  const bool vertical = Vertical();
  const int32_t extent = vertical ? Height() : Width();
  // The subtraction is done in 64 bits so that huge margins cannot overflow. For a height of 400
  // with top and bottom margins of 20, the length is 359.
  const int64_t length = vertical ? int64_t{Height()} - margin_top_ - margin_bottom_ - 1
                                  : int64_t{Width()} - margin_left_ - margin_right_ - 1;
  // When there is no room, a zero factor maps every value to the middle of the control.
  if (length <= 0) {
    scale_factor_ = 0.0;
    scale_offset_ = extent / 2.0;
    return;
  }
  long double low = settings_.RangeLow;
  long double high = settings_.RangeHigh;
  if (settings_.Logarithmic) {
    // If either end is not positive, the previous mapping is kept.
    if (!(low > 0.0L && high > 0.0L)) return;
    low = std::log(low);
    high = std::log(high);
  }
  // For a vertical axis, dividing by low minus high makes the factor negative, so larger values go
  // up. With range 0 to 10, length 359 and top margin 20, the factor is -35.9 and the offset is
  // 379, so 10 maps to 20 and 0 maps to 379.
  scale_factor_ = static_cast<double>(vertical ? static_cast<long double>(length) / (low - high)
                                                : static_cast<long double>(length) / (high - low));
  // The offset comes from the stored factor, so that the two together put the axis ends where
  // the mapping with the stored factor expects them.
  const long double factor = scale_factor_;
  scale_offset_ = static_cast<double>(vertical ? margin_top_ - high * factor : margin_left_ - low * factor);
}

int32_t TScale::ValueToPixel(double value) const {
  long double p;
  if (!settings_.Logarithmic) {
    p = static_cast<long double>(scale_factor_) * value + scale_offset_;
  } else if (value > kLogMinimum) {
    p = static_cast<long double>(scale_factor_) * std::log(static_cast<long double>(value)) + scale_offset_;
  } else {
    // A value that cannot be logged is pinned to pixel 0, or to the far edge when the range is
    // reversed.
    p = settings_.RangeHigh >= settings_.RangeLow ? 0 : Vertical() ? Height() : Width();
  }
  return RoundInt(std::clamp(p, -kPixelLimit, kPixelLimit));
}

double TScale::TickValue(int32_t index) const {
  // The index counts from 1. An index outside the list returns 0.0, which cannot be told apart
  // from a tick at 0.
  if (index < 1 || index > NumTicks()) return 0.0;
  return tick_list_[static_cast<size_t>(index - 1)];
}

// --- Appearance.

void TScale::SetShowBaseLine(bool value) { StoreAndRedraw(show_base_line_, value); }

void TScale::SetTransparent(bool value) { StoreAndRedraw(transparent_, value); }

void TScale::SetColorScale(TColor value) { ChangeAndRedraw(color_scale_, value); }

void TScale::SetColorBackGnd(TColor value) { ChangeAndRedraw(color_back_gnd_, value); }

void TScale::SetFrameStyle(TFrameStyle value) { ChangeAndRedraw(frame_style_, value); }

void TScale::SetColorScheme(TColorScheme value) { ChangeAndRedraw(color_scheme_, value); }

void TScale::SetCaption(const std::string& value) {
  TControl::SetCaption(value);
  RequestRedraw();
}

void TScale::SetCaptionPosX(int32_t value) { StoreAndRedraw(caption_pos_x_, value); }

void TScale::SetCaptionPosY(int32_t value) { StoreAndRedraw(caption_pos_y_, value); }

void TScale::SetCaptionAlignment(TAlignment value) { StoreAndRedraw(caption_alignment_, value); }

void TScale::SetCaptionAnchor(TScaleUnitAnchor value) { StoreAndRedraw(caption_anchor_, value); }

void TScale::CopyDateFormat(const TDTLabel& source) {
  // Copying the label object onto itself is skipped.
  if (&source == date_format_.get()) return;
  // The label object copies its handler too; ours must keep reporting to this axis.
  TNotifyEvent own = std::move(date_format_->OnChange);
  date_format_->Assign(&source);
  date_format_->OnChange = std::move(own);
}

void TScale::SetDateFormat(const TDTLabel& value) {
  CopyDateFormat(value);
  RequestRedraw();
}

// --- Hooks of the embedding chart and the repaint policy.

void TScale::SetPaintSuppressed(bool value) {
  // Only a real change is stored, and only a change to false repaints.
  if (paint_suppressed_ == value) return;
  paint_suppressed_ = value;
  if (!value) RequestRedraw();
}

void TScale::ForcePaint() {
  // Suppression is lifted just around RequestRedraw so that its Paint passes CanPaint, and then
  // the saved flag is put back.
  const bool suppressed = paint_suppressed_;
  paint_suppressed_ = false;
  RequestRedraw();
  paint_suppressed_ = suppressed;
}

void TScale::SetEmbedded(bool value) {
  if (embedded_ == value) return;
  embedded_ = value;
  RequestRedraw();
}

void TScale::SetTargetCanvas(TCanvas* canvas, int32_t x, int32_t y) {
  // This takes effect at the next Paint; nothing is repainted here.
  target_canvas_ = canvas;
  target_offset_ = {x, y};
}

void TScale::RequestRedraw() {
  // A transparent stand-alone axis is invalidated, so the platform repaints it through
  // PaintWindow, which fills the background first.
  if (transparent_ && !embedded_) {
    Invalidate();
  } else if (embedded_ || !HandleAllocated()) {
    Paint();
  } else {
    Repaint();  // the platform's paint path, which also clears a pending repaint
  }
}

void TScale::CreateWnd() {
  TCustomControl::CreateWnd();
  // Painting is allowed only from the point where the window exists.
  paint_suppressed_ = false;
}

void TScale::Loaded() {
  // The base Loaded comes first, because UpdateScaling does nothing while csLoading is set. After
  // not_yet_loaded_ is cleared, SetLogarithmic checks the range.
  TCustomControl::Loaded();
  UpdateScaling();
  not_yet_loaded_ = false;
  RequestRedraw();
}

void TScale::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  TCustomControl::SetBounds(left, top, width, height);
  UpdateScaling();
  RequestRedraw();
}

// --- Copying.

void TScale::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TScale*>(source);
  if (other == nullptr) {
    TCustomControl::Assign(source);
    return;
  }
  // Assigning an axis to itself changes nothing and does not repaint.
  if (other == this) return;
  frame_style_ = other->frame_style_;
  color_back_gnd_ = other->color_back_gnd_;
  color_scale_ = other->color_scale_;
  color_scheme_ = other->color_scheme_;
  OnScaleTickDrawn = other->OnScaleTickDrawn;
  OnBeforeTickLabel = other->OnBeforeTickLabel;
  settings_ = other->settings_;
  // The factor and offset are copied rather than recomputed, so they fit the source's size until
  // the next UpdateScaling.
  scale_factor_ = other->scale_factor_;
  scale_offset_ = other->scale_offset_;
  tick_list_ = other->tick_list_;
  show_base_line_ = other->show_base_line_;
  transparent_ = other->transparent_;
  CopyDateFormat(*other->date_format_);
  margin_left_ = other->margin_left_;
  margin_right_ = other->margin_right_;
  margin_top_ = other->margin_top_;
  margin_bottom_ = other->margin_bottom_;
  caption_pos_x_ = other->caption_pos_x_;
  caption_pos_y_ = other->caption_pos_y_;
  // The base SetCaption avoids a repaint halfway through; the single RequestRedraw at the end
  // draws the finished copy.
  TControl::SetCaption(other->Caption());
  caption_anchor_ = other->caption_anchor_;
  caption_alignment_ = other->caption_alignment_;
  target_offset_ = other->target_offset_;
  embedded_ = other->embedded_;
  OnBeforeScaleRendered = other->OnBeforeScaleRendered;
  OnAfterScaleRendered = other->OnAfterScaleRendered;
  // Copied just before the redraw, this flag decides whether that final redraw draws anything.
  paint_suppressed_ = other->paint_suppressed_;
  RequestRedraw();
}

void TScale::AssignTo(TPersistent& dest) const {
  // A TScale destination is handed to its own Assign, which holds all the copying rules.
  if (auto* other = dynamic_cast<TScale*>(&dest)) {
    other->Assign(this);
    return;
  }
  TCustomControl::AssignTo(dest);
}

}  // namespace vexa
