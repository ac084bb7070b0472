#pragma once
// A chart on a form shown on a headless host of the test's own, with every chart event written
// into a log, for driving the mouse handling with real event sequences.
//
// The chart is 260 x 180 pixels at the form's origin, margins 150/10/20/60 and no shadow, so its
// chart area is x 150 ... 250, y 20 ... 120 (plot 100 x 100 pixels); the X axis of layer 1 lies
// below it, the Y axis left of it. Layer 1 starts with X 0 ... 800 and Y 0 ... 100, and the
// pointer starts on the chart area.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "chart/Plotra.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Forms.h"
#include "platform/HeadlessHost.h"
#include "platform/Screen.h"

namespace vexa {

// X low, X high, Y low, Y high.
using TRanges = std::array<double, 4>;

// The pixels of a window at one moment.
struct TPicture {
  int32_t Width = 0;
  std::vector<uint32_t> Pixels;
  uint32_t At(int32_t x, int32_t y) const { return Pixels.at(static_cast<size_t>(y) * Width + x); }
  friend bool operator==(const TPicture&, const TPicture&) = default;
};

class ChartMouseTest : public ::testing::Test {
 protected:
  static constexpr int32_t kLeft = 150;
  static constexpr int32_t kRight = 250;
  static constexpr int32_t kTop = 20;
  static constexpr int32_t kBottom = 120;

  void SetUp() override {
    Application().SetHost(&host);
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 300);
    chart = new TPlotra(form.get());
    chart->SetParent(form.get());
    chart->SetMarginLeft(150);
    chart->SetMarginRight(10);
    chart->SetMarginTop(20);
    chart->SetMarginBottom(60);
    chart->SetBounds(0, 0, 260, 180);
    form->Show();
    SetRanges(1, {0, 800, 0, 100});
    host.MouseMove(*form, 200, 70);  // the pointer rests on the chart area
    Record();
  }
  void TearDown() override {
    form.reset();
    Screen().SetCursor(crDefault);
    Application().SetHost(nullptr);
  }

  void SetRanges(int32_t layer, const TRanges& r) { chart->SetLayerRanges(layer, false, r[0], r[2], r[1], r[3], false); }
  TRanges Ranges(int32_t layer) const {
    const TScaleProps& x = chart->XSettings(layer);
    const TScaleProps& y = chart->YSettings(layer);
    return {x.RangeLow(), x.RangeHigh(), y.RangeLow(), y.RangeHigh()};
  }
  void MakeLogarithmic(int32_t layer, const TRanges& r) {
    SetRanges(layer, r);
    chart->XSettings(layer).SetLogarithmic(true);
    chart->YSettings(layer).SetLogarithmic(true);
  }
  // Both axes of the layer linear or logarithmic, with these ranges.
  void SetAxes(int32_t layer, bool logarithmic, const TRanges& r) {
    chart->XSettings(layer).SetLogarithmic(false);
    chart->YSettings(layer).SetLogarithmic(false);
    if (logarithmic) {
      MakeLogarithmic(layer, r);
    } else {
      SetRanges(layer, r);
    }
  }

  TPicture Picture() {
    const TBitmap& b = host.Surface(*form);
    TPicture p{b.Width(), {}};
    for (int32_t y = 0; y < b.Height(); ++y) p.Pixels.insert(p.Pixels.end(), b.ScanLine(y), b.ScanLine(y) + b.Width());
    return p;
  }

  // Press at `from`, the first move there (which takes the drag start), then moves along `path`.
  void PressAndMove(TPoint from, const std::vector<TPoint>& path, TMouseButton button = mbLeft) {
    host.MouseMove(*form, from.X, from.Y);
    host.MouseDown(*form, from.X, from.Y, button);
    host.MouseMove(*form, from.X, from.Y);
    for (const TPoint p : path) host.MouseMove(*form, p.X, p.Y);
  }
  void DragTo(TPoint from, TPoint to, TMouseButton button = mbLeft) {
    PressAndMove(from, {to}, button);
    host.MouseUp(*form, to.X, to.Y, button);
  }

  // Every chart event as a line of the log.
  void Record() {
    auto note = [this](const std::string& s) { log.push_back(s); };
    chart->OnZoomPan = [note](TObject*) { note("zoompan"); };
    auto rect = [note](const char* what) {
      return [note, what](TObject*, int32_t layer, double lo_x, double lo_y, double hi_x, double hi_y) {
        std::ostringstream s;
        s << what << " " << layer << " " << lo_x << " " << lo_y << " " << hi_x << " " << hi_y;
        note(s.str());
      };
    };
    chart->OnRubberBand = rect("rubberband");
    chart->OnSelectRect = rect("selectrect");
    chart->OnMouseDown = [note](TObject*, TMouseButton b, TShiftState, int32_t x, int32_t y) {
      note("down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    chart->OnMouseUp = [note](TObject*, TMouseButton b, TShiftState, int32_t x, int32_t y) {
      note("up " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    chart->OnDblClick = [note](TObject*) { note("dblclick"); };
    chart->OnMouseEnter = [note](TObject*) { note("enter"); };
    chart->OnMouseLeave = [note](TObject*) { note("leave"); };
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  THeadlessHost host;
  std::unique_ptr<TForm> form;
  TPlotra* chart = nullptr;
  std::vector<std::string> log;
};

}  // namespace vexa
