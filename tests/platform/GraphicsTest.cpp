/*
 * Tests the graphics objects and colour helpers. Brush, pen and font notify only on real changes,
 * and a font's height follows its point size and the resolution it is set for. Colours resolve to
 * pixels through the system palette. The printer shares one canvas with its own resolution, and
 * only on that canvas does RealiseFontForCanvas change a font.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Graphics.h"
#include "platform/Printer.h"

namespace vexa {
namespace {

// Counts the change notifications of a graphics object.
int Changes(TGraphicsObject& object, const std::function<void()>& change) {
  int count = 0;
  object.OnChange = [&count, &object](TObject* sender) {
    EXPECT_EQ(sender, &object);
    ++count;
  };
  change();
  // Cleared before returning, because the handler captures count, which dies with this call.
  object.OnChange = nullptr;
  return count;
}

TEST(Graphics, BrushColourMakesItSolidAndClearingMakesItWhite) {
  TBrush brush;
  brush.SetColor(clRed);
  // Clearing a red brush also resets its colour to white, but this counts as one notification, not
  // two.
  EXPECT_EQ(Changes(brush, [&] { brush.SetStyle(bsClear); }), 1);
  EXPECT_EQ(brush.Color(), clWhite);
  // The same colour as before still turns a clear brush solid.
  EXPECT_EQ(Changes(brush, [&] { brush.SetColor(clWhite); }), 1);
  EXPECT_EQ(brush.Style(), bsSolid);
  // The brush is now solid and already white, so the same call changes nothing and fires nothing.
  EXPECT_EQ(Changes(brush, [&] { brush.SetColor(clWhite); }), 0);
}

TEST(Graphics, PenAndFontReportRealChangesOnly) {
  TPen pen;
  // Each setter is given what a new pen already holds, so nothing fires. Width 0 leaves the width
  // at 1 without a notification.
  EXPECT_EQ(Changes(pen, [&] { pen.SetWidth(0); pen.SetColor(clBlack); pen.SetStyle(psSolid); }), 0);
  EXPECT_EQ(pen.Width(), 1);
  EXPECT_EQ(Changes(pen, [&] { pen.SetWidth(3); pen.SetMode(pmXor); pen.SetStyle(psDot); }), 3);

  TFont font;
  EXPECT_EQ(Changes(font, [&] { font.SetName("MS Sans Serif"); font.SetHeight(-11); font.SetColor(clWindowText); }), 0);
  EXPECT_EQ(Changes(font, [&] { font.SetName("Arial"); font.SetSize(10); font.SetStyle({fsBold}); }), 3);
}

TEST(Graphics, FontSizeAndHeightFollowTheResolution) {
  struct SizeCase {
    int32_t ppi, points, height;
  };
  // Height is minus the rounded pixel size, points * ppi / 72. For example, 8 pt at 120 ppi is
  // 13.33 pixels, giving -13, and at 300 ppi it is 33.33, giving -33.
  for (const SizeCase& c : {SizeCase{96, 8, -11}, SizeCase{96, 10, -13}, SizeCase{120, 8, -13}, SizeCase{300, 8, -33}}) {
    TFont font;
    font.SetPixelsPerInch(c.ppi);
    font.SetSize(c.points);
    EXPECT_EQ(font.Height(), c.height) << c.ppi << " ppi, " << c.points << " pt";
    EXPECT_EQ(font.Size(), c.points) << c.ppi << " ppi, " << c.points << " pt";
  }
  // Assigning a screen font to a font of another resolution keeps its point size.
  TFont screen;
  screen.SetSize(8);
  TFont paper;
  paper.SetPixelsPerInch(300);
  // Assign carries the 8 pt size, not the screen height of -11, so the paper font at 300 ppi gets
  // -33.
  paper.Assign(screen);
  EXPECT_EQ(paper.Height(), -33);
}

TEST(Graphics, ColoursResolveToPixelsThroughTheSystemPalette) {
  struct ColorCase {
    TColor color;
    uint32_t pixel;
  };
  // RGB(1, 2, 3) gives pixel 0x010203, so a colour holds red in its lowest byte and the pixel
  // reverses the low three bytes. 0x02123456 maps to 0x563412, so its top byte 0x02 does not
  // change the pixel. An unknown SystemColor(200) and clNone both give 0.
  const ColorCase cases[] = {
      {clRed, 0xFF0000},        {clBlue, 0x0000FF},          {RGB(1, 2, 3), 0x010203},
      {clBtnFace, 0xF0F0F0},    {clWindowText, 0x000000},    {clWindow, 0xFFFFFF},
      {SystemColor(200), 0},    {clNone, 0},                 {static_cast<TColor>(0x02123456), 0x563412},
  };
  for (const ColorCase& c : cases) EXPECT_EQ(ColorToPixel(c.color), c.pixel) << std::hex << c.color;
  EXPECT_EQ(PixelToColor(0x010203), RGB(1, 2, 3));
}

TEST(Graphics, PrinterIsOneCanvasWithItsOwnResolution) {
  TBitmap screen(2, 2);
  EXPECT_EQ(GetDeviceCaps(screen.Canvas(), LOGPIXELSY), kDefaultPixelsPerInch);
  // Printer() hands back the same canvas on every call.
  EXPECT_EQ(&Printer().Canvas(), &Printer().Canvas());
  EXPECT_EQ(GetDeviceCaps(Printer().Canvas(), LOGPIXELSY), Printer().PixelsPerInchY());
  EXPECT_GT(Printer().PixelsPerInchY(), kDefaultPixelsPerInch);
}

TEST(Graphics, OnlyThePrinterCanvasRealisesFontsAtItsResolution) {
  TBitmap screen(2, 2);
  screen.Canvas().Font().SetHeight(-20);
  // On a bitmap canvas the call leaves the font's height and resolution untouched.
  RealiseFontForCanvas(screen.Canvas(), 8);
  EXPECT_EQ(screen.Canvas().Font().Height(), -20);
  EXPECT_EQ(screen.Canvas().Font().PixelsPerInch(), kDefaultPixelsPerInch);

  TFont wanted;
  // The printer font ends at the printer's resolution, with the same height that an 8 pt font at
  // the default resolution has.
  wanted.SetSize(8);
  TCanvas& printer = Printer().Canvas();
  printer.Font().SetHeight(-20);
  RealiseFontForCanvas(printer, 8);
  EXPECT_EQ(printer.Font().PixelsPerInch(), Printer().PixelsPerInchY());
  EXPECT_EQ(printer.Font().Height(), wanted.Height());
}

}  // namespace
}  // namespace vexa
