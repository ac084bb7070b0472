// The program's window through the headless host, after 1 activation (802 items) and after 1000
// (802 000 items): one move of the pointer over the chart (the chart's handling, the window's
// handler with its two readout repaints and the crosshair refresh, the compose of the window)
// and one pan step of a left-button drag (new ranges, a full repaint of the chart, the compose),
// and one step of a window resize (the controls placed, the chart's axes fitted to its new size,
// a full repaint of the chart and the window composed afresh), one wheel notch (at 1247
// activations for a million items); the chart's picture copied and saved.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/Form1.h"
#include "app/Program.h"
#include "chart/Plotra.h"
#include "platform/Application.h"
#include "platform/HeadlessHost.h"
#include "platform/Random.h"

namespace vexa {
namespace {

// The program started on a headless host and activated `activations` times.
class TStartedProgram {
 public:
  explicit TStartedProgram(int64_t activations) {
    Application().SetHost(&host_);
    SetRandSeed(0);
    StartProgram();
    Application().Run();
    // The later activations paint once at their end, or setting up would outlast the runs.
    TPlotra& chart = *Form1->Plotra1;
    chart.SetPaintSuppressed(true);
    for (int64_t i = 1; i < activations; ++i) {
      host_.Deactivate(*Form1);
      host_.Activate(*Form1);
    }
    chart.SetPaintSuppressed(false);
  }
  ~TStartedProgram() {
    EndProgram();
    Application().SetHost(nullptr);
  }
  THeadlessHost& Host() { return host_; }
  TForm1& Form() { return *Form1; }

 private:
  THeadlessHost host_;
};

// Two points of the chart area, in the window's client coordinates.
constexpr int32_t kAX = 10 + 150;
constexpr int32_t kAY = 10 + 120;
constexpr int32_t kBX = 10 + 250;
constexpr int32_t kBY = 10 + 200;

void BM_MouseMoveOverChart(benchmark::State& state) {
  TStartedProgram program(state.range(0));
  bool at_a = false;
  for (auto _ : state) {
    at_a = !at_a;
    program.Host().MouseMove(program.Form(), at_a ? kAX : kBX, at_a ? kAY : kBY);
  }
  state.counters["items"] = program.Form().Plotra1->ItemCount();
}
BENCHMARK(BM_MouseMoveOverChart)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PanStep(benchmark::State& state) {
  TStartedProgram program(state.range(0));
  program.Host().MouseDown(program.Form(), kAX, kAY);
  bool at_a = true;
  for (auto _ : state) {
    at_a = !at_a;
    program.Host().MouseMove(program.Form(), at_a ? kAX : kBX, at_a ? kAY : kBY);
  }
  program.Host().MouseUp(program.Form(), kAX, kAY);
  state.counters["items"] = program.Form().Plotra1->ItemCount();
}
BENCHMARK(BM_PanStep)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

// One wheel notch over the chart: the ranges zoomed about the pointer, a full repaint of the
// chart, the compose. The notches alternate in and out at one point, one gesture, so the ranges
// stay put. 1247 activations make 1 000 094 items.
void BM_WheelNotch(benchmark::State& state) {
  TStartedProgram program(state.range(0));
  program.Form().Plotra1->SetWheelZoom(true);
  program.Host().MouseMove(program.Form(), kBX, kBY);
  int32_t delta = -TCustomPlotra::kWheelNotch;
  for (auto _ : state) {
    delta = -delta;
    program.Host().Wheel(program.Form(), delta, kBX, kBY);
  }
  state.counters["items"] = program.Form().Plotra1->ItemCount();
}
BENCHMARK(BM_WheelNotch)->Arg(1)->Arg(1247)->Unit(benchmark::kMillisecond);

// A frame dragged by the user grows the window a pixel or a few at a time.
void BM_WindowResizeStep(benchmark::State& state) {
  TStartedProgram program(state.range(0));
  bool larger = false;
  for (auto _ : state) {
    larger = !larger;
    program.Host().ResizeWindow(program.Form(), larger ? 801 : 800, larger ? 501 : 500);
  }
  state.counters["items"] = program.Form().Plotra1->ItemCount();
}
BENCHMARK(BM_WindowResizeStep)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

// The chart's picture with the pointer's crosshair on it: a copy without the crosshair (what
// Ctrl+C puts on the clipboard), and that copy saved as a PNG file (Ctrl+S: encoding, writing a
// temporary, flushing it to disk, renaming it). Neither depends on the number of items.
void BM_CopyPictureWithoutCrossHairs(benchmark::State& state) {
  TStartedProgram program(1);
  program.Host().MouseMove(program.Form(), kAX, kAY);
  TBitmap picture;
  for (auto _ : state) {
    program.Form().Plotra1->CopyPicture(picture, pcWithoutCrossHairs);
    benchmark::DoNotOptimize(picture.Bits());
  }
}
BENCHMARK(BM_CopyPictureWithoutCrossHairs)->Unit(benchmark::kMicrosecond);

void BM_SaveToPng(benchmark::State& state) {
  TStartedProgram program(1);
  program.Host().MouseMove(program.Form(), kAX, kAY);
  const std::string path = std::filesystem::temp_directory_path() / "vexa-bench-chart.png";
  for (auto _ : state) program.Form().Plotra1->SaveToPng(path, pcWithoutCrossHairs);
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveToPng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexa
