/*
 * Saves the chart's picture as PNG or copies it to the clipboard, both times without crosshairs.
 * The chart call runs inside ReportingFailure, which turns an Exception into an error box titled
 * with the application's title.
 */
#include "app/SavePicture.h"

#include <optional>

#include "chart/Plotra.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Exceptions.h"
#include "platform/WindowHost.h"

namespace vexa {

namespace {

// Runs `act`; what it raises is told in a message box instead of ending the program.
template <typename Act>
void ReportingFailure(Act act) {
  try {
    act();
  } catch (const Exception& error) {
    Application().MessageBox(error.what(), Application().Title(), MB_OK | MB_ICONERROR);
  }
}

}  // namespace

void SaveChartPicture(TCustomPlotra& chart, std::string& file_name) {
  const std::optional<std::string> chosen =
      Application().Host().SaveFileDialog({"Save the chart as a picture", file_name, "PNG images (*.png)"});
  // A cancelled dialog returns with file_name unchanged.
  if (!chosen) return;
  // The name is stored before saving, so even a failed save's path is suggested next time.
  file_name = *chosen;
  ReportingFailure([&] { chart.SaveToPng(*chosen, pcWithoutCrossHairs); });
}

void CopyChartPicture(TCustomPlotra& chart) {
  ReportingFailure([&] {
    TBitmap picture;
    chart.CopyPicture(picture, pcWithoutCrossHairs);
    Application().Host().CopyToClipboard(picture);
  });
}

}  // namespace vexa
