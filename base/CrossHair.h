#pragma once
// One crosshair of the chart: position in the world of its layer, colour, lines and pen. Holds
// values only and reports every change through OnChange; a new object has every field zero and
// the chart sets the defaults.
#include <cstdint>

#include "base/Enums.h"
#include "platform/Color.h"
#include "platform/Graphics.h"
#include "platform/Persistent.h"

namespace vexa {

class TCrossHair : public TPersistent {
 public:
  TCrossHair() = default;
  TCrossHair(const TCrossHair&) = delete;
  TCrossHair& operator=(const TCrossHair&) = delete;
  const char* ClassName() const override { return "TCrossHair"; }

  // Copies every field and the handler from another TCrossHair without notifying.
  void Assign(const TPersistent* source) override;

  double PosX() const { return pos_x_; }
  void SetPosX(double value);
  double PosY() const { return pos_y_; }
  void SetPosY(double value);
  // Moves to (x, y) with one notification; nothing happens when that is the current position.
  void SetPosXY(double x, double y);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TCrossHMode Mode() const { return mode_; }
  void SetMode(TCrossHMode value);
  TPenStyle LineType() const { return line_type_; }
  void SetLineType(TPenStyle value);
  int32_t LineWid() const { return line_wid_; }
  void SetLineWid(int32_t value);
  int32_t Layer() const { return layer_; }
  // Limited to the layers 1 ... 16.
  void SetLayer(int32_t value);

  TNotifyEvent OnChange;

 protected:
  void AssignTo(TPersistent& dest) const override;

 private:
  template <typename T>
  void Store(T& field, T value) {
    field = value;
    if (OnChange) OnChange(this);
  }

  double pos_x_ = 0.0;
  double pos_y_ = 0.0;
  TColor color_ = 0;
  TCrossHMode mode_ = chOff;
  TPenStyle line_type_ = psSolid;
  int32_t line_wid_ = 0;
  int32_t layer_ = 0;
};

}  // namespace vexa
