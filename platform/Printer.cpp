/*
 * Keeps one printer that is made on first use. Its page is a bitmap cleared to white, 2480 by 3508
 * pixels at 300 dots per inch unless SetPage changes it. Fonts drawn on its canvas are adjusted to
 * the printer's resolution.
 */
#include "platform/Printer.h"

#include <optional>

#include "platform/Screen.h"

namespace vexa {

namespace {
// 210 mm is about 8.27 inches, which gives 2480 pixels at 300 dots per inch; 297 mm gives 3508.
constexpr int32_t kA4WidthAt300 = 2480;
constexpr int32_t kA4HeightAt300 = 3508;
constexpr int32_t kPrinterPixelsPerInch = 300;
}  // namespace

TPrinter::TPrinter() { SetPage(kA4WidthAt300, kA4HeightAt300, kPrinterPixelsPerInch); }

void TPrinter::SetPage(int32_t width, int32_t height, int32_t pixels_per_inch) {
  page_.SetSize(width, height);
  page_.Fill(ColorToPixel(clWhite));
  page_.Canvas().SetPixelsPerInchY(pixels_per_inch);
  page_.Canvas().Font().SetPixelsPerInch(pixels_per_inch);
}

namespace {
std::optional<TPrinter>& PrinterInstance() {
  static std::optional<TPrinter> printer;
  return printer;
}
}  // namespace

TPrinter& Printer() {
  std::optional<TPrinter>& printer = PrinterInstance();
  if (!printer) printer.emplace();
  return *printer;
}

bool IsPrinterCanvas(const TCanvas& canvas) {
  std::optional<TPrinter>& printer = PrinterInstance();
  // If no printer has been made, no canvas can be its canvas, so the answer is false without
  // building the large page.
  return printer && &canvas == &printer->Canvas();
}

void RealiseFontForCanvas(TCanvas& canvas, int32_t points) {
  if (!IsPrinterCanvas(canvas)) return;
  TFont& font = canvas.Font();
  // The point size is applied while the font has the screen's resolution, and only then is the
  // font given the canvas's own vertical resolution.
  font.SetPixelsPerInch(Screen().PixelsPerInch());
  font.SetSize(points);
  font.SetPixelsPerInch(GetDeviceCaps(canvas, LOGPIXELSY));
}

}  // namespace vexa
