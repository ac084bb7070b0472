// The platform's share of one mouse move over the program's window (routing to the control under
// the pointer, pending paints, composing the 628 x 397 window for the host from what changed) and
// of reading a window layout of the same size.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/HeadlessHost.h"
#include "platform/LayoutReader.h"
#include "platform/Properties.h"
#include "platform/StdCtrls.h"

namespace vexa {
namespace {

const char* const kWindowLayout = R"(object Form1: TForm
  Left = 285
  Top = 278
  Width = 628
  Height = 397
  Caption = 'Time Series Plot'
  Color = clBtnFace
  Font.Height = -16
  Font.Name = 'System'
  object Panel1: TButton
    Left = 10
    Top = 10
    Width = 431
    Height = 351
    TabStop = False
  end
  object ButDone: TButton
    Left = 464
    Top = 316
    Width = 145
    Height = 41
    Caption = 'Done'
    Font.Height = -17
    Font.Name = 'MS Sans Serif'
    TabOrder = 0
  end
  object CBMX: TCheckBox
    Left = 454
    Top = 106
    Width = 161
    Height = 21
    Caption = 'Mouse X Coords'
    Checked = True
    TabOrder = 1
  end
  object CBMY: TCheckBox
    Left = 454
    Top = 130
    Width = 161
    Height = 21
    Caption = 'Mouse Y Coords'
    Checked = True
    TabOrder = 2
  end
end
)";

void BM_ReadWindowLayout(benchmark::State& state) {
  for (auto _ : state) {
    TForm form(nullptr);
    ReadLayout(form, kWindowLayout);
    benchmark::DoNotOptimize(form.ComponentCount());
  }
}
BENCHMARK(BM_ReadWindowLayout);

// Reads the window, lets `prepare` set it up, shows it and moves the pointer to and fro over the
// large control.
template <class Prepare>
void MoveOverWindow(benchmark::State& state, Prepare prepare) {
  THeadlessHost host;
  Application().SetHost(&host);
  {
    TForm form(nullptr);
    ReadLayout(form, kWindowLayout);
    prepare(form);
    form.Show();
    int32_t x = 100;
    for (auto _ : state) {
      x = x == 100 ? 101 : 100;
      host.MouseMove(form, x, 200);
    }
  }
  Application().SetHost(nullptr);
}

// The large control repaints on nothing.
void BM_MouseMoveOverWindow(benchmark::State& state) {
  MoveOverWindow(state, [](TForm&) {});
}
BENCHMARK(BM_MouseMoveOverWindow);

// A small control ("CBMX", 161 x 21) or the large one itself (431 x 351) repaints on every move:
// the paint and the copy of that control into the window.
void BM_MouseMoveRepaintingControl(benchmark::State& state, const char* repainted) {
  MoveOverWindow(state, [repainted](TForm& form) {
    auto& target = dynamic_cast<TControl&>(*form.FindComponent(repainted));
    dynamic_cast<TControl&>(*form.FindComponent("Panel1")).OnMouseMove = [&target](TObject*, TShiftState, int32_t, int32_t) {
      target.Invalidate();
    };
  });
}
BENCHMARK_CAPTURE(BM_MouseMoveRepaintingControl, small_control, "CBMX");
BENCHMARK_CAPTURE(BM_MouseMoveRepaintingControl, large_control, "Panel1");

}  // namespace
}  // namespace vexa
