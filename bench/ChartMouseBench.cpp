// Mouse moves over the program's chart: one pan step with the program's 802 items and with a
// million (the whole mouse-move handling through the form, the repaint and the compose of the
// window), and one move of the pointer without a button as the program wires it: the two
// readouts get the position and crosshair 1 follows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "chart/Plotra.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/HeadlessHost.h"
#include "readout/Digibox.h"

namespace vexa {
namespace {

// The program's window: a 628 x 397 form with the chart at (10, 10), 431 x 351, margins
// 55/5/22/40, horizontal dotted grid lines, X 0 ... 400 and Y -30 ... 150, panned by the mouse,
// and the two readouts beside it.
class TProgramWindow {
 public:
  explicit TProgramWindow(int32_t points_per_series) {
    Application().SetHost(&host_);
    form_ = std::make_unique<TForm>(nullptr);
    form_->SetBounds(285, 278, 628, 397);
    readout_x_ = new TDigibox(form_.get());
    readout_x_->SetParent(form_.get());
    readout_x_->SetBounds(454, 10, 161, 37);
    readout_y_ = new TDigibox(form_.get());
    readout_y_->SetParent(form_.get());
    readout_y_->SetBounds(454, 56, 161, 37);
    chart_ = new TPlotra(form_.get());
    chart_->SetParent(form_.get());
    chart_->SetMarginLeft(55);
    chart_->SetMarginRight(5);
    chart_->SetMarginTop(22);
    chart_->SetMarginBottom(40);
    chart_->SetBounds(10, 10, 431, 351);
    chart_->SetAutoRedraw(false);
    chart_->SetGridStyle(gsHorizDotLines);
    chart_->SetGridDx(20);
    chart_->SetGridDy(50);
    chart_->SetGridColor(clOlive);
    chart_->SetMouseAction(maPan);
    chart_->SetMouseCursorFixed(false);
    chart_->Scale1X().SetRangeHigh(400);
    chart_->Scale1X().SetRangeLow(0);
    chart_->Scale1Y().SetRangeHigh(150);
    chart_->Scale1Y().SetRangeLow(-30);
    AddSeries(points_per_series);
    form_->Show();
  }
  ~TProgramWindow() {
    form_.reset();
    Application().SetHost(nullptr);
  }

  // The window's handler of the chart's pointer reports.
  void FollowPointer() {
    chart_->SetCrossHairAttr(1, 0x808000, chBoth, psSolid, 1);
    chart_->OnMouseMoveInChart = [this](TObject*, bool in_chart, TShiftState, double x, double y) {
      readout_x_->SetEmpty(!in_chart);
      readout_y_->SetEmpty(!in_chart);
      readout_x_->SetValue(x);
      readout_y_->SetValue(y);
      chart_->SetCrossHairPos(1, x, y);
    };
  }

  THeadlessHost& Host() { return host_; }
  TForm& Form() { return *form_; }

 private:
  // The program's two series of `n` points each over X 0 ... 400 (whole X values, as the
  // program adds them; beyond 400 points several share one X).
  void AddSeries(int32_t n) {
    const auto x_of = [n](int32_t i) { return static_cast<int32_t>(int64_t{i} * 400 / n); };
    chart_->SetDataColor(0xFF0000);
    chart_->MoveTo(0, 0);
    for (int32_t i = 1; i <= n; ++i) {
      const double x = x_of(i);
      // Two fixed pseudo-random values in [0, 1), as the program's two draws.
      const double r1 = static_cast<double>(int64_t{i} * 7919 % 1000) / 1000.0;
      const double r2 = static_cast<double>(int64_t{i} * 104729 % 1000) / 1000.0;
      const double noise = 20 * (r1 + r2);
      chart_->DrawTo(x_of(i), std::sin(0.04 * x) * (x / 10) + x / 10 + noise);
    }
    chart_->SetDataColor(0x0000FF);
    chart_->MoveTo(0, 40);
    for (int32_t i = 1; i <= n; ++i) {
      const double x = x_of(i);
      chart_->DrawTo(x_of(i), std::sin(0.05 * x) * (x / 20) + 40);
    }
  }

  THeadlessHost host_;
  std::unique_ptr<TForm> form_;
  TDigibox* readout_x_ = nullptr;
  TDigibox* readout_y_ = nullptr;
  TPlotra* chart_ = nullptr;
};

// The left button held on the chart area; every iteration moves the pointer by a pixel, so
// every move pans and repaints.
void PanStep(benchmark::State& state) {
  TProgramWindow window(static_cast<int32_t>(state.range(0)));
  TForm& form = window.Form();
  THeadlessHost& host = window.Host();
  host.MouseMove(form, 200, 180);
  host.MouseDown(form, 200, 180);
  host.MouseMove(form, 200, 180);
  int32_t x = 200;
  for (auto _ : state) {
    x = x == 200 ? 201 : 200;
    host.MouseMove(form, x, 180);
  }
  host.MouseUp(form, x, 180);
  state.SetLabel(std::to_string(2 * state.range(0) + 2) + " items");
}
BENCHMARK(PanStep)->Arg(400)->Arg(499999)->Unit(benchmark::kMillisecond);

void CrossHairFollowingMove(benchmark::State& state) {
  TProgramWindow window(400);
  window.FollowPointer();
  TForm& form = window.Form();
  THeadlessHost& host = window.Host();
  int32_t x = 200;
  for (auto _ : state) {
    x = x == 200 ? 201 : 200;
    host.MouseMove(form, x, 180);
  }
}
BENCHMARK(CrossHairFollowingMove)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexa
