#include "base/DrawMark.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "base/StrokePath.h"
#include "platform/Canvas.h"
#include "platform/Numeric.h"
#include "platform/Printer.h"

namespace vexa {

namespace {

constexpr uint8_t kFirstCharacterMark = 52;
// No shape reaches farther than 8 pixels from its centre.
constexpr int32_t kShapeReach = 8;

// 7 x 7 pixel patterns: row r covers y offset r - 3, bit b of the row covers x offset 3 - b.
using TMarkPattern = std::array<uint8_t, 7>;
constexpr TMarkPattern kSmallPlus = {0x00, 0x00, 0x08, 0x1C, 0x08, 0x00, 0x00};
constexpr TMarkPattern kPlus = {0x00, 0x08, 0x08, 0x3E, 0x08, 0x08, 0x00};
constexpr TMarkPattern kLargePlus = {0x08, 0x08, 0x08, 0x7F, 0x08, 0x08, 0x08};
constexpr TMarkPattern kSmallDiagonal = {0x00, 0x00, 0x14, 0x08, 0x14, 0x00, 0x00};
constexpr TMarkPattern kDiagonal = {0x00, 0x22, 0x14, 0x08, 0x14, 0x22, 0x00};
constexpr TMarkPattern kLargeDiagonal = {0x41, 0x22, 0x14, 0x08, 0x14, 0x22, 0x41};
constexpr TMarkPattern kChequer = {0x55, 0x2A, 0x55, 0x2A, 0x55, 0x2A, 0x55};

enum TMarkFill : uint8_t { mfFilled, mfOpen };

// Draws the figures of one mark relative to its centre.
class TMarkPainter {
 public:
  TMarkPainter(TCanvas& canvas, int32_t x, int32_t y) : canvas_(canvas), centre_{x, y} {}

  void Pixel(int32_t dx, int32_t dy) { canvas_.SetPixel(centre_.X + dx, centre_.Y + dy, canvas_.Pen().Color()); }

  // Bit b of the pattern's rows stands for x offset 3 - b, the canvas's bit 7 - c for column c.
  void Pattern(const TMarkPattern& rows) {
    canvas_.SetPixelPattern(centre_.X - 4, centre_.Y - 3, rows, canvas_.Pen().Color());
  }

  // Separate lines from the even-numbered points to the following ones.
  void Lines(std::initializer_list<TPoint> ends) {
    for (const TPoint* p = ends.begin(); p != ends.end(); p += 2) StrokePath(canvas_, centre_, {p[0], p[1]});
  }
  void Path(std::initializer_list<TPoint> points) { StrokePath(canvas_, centre_, points); }

  // Horizontal line from -a to b and vertical line from -a to b through the centre.
  void Cross(int32_t a, int32_t b) { Lines({{-a, 0}, {b, 0}, {0, -a}, {0, b}}); }

  void Rect(TMarkFill fill, TPoint a, TPoint b) {
    Prepare(fill);
    canvas_.Rectangle(centre_.X + a.X, centre_.Y + a.Y, centre_.X + b.X, centre_.Y + b.Y);
    Finish(fill);
  }
  void Ellipse(TMarkFill fill, TPoint a, TPoint b) {
    Prepare(fill);
    canvas_.Ellipse(centre_.X + a.X, centre_.Y + a.Y, centre_.X + b.X, centre_.Y + b.Y);
    Finish(fill);
  }
  void Polygon(TMarkFill fill, std::initializer_list<TPoint> offsets) {
    std::array<TPoint, 4> points;
    size_t n = 0;
    for (const TPoint& p : offsets) points[n++] = {centre_.X + p.X, centre_.Y + p.Y};
    Prepare(fill);
    canvas_.Polygon(std::span<const TPoint>(points.data(), n));
    Finish(fill);
  }

 private:
  // Filled figures take the mark colour inside as well; open ones draw only the outline.
  void Prepare(TMarkFill fill) {
    if (fill == mfFilled) {
      canvas_.Brush().SetColor(canvas_.Pen().Color());
    } else {
      canvas_.Brush().SetStyle(bsClear);
    }
  }
  void Finish(TMarkFill fill) {
    if (fill == mfOpen) canvas_.Brush().SetStyle(bsSolid);
  }

  TCanvas& canvas_;
  TPoint centre_;
};

void FilledSquare(TMarkPainter& m, int32_t n) { m.Rect(mfFilled, {-n, -n}, {n + 1, n + 1}); }
void SquareOutline(TMarkPainter& m, int32_t n) { m.Path({{-n, -n}, {-n, n}, {n, n}, {n, -n}, {-n, -n}}); }
void DiamondOutline(TMarkPainter& m) { m.Path({{-3, 0}, {0, 3}, {3, 0}, {0, -3}, {-3, 0}}); }
void FilledDiamond(TMarkPainter& m, int32_t n) { m.Polygon(mfFilled, {{-n, 0}, {0, n}, {n, 0}, {0, -n}}); }
// Two legs from the centre; dir +1 points them down, -1 up.
void Caret(TMarkPainter& m, int32_t n, int32_t dir) { m.Lines({{0, 0}, {-n, dir * n}, {0, 0}, {n, dir * n}}); }
void DownTriangle(TMarkPainter& m, TMarkFill fill, int32_t n) { m.Polygon(fill, {{-n, 0}, {0, n}, {n, 0}}); }
// Large triangle with its point down (dir +1) or up (dir -1).
void LargeVerticalTriangle(TMarkPainter& m, TMarkFill fill, int32_t dir) {
  m.Polygon(fill, {{-4, -3 * dir}, {0, 4 * dir}, {4, -3 * dir}});
}
// Triangle with its point right (dir +1) or left (dir -1).
void HorizontalTriangle(TMarkPainter& m, TMarkFill fill, int32_t dir, int32_t base, int32_t half_height,
                        int32_t tip) {
  m.Polygon(fill, {{-base * dir, -half_height}, {tip * dir, 0}, {-base * dir, half_height}});
}
void SmallHorizontalTriangle(TMarkPainter& m, TMarkFill fill, int32_t dir) { HorizontalTriangle(m, fill, dir, 3, 2, 2); }
void LargeHorizontalTriangle(TMarkPainter& m, TMarkFill fill, int32_t dir) { HorizontalTriangle(m, fill, dir, 4, 3, 3); }
// Three parallel strokes per diagonal; `e` is the far end of the middle strokes.
void BoldDiagonalCross(TMarkPainter& m, int32_t e) {
  m.Lines({{-3, -3}, {e, e}, {-3, -2}, {e - 1, e}, {-2, -3}, {e, e - 1},
           {-3, 3}, {e, -e}, {-3, 2}, {e - 1, -e}, {-2, 3}, {e, -(e - 1)}});
}
void DiagonalLines(TMarkPainter& m, int32_t n) { m.Lines({{-n, -n}, {n, n}, {-n, n}, {n, -n}}); }

// The printer's versions of the pixel-pattern shapes and of the bold cross.
bool DrawPrinterShape(TMarkPainter& m, uint8_t type) {
  switch (type) {
    case 1: case 2: case 3: m.Cross(type + 1, type + 1); return true;
    case 4: case 5: case 6: DiagonalLines(m, type - 2); return true;
    case 18:
      for (int32_t dy = -3; dy <= 3; ++dy) {
        for (int32_t dx = -3; dx <= 3; ++dx) {
          if (Mod(dx + dy, 2) == 0) m.Lines({{dx, dy}, {dx, dy}});
        }
      }
      return true;
    case 25: BoldDiagonalCross(m, 3); return true;
    default: return false;
  }
}

void DrawScreenShape(TMarkPainter& m, TCanvas& canvas, uint8_t type) {
  switch (type) {
    case 0: m.Pixel(0, 0); break;
    case 1: m.Pattern(kSmallPlus); break;
    case 2: m.Pattern(kPlus); break;
    case 3: m.Pattern(kLargePlus); break;
    case 4: m.Pattern(kSmallDiagonal); break;
    case 5: m.Pattern(kDiagonal); break;
    case 6: m.Pattern(kLargeDiagonal); break;
    case 7: case 8: case 9: FilledSquare(m, type - 6); break;
    case 10: case 11: case 12: SquareOutline(m, type - 9); break;
    case 13: DiamondOutline(m); m.Pixel(0, 0); break;
    case 14: case 15: FilledDiamond(m, type - 12); break;
    case 16: m.Ellipse(mfOpen, {-2, -2}, {3, 3}); break;
    case 17: m.Ellipse(mfOpen, {-3, -3}, {4, 4}); break;
    case 18: m.Pattern(kChequer); break;
    case 19: DiamondOutline(m); break;
    case 20: case 21: Caret(m, type - 17, 1); break;
    case 22: case 23: Caret(m, type - 19, -1); break;
    case 24: m.Ellipse(mfFilled, {-3, -3}, {4, 4}); break;
    case 25: BoldDiagonalCross(m, 4); break;
    case 26: m.Ellipse(mfFilled, {-2, -2}, {3, 3}); break;
    case 27: m.Ellipse(mfOpen, {-2, -2}, {2, 2}); break;
    case 28: m.Ellipse(mfFilled, {-2, -2}, {2, 2}); break;
    case 29: case 30: DownTriangle(m, mfFilled, type - 27); break;
    case 31: case 32: DownTriangle(m, mfOpen, type - 29); break;
    case 33: LargeVerticalTriangle(m, mfOpen, 1); break;
    case 34: LargeVerticalTriangle(m, mfFilled, 1); break;
    case 35: LargeVerticalTriangle(m, mfOpen, -1); break;
    case 36: LargeVerticalTriangle(m, mfFilled, -1); break;
    case 37: m.Lines({{-3, 0}, {4, 0}, {0, 0}, {0, -8}}); break;
    case 38: m.Lines({{-3, -2}, {4, -2}, {-3, 2}, {4, 2}, {0, -2}, {0, 2}}); break;
    case 39: m.Ellipse(mfOpen, {-3, -3}, {4, 4}); m.Cross(3, 4); break;
    case 40: SmallHorizontalTriangle(m, mfOpen, -1); break;
    case 41: SmallHorizontalTriangle(m, mfFilled, -1); break;
    case 42: LargeHorizontalTriangle(m, mfOpen, -1); break;
    case 43: LargeHorizontalTriangle(m, mfFilled, -1); break;
    case 44: SmallHorizontalTriangle(m, mfOpen, 1); break;
    case 45: SmallHorizontalTriangle(m, mfFilled, 1); break;
    case 46: LargeHorizontalTriangle(m, mfOpen, 1); break;
    case 47: LargeHorizontalTriangle(m, mfFilled, 1); break;
    case 48: m.Rect(mfOpen, {-3, -3}, {4, 4}); m.Cross(3, 4); break;
    case 49: m.Rect(mfOpen, {-2, -2}, {3, 3}); m.Cross(4, 5); break;
    case 50:
      canvas.Brush().SetStyle(bsSolid);
      m.Cross(4, 5);
      m.Lines({{-3, -3}, {4, 4}, {-3, 3}, {4, -4}});
      break;
    case 51:
      canvas.Brush().SetStyle(bsSolid);
      m.Cross(4, 5);
      m.Lines({{-1, -3}, {2, -3}, {-1, 3}, {2, 3}, {-3, -1}, {-3, 2}, {3, -1}, {3, 2}});
      break;
    default: break;
  }
}

// True when no pixel of a shape centred on (x, y), drawn with the current pen, can land inside
// the canvas's clip rectangle.
bool ShapeOutsideClip(const TCanvas& canvas, int32_t x, int32_t y) {
  const int64_t reach = int64_t{kShapeReach} + canvas.Pen().Width();
  const TRect clip = canvas.ClipRect();
  const int64_t dx = int64_t{x} + canvas.Origin().X;
  const int64_t dy = int64_t{y} + canvas.Origin().Y;
  return dx + reach < clip.Left || dx - reach >= clip.Right || dy + reach < clip.Top || dy - reach >= clip.Bottom;
}

void DrawShape(TCanvas& canvas, uint8_t type, int32_t x, int32_t y) {
  const TColor brush_color = canvas.Brush().Color();
  if (!ShapeOutsideClip(canvas, x, y)) {
    TMarkPainter m(canvas, x, y);
    const bool on_printer = IsPrinterCanvas(canvas);
    if (!on_printer || !DrawPrinterShape(m, type)) DrawScreenShape(m, canvas, type);
  }
  // Setting the colour also makes a clear brush solid, whatever the figure did to it.
  canvas.Brush().SetColor(brush_color);
}

void DrawCharacter(TCanvas& canvas, uint8_t type, int32_t x, int32_t y) {
  // 200 ... 209 stand for the digits, as 48 ... 51 are shapes.
  const char code = static_cast<char>(type >= 200 && type <= 209 ? type - 152 : type);
  const std::string_view text(&code, 1);
  canvas.Font().SetColor(canvas.Pen().Color());
  canvas.Brush().SetStyle(bsClear);
  const int64_t half_width = Div(canvas.TextWidth(text), 2);
  const int64_t half_height = Div(canvas.TextHeight(text), 2);
  canvas.TextOut(static_cast<int32_t>(x - half_width), static_cast<int32_t>(y - half_height), text);
}

}  // namespace

void DrawMark(TCanvas& canvas, uint8_t mark_type, int32_t x, int32_t y) {
  if (mark_type < kFirstCharacterMark) {
    DrawShape(canvas, mark_type, x, y);
  } else {
    DrawCharacter(canvas, mark_type, x, y);
  }
}

}  // namespace vexa
