// Placing children by their Align and Anchors when their parent's size changes, and the size
// constraints every control keeps.
#include <algorithm>
#include <vector>

#include "platform/Controls.h"
#include "platform/FlagScope.h"

namespace vexa {

namespace {

// Start and length on one axis after the parent's size changed by `delta`.
void AnchorAxis(bool near_edge, bool far_edge, int32_t delta, int32_t& start, int32_t& length) {
  if (near_edge && far_edge) {
    length = std::max(length + delta, int32_t{0});
  } else if (far_edge) {
    start += delta;
  } else if (!near_edge) {
    start += delta / 2;
  }
}

}  // namespace

void TSizeConstraints::SetMinWidth(int32_t value) {
  value = std::max(value, int32_t{0});
  if (value == min_width_) return;
  min_width_ = value;
  if (OnChange) OnChange(this);
}

void TSizeConstraints::SetMinHeight(int32_t value) {
  value = std::max(value, int32_t{0});
  if (value == min_height_) return;
  min_height_ = value;
  if (OnChange) OnChange(this);
}

void TControl::ConstraintsChanged() { SetBounds(left_, top_, width_, height_); }

void TControl::SetAnchors(TAnchors value) {
  anchors_ = value;
  SetAnchorOrigin();
}

void TControl::SetAlign(TAlign value) {
  if (value == align_) return;
  align_ = value;
  // Released from its side, the control stays where the alignment put it.
  if (value == alNone) SetAnchorOrigin();
  if (parent_ != nullptr) parent_->ArrangeControls();
}

void TControl::SetAnchorOrigin() {
  anchor_bounds_ = BoundsRect();
  if (parent_ != nullptr) anchor_parent_size_ = {parent_->Width(), parent_->Height()};
}

void TControl::RealignParent() {
  if (parent_ != nullptr && !parent_->Arranging()) parent_->ArrangeControls();
}

void TControl::ApplyAnchors() {
  // Anchored left and top, a control stays as it is whatever its parent does.
  if (anchors_ == TAnchors{akLeft, akTop}) return;
  int32_t left = anchor_bounds_.Left;
  int32_t width = anchor_bounds_.Width();
  int32_t top = anchor_bounds_.Top;
  int32_t height = anchor_bounds_.Height();
  AnchorAxis(anchors_.contains(akLeft), anchors_.contains(akRight), parent_->Width() - anchor_parent_size_.X, left,
             width);
  AnchorAxis(anchors_.contains(akTop), anchors_.contains(akBottom), parent_->Height() - anchor_parent_size_.Y, top,
             height);
  // Controls may act on any SetBounds call, also an unchanged one.
  if (Rect(left, top, left + width, top + height) != BoundsRect()) SetBounds(left, top, width, height);
}

void TWinControl::ArrangeControls() {
  if (arranging_) return;
  // A layout being read sets sizes in any order: the bounds read are the ones to keep, and the
  // aligned children take their sides once it is read (Loaded), in the order of their positions.
  if (ComponentState().contains(csLoading)) {
    for (TControl* c : controls_) c->SetAnchorOrigin();
    return;
  }
  TFlagScope scope(arranging_);
  AlignControls();
  for (TControl* c : std::vector<TControl*>(controls_)) {
    if (c->Align() == alNone) c->ApplyAnchors();
  }
}

void TWinControl::AlignControls() {
  TRect rest = ClientRect();
  for (const TAlign side : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<TControl*> list;
    for (TControl* c : controls_) {
      if (c->Align() == side && c->Visible()) list.push_back(c);
    }
    // Nearest the side first; alClient children all take the same rest.
    std::stable_sort(list.begin(), list.end(), [side](const TControl* a, const TControl* b) {
      switch (side) {
        case alTop: return a->Top() < b->Top();
        case alBottom: return a->Top() + a->Height() > b->Top() + b->Height();
        case alLeft: return a->Left() < b->Left();
        case alRight: return a->Left() + a->Width() > b->Left() + b->Width();
        default: return false;
      }
    });
    for (TControl* c : list) {
      switch (side) {
        case alTop:
          c->SetBounds(rest.Left, rest.Top, rest.Width(), c->Height());
          rest.Top = std::min(rest.Top + c->Height(), rest.Bottom);
          break;
        case alBottom:
          c->SetBounds(rest.Left, rest.Bottom - c->Height(), rest.Width(), c->Height());
          rest.Bottom = std::max(rest.Bottom - c->Height(), rest.Top);
          break;
        case alLeft:
          c->SetBounds(rest.Left, rest.Top, c->Width(), rest.Height());
          rest.Left = std::min(rest.Left + c->Width(), rest.Right);
          break;
        case alRight:
          c->SetBounds(rest.Right - c->Width(), rest.Top, c->Width(), rest.Height());
          rest.Right = std::max(rest.Right - c->Width(), rest.Left);
          break;
        default:
          c->SetBounds(rest.Left, rest.Top, rest.Width(), rest.Height());
          break;
      }
    }
  }
}

}  // namespace vexa
