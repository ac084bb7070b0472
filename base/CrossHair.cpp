/*
 * Setters store one field each and call OnChange after every store, even when the value is
 * unchanged; SetPosXY is the exception and checks first. Assign and AssignTo copy whole crosshairs
 * between TPersistent objects without notifying.
 */
#include "base/CrossHair.h"

#include <algorithm>

namespace vexa {

void TCrossHair::SetPosX(double value) { Store(pos_x_, value); }
void TCrossHair::SetPosY(double value) { Store(pos_y_, value); }

void TCrossHair::SetPosXY(double x, double y) {
  // If both coordinates are equal, nothing changes; otherwise x is written directly so that
  // storing y raises the single notification.
  if (x == pos_x_ && y == pos_y_) return;
  pos_x_ = x;
  Store(pos_y_, y);
}

void TCrossHair::SetColor(TColor value) { Store(color_, value); }
void TCrossHair::SetMode(TCrossHMode value) { Store(mode_, value); }
void TCrossHair::SetLineType(TPenStyle value) { Store(line_type_, value); }
void TCrossHair::SetLineWid(int32_t value) { Store(line_wid_, value); }
// Out-of-range layers are pulled into range, e.g. 0 becomes 1 and 20 becomes 16.
void TCrossHair::SetLayer(int32_t value) { Store(layer_, std::clamp(value, 1, kLayerCount)); }

void TCrossHair::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TCrossHair*>(source);
  if (other == nullptr) return TPersistent::Assign(source);
  pos_x_ = other->pos_x_;
  pos_y_ = other->pos_y_;
  color_ = other->color_;
  mode_ = other->mode_;
  line_type_ = other->line_type_;
  line_wid_ = other->line_wid_;
  layer_ = other->layer_;
  OnChange = other->OnChange;
}

void TCrossHair::AssignTo(TPersistent& dest) const {
  if (auto* cross_hair = dynamic_cast<TCrossHair*>(&dest)) return cross_hair->Assign(this);
  TPersistent::AssignTo(dest);
}

}  // namespace vexa
