// The grid of the active layer: at the ticks of its axes, at a fixed step, or in decades, 1-2-5
// or 1 ... 9 steps on logarithmic axes. Each direction draws at most kMaxGridLines.
#include <algorithm>
#include <cmath>

#include "base/NumericHelpers.h"
#include "chart/Plotra.h"

namespace vexa {

namespace {

// Bounds the work of very small steps.
constexpr int32_t kMaxGridLines = 1000;

// A value's decade (the floor of its base-10 logarithm) and its leading digit rounded, as a
// logarithmic grid steps through them.
struct TDecade {
  double power;
  int64_t mantissa;
};

TDecade DecadeOf(double v, bool snap) {
  double e = SafeLog10(v);
  // A step computed as 10^t * m lands a few ulps off the exact power.
  if (snap && std::fabs(e - std::nearbyint(e)) < 1e-14) e = std::nearbyint(e);
  const double t = std::floor(e);
  return {std::pow(10.0, t), Round(std::pow(10.0, e - t))};
}

double LowerEnd(double a, double b) { return std::min(a, b); }
double UpperEnd(double a, double b) { return std::max(a, b); }

}  // namespace

double TCustomPlotra::GridStart(bool is_y, double g, double low) {
  const TScale& axis = is_y ? YAxis(active_layer_) : XAxis(active_layer_);
  const TScaleProps& settings = is_y ? static_cast<const TScaleProps&>(YSettings(active_layer_))
                                     : static_cast<const TScaleProps&>(XSettings(active_layer_));
  if (g == 0) return axis.NumTicks() > 0 ? axis.TickValue(1) : LowerEnd(axis.RangeLow(), axis.RangeHigh());
  if (!settings.Logarithmic() || g > 0) return std::ceil(low / g) * g;
  if (!(low > 0)) return HUGE_VAL;
  if (g == -1) return std::pow(10.0, std::ceil(SafeLog10(low)));
  const TDecade d = DecadeOf(low, false);
  if (g == -2) return d.power * (d.mantissa <= 2 ? 2 : d.mantissa <= 5 ? 5 : 10);
  if (g == -3) return d.power * static_cast<double>(d.mantissa);
  return low;
}

double TCustomPlotra::NextGridValue(bool is_logarithmic, int32_t index, bool is_y, double g, double current) {
  if (g == 0) {
    const TScale& axis = is_y ? YAxis(active_layer_) : XAxis(active_layer_);
    if (index > axis.NumTicks() || index <= 0) return UpperEnd(axis.RangeLow(), axis.RangeHigh());
    return axis.TickValue(index);
  }
  if (!is_logarithmic || g > 0) return current + std::fabs(g);
  // Only a range the mapping refuses gets here without a positive value; end the grid.
  if (!(current > 0)) return HUGE_VAL;
  if (g == -1) return current * 10;
  const TDecade d = DecadeOf(current, true);
  if (g == -2) {
    // Off the 1-2-5 sequence (a start that is not on it) the next value of the sequence follows.
    const int64_t factor = d.mantissa <= 1 ? 2 : d.mantissa <= 4 ? 5 : d.mantissa <= 9 ? 10 : 20;
    return d.power * static_cast<double>(factor);
  }
  return d.power * static_cast<double>(d.mantissa + 1);
}

void TCustomPlotra::DrawGrid(TCanvas& canvas, int32_t offs_x, int32_t offs_y) {
  canvas.Brush().SetColor(chart_color_);
  canvas.Pen().SetColor(grid_color_);
  canvas.Pen().SetWidth(1);
  const bool dotted = grid_style_ == gsVertDotLines || grid_style_ == gsHorizDotLines || grid_style_ == gsDotLines;
  canvas.Pen().SetStyle(dotted ? psDot : psSolid);
  switch (grid_style_) {
    case gsNone: break;
    case gsPoints: DrawGridPoints(canvas, offs_x, offs_y); break;
    case gsVertLines:
    case gsVertDotLines: DrawGridLines(canvas, true, offs_x, offs_y); break;
    case gsHorizLines:
    case gsHorizDotLines: DrawGridLines(canvas, false, offs_x, offs_y); break;
    case gsLines:
    case gsDotLines:
      DrawGridLines(canvas, true, offs_x, offs_y);
      DrawGridLines(canvas, false, offs_x, offs_y);
      break;
  }
  canvas.Pen().SetStyle(psSolid);
}

void TCustomPlotra::DrawGridLines(TCanvas& canvas, bool vertical, int32_t offs_x, int32_t offs_y) {
  // Vertical lines step along X and run over the Y range; horizontal ones the other way.
  const TScaleProps& along = vertical ? static_cast<const TScaleProps&>(XSettings(active_layer_))
                                      : static_cast<const TScaleProps&>(YSettings(active_layer_));
  const TScaleProps& across = vertical ? static_cast<const TScaleProps&>(YSettings(active_layer_))
                                       : static_cast<const TScaleProps&>(XSettings(active_layer_));
  const double g = vertical ? grid_dx_ : grid_dy_;
  const double high = UpperEnd(along.RangeLow(), along.RangeHigh());
  double v = GridStart(!vertical, g, LowerEnd(along.RangeLow(), along.RangeHigh()));
  for (int32_t index = 1; v < high && index <= kMaxGridLines; ++index) {
    TPoint a;
    TPoint b;
    if (vertical) {
      WorldToPixel(active_layer_, v, across.RangeLow(), a.X, a.Y);
      WorldToPixel(active_layer_, v, across.RangeHigh(), b.X, b.Y);
    } else {
      WorldToPixel(active_layer_, across.RangeLow(), v, a.X, a.Y);
      WorldToPixel(active_layer_, across.RangeHigh(), v, b.X, b.Y);
    }
    if (a.X != kNoPixel && a.Y != kNoPixel && b.X != kNoPixel && b.Y != kNoPixel) {
      a = ChartToCanvas(a.X, a.Y, offs_x, offs_y);
      b = ChartToCanvas(b.X, b.Y, offs_x, offs_y);
      canvas.MoveTo(a.X, a.Y);
      canvas.LineTo(b.X, b.Y);
    }
    v = NextGridValue(along.Logarithmic(), index + 1, !vertical, g, v);
  }
}

void TCustomPlotra::DrawGridPoints(TCanvas& canvas, int32_t offs_x, int32_t offs_y) {
  const TScaleProps& xs = XSettings(active_layer_);
  const TScaleProps& ys = YSettings(active_layer_);
  const double x_high = UpperEnd(xs.RangeLow(), xs.RangeHigh());
  const double y_low = LowerEnd(ys.RangeLow(), ys.RangeHigh());
  const double y_high = UpperEnd(ys.RangeLow(), ys.RangeHigh());
  // The dots of all columns together are bounded.
  int32_t dots = 0;
  double x = GridStart(false, grid_dx_, LowerEnd(xs.RangeLow(), xs.RangeHigh()));
  for (int32_t ix = 1; x < x_high && dots < kMaxGridLines; ++ix) {
    double y = GridStart(true, grid_dy_, y_low);
    for (int32_t iy = 1; y < y_high && dots < kMaxGridLines; ++iy, ++dots) {
      TPoint p;
      WorldToPixel(active_layer_, x, y, p.X, p.Y);
      if (p.X != kNoPixel && p.Y != kNoPixel) {
        p = ChartToCanvas(p.X, p.Y, offs_x, offs_y);
        canvas.SetPixel(p.X, p.Y, grid_color_);
      }
      y = NextGridValue(ys.Logarithmic(), iy + 1, true, grid_dy_, y);
    }
    x = NextGridValue(xs.Logarithmic(), ix + 1, false, grid_dx_, x);
  }
}

}  // namespace vexa
