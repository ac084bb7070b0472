/*
 * Implements the helpers the Qt tests share: starting Xvfb and reading its display number from a
 * pipe, running xdotool and collecting its output, pumping Qt events until a condition holds, and
 * comparing a grabbed window with a form's composed surface. Processes start through posix_spawnp
 * with the current environment, so xdotool talks to whatever DISPLAY the test setup exported.
 */
#include "XServer.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QScreen>
#include <stdexcept>

#include "platform/Forms.h"
#include "platform/qt/FormWindow.h"

extern char** environ;

namespace vexa::test {

namespace {

constexpr int kServerStartMilliseconds = 20000;

// The arguments are taken by value so each string's data() gives the mutable char* that argv
// needs; -1 when the program cannot be started.
int SpawnWith(std::vector<std::string> args, const posix_spawn_file_actions_t* actions) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

// The display number Xvfb writes to `fd` once it accepts connections.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  const QDeadlineTimer deadline(kServerStartMilliseconds);
  while (!deadline.hasExpired()) {
    pollfd p{fd, POLLIN, 0};
    // Polling with the remaining time keeps a silent server from blocking past the deadline.
    if (poll(&p, 1, static_cast<int>(deadline.remainingTime())) <= 0) break;
    char c;
    if (read(fd, &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  return number;
}

// Runs xdotool and collects what it prints; true when it exited with status 0.
bool RunXDoTool(const std::vector<std::string>& args, std::string& output) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child keeps only the write end, as its standard output.
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  std::vector<std::string> command{"xdotool"};
  command.insert(command.end(), args.begin(), args.end());
  const int pid = SpawnWith(command, &actions);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end is closed before reading, so read sees end of file once xdotool exits
  // instead of blocking.
  close(pipe_fds[1]);
  char buffer[256];
  for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
  close(pipe_fds[0]);
  // Checked only after both pipe ends are closed, so a failed spawn still releases them.
  if (pid <= 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  if (!output.empty() && output.back() == '\n') output.pop_back();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TXServer::TXServer() {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  // With -displayfd, Xvfb picks a free display number itself and writes it to the pipe's write
  // end, which the child inherits because only the read end is closed for it.
  pid_ = SpawnWith({"Xvfb", "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
               &actions);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_fds[1]);
  const std::string number = pid_ > 0 ? ReadDisplayNumber(pipe_fds[0]) : std::string();
  close(pipe_fds[0]);
  if (number.empty()) {
    // Ends a server that started but never reported a display before throwing.
    Stop();
    throw std::runtime_error("Xvfb did not start");
  }
  display_ = ":" + number;
}

TXServer::~TXServer() { Stop(); }

// Safe to call twice: pid_ is reset after the server has been reaped.
void TXServer::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

int SpawnProcess(std::vector<std::string> args) { return SpawnWith(std::move(args), nullptr); }

bool XDoTool(const std::vector<std::string>& args) {
  std::string output;
  return RunXDoTool(args, output);
}

std::string XDoToolOutput(const std::vector<std::string>& args) {
  std::string output;
  return RunXDoTool(args, output) ? output : std::string();
}

bool WaitUntil(const std::function<bool()>& done, int timeout_ms) {
  const QDeadlineTimer deadline(timeout_ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    // Each pass waits at most 10 ms for events; deferred deletions are delivered by hand because
    // processEvents outside an event loop does not run them.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

// Grabs from the top-level window at the widget's offset, so a widget embedded in another window
// is grabbed where it sits.
QImage GrabScreen(const TFormWindow& window) {
  const QWidget* top = window.window();
  const QPoint offset = window.mapTo(top, QPoint(0, 0));
  return window.screen()
      ->grabWindow(top->winId(), offset.x(), offset.y(), window.width(), window.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

bool ScreenShowsForm(const TFormWindow& window, const TForm& form) {
  const QImage shot = GrabScreen(window);
  const TBitmap& composed = form.ComposedSurface();
  // A size difference, as while a resize is still on its way, fails at once.
  if (shot.width() != composed.Width() || shot.height() != composed.Height()) return false;
  for (int y = 0; y < shot.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
    const uint32_t* expected = composed.ScanLine(y);
    for (int x = 0; x < shot.width(); ++x) {
      // Alpha is masked from the screen pixel; the composed pixel is compared as it is.
      if ((line[x] & 0xFFFFFF) != expected[x]) return false;
    }
  }
  return true;
}

std::vector<std::string> XDoToolMoveTo(const TFormWindow& window, int x, int y) {
  const QPoint global = window.mapToGlobal(QPoint(x, y));
  // --sync makes xdotool wait until the pointer has arrived before the next command.
  return {"mousemove", "--sync", std::to_string(global.x()), std::to_string(global.y())};
}

}  // namespace vexa::test
