#pragma once
// The real program started on a headless host of the test's own, and what its tests do to it.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/Form1.h"
#include "app/Program.h"
#include "chart/Plotra.h"
#include "platform/Application.h"
#include "platform/HeadlessHost.h"
#include "platform/Random.h"
#include "platform/StdCtrls.h"

namespace vexa {

constexpr TColor kTeal = 0x808000;
constexpr int32_t kSeriesItems = 401;

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application().SetHost(&host_);
    // The state the generator has in a fresh process.
    SetRandSeed(0);
    StartProgram();
    Application().Run();
    ASSERT_NE(Form1, nullptr);
  }
  void TearDown() override {
    EndProgram();
    Application().SetHost(nullptr);
  }

  // Ends the program and starts it afresh, as a new process would.
  void Restart() {
    TearDown();
    SetUp();
  }

  TForm1& Form() { return *Form1; }
  TPlotra& Chart() { return *Form1->Plotra1; }
  // A point of the chart control in the window's client coordinates.
  TPoint OnChart(int32_t x, int32_t y) { return {Chart().Left() + x, Chart().Top() + y}; }
  void MoveOverChart(int32_t x, int32_t y) {
    const TPoint p = OnChart(x, y);
    host_.MouseMove(Form(), p.X, p.Y);
  }
  void ClickBox(TCheckBox& box) { host_.Click(Form(), box.Left() + 8, box.Top() + box.Height() / 2); }
  // Whether a crosshair line runs along a row or a column of the window: most of the chart
  // area's pixels there have the crosshair's colour (a crossing line adds only one).
  bool LineInRow(int32_t y) { return TealPixels(Chart().Left(), y, 1, 0) > 100; }
  bool LineInColumn(int32_t x) { return TealPixels(x, Chart().Top(), 0, 1) > 100; }
  int32_t TealPixels(int32_t x, int32_t y, int32_t dx, int32_t dy) {
    const TBitmap& s = host_.Surface(Form());
    int32_t n = 0;
    for (int32_t i = 0; i < 431; ++i) n += s.PixelAt(x + i * dx, y + i * dy) == ColorToPixel(kTeal);
    return n;
  }
  // A left-button drag: the press, the first move (where the drag starts), a move and the release.
  void Pan(TPoint from, TPoint to) {
    host_.MouseDown(Form(), from.X, from.Y);
    host_.MouseMove(Form(), from.X, from.Y);
    host_.MouseMove(Form(), to.X, to.Y);
    host_.MouseUp(Form(), to.X, to.Y);
  }
  void ExpectRanges(double x_low, double x_high, double y_low, double y_high) {
    EXPECT_DOUBLE_EQ(Chart().Scale1X().RangeLow(), x_low);
    EXPECT_DOUBLE_EQ(Chart().Scale1X().RangeHigh(), x_high);
    EXPECT_DOUBLE_EQ(Chart().Scale1Y().RangeLow(), y_low);
    EXPECT_DOUBLE_EQ(Chart().Scale1Y().RangeHigh(), y_high);
  }

  THeadlessHost host_;
};

}  // namespace vexa
