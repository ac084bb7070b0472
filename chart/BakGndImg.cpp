/*
 * Implements TBakGndImg's name handling, copying and enum table; names keep only their file-name
 * part unless IncludePath is on, and changes notify through OnChange.
 */
#include "chart/BakGndImg.h"

#include "platform/Properties.h"

namespace vexa {

// For example, "C:\img\a.bmp" gives "a.bmp", and a path with no separator is returned whole.
std::string FileNamePart(const std::string& path) {
  const size_t cut = path.find_last_of("/\\:");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

void TBakGndImg::SetName(const std::string& value) { Store(name_, include_path_ ? value : FileNamePart(value)); }

void TBakGndImg::SetIncludePath(bool value) {
  include_path_ = value;
  // Stripping cannot be undone: switching IncludePath back on does not restore the directory, and
  // OnChange fires even when the value is unchanged.
  if (!value) name_ = FileNamePart(name_);
  if (OnChange) OnChange(this);
}

void TBakGndImg::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TBakGndImg*>(source);
  // Any other source type falls through to the base class.
  if (other == nullptr) return TPersistent::Assign(source);
  name_ = other->name_;
  include_path_ = other->include_path_;
  fill_mode_ = other->fill_mode_;
  area_mode_ = other->area_mode_;
  area_color_ = other->area_color_;
  area_left_ = other->area_left_;
  area_right_ = other->area_right_;
  area_top_ = other->area_top_;
  area_bottom_ = other->area_bottom_;
  OnChange = other->OnChange;
}

void TBakGndImg::AssignTo(TPersistent& dest) const {
  // Copying into another TBakGndImg reuses Assign, so both directions copy the same fields.
  if (auto* image = dynamic_cast<TBakGndImg*>(&dest)) return image->Assign(this);
  TPersistent::AssignTo(dest);
}

const TEnumInfo& BGAreaModeInfo() {
  static const TEnumInfo info("TBGAreaMode", {"bamNone", "bamLeft", "bamRight", "bamTop", "bamBottom", "bamVStripe",
                                              "bamHStripe", "bamRect", "bamRectInv", "bamVStripeInv", "bamHStripeInv"});
  return info;
}

}  // namespace vexa
