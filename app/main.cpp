// Time Series Plot: sets the application title, creates the main window from its stored layout
// and runs it in a real window. With VEXA_SCREENSHOT=path set it saves the window as PNG once painted and ends.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <QApplication>

#include "app/Form1.h"
#include "app/Program.h"
#include "app/Screenshot.h"
#include "platform/Application.h"
#include "platform/qt/QtHost.h"

namespace {

constexpr const char* kNoWindowSystem =
    "timeseries-plot: cannot open a window: there is no display (DISPLAY is not set).\n"
    "Run it in a desktop session, or run 'bash scripts/run.sh', which uses a virtual display "
    "and saves a screenshot.\n";

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// Qt ends the process when it cannot reach the window system; say so plainly first.
void ReportFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  if (type == QtFatalMsg) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "timeseries-plot: cannot open a window on display '%s'.\n", display != nullptr ? display : "");
    std::_Exit(EXIT_FAILURE);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fputs(kNoWindowSystem, stderr);
    return EXIT_FAILURE;
  }
  try {
    const QtMessageHandler previous = qInstallMessageHandler(ReportFatal);
    QApplication qt_application(argc, argv);
    qInstallMessageHandler(previous);
    vexa::TQtHost host;

    vexa::StartProgram();
    if (const char* path = std::getenv("VEXA_SCREENSHOT"); path != nullptr && *path != '\0') {
      vexa::SaveScreenshotOncePainted(host, *vexa::Form1, path);
    }
    vexa::Application().Run();
    vexa::EndProgram();
    return vexa::ScreenshotFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "timeseries-plot: %s\n", e.what());
    return EXIT_FAILURE;
  }
}
