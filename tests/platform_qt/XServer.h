#pragma once
// A private X server (Xvfb) for the Qt tests, input through xdotool, and waiting for Qt.
#include <functional>
#include <string>
#include <vector>

#include <QImage>

namespace vexa {

class TForm;
class TFormWindow;

namespace test {

// Starts Xvfb on a display number it picks itself and ends it on destruction.
class TXServer {
 public:
  TXServer();
  ~TXServer();
  TXServer(const TXServer&) = delete;
  TXServer& operator=(const TXServer&) = delete;
  // ":N".
  const std::string& Display() const { return display_; }

 private:
  void Stop();

  int pid_ = -1;
  std::string display_;
};

// Starts a program (searched in PATH) with the current environment; its process id, or -1.
int SpawnProcess(std::vector<std::string> args);
// Runs xdotool with `args` on the current DISPLAY and waits for it; true when it succeeded.
bool XDoTool(const std::vector<std::string>& args);
// As XDoTool, returning what it printed (without the last line feed); empty when it failed.
std::string XDoToolOutput(const std::vector<std::string>& args);
// Processes Qt events until `done` holds or `timeout_ms` has passed; returns `done()`.
bool WaitUntil(const std::function<bool()>& done, int timeout_ms = 10000);
// The window as the X server shows it.
QImage GrabScreen(const TFormWindow& window);
// The screen shows exactly what the form composed last.
bool ScreenShowsForm(const TFormWindow& window, const TForm& form);
// The X window id and the position inside it of `window`, for xdotool.
std::vector<std::string> XDoToolMoveTo(const TFormWindow& window, int x, int y);

}  // namespace test
}  // namespace vexa
