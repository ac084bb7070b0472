/*
 * Polls every 20 ms until the form's window exists and has painted once, then saves it as PNG,
 * prints the result and ends the application's loop. A failure sets a file-level flag that
 * ScreenshotFailed reads after the loop.
 */
#include "app/Screenshot.h"

#include <cstdio>
#include <exception>

#include <QCoreApplication>
#include <QTimer>

#include "platform/Application.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtHost.h"

namespace vexa {

namespace {

bool failed = false;
constexpr int kPollMilliseconds = 20;

}  // namespace

void SaveScreenshotOncePainted(TQtHost& host, TForm& form, const std::string& path) {
  // The timer is parented to the application instance, which owns and deletes it.
  auto* poll = new QTimer(QCoreApplication::instance());
  QObject::connect(poll, &QTimer::timeout, [poll, &host, &form, path] {
    const TFormWindow* window = host.Window(form);
    if (window == nullptr || window->PaintCount() == 0) return;
    // Stopping first ensures the save runs just once.
    poll->stop();
    try {
      host.SaveScreenToPNG(form, path);
      std::printf("Saved the window as %s\n", path.c_str());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "timeseries-plot: %s\n", e.what());
      failed = true;
    }
    // Termination follows both success and failure.
    Application().Terminate();
  });
  poll->start(kPollMilliseconds);
}

bool ScreenshotFailed() { return failed; }

}  // namespace vexa
