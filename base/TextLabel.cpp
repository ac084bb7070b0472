/*
 * Holds the text label's settings: each setter writes its field through Store, which calls
 * Changed, so OnChange hears of every setting that is taken. Assign copies a whole label field by
 * field without calling Changed, and AssignTo hands a label destination to that Assign.
 */
#include "base/TextLabel.h"

#include <algorithm>

namespace vexa {

void TCustomTextLabel::Changed() {
  // With no handler set, changes are stored silently.
  if (OnChange) OnChange(this);
}

// Store notifies on every call, even when the new value equals the old one.
void TCustomTextLabel::SetPosX(double value) { Store(pos_x_, value); }
void TCustomTextLabel::SetPosY(double value) { Store(pos_y_, value); }

void TCustomTextLabel::SetLayer(int32_t value) {
  if (value < 1 || value > kLayerCount) return;
  Store(layer_, value);
}

void TCustomTextLabel::SetShadowDx(int32_t value) { Store(shadow_dx_, value); }
void TCustomTextLabel::SetShadowDy(int32_t value) { Store(shadow_dy_, value); }
void TCustomTextLabel::SetColorShadow(TColor value) { Store(color_shadow_, value); }
void TCustomTextLabel::SetAlignment(TAlignment value) { Store(alignment_, value); }
void TCustomTextLabel::SetVerticalAlignment(TVerticalAlignment value) { Store(vertical_alignment_, value); }
void TCustomTextLabel::SetAttachToData(TTxtLblAttachMode value) { Store(attach_to_data_, value); }
void TCustomTextLabel::SetColorBkg(TColor value) { Store(color_bkg_, value); }
void TCustomTextLabel::SetColorBorder(TColor value) { Store(color_border_, value); }
void TCustomTextLabel::SetTransparent(bool value) { Store(transparent_, value); }

void TCustomTextLabel::SetFont(const TFont& value) {
  font_.Assign(value);
  Changed();
}

void TCustomTextLabel::SetCaption(const std::string& value) {
  std::string text = value;
  // The cast keeps bytes of 128 and above, such as UTF-8 sequences, which as signed char would be
  // negative and count as below 32; a tab (9) becomes a space, while byte 195 stays.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32 && c != '\n'; }, ' ');
  Store(caption_, std::move(text));
}

void TCustomTextLabel::SetMode(TTxtLblMode value) { Store(mode_, value); }
void TCustomTextLabel::SetVisible(bool value) { Store(visible_, value); }

void TCustomTextLabel::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TCustomTextLabel*>(source);
  // Sources that are not text labels go to the base class.
  if (other == nullptr) return TPersistent::Assign(source);
  pos_x_ = other->pos_x_;
  pos_y_ = other->pos_y_;
  layer_ = other->layer_;
  shadow_dx_ = other->shadow_dx_;
  shadow_dy_ = other->shadow_dy_;
  color_shadow_ = other->color_shadow_;
  alignment_ = other->alignment_;
  vertical_alignment_ = other->vertical_alignment_;
  attach_to_data_ = other->attach_to_data_;
  color_bkg_ = other->color_bkg_;
  color_border_ = other->color_border_;
  transparent_ = other->transparent_;
  font_.Assign(other->font_);
  caption_ = other->caption_;
  mode_ = other->mode_;
  // The copy then reports its changes to the source's handler.
  OnChange = other->OnChange;
  visible_ = other->visible_;
}

void TCustomTextLabel::AssignTo(TPersistent& dest) const {
  // A text label destination is filled by its own Assign from this label.
  if (auto* label = dynamic_cast<TCustomTextLabel*>(&dest)) return label->Assign(this);
  TPersistent::AssignTo(dest);
}

}  // namespace vexa
