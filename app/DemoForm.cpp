/*
 * Paints a damped sine wave on a white control, with an optional light grid, and builds a window
 * holding that picture, a check box that toggles the grid and a button that closes the window.
 * Paint draws in a fixed order: background, grid, wave, caption, then border. The check box hands
 * its state to SetShowGrid, which asks for a repaint only when the state changes.
 */
#include "app/DemoForm.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/Numeric.h"

namespace vexa {

namespace {

constexpr int32_t kGridStep = 40;
constexpr int32_t kWavePoints = 200;
constexpr TColor kGridColor = 0xE0E0E0;

}  // namespace

TDemoPicture::TDemoPicture(TComponent* owner) : TCustomControl(owner) { SetColor(clWhite); }

void TDemoPicture::SetShowGrid(bool value) {
  // An unchanged value returns early, so clicking to the same state never triggers a needless
  // repaint.
  if (value == show_grid_) return;
  show_grid_ = value;
  Invalidate();
}

void TDemoPicture::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Brush().SetColor(Color());
  canvas.FillRect(ClientRect());
  if (show_grid_) PaintGrid();
  PaintWave();
  // A clear brush lets the caption and the border rectangle draw over the grid and wave without
  // filling a background.
  canvas.Brush().SetStyle(bsClear);
  canvas.Font().SetColor(clNavy);
  canvas.TextOut(8, 6, "Damped wave");
  canvas.Pen().SetColor(clBlack);
  canvas.Rectangle(ClientRect());
}

void TDemoPicture::PaintGrid() {
  TCanvas& canvas = Canvas();
  canvas.Pen().SetColor(kGridColor);
  canvas.Pen().SetStyle(psSolid);
  // The lines start one step in from the edge, because the border already covers x = 0. At width
  // 464 the lines fall at 40, 80, …, 440.
  for (int32_t x = kGridStep; x < Width(); x += kGridStep) {
    canvas.MoveTo(x, 0);
    canvas.LineTo(x, Height());
  }
  for (int32_t y = kGridStep; y < Height(); y += kGridStep) {
    canvas.MoveTo(0, y);
    canvas.LineTo(Width(), y);
  }
}

void TDemoPicture::PaintWave() {
  std::array<TPoint, kWavePoints> points;
  const double mid = Height() / 2.0;
  for (int32_t i = 0; i < kWavePoints; ++i) {
    // Dividing by 199 rather than 200 makes the last point reach t = 1, so the wave ends at x =
    // Width() - 1.
    const double t = static_cast<double>(i) / (kWavePoints - 1);
    const double y = std::exp(-3.0 * t) * std::sin(6.0 * std::numbers::pi * t);
    // Screen y grows downward, so positive values go above mid, and 0.8 keeps peaks inside the
    // picture. At height 264, mid is 132 and y = 1 maps to 132 - 105.6, which is 26.
    points[static_cast<size_t>(i)] = {RoundInt(t * (Width() - 1)), RoundInt(mid - y * mid * 0.8)};
  }
  TCanvas& canvas = Canvas();
  canvas.Pen().SetColor(clBlue);
  canvas.Pen().SetWidth(2);
  canvas.Polyline(points);
  // The pen is canvas state shared with Paint, so its width goes back to 1 before the border is
  // drawn.
  canvas.Pen().SetWidth(1);
}

TDemoForm::TDemoForm(TComponent* owner) : TForm(owner) {
  SetCaption("Time Series Plot");
  SetBounds(100, 100, 480, 320);

  Picture = new TDemoPicture(this);
  Picture->SetParent(this);
  Picture->SetBounds(8, 8, 464, 264);

  GridBox = new TCheckBox(this);
  GridBox->SetParent(this);
  GridBox->SetBounds(8, 286, 120, 20);
  GridBox->SetCaption("Show grid");
  GridBox->OnClick = [this](TObject*) { Picture->SetShowGrid(GridBox->Checked()); };

  DoneButton = new TButton(this);
  DoneButton->SetParent(this);
  DoneButton->SetBounds(392, 282, 80, 28);
  DoneButton->SetCaption("Done");
  DoneButton->OnClick = [this](TObject*) { Close(); };
}

}  // namespace vexa
