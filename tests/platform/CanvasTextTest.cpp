/*
 * Checks how a canvas draws and measures text on a bitmap: which pixels an opaque or clear brush
 * touches, how TextWidth, TextHeight and the realised font metrics line up with the drawn ink, and
 * how origin, clip rectangles, far-off positions, font names, styles and device resolution change
 * the picture. Most tests draw through the fixture's canvas after Setup has chosen font and brush.
 * They then scan the bitmap with ChangedBox, Inside or Pixels and compare it with a cell built
 * from the measured extent, or with a second bitmap drawn without the change under test. The last
 * test builds a font cache over an empty directory to see the error it raises.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Exceptions.h"
#include "platform/FontCache.h"
#include "platform/Printer.h"

namespace vexa {
namespace {

// Pixel values as PixelAt and Bits return them, red in the high byte; kRedPixel is what a clRed
// brush or fully inked clRed font leaves behind.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRedPixel = 0xFF0000;

// Bounding box of the pixels that differ from `background`; empty when none does.
TRect ChangedBox(const TBitmap& bitmap, uint32_t background) {
  // Starts inverted, with left and top at the far edges and right and bottom at zero, so the first
  // differing pixel sets all four sides; right and bottom are exclusive, so a single changed pixel
  // at (3, 4) gives {3, 4, 4, 5}.
  TRect box{bitmap.Width(), bitmap.Height(), 0, 0};
  for (int32_t y = 0; y < bitmap.Height(); ++y) {
    for (int32_t x = 0; x < bitmap.Width(); ++x) {
      if (bitmap.PixelAt(x, y) == background) continue;
      box = TRect{std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                  std::max(box.Bottom, y + 1)};
    }
  }
  // Right stays zero only when nothing differed, since any hit makes it at least 1; that case
  // returns the default TRect so tests can compare with TRect{}.
  return box.Right == 0 ? TRect{} : box;
}

// Half-open: Right and Bottom lie outside, the same convention ChangedBox and the text cells use.
bool Inside(int32_t x, int32_t y, const TRect& r) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

std::vector<uint32_t> Pixels(const TBitmap& bitmap) {
  // Copies Width * Height pixels from Bits, so whole pictures compare as vectors; the size_t cast
  // keeps the product out of int32_t arithmetic.
  return {bitmap.Bits(), bitmap.Bits() + size_t(bitmap.Width()) * bitmap.Height()};
}

// A white bitmap whose canvas draws black text in Arial at 11 pixels, transparently.
class CanvasText : public ::testing::Test {
 protected:
  CanvasText() : bitmap_(80, 30) { Setup(bitmap_.Canvas()); }

  // Static so the reference bitmaps in later tests get exactly the same font and brush; the same
  // -11 height is passed to TFontCache::Realise where tests need the font's metrics.
  static void Setup(TCanvas& canvas) {
    canvas.Font().SetName("Arial");
    canvas.Font().SetHeight(-11);
    canvas.Font().SetColor(clBlack);
    // Tests that want an opaque text background only set a brush colour and expect the cell to
    // fill, so setting a colour must also make the brush paint.
    canvas.Brush().SetStyle(bsClear);
  }
  TCanvas& Canvas() { return bitmap_.Canvas(); }

  TBitmap bitmap_;
};

TEST_F(CanvasText, OpaqueBrushFillsExactlyTheTextCell) {
  struct Case {
    const char* text;
    bool blank;  // no ink: the cell shows the brush alone
  };
  // Blank strings must fill the cell with the brush colour exactly, while strings with glyphs only
  // need every cell pixel non-white, since blended ink may be any shade; the cell is the TextOut
  // position plus TextWidth by TextHeight, so this also proves the measures match what is painted.
  for (const auto& [text, blank] : {Case{" ", true}, Case{"   ", true}, Case{"Hg", false}, Case{"x\xB5 ", false}}) {
    SCOPED_TRACE(text);
    // Refilled each round so the previous string's cell does not leak into the next check.
    bitmap_.Fill(kWhite);
    Canvas().Brush().SetColor(clRed);
    Canvas().TextOut(3, 4, text);
    const TRect cell{3, 4, 3 + Canvas().TextWidth(text), 4 + Canvas().TextHeight(text)};
    for (int32_t y = 0; y < bitmap_.Height(); ++y) {
      for (int32_t x = 0; x < bitmap_.Width(); ++x) {
        const uint32_t pixel = bitmap_.PixelAt(x, y);
        if (!Inside(x, y, cell)) {
          ASSERT_EQ(pixel, kWhite) << x << "," << y;
        } else if (blank) {
          ASSERT_EQ(pixel, kRedPixel) << x << "," << y;
        } else {
          ASSERT_NE(pixel, kWhite) << x << "," << y;  // brush or ink, nothing left unfilled
        }
      }
    }
  }
}

TEST_F(CanvasText, ClearBrushBlendsInkOntoTheBackground) {
  const uint32_t blue = 0x0000FF;
  bitmap_.Fill(blue);
  Canvas().Font().SetColor(clRed);
  Canvas().TextOut(5, 5, "Hg");
  const TRect cell{5, 5, 5 + Canvas().TextWidth("Hg"), 5 + Canvas().TextHeight("Hg")};
  // The ink must lie within the measured cell, though it need not reach its edges.
  const TRect ink = ChangedBox(bitmap_, blue);
  ASSERT_GT(ink.Width(), 0);
  EXPECT_GE(ink.Left, cell.Left);
  EXPECT_GE(ink.Top, cell.Top);
  EXPECT_LE(ink.Right, cell.Right);
  EXPECT_LE(ink.Bottom, cell.Bottom);
  bool full_ink = false;
  for (uint32_t pixel : Pixels(bitmap_)) {
    // Every pixel lies between the background and the font colour.
    const uint32_t r = pixel >> 16, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    // Green must stay 0 and red plus blue within one of 255: a pixel blended halfway, such as
    // 0x800080, gives 128 + 128 = 256, still within the tolerance.
    ASSERT_EQ(g, 0u);
    ASSERT_NEAR(r + b, 255u, 1u);
    full_ink |= pixel == kRedPixel;
  }
  // At least one pixel must be pure font colour, so the glyphs are not drawn only as blended
  // edges.
  EXPECT_TRUE(full_ink);
}

TEST_F(CanvasText, EmptyStringDrawsNothingAndHasTheCellHeight) {
  Canvas().Brush().SetColor(clRed);
  // Even with an opaque red brush an empty string paints nothing, since the filled cell is as wide
  // as the text.
  Canvas().TextOut(3, 3, "");
  EXPECT_EQ(ChangedBox(bitmap_, kWhite), TRect{});
  EXPECT_EQ(Canvas().TextWidth(""), 0);
  // An empty string has zero width yet reports the full line height, the same as "H".
  EXPECT_EQ(Canvas().TextExtent(""), (TSize{0, Canvas().TextHeight("H")}));
}

TEST_F(CanvasText, MetricsAgreeWithTheInk) {
  const TFontMetrics& metrics = TFontCache::Default().Realise("Arial", {}, -11).Metrics();
  // TextHeight must be ascent plus descent of the realised font, with no extra leading.
  EXPECT_EQ(Canvas().TextHeight("H"), metrics.Ascent + metrics.Descent);
  EXPECT_EQ(Canvas().TextExtent("Hg"), (TSize{Canvas().TextWidth("Hg"), Canvas().TextHeight("Hg")}));
  // Kerning is off, so the widths of pieces add up.
  EXPECT_EQ(Canvas().TextWidth("AV"), Canvas().TextWidth("A") + Canvas().TextWidth("V"));
  EXPECT_EQ(Canvas().TextWidth("HHH"), 3 * Canvas().TextWidth("H"));

  Canvas().TextOut(4, 6, "H");
  const TRect one = ChangedBox(bitmap_, kWhite);
  EXPECT_EQ(one.Bottom, 6 + metrics.Ascent);  // a capital sits on the baseline
  bitmap_.Fill(kWhite);
  Canvas().TextOut(4, 6, "HH");
  const TRect two = ChangedBox(bitmap_, kWhite);
  // The second H must start exactly one TextWidth("H") after the first, so drawing steps by the
  // measured advance.
  EXPECT_EQ(two.Right - one.Right, Canvas().TextWidth("H"));
  bitmap_.Fill(kWhite);
  Canvas().TextOut(4, 6, "\xC9g|");  // accent, descender and bar reach to the cell's edges
  const TRect tall = ChangedBox(bitmap_, kWhite);
  // The ink of the tall string must stay within the cell from y = 6 down to 6 + TextHeight, yet
  // pass the baseline at 6 + Ascent because of its descender.
  EXPECT_GE(tall.Top, 6);
  EXPECT_LE(tall.Bottom, 6 + Canvas().TextHeight("x"));
  EXPECT_GT(tall.Bottom, 6 + metrics.Ascent);
}

TEST_F(CanvasText, TextRectDrawsOnlyInsideItsClip) {
  struct Case {
    TBrushStyle brush;
    TPoint origin;
  };
  // An opaque brush, a clear brush, and an opaque brush with the origin moved by (7, -2), which
  // shifts the clip on the bitmap.
  for (const Case& c : {Case{bsSolid, {0, 0}}, Case{bsClear, {0, 0}}, Case{bsSolid, {7, -2}}}) {
    SCOPED_TRACE(testing::Message() << c.brush << " " << c.origin.X);
    bitmap_.Fill(kWhite);
    Canvas().SetOrigin(c.origin);
    if (c.brush == bsSolid) Canvas().Brush().SetColor(clRed);
    const TRect clip{10, 8, 30, 14};
    // Text starts at (2, 5), left of and above the clip, so the clip must cut both the brush fill
    // and the ink.
    Canvas().TextRect(clip, 2, 5, "Hello World");
    // Puts back the fixture's clear brush so the next case starts as the fixture left it.
    Canvas().Brush().SetStyle(bsClear);
    // The clip in bitmap pixels: with origin (7, -2), {10, 8, 30, 14} becomes {17, 6, 37, 12}.
    const TRect device{clip.Left + c.origin.X, clip.Top + c.origin.Y, clip.Right + c.origin.X, clip.Bottom + c.origin.Y};
    bool ink = false;
    for (int32_t y = 0; y < bitmap_.Height(); ++y) {
      for (int32_t x = 0; x < bitmap_.Width(); ++x) {
        const uint32_t pixel = bitmap_.PixelAt(x, y);
        if (!Inside(x, y, device)) {
          ASSERT_EQ(pixel, kWhite) << x << "," << y;
        } else if (c.brush == bsSolid) {
          ASSERT_NE(pixel, kWhite) << x << "," << y;
        }
        // Some pixel inside must be neither white nor brush red, so ink was drawn in every case.
        ink |= Inside(x, y, device) && pixel != kWhite && pixel != kRedPixel;
      }
    }
    EXPECT_TRUE(ink);
  }
}

TEST_F(CanvasText, OriginAndClipRectMatchTheUnclippedText) {
  TBitmap reference(80, 30);
  Setup(reference.Canvas());
  // Drawn at (12, 8) with no origin, which is where (2, 3) lands once the origin (10, 5) is added.
  reference.Canvas().TextOut(12, 8, "Hg\xB0");

  Canvas().SetOrigin({10, 5});
  Canvas().TextOut(2, 3, "Hg\xB0");
  // Pixel for pixel equal, so moving by the origin changes neither glyph placement nor blending.
  EXPECT_EQ(Pixels(bitmap_), Pixels(reference));

  const TRect clip{14, 0, 19, 12};
  bitmap_.Fill(kWhite);
  Canvas().SetClipRect(clip);
  Canvas().TextOut(2, 3, "Hg\xB0");
  // The expected picture takes the clip rectangle as bitmap pixels, not shifted by the origin (10,
  // 5), and requires the clipped drawing to match the unclipped reference exactly inside it.
  for (int32_t y = 0; y < bitmap_.Height(); ++y) {
    for (int32_t x = 0; x < bitmap_.Width(); ++x) {
      ASSERT_EQ(bitmap_.PixelAt(x, y), Inside(x, y, clip) ? reference.PixelAt(x, y) : kWhite) << x << "," << y;
    }
  }
}

TEST_F(CanvasText, TextCutByTheBitmapEdgeOrFarAwayIsSafe) {
  TBitmap reference(80, 30);
  Setup(reference.Canvas());
  reference.Canvas().TextOut(20, 10, "Wjg");
  // A white opaque brush makes the cell paint in the bitmap's own white, so the comparison also
  // checks that the fill is cut like the ink.
  Canvas().Brush().SetColor(clWhite);
  Canvas().SetOrigin({-22, -14});
  Canvas().TextOut(20, 10, "Wjg");  // cut on the left and at the top
  // The origin (-22, -14) puts logical (20, 10) at bitmap (-2, -4); 58 by 16 is as much as the 80
  // by 30 reference can supply once shifted by (22, 14).
  for (int32_t y = 0; y < 16; ++y) {
    for (int32_t x = 0; x < 58; ++x) ASSERT_EQ(bitmap_.PixelAt(x, y), reference.PixelAt(x + 22, y + 14));
  }
  Canvas().SetOrigin({0, 0});
  bitmap_.Fill(kWhite);
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  // Positions at the int32 limits and far left, with a 1000-character string and a clip spanning
  // the whole int32 range, must draw nothing and finish without overflow or crash.
  for (TPoint p : {TPoint{kMax, kMax}, TPoint{kMin, kMin}, TPoint{kMax, 5}, TPoint{-30000, 5}}) {
    Canvas().TextOut(p.X, p.Y, std::string(1000, 'W'));
    Canvas().TextRect(TRect{kMin, kMin, kMax, kMax}, p.X, p.Y, "W");
  }
  EXPECT_EQ(ChangedBox(bitmap_, kWhite), TRect{});
}

TEST_F(CanvasText, Windows1252CharactersDrawTheirOwnGlyphs) {
  // Each call draws on a fresh white fill at (2, 2) and returns the whole picture, so glyphs
  // compare by value.
  const auto ink = [this](const char* text) {
    bitmap_.Fill(kWhite);
    Canvas().TextOut(2, 2, text);
    return Pixels(bitmap_);
  };
  const std::vector<uint32_t> missing = ink("\x81");  // unassigned: the font's missing-glyph box
  const std::vector<uint32_t> blank = ink("");
  std::vector<std::vector<uint32_t>> seen;
  // Each byte needs a positive width and a picture unlike the empty one, the missing-glyph one and
  // each earlier one, so no two of them share a glyph.
  for (const char* text : {"\xB5", "\xB0", "\x80", "\xE4", "\x96", "\xDF"}) {
    SCOPED_TRACE(testing::PrintToString(text));
    const std::vector<uint32_t> pixels = ink(text);
    EXPECT_GT(Canvas().TextWidth(text), 0);
    EXPECT_NE(pixels, blank);
    EXPECT_NE(pixels, missing);
    for (const auto& other : seen) EXPECT_NE(pixels, other);
    seen.push_back(pixels);
  }
}

TEST_F(CanvasText, ClassicAndUnknownNamesDrawWithLiberationSans) {
  Canvas().Font().SetName("Liberation Sans");
  const int32_t width = Canvas().TextWidth("Hello, World");
  Canvas().TextOut(1, 1, "Hello, World");
  // Every name in the loop must give the same width and the very same pixels as the face set
  // above.
  const std::vector<uint32_t> expected = Pixels(bitmap_);
  for (const char* name : {"MS Sans Serif", "Arial", "System", "No Such Font 1234"}) {
    SCOPED_TRACE(name);
    bitmap_.Fill(kWhite);
    Canvas().Font().SetName(name);
    EXPECT_EQ(Canvas().TextWidth("Hello, World"), width);
    Canvas().TextOut(1, 1, "Hello, World");
    EXPECT_EQ(Pixels(bitmap_), expected);
  }
}

TEST_F(CanvasText, BoldAndItalicUseTheirOwnFaces) {
  const auto draw = [this](TFontStyles style) {
    bitmap_.Fill(kWhite);
    Canvas().Font().SetStyle(style);
    Canvas().TextOut(1, 1, "Hello");
    return Pixels(bitmap_);
  };
  const std::vector<uint32_t> regular = draw({});
  // Measured right after drawing the regular style, so it is the regular width.
  const int32_t regular_width = Canvas().TextWidth("Hello");
  EXPECT_NE(draw({fsItalic}), regular);
  EXPECT_NE(draw({fsBold}), regular);
  // The width now is that of the bold face, drawn last, which must be wider.
  EXPECT_GT(Canvas().TextWidth("Hello"), regular_width);
  // Bold italic must differ from bold alone, so the style set picks a face as a whole.
  EXPECT_NE(draw({fsBold, fsItalic}), draw({fsBold}));
}

TEST_F(CanvasText, UnderlineAndStrikeOutSpanTheTextWidth) {
  const TFontMetrics& metrics = TFontCache::Default().Realise("Arial", {}, -11).Metrics();
  struct Case {
    TFontStyle style;
    int32_t top;
    int32_t thickness;
  };
  for (const Case& c : {Case{fsUnderline, metrics.UnderlineTop, metrics.UnderlineThickness},
                        Case{fsStrikeOut, metrics.StrikeOutTop, metrics.StrikeOutThickness}}) {
    SCOPED_TRACE(c.style);
    bitmap_.Fill(kWhite);
    Canvas().Font().SetStyle({c.style});
    Canvas().TextOut(3, 4, "   ");
    // Spaces carry no ink, so every non-white pixel must be the line: it spans the text width and
    // starts at the metric offset below the top, so an offset of 10 and thickness 1 would fill row
    // 14 only.
    const TRect line{3, 4 + c.top, 3 + Canvas().TextWidth("   "), 4 + c.top + c.thickness};
    // The line may end at most on the cell's bottom edge.
    EXPECT_LT(line.Bottom, 4 + Canvas().TextHeight(" ") + 1);
    for (int32_t y = 0; y < bitmap_.Height(); ++y) {
      for (int32_t x = 0; x < bitmap_.Width(); ++x) {
        // Lines are drawn pure black, pixel value 0, with no blending at their edges.
        ASSERT_EQ(bitmap_.PixelAt(x, y), Inside(x, y, line) ? 0u : kWhite) << x << "," << y;
      }
    }
  }
}

TEST_F(CanvasText, PointSizeIsRealisedAtTheDeviceResolution) {
  Canvas().Font().SetSize(24);
  const TSize screen = Canvas().TextExtent("Hello");
  // The canvas is taken to start at 96 pixels per inch, so the 24 point font must grow by 300 /
  // 96, about 3.125, in height within 0.05 and in width within 0.1.
  Canvas().SetPixelsPerInchY(300);
  const TSize paper = Canvas().TextExtent("Hello");
  EXPECT_NEAR(double(paper.cy) / screen.cy, 300.0 / 96, 0.05);
  EXPECT_NEAR(double(paper.cx) / screen.cx, 300.0 / 96, 0.1);

  // A screen font assigned to the printer's canvas keeps its point size.
  TCanvas& printer = Printer().Canvas();
  printer.SetFont(Canvas().Font());
  // Equality with paper requires the printer canvas to realise the copied point size at the same
  // 300 pixels per inch.
  EXPECT_EQ(printer.TextExtent("Hello"), paper);

  // A height in pixels for the device's own resolution is used as given.
  TBitmap page(10, 10);
  page.Canvas().SetPixelsPerInchY(300);
  page.Canvas().Font().SetPixelsPerInch(300);
  page.Canvas().Font().SetHeight(-20);
  Canvas().SetPixelsPerInchY(96);
  Canvas().Font().SetHeight(-20);
  // Font and canvas both at 300, so -20 is not rescaled and must measure like -20 on the 96 pixel
  // per inch canvas.
  EXPECT_EQ(page.Canvas().TextExtent("Hello"), Canvas().TextExtent("Hello"));
}

TEST(FontCache, NoFontAtAllRaisesNamingTheFont) {
  const std::filesystem::path empty = std::filesystem::path(testing::TempDir()) / "vexa-no-fonts";
  std::filesystem::create_directories(empty);
  // An empty directory leaves the cache no font files; Realise must throw EInvalidGraphic whose
  // message quotes the requested name.
  TFontCache cache(empty.string());
  try {
    cache.Realise("Arial", {}, -11);
    FAIL() << "no exception";
  } catch (const EInvalidGraphic& e) {
    EXPECT_NE(std::string(e.what()).find("\"Arial\""), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace vexa
