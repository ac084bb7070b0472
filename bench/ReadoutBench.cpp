// The numeric readout: the text of one value in each display type, and a value change that
// repaints the readout at once, as the program does for two readouts on every mouse move.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>

#include "platform/Forms.h"
#include "readout/Digibox.h"

namespace vexa {
namespace {

// Values of the kind the program shows, taken in turn so that no call repeats the previous one.
constexpr std::array<double, 8> kValues = {12.3456, -0.0421, 3.5, 1234.5, 0.25, -7.125, 86.75, 512.0};

void FormatDisplayTextByType(benchmark::State& state) {
  TDisplayFormat format;
  format.DisplayType = static_cast<TDisplay>(state.range(0));
  format.Precision = 4;
  size_t i = 0;
  for (auto _ : state) {
    format.Value = kValues[i++ % kValues.size()] * 1000.0;
    benchmark::DoNotOptimize(FormatDisplayText(format));
  }
}
BENCHMARK(FormatDisplayTextByType)->ArgName("type")->DenseRange(dtFloat, dtEEngNoDP);

// A readout as the program's window has it, shown on a form of the headless host.
struct TReadoutWindow {
  TForm form{nullptr};
  std::array<std::unique_ptr<TDigibox>, 2> boxes;

  TReadoutWindow() {
    form.SetBounds(0, 0, 640, 400);
    int32_t top = 32;
    for (auto& box : boxes) {
      box = std::make_unique<TDigibox>(nullptr);
      box->SetParent(&form);
      box->SetBounds(456, top, 161, 22);
      box->Font().SetName("Arial");
      box->Font().SetHeight(-13);
      box->SetLeftSpace(30);
      box->SetColorLabBakG(clYellow);
      top += 32;
    }
    form.Show();
    form.FlushPaints();
  }
};

void ValueChangeWithRepaint(benchmark::State& state) {
  TReadoutWindow window;
  size_t i = 0;
  for (auto _ : state) {
    window.boxes[0]->SetValue(kValues[i++ % kValues.size()]);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ValueChangeWithRepaint)->Unit(benchmark::kMicrosecond);

// What the window's handler does per mouse move over the chart: both readouts not empty and
// given a new value each.
void TwoReadoutsPerMouseMove(benchmark::State& state) {
  TReadoutWindow window;
  size_t i = 0;
  for (auto _ : state) {
    for (auto& box : window.boxes) {
      box->SetEmpty(false);
      box->SetValue(kValues[i++ % kValues.size()]);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(TwoReadoutsPerMouseMove)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexa
