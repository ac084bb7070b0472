/*
 * Checks one-pixel line drawing against exact expectations. This covers the pixel chosen at each
 * step in every octant, lines with endpoints far outside the bitmap, clipping and origin, and dash
 * patterns with their phase across polylines. Wide pens are checked to sweep a round dot along the
 * path, clear pens to only move the pen, and XOR mode across a shared list of figures.
 * ReferenceLine computes the expected pixels on its own, from the nearest-pixel definition. UsePen
 * sets the pen before each drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "tests/platform/CanvasPicture.h"

namespace vexa {
namespace {

using testing::InkedPixels;
using testing::Picture;
using testing::PixelRows;
using testing::RowMajor;
using testing::Rows;

// Leaves the brush as it is, so tests set the brush colour or style separately.
void UsePen(TCanvas& canvas, TPenStyle style, int32_t width = 1) {
  canvas.Pen().SetColor(clBlack);
  canvas.Pen().SetStyle(style);
  canvas.Pen().SetWidth(width);
}

struct OctantCase {
  TPoint to;
  std::vector<TPoint> pixels;  // every step has an exact tie at its odd steps
};

// From (4, 4) to (8, 6) the ideal y at step 1 is 4.5, an exact tie that goes to 4, giving (5, 4).
// Step 2 is exactly 5. The end pixel (8, 6) is not drawn. To (8, 2) the tie at 3.5 goes to 3. The
// zero-length case draws nothing.
TEST(CanvasLine, EveryOctantDrawsTheStartLeavesOutTheEndAndTiesGoToTheSmallerCoordinate) {
  const OctantCase cases[] = {
      {{8, 6}, {{4, 4}, {5, 4}, {6, 5}, {7, 5}}},  {{8, 2}, {{4, 4}, {5, 3}, {6, 3}, {7, 2}}},
      {{0, 6}, {{4, 4}, {3, 4}, {2, 5}, {1, 5}}},  {{0, 2}, {{4, 4}, {3, 3}, {2, 3}, {1, 2}}},
      {{6, 8}, {{4, 4}, {4, 5}, {5, 6}, {5, 7}}},  {{2, 8}, {{4, 4}, {3, 5}, {3, 6}, {2, 7}}},
      {{6, 0}, {{4, 4}, {4, 3}, {5, 2}, {5, 1}}},  {{2, 0}, {{4, 4}, {3, 3}, {3, 2}, {2, 1}}},
      {{8, 8}, {{4, 4}, {5, 5}, {6, 6}, {7, 7}}},  {{0, 4}, {{4, 4}, {3, 4}, {2, 4}, {1, 4}}},
      {{4, 0}, {{4, 4}, {4, 3}, {4, 2}, {4, 1}}},  {{4, 4}, {}},
  };
  for (const OctantCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "to (" << c.to.X << ", " << c.to.Y << ")");
    TBitmap bmp(9, 9);
    bmp.Canvas().MoveTo(4, 4);
    bmp.Canvas().LineTo(c.to.X, c.to.Y);
    EXPECT_EQ(InkedPixels(bmp), RowMajor(c.pixels));
    // The pen position moves to the target even though the end pixel stays undrawn.
    EXPECT_EQ(bmp.Canvas().PenPos(), c.to);
  }
}

// The pixel at each step of a line by its definition: the nearest pixel to the ideal line, an
// exact tie going to the smaller coordinate.
std::vector<TPoint> ReferenceLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int32_t w, int32_t h) {
  // The longer extent is the major axis. An exact diagonal counts as x-major.
  const bool x_major = (x1 > x0 ? x1 - x0 : x0 - x1) >= (y1 > y0 ? y1 - y0 : y0 - y1);
  const int64_t m0 = x_major ? x0 : y0;
  const int64_t dm = x_major ? x1 - x0 : y1 - y0;
  const int64_t n0 = x_major ? y0 : x0;
  const int64_t dn = x_major ? y1 - y0 : x1 - x0;
  const int64_t length = dm < 0 ? -dm : dm;
  std::vector<TPoint> out;
  // Only major coordinates inside the bitmap are visited. Steps before the start or at or past the
  // length are skipped, which leaves out the end point exactly as LineTo does.
  for (int64_t major = 0; major < (x_major ? w : h); ++major) {
    const int64_t step = dm < 0 ? m0 - major : major - m0;
    if (step < 0 || step >= length) continue;
    // minor = n0 + ceil(step * dn / length - 1/2)
    const __int128 num = __int128{2} * step * dn - length;
    const __int128 den = __int128{2} * length;
    // This is a ceiling division for either sign. With step 1, dn 2, length 4, num is 0 and the
    // offset is 0. With dn -2, num is -8, den is 8 and the offset is -1. Both ties land on the
    // smaller coordinate.
    const __int128 offset = num >= 0 ? (num + den - 1) / den : -((-num) / den);
    const auto minor = static_cast<int64_t>(n0 + offset);
    const int64_t x = x_major ? major : minor;
    const int64_t y = x_major ? minor : major;
    if (x >= 0 && x < w && y >= 0 && y < h) out.push_back({static_cast<int32_t>(x), static_cast<int32_t>(y)});
  }
  return RowMajor(out);
}

// Endpoints up to the int32 limits, some beyond them once the origin is added, must ink exactly
// the pixels of the whole ideal line that fall in the 16 x 12 bitmap.
TEST(CanvasLine, FarEndPointsDrawExactlyTheVisiblePixelsOfTheWholeLine) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct FarCase {
    TPoint origin, from, to;
  };
  const FarCase cases[] = {
      {{0, 0}, {-30000, 5}, {30000, 5}},        {{0, 0}, {30000, 5}, {-30000, 5}},
      {{0, 0}, {5, 5}, {30000, -30000}},        {{0, 0}, {-30000, -29991}, {30000, 30013}},
      {{0, 0}, {7, -30000}, {9, 30000}},        {{0, 0}, {kMin, kMin + 7}, {kMax, kMax - 3}},
      {{kMax, 0}, {kMin, 3}, {0, 9}},           {{kMin, kMin}, {kMax, kMax}, {kMax - 20, kMax - 17}},
      {{0, 0}, {kMax, kMin}, {kMin, kMax}},     {{0, 0}, {-30000, 5}, {30000, -30000}},
  };
  for (const FarCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from (" << c.from.X << ", " << c.from.Y << ") to (" << c.to.X << ", "
                                      << c.to.Y << ") origin (" << c.origin.X << ", " << c.origin.Y << ")");
    TBitmap bmp(16, 12);
    bmp.Canvas().SetOrigin(c.origin);
    bmp.Canvas().MoveTo(c.from.X, c.from.Y);
    bmp.Canvas().LineTo(c.to.X, c.to.Y);
    // The origin is added in 64 bits here because sums such as kMax plus kMax leave the int32
    // range.
    EXPECT_EQ(InkedPixels(bmp), ReferenceLine(int64_t{c.from.X} + c.origin.X, int64_t{c.from.Y} + c.origin.Y,
                                              int64_t{c.to.X} + c.origin.X, int64_t{c.to.Y} + c.origin.Y, 16, 12));
  }
}

// All 64 pairs of ends are drawn, including zero-length ones. The clipped canvas gets logical
// points shifted by minus the origin, so they land on the same device pixels as the whole drawing.
TEST(CanvasLine, ClipRectAndOriginKeepThePixelsAndDashPhaseOfTheUnclippedLines) {
  const TPoint ends[] = {{0, 0}, {23, 3}, {11, 23}, {2, 17}, {20, 20}, {23, 12}, {6, 1}, {14, 9}};
  const TPoint origin{-3, 2};
  const TRect clip{5, 7, 19, 16};
  TBitmap whole(24, 24);
  TBitmap clipped(24, 24);
  clipped.Canvas().SetOrigin(origin);
  clipped.Canvas().SetClipRect(clip);
  for (TBitmap* bmp : {&whole, &clipped}) {
    UsePen(bmp->Canvas(), psDashDot);
    // A red brush makes the dash gaps visible, so the comparison also covers the dash phase inside
    // the clip.
    bmp->Canvas().Brush().SetColor(clRed);
  }
  for (const TPoint a : ends) {
    for (const TPoint b : ends) {
      whole.Canvas().MoveTo(a.X, a.Y);
      whole.Canvas().LineTo(b.X, b.Y);
      clipped.Canvas().MoveTo(a.X - origin.X, a.Y - origin.Y);
      clipped.Canvas().LineTo(b.X - origin.X, b.Y - origin.Y);
    }
  }
  for (int32_t y = 0; y < 24; ++y) {
    for (int32_t x = 0; x < 24; ++x) {
      const bool inside = x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom;
      ASSERT_EQ(clipped.PixelAt(x, y), inside ? whole.PixelAt(x, y) : ColorToPixel(clWhite)) << x << ", " << y;
    }
  }
}

struct DashCase {
  TPenStyle style;
  std::string period;  // '#' pen, 'r' gap
};

// Periods are counted in pixels along the line. For example, psDot is 3 pen pixels and then 3
// brush-coloured pixels.
const DashCase kDashes[] = {
    {psDash, "##################rrrrrr"},
    {psDot, "###rrr"},
    {psDashDot, "#########rrrrrr###rrrrrr"},
    {psDashDotDot, "#########rrr###rrr###rrr"},
};

// Tiles period until length is reached, then cuts to exactly length. The loop needs a non-empty
// period whenever length is positive.
std::string Repeat(const std::string& period, size_t length) {
  std::string out;
  while (out.size() < length) out += period;
  out.resize(length);
  return out;
}

// A diagonal step counts as one pixel of the pattern, like a straight one. With bsClear the gaps
// stay white instead of red.
TEST(CanvasLine, DashPatternsCountPixelsAlongAnyDirectionWithGapsInTheBrushColour) {
  struct Direction {
    TPoint from, to, step;
  };
  const Direction directions[] = {
      {{0, 0}, {50, 0}, {1, 0}},    {{50, 3}, {0, 3}, {-1, 0}},   {{0, 0}, {0, 50}, {0, 1}},
      {{0, 0}, {50, 50}, {1, 1}},   {{50, 50}, {0, 50}, {-1, 0}}, {{0, 50}, {50, 0}, {1, -1}},
  };
  for (const DashCase& dash : kDashes) {
    for (const bool solid_brush : {true, false}) {
      for (const Direction& d : directions) {
        SCOPED_TRACE(::testing::Message() << "style " << int{dash.style} << " solid brush " << solid_brush
                                          << " to (" << d.to.X << ", " << d.to.Y << ")");
        TBitmap bmp(51, 51);
        TCanvas& canvas = bmp.Canvas();
        UsePen(canvas, dash.style);
        canvas.Brush().SetColor(clRed);
        if (!solid_brush) canvas.Brush().SetStyle(bsClear);
        canvas.MoveTo(d.from.X, d.from.Y);
        canvas.LineTo(d.to.X, d.to.Y);
        std::string drawn;
        // Reads 51 pixels. The last one is the end point, which LineTo leaves out.
        for (int i = 0; i <= 50; ++i) {
          drawn += testing::PictureChar(bmp.PixelAt(d.from.X + i * d.step.X, d.from.Y + i * d.step.Y));
        }
        std::string expected = Repeat(dash.period, 50) + '.';
        if (!solid_brush) std::replace(expected.begin(), expected.end(), 'r', '.');
        EXPECT_EQ(drawn, expected);
      }
    }
  }
}

// In the polyline the dot pattern runs on. (3, 0) is a gap pixel, and the second segment starts
// with the remaining gap at (4, 0) and (4, 1) before dots at (4, 2) to (4, 4). Separate LineTo
// calls restart the pattern, so (4, 0) to (4, 2) are dots.
TEST(CanvasLine, DashPatternRunsOnAcrossPolylineVerticesAndRestartsWithEachLineTo) {
  TBitmap polyline(6, 7);
  UsePen(polyline.Canvas(), psDot);
  polyline.Canvas().Brush().SetStyle(bsClear);
  const TPoint path[] = {{0, 0}, {4, 0}, {4, 6}};
  polyline.Canvas().Polyline(path);
  EXPECT_EQ(Picture(polyline), Rows({"###...", "......", "....#.", "....#.", "....#.", "......", "......"}));
  // Polyline leaves the pen where it was before the call.
  EXPECT_EQ(polyline.Canvas().PenPos(), (TPoint{0, 0}));

  TBitmap lines(6, 7);
  UsePen(lines.Canvas(), psDot);
  lines.Canvas().Brush().SetStyle(bsClear);
  lines.Canvas().MoveTo(0, 0);
  lines.Canvas().LineTo(4, 0);
  lines.Canvas().LineTo(4, 6);
  EXPECT_EQ(Picture(lines), Rows({"###.#.", "....#.", "....#.", "......", "......", "......", "......"}));
}

// At width 5 every dash style draws solid. The band covers rows 3 to 7 and columns 1 to 11, two
// pixels past each end, end point included. Its corner pixels are cut to give round ends.
TEST(CanvasLine, WidePenDrawsSolidWithRoundEndsIncludingTheEndPoint) {
  const std::string expected = Rows({
      ".............",
      ".............",
      ".............",
      "..#########..",
      ".###########.",
      ".###########.",
      ".###########.",
      "..#########..",
      ".............",
  });
  for (const TPenStyle style : {psSolid, psDash, psDot, psInsideFrame}) {
    SCOPED_TRACE(int{style});
    TBitmap bmp(13, 9);
    UsePen(bmp.Canvas(), style, 5);
    bmp.Canvas().Brush().SetColor(clRed);
    bmp.Canvas().MoveTo(3, 5);
    bmp.Canvas().LineTo(9, 5);
    EXPECT_EQ(Picture(bmp), expected);
  }
}

// Each case is drawn as a polyline, in copy mode and in XOR mode, and then again as separate
// LineTo calls in copy mode. The XOR picture matches only if pixels where neighbouring segments
// overlap are toggled once.
TEST(CanvasLine, WidePenSweepsItsRoundDotAlongThePathAsOneRegion) {
  struct WideCase {
    const char* name;
    int32_t width, height;
    std::vector<TPoint> path;
    int32_t pen;
    std::string picture;
  };
  const WideCase cases[] = {
      {"width 3 along a row", 11, 5, {{2, 2}, {8, 2}}, 3,
       Rows({"...........", "..#######..", ".#########.", "..#######..", "..........."})},
      {"width 4 along a column", 6, 11, {{3, 2}, {3, 7}}, 4,
       Rows({"..##..", ".####.", ".####.", ".####.", ".####.", ".####.", ".####.", ".####.", "..##..", "......", "......"})},
      {"width 3 diagonal", 12, 12, {{2, 2}, {9, 9}}, 3,
       Rows({"............", "..##........", ".####.......", ".#####......", "..#####.....", "...#####....", "....#####...",
             ".....#####..", "......#####.", ".......####.", "........##..", "............"})},
      {"width 5 diagonal", 12, 12, {{2, 2}, {9, 9}}, 5,
       Rows({".####.......", "######......", "#######.....", "########....", "#########...", ".#########..", "..#########.",
             "...#########", "....########", ".....#######", "......######", ".......####."})},
      {"width 4 shallow", 12, 10, {{2, 2}, {9, 6}}, 4,
       Rows({".###........", "######......", "#######.....", ".########...", "..########..", "....#######.", ".....######.",
             ".......###..", "............", "............"})},
      {"width 3 sharp vertex", 13, 9, {{1, 7}, {6, 1}, {11, 7}}, 3,
       Rows({"......#......", ".....###.....", "....#####....", "...#######...", "..####.####..", ".####...####.",
             "####.....####", "###.......###", ".#.........#."})},
      {"width 2 point", 5, 5, {{2, 2}, {2, 2}}, 2, Rows({".....", ".##..", ".##..", ".....", "....."})},
  };
  for (const WideCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const TPenMode mode : {pmCopy, pmXor}) {
      TBitmap polyline(c.width, c.height);
      UsePen(polyline.Canvas(), psSolid, c.pen);
      // White XORed onto white shows black where a pixel is toggled an odd number of times.
      if (mode == pmXor) polyline.Canvas().Pen().SetColor(clWhite);
      polyline.Canvas().Pen().SetMode(mode);
      polyline.Canvas().Polyline(c.path);
      EXPECT_EQ(Picture(polyline), c.picture) << (mode == pmXor ? "xor" : "copy");
    }
    TBitmap lines(c.width, c.height);
    UsePen(lines.Canvas(), psSolid, c.pen);
    lines.Canvas().MoveTo(c.path.front().X, c.path.front().Y);
    // The first LineTo goes to the path's own start, a zero-length segment. This is what draws the
    // "width 2 point" case.
    for (const TPoint p : c.path) lines.Canvas().LineTo(p.X, p.Y);
    EXPECT_EQ(Picture(lines), c.picture) << "line by line";
  }
}

// Rows 19 and 21 span exactly x 10 to 50. Only the middle row 20 reaches one pixel further at each
// end.
TEST(CanvasLine, WidePenOfThreeReachesBesideALineOnlyAsFarAsItsEnds) {
  TBitmap bmp(60, 30);
  UsePen(bmp.Canvas(), psSolid, 3);
  bmp.Canvas().MoveTo(10, 20);
  bmp.Canvas().LineTo(50, 20);
  std::vector<TPoint> expected;
  for (const int32_t y : {19, 20, 21}) {
    const int32_t reach = y == 20 ? 1 : 0;
    for (int32_t x = 10 - reach; x <= 50 + reach; ++x) expected.push_back({x, y});
  }
  EXPECT_EQ(InkedPixels(bmp), expected);
}

// Endpoints at plus and minus 2e9 with width 3 must still fill rows 1 to 3 across the whole
// bitmap.
TEST(CanvasLine, WidePenFarOutsideTheBitmapDrawsItsVisibleBand) {
  TBitmap bmp(8, 6);
  UsePen(bmp.Canvas(), psSolid, 3);
  bmp.Canvas().MoveTo(-2000000000, 2);
  bmp.Canvas().LineTo(2000000000, 2);
  EXPECT_EQ(Picture(bmp), Rows({"........", "########", "########", "########", "........", "........"}));
}

TEST(CanvasLine, HugePenWidthCoversTheSurfaceNearItsPath) {
  TBitmap bmp(8, 6);
  // The dot of this zero-length LineTo at the largest int32 width must cover the whole 8 x 6
  // bitmap.
  UsePen(bmp.Canvas(), psSolid, std::numeric_limits<int32_t>::max());
  bmp.Canvas().MoveTo(3, 2);
  bmp.Canvas().LineTo(3, 2);
  const TPoint path[] = {{-30000, 30000}, {30000, -30000}};
  bmp.Canvas().Pen().SetMode(pmXor);
  bmp.Canvas().Pen().SetColor(clWhite);
  bmp.Canvas().Polyline(path);
  // Inked black by the dot, then toggled back to white once by the far polyline's region.
  EXPECT_EQ(InkedPixels(bmp), std::vector<TPoint>{});
}

// The first LineTo starts from the initial pen position. Neither it nor the Polyline inks
// anything, and the Polyline leaves the pen at (4, 4).
TEST(CanvasLine, ClearPenDrawsNothingButMovesThePen) {
  TBitmap bmp(5, 5);
  UsePen(bmp.Canvas(), psClear);
  bmp.Canvas().LineTo(4, 4);
  const TPoint path[] = {{0, 4}, {4, 0}};
  bmp.Canvas().Polyline(path);
  EXPECT_EQ(InkedPixels(bmp), std::vector<TPoint>{});
  EXPECT_EQ(bmp.Canvas().PenPos(), (TPoint{4, 4}));
}

// A distinct value in every pixel, so that any pixel touched an even number of times shows.
void FillNoise(TBitmap& bmp) {
  for (int32_t y = 0; y < bmp.Height(); ++y) {
    for (int32_t x = 0; x < bmp.Width(); ++x) bmp.SetPixelAt(x, y, (x * 7919u + y * 104729u) & 0xFFFFFFu);
  }
}

using Figure = std::function<void(TCanvas&)>;

// Each figure sets its own width and style on top of the pen mode and colours the calling test has
// set. The list covers lines, polylines, rectangles, ellipses, an arc and polygons, thin and wide.
const std::pair<const char*, Figure> kFigures[] = {
    {"line", [](TCanvas& c) { c.MoveTo(1, 2); c.LineTo(17, 9); }},
    {"dashed line", [](TCanvas& c) { c.Pen().SetStyle(psDashDotDot); c.MoveTo(0, 15); c.LineTo(19, 0); }},
    {"wide line", [](TCanvas& c) { c.Pen().SetWidth(4); c.MoveTo(2, 3); c.LineTo(15, 12); }},
    {"wide polyline", [](TCanvas& c) {
       c.Pen().SetWidth(3);
       const TPoint p[] = {{1, 14}, {9, 1}, {18, 14}, {4, 6}};
       c.Polyline(p);
     }},
    {"polyline", [](TCanvas& c) {
       const TPoint p[] = {{1, 1}, {12, 1}, {12, 12}, {3, 8}, {1, 1}};
       c.Polyline(p);
     }},
    {"rectangle", [](TCanvas& c) { c.Rectangle(2, 3, 15, 11); }},
    {"thin rectangle", [](TCanvas& c) { c.Rectangle(4, 1, 5, 13); }},
    {"wide rectangle", [](TCanvas& c) { c.Pen().SetWidth(4); c.Rectangle(2, 3, 15, 11); }},
    {"wide thin rectangle", [](TCanvas& c) { c.Pen().SetWidth(3); c.Rectangle(4, 1, 5, 13); }},
    {"dashed rectangle", [](TCanvas& c) { c.Pen().SetStyle(psDot); c.Rectangle(1, 1, 18, 14); }},
    {"ellipse", [](TCanvas& c) { c.Ellipse(1, 2, 18, 13); }},
    {"wide ellipse", [](TCanvas& c) { c.Pen().SetWidth(3); c.Ellipse(1, 2, 18, 13); }},
    {"wide polygon", [](TCanvas& c) {
       c.Pen().SetWidth(5);
       const TPoint p[] = {{1, 1}, {18, 4}, {9, 14}, {2, 9}};
       c.Polygon(p);
     }},
    {"arc", [](TCanvas& c) { c.Arc(1, 1, 17, 15, 20, 2, 0, 14); }},
    {"polygon", [](TCanvas& c) {
       const TPoint p[] = {{1, 1}, {18, 4}, {9, 14}, {2, 9}};
       c.Polygon(p);
     }},
};

TEST(CanvasLine, XorModeTwiceRestoresTheBitmap) {
  for (const auto& [name, figure] : kFigures) {
    SCOPED_TRACE(name);
    TBitmap bmp(20, 16);
    FillNoise(bmp);
    TBitmap before;
    // before holds the pixels from before the first XOR drawing.
    before.Assign(bmp);
    TCanvas& canvas = bmp.Canvas();
    canvas.Pen().SetMode(pmXor);
    canvas.Pen().SetColor(clRed);
    canvas.Brush().SetColor(clBlue);
    figure(canvas);
    // The first drawing must change something, or the restore check below would pass trivially.
    EXPECT_NE(PixelRows(bmp), PixelRows(before));
    figure(canvas);
    EXPECT_EQ(PixelRows(bmp), PixelRows(before));
  }
}

TEST(CanvasLine, XorModeTouchesEachPixelOfAnOutlineOnce) {
  // White XORed onto white gives black only where a pixel is hit an odd number of times.
  for (const auto& [name, figure] : kFigures) {
    SCOPED_TRACE(name);
    TBitmap copied(20, 16);
    // A clear brush leaves only the outline, so the copy-mode drawing shows in black every pixel
    // the outline touches.
    copied.Canvas().Brush().SetStyle(bsClear);
    figure(copied.Canvas());
    TBitmap xored(20, 16);
    xored.Canvas().Brush().SetStyle(bsClear);
    xored.Canvas().Pen().SetMode(pmXor);
    xored.Canvas().Pen().SetColor(clWhite);
    figure(xored.Canvas());
    // The pictures match only if the XOR drawing touched each outline pixel exactly once and
    // nothing else.
    EXPECT_EQ(Picture(xored), Picture(copied));
  }
}

}  // namespace
}  // namespace vexa
