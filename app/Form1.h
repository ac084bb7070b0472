#pragma once
// The main window "Time Series Plot": a chart of two synthetic series that the user pans by
// dragging, two readouts showing the world coordinates under the pointer, a crosshair that
// follows it, check boxes that choose which coordinates are shown, and a "Done" button. The
// window's controls, their settings and which handler serves which event come from its stored
// layout (resources/forms/TForm1.txt); the code here only fills and connects them.
#include <cstdint>
#include <optional>
#include <string>

#include "base/Enums.h"
#include "platform/Forms.h"

namespace vexa {

class TButton;
class TCheckBox;
class TDigibox;
class TPlotra;

// The ranges of the chart's layer 1.
struct TChartView {
  double XLow = 0;
  double XHigh = 0;
  double YLow = 0;
  double YHigh = 0;
};

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* owner);
  ~TForm1() override;
  const char* ClassName() const override { return "TForm1"; }

  // Registers the window's class, its fields and handlers, and the classes of its controls for
  // stored layouts; idempotent.
  static void RegisterProperties();

  // Sets the ranges of the chart and appends the two series (802 items) on every activation. The
  // ranges set become the view Home returns to.
  void FormActivate(TObject* Sender);
  // Sets up crosshair 1 from the check boxes.
  void FormShow(TObject* Sender);
  // Over the window's own surface the screen cursor is the default one.
  void FormMouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
  // The window's keys, seen before the focused control (KeyPreview): Backspace or Alt+Left steps
  // back through the chart's views, Alt+Right forward, Home shows the view of the last
  // activation, Ctrl+S saves the chart's picture, Ctrl+C copies it to the clipboard. The keys
  // handled here go no further; all others reach the focused control.
  void FormKeyDown(TObject* Sender, uint16_t& Key, TShiftState Shift);
  void ButDoneClick(TObject* Sender);
  // The check boxes show or hide their readout and the matching crosshair line.
  void CBMXClick(TObject* Sender);
  void CBMYClick(TObject* Sender);
  // The chart's report of the pointer's world position: readouts and crosshair 1 follow it.
  void Plotra1MouseMoveInChart(TObject* Sender, bool InChart, TShiftState Shift, double rMousePosX,
                               double rMousePosY);

  // The controls, set from the stored layout.
  TPlotra* Plotra1 = nullptr;
  TButton* ButDone = nullptr;
  TCheckBox* CBMX = nullptr;
  TCheckBox* CBMY = nullptr;
  TDigibox* Digibox1 = nullptr;
  TDigibox* Digibox2 = nullptr;

 private:
  // Crosshair 1 shows the lines whose check boxes are checked.
  void AdjustCrossHair();
  // Keeps the view an activation set as Home and in the chart's history: the first one starts
  // the history (the stored ranges before it were never shown), later ones are added to it, so
  // that Back returns to the view the user left.
  void RememberHome();
  // Shows the Home view as a new history step, after recording the view left if it is not yet.
  void GoHome();

  std::optional<TChartView> home_;
  // Where Ctrl+S saved last, suggested by the next save.
  std::string picture_file_ = "chart.png";
};

// The program's main window while it exists.
extern TForm1* Form1;

}  // namespace vexa
