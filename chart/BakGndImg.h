#pragma once
// The chart's background settings: an optional image file and how it fills the chart area, or,
// without an image, a shaded part of the chart area given in world coordinates. Holds values
// only; every setter notifies through OnChange (the chart repaints).
#include <cstdint>
#include <string>

#include "base/Enums.h"
#include "platform/Color.h"
#include "platform/Persistent.h"
#include "platform/Properties.h"

namespace vexa {

// Which part of the chart area is shaded in AreaColor when there is no image.
enum TBGAreaMode : uint8_t {
  bamNone,
  bamLeft,
  bamRight,
  bamTop,
  bamBottom,
  bamVStripe,
  bamHStripe,
  bamRect,
  bamRectInv,
  bamVStripeInv,
  bamHStripeInv
};

class TBakGndImg : public TPersistent {
 public:
  TBakGndImg() = default;
  TBakGndImg(const TBakGndImg&) = delete;
  TBakGndImg& operator=(const TBakGndImg&) = delete;
  ~TBakGndImg() override { OnChange = nullptr; }
  const char* ClassName() const override { return "TBakGndImg"; }

  // Copies every setting and the handler from another TBakGndImg, without notifying.
  void Assign(const TPersistent* source) override;

  // Bitmap file name; empty means no image. Without IncludePath only the file-name part is kept.
  const std::string& Name() const { return name_; }
  void SetName(const std::string& value);
  // Switching it off also strips the directory from Name.
  bool IncludePath() const { return include_path_; }
  void SetIncludePath(bool value);
  TBkgFill FillMode() const { return fill_mode_; }
  void SetFillMode(TBkgFill value) { Store(fill_mode_, value); }
  TBGAreaMode AreaMode() const { return area_mode_; }
  void SetAreaMode(TBGAreaMode value) { Store(area_mode_, value); }
  TColor AreaColor() const { return area_color_; }
  void SetAreaColor(TColor value) { Store(area_color_, value); }
  // Borders of the area in world coordinates of the chart's active layer.
  double AreaLeft() const { return area_left_; }
  void SetAreaLeft(double value) { Store(area_left_, value); }
  double AreaRight() const { return area_right_; }
  void SetAreaRight(double value) { Store(area_right_, value); }
  double AreaTop() const { return area_top_; }
  void SetAreaTop(double value) { Store(area_top_, value); }
  double AreaBottom() const { return area_bottom_; }
  void SetAreaBottom(double value) { Store(area_bottom_, value); }

  TNotifyEvent OnChange;

 protected:
  void AssignTo(TPersistent& dest) const override;

 private:
  template <typename T>
  void Store(T& field, const T& value) {
    field = value;
    if (OnChange) OnChange(this);
  }

  std::string name_;
  bool include_path_ = false;
  TBkgFill fill_mode_ = bfStretch;
  TBGAreaMode area_mode_ = bamNone;
  TColor area_color_ = 0xDDDDDD;
  double area_left_ = -1.0;
  double area_right_ = 1.0;
  double area_top_ = 1.0;
  double area_bottom_ = -1.0;
};

// The file-name part of a path: what follows the last '/', '\\' or drive colon.
std::string FileNamePart(const std::string& path);

// Identifier table for stored layouts.
const TEnumInfo& BGAreaModeInfo();

}  // namespace vexa
