/*
 * Fills and drives the main chart window. Each activation sets the chart's ranges, keeps them as
 * Home and draws two 400-point series. The chart's pointer reports feed both readouts and
 * crosshair 1, the check boxes pick the crosshair lines, and keys step through zoom history,
 * return Home, or save or copy the picture. RegisterProperties has to run before the stored layout
 * builds the form, because the layout binds controls and handlers by the names registered there.
 */
#include "app/Form1.h"

#include <cmath>

#include "app/SavePicture.h"
#include "chart/Plotra.h"
#include "platform/Properties.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/StdCtrls.h"
#include "readout/Digibox.h"

namespace vexa {

TForm1* Form1 = nullptr;

namespace {

constexpr int32_t kSeriesPoints = 400;
constexpr TColor kNoisySeriesColor = 0xFF0000;  // blue
constexpr TColor kCleanSeriesColor = 0x0000FF;  // red
constexpr TColor kCrossHairColor = 0x808000;    // teal

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner) {}

TForm1::~TForm1() {
  // The global is cleared only when it points at this instance, so destroying some other TForm1
  // leaves it in place.
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::RegisterProperties() {
  RegisterPlatformClasses();
  TPlotra::RegisterProperties();
  TDigibox::RegisterProperties();
  PropertyRegistry().Component<TForm1, TForm>("TForm1", [](auto& r) {
    r.Field("Plotra1", &TForm1::Plotra1);
    r.Field("ButDone", &TForm1::ButDone);
    r.Field("CBMX", &TForm1::CBMX);
    r.Field("CBMY", &TForm1::CBMY);
    r.Field("Digibox1", &TForm1::Digibox1);
    r.Field("Digibox2", &TForm1::Digibox2);
    r.Method("FormActivate", &TForm1::FormActivate);
    r.Method("FormShow", &TForm1::FormShow);
    r.Method("FormMouseMove", &TForm1::FormMouseMove);
    r.Method("FormKeyDown", &TForm1::FormKeyDown);
    r.Method("ButDoneClick", &TForm1::ButDoneClick);
    r.Method("CBMXClick", &TForm1::CBMXClick);
    r.Method("CBMYClick", &TForm1::CBMYClick);
    r.Method("Plotra1MouseMoveInChart", &TForm1::Plotra1MouseMoveInChart);
  });
}

void TForm1::FormActivate(TObject*) {
  // The upper ends first: each setter checks against the other end, whatever a pan left there.
  Plotra1->Scale1X().SetRangeHigh(400);
  Plotra1->Scale1X().SetRangeLow(0);
  Plotra1->Scale1Y().SetRangeHigh(150);
  Plotra1->Scale1Y().SetRangeLow(-30);
  // RememberHome reads back the four ranges that were just set.
  RememberHome();

  // An oscillation with growing amplitude and trend, lifted by noise of 0 ... 40.
  Plotra1->SetDataColor(kNoisySeriesColor);
  Plotra1->MoveTo(0, 0);
  for (int32_t i = 1; i <= kSeriesPoints; ++i) {
    const double s = std::sin(0.04 * i);
    const double r1 = Random();
    const double r2 = Random();
    // Random() is taken to lie in 0 ... 1, so the noise lies in 0 ... 40. At i = 100, sin(4) ≈
    // -0.757, which gives -7.57 + 10 plus the noise.
    Plotra1->DrawTo(i, s * (i / 10.0) + i / 10.0 + 20 * (r1 + r2));
  }

  // A clean oscillation around 40 whose amplitude grows to 20.
  Plotra1->SetDataColor(kCleanSeriesColor);
  Plotra1->MoveTo(0, 40);
  // The amplitude is i/20, so at i = 400 the series swings 40 ± 20.
  for (int32_t i = 1; i <= kSeriesPoints; ++i) Plotra1->DrawTo(i, std::sin(0.05 * i) * (i / 20.0) + 40);
}

void TForm1::FormShow(TObject*) { AdjustCrossHair(); }

void TForm1::FormMouseMove(TObject*, TShiftState, int32_t, int32_t) { Screen().SetCursor(crDefault); }

void TForm1::FormKeyDown(TObject*, uint16_t& Key, TShiftState Shift) {
  // Only Shift, Ctrl and Alt are kept, so a held mouse button or other state does not stop
  // Alt+Left from matching.
  const TShiftState modifiers = Shift & TShiftState{ssShift, ssCtrl, ssAlt};
  const bool alone = modifiers.empty();
  const bool alt = modifiers == TShiftState{ssAlt};
  const bool ctrl = modifiers == TShiftState{ssCtrl};
  if ((Key == VK_BACK && alone) || (Key == VK_LEFT && alt)) {
    Plotra1->ZoomBack();
  } else if (Key == VK_RIGHT && alt) {
    Plotra1->ZoomForward();
  } else if (Key == VK_HOME && alone) {
    GoHome();
  } else if (Key == 'S' && ctrl) {
    SaveChartPicture(*Plotra1, picture_file_);
  } else if (Key == 'C' && ctrl) {
    CopyChartPicture(*Plotra1);
  } else {
    // Unhandled keys return before Key is zeroed, which leaves them for the focused control.
    return;
  }
  Key = 0;
}

void TForm1::ButDoneClick(TObject*) { Close(); }

void TForm1::CBMXClick(TObject*) {
  Digibox1->SetVisible(CBMX->Checked());
  AdjustCrossHair();
}

void TForm1::CBMYClick(TObject*) {
  Digibox2->SetVisible(CBMY->Checked());
  AdjustCrossHair();
}

void TForm1::Plotra1MouseMoveInChart(TObject*, bool InChart, TShiftState, double rMousePosX, double rMousePosY) {
  // Outside the chart the readouts are marked empty, but they and the crosshair still receive the
  // reported position.
  Digibox1->SetEmpty(!InChart);
  Digibox2->SetEmpty(!InChart);
  Digibox1->SetValue(rMousePosX);
  Digibox2->SetValue(rMousePosY);
  Plotra1->SetCrossHairPos(1, rMousePosX, rMousePosY);
}

void TForm1::RememberHome() {
  // Whether this is the first call has to be known before home_ is assigned below.
  const bool first = !home_.has_value();
  home_ = TChartView{Plotra1->Scale1X().RangeLow(), Plotra1->Scale1X().RangeHigh(), Plotra1->Scale1Y().RangeLow(),
                     Plotra1->Scale1Y().RangeHigh()};
  if (first) {
    // The history is cleared on the first activation, so Back can never reach the layout's ranges,
    // which were never shown.
    Plotra1->ClearZoomHistory();
  } else {
    Plotra1->RecordShownView();
  }
}

void TForm1::GoHome() {
  // Before the first activation there is no Home, and the key does nothing.
  if (!home_) return;
  // The current view is recorded before switching, so Back returns to where the user was.
  Plotra1->RecordShownView();
  Plotra1->SetLayerRanges(1, true, home_->XLow, home_->YLow, home_->XHigh, home_->YHigh, false);
}

void TForm1::AdjustCrossHair() {
  TCrossHMode mode = chOff;
  // The X box alone gives a vertical line, which marks an x position. The Y box alone gives a
  // horizontal line, and both boxes give both lines.
  if (CBMX->Checked() && CBMY->Checked()) {
    mode = chBoth;
  } else if (CBMX->Checked()) {
    mode = chVert;
  } else if (CBMY->Checked()) {
    mode = chHoriz;
  }
  Plotra1->SetCrossHairAttr(1, kCrossHairColor, mode, psSolid, 1);
}

}  // namespace vexa
