// The program as a user meets it: its own process with a real window on a private X server,
// the real pointer moved, dragged and wheeled, keys typed and the window resized with xdotool,
// the window read back from the screen.
// With VEXA_SCREENSHOT_OUT=<file.png> set, the window with the pointer over the chart is saved
// there (the README's screenshot).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include "XServer.h"

namespace vexa {
namespace {

using test::WaitUntil;
using test::XDoTool;
using test::XDoToolOutput;

constexpr int kStartMilliseconds = 60000;
constexpr QRgb kTeal = 0x008080;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kBlack = 0x000000;
// Where the stored layout puts the chart, its chart area and the controls beside it (client
// coordinates).
const QRect kChart(10, 10, 431, 351);
const QRect kChartArea(65, 32, 371, 289);
const QRect kXAxisLabels(65, 322, 371, 36);
const QRect kReadouts(456, 32, 161, 54);
const QPoint kDone(464 + 72, 316 + 20);

// The program's process; killed if a test leaves it running.
class TProgram {
 public:
  TProgram() : pid_(test::SpawnProcess({VEXA_PROGRAM})) {}
  ~TProgram() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  bool Started() const { return pid_ > 0; }
  // The exit status once the process has ended, within `timeout_ms`; nothing when it did not.
  std::optional<int> ExitStatus(int timeout_ms) {
    std::optional<int> status;
    WaitUntil(
        [&] {
          int raw = 0;
          if (waitpid(pid_, &raw, WNOHANG) != pid_) return false;
          pid_ = -1;
          status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
          return true;
        },
        timeout_ms);
    return status;
  }

 private:
  int pid_;
};

class ProgramWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program_.Started());
    window_ = XDoToolOutput({"search", "--sync", "--onlyvisible", "--name", "^Time Series Plot$"});
    ASSERT_FALSE(window_.empty());
    std::istringstream geometry(XDoToolOutput({"getwindowgeometry", "--shell", window_}));
    for (std::string line; std::getline(geometry, line);) {
      if (line.starts_with("X=")) origin_.setX(std::stoi(line.substr(2)));
      if (line.starts_with("Y=")) origin_.setY(std::stoi(line.substr(2)));
    }
    // Painted once the first series shows in the chart area.
    ASSERT_TRUE(WaitUntil([&] { return Count(Shot(), kChartArea, kBlue) > 100; }, kStartMilliseconds));
  }

  QImage Shot() const {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin_.x(), origin_.y(), size_.width(), size_.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  // The column of the chart area's right frame line: the rightmost one black from its top to its
  // bottom (at least within the stored chart area's rows, which it keeps when it grows).
  static int RightFrameColumn(const QImage& image) {
    const int rows = kChartArea.height() - 20;
    for (int x = image.width() - 1; x >= 0; --x) {
      if (Count(image, QRect(x, kChartArea.top() + 10, 1, rows), kBlack) == rows) return x;
    }
    return -1;
  }
  static int Count(const QImage& image, const QRect& area, QRgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == colour;
    }
    return n;
  }
  static bool Differs(const QImage& a, const QImage& b, const QRect& area) { return a.copy(area) != b.copy(area); }
  // The crosshair's vertical and horizontal lines run through `at` across most of the chart area.
  static bool CrossHairAt(const QImage& image, QPoint at) {
    const QRect column(at.x(), kChartArea.top(), 1, kChartArea.height());
    const QRect row(kChartArea.left(), at.y(), kChartArea.width(), 1);
    return Count(image, column, kTeal) > kChartArea.height() / 2 && Count(image, row, kTeal) > kChartArea.width() / 2;
  }
  std::vector<std::string> MoveTo(QPoint p) const {
    return {"mousemove", "--sync", std::to_string(origin_.x() + p.x()), std::to_string(origin_.y() + p.y())};
  }
  bool Run(std::vector<std::vector<std::string>> steps) const {
    std::vector<std::string> args;
    for (const auto& step : steps) args.insert(args.end(), step.begin(), step.end());
    return XDoTool(args);
  }

  TProgram program_;
  std::string window_;
  QPoint origin_;
  QSize size_{628, 397};
};

TEST_F(ProgramWindowTest, PointerDragAndDoneInARealWindow) {
  EXPECT_EQ(XDoToolOutput({"getwindowname", window_}), "Time Series Plot");
  const QImage first = Shot();

  // The pointer over the chart: crosshair at the pointer, readouts with numbers.
  const QPoint over(kChart.left() + 200, kChart.top() + 150);
  ASSERT_TRUE(Run({MoveTo(over)}));
  QImage pointed;
  ASSERT_TRUE(WaitUntil([&] { return CrossHairAt(pointed = Shot(), over); }, kStartMilliseconds));
  EXPECT_TRUE(Differs(first, pointed, kReadouts));
  if (const char* path = std::getenv("VEXA_SCREENSHOT_OUT"); path != nullptr && *path != '\0') {
    EXPECT_TRUE(pointed.save(path, "PNG")) << path;
  }

  // A left-button drag pans: the axis labels move, the crosshair follows the pointer. The drag
  // starts at the first move with the button held; the window system may merge moves that queue
  // up, so the next waits until the program has seen the first.
  const QPoint drag_start(over.x() - 30, over.y() + 20);
  ASSERT_TRUE(Run({{"mousedown", "1"}, MoveTo(drag_start)}));
  ASSERT_TRUE(WaitUntil([&] { return CrossHairAt(Shot(), drag_start); }, kStartMilliseconds));
  const QPoint to(drag_start.x() - 60, drag_start.y() + 40);
  ASSERT_TRUE(Run({MoveTo(to), {"mouseup", "1"}}));
  QImage panned;
  EXPECT_TRUE(WaitUntil(
      [&] {
        panned = Shot();
        return CrossHairAt(panned, to) && Differs(pointed, panned, kXAxisLabels);
      },
      kStartMilliseconds));

  // Backspace steps back to the view before the drag.
  ASSERT_TRUE(Run({{"key", "BackSpace"}}));
  EXPECT_TRUE(WaitUntil([&] { return !Differs(pointed, Shot(), kXAxisLabels); }, kStartMilliseconds));

  // A wheel notch away from the user over the chart zooms in (other axis labels), Backspace undoes it.
  ASSERT_TRUE(Run({{"click", "4"}}));
  EXPECT_TRUE(WaitUntil([&] { return Differs(pointed, Shot(), kXAxisLabels); }, kStartMilliseconds));
  ASSERT_TRUE(Run({{"key", "BackSpace"}}));
  EXPECT_TRUE(WaitUntil([&] { return !Differs(pointed, Shot(), kXAxisLabels); }, kStartMilliseconds));

  // The window made larger: the chart grows with it (its right frame line moves by the growth)
  // and Done keeps its distance to the right edge.
  const int frame = RightFrameColumn(Shot());
  ASSERT_GT(frame, kChartArea.left());
  size_ = QSize(800, 500);
  ASSERT_TRUE(XDoTool({"windowsize", "--sync", window_, "800", "500"}));
  EXPECT_TRUE(WaitUntil([&] { return RightFrameColumn(Shot()) == frame + 800 - 628; }, kStartMilliseconds))
      << RightFrameColumn(Shot());

  // "Done" ends the program with status 0.
  ASSERT_TRUE(Run({MoveTo(kDone + QPoint(800 - 628, 0)), {"click", "1"}}));
  EXPECT_EQ(program_.ExitStatus(kStartMilliseconds), std::optional<int>(0));
}

TEST_F(ProgramWindowTest, CtrlCPutsTheChartWithoutTheCrossHairOnTheClipboard) {
  const QPoint over(kChart.left() + 200, kChart.top() + 150);
  ASSERT_TRUE(Run({MoveTo(over)}));
  ASSERT_TRUE(WaitUntil([&] { return CrossHairAt(Shot(), over); }, kStartMilliseconds));
  ASSERT_TRUE(XDoTool({"key", "ctrl+c"}));
  QImage copied;
  ASSERT_TRUE(WaitUntil(
      [&] {
        copied = QGuiApplication::clipboard()->image();
        return copied.size() == kChart.size();
      },
      kStartMilliseconds));
  // The chart as the screen shows it, but where the screen shows the crosshair.
  const QImage chart = Shot().copy(kChart);
  copied = copied.convertToFormat(QImage::Format_RGB32);
  int crosshair_pixels = 0;
  for (int y = 0; y < chart.height(); ++y) {
    for (int x = 0; x < chart.width(); ++x) {
      if ((copied.pixel(x, y) & 0xFFFFFF) == (chart.pixel(x, y) & 0xFFFFFF)) continue;
      ASSERT_EQ(chart.pixel(x, y) & 0xFFFFFF, kTeal) << x << ", " << y;
      ++crosshair_pixels;
    }
  }
  EXPECT_GT(crosshair_pixels, kChartArea.width() / 2);
}

}  // namespace
}  // namespace vexa
