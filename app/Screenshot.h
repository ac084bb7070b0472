#pragma once
// Unattended runs: a picture of the program's window instead of a session at the screen.
#include <string>

namespace vexa {

class TForm;
class TQtHost;

// Once the form's window has painted, saves it as the screen shows it to `path` (PNG) and ends
// the program; a failure to save is printed and makes ScreenshotFailed true.
void SaveScreenshotOncePainted(TQtHost& host, TForm& form, const std::string& path);
bool ScreenshotFailed();

}  // namespace vexa
