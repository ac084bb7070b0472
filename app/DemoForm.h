#pragma once
// The demo window: a picture painted with the canvas, a check box that switches the picture's
// grid on and off, and a "Done" button that closes the window.
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

namespace vexa {

// A damped wave over an optional grid, with a caption.
class TDemoPicture : public TCustomControl {
 public:
  explicit TDemoPicture(TComponent* owner);
  const char* ClassName() const override { return "TDemoPicture"; }
  bool ShowGrid() const { return show_grid_; }
  void SetShowGrid(bool value);

 protected:
  void Paint() override;

 private:
  void PaintGrid();
  void PaintWave();

  bool show_grid_ = false;
};

class TDemoForm : public TForm {
 public:
  explicit TDemoForm(TComponent* owner);
  const char* ClassName() const override { return "TDemoForm"; }

  TDemoPicture* Picture;
  TCheckBox* GridBox;
  TButton* DoneButton;
};

}  // namespace vexa
