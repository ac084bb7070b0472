#include "axis/ZoomPan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vexa {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// An axis of 400 x 400 with margins of 20 and the range 0 ... 100 (or 1 ... 1000 when
// logarithmic) at the start of the drag.
TZoomPanDrag Drag(TMouseActMode mode, TScaleType orientation, TPoint start, TPoint to, bool log = false) {
  TZoomPanDrag d{.X = to.X,
                 .Y = to.Y,
                 .StartX = start.X,
                 .StartY = start.Y,
                 .Width = 400,
                 .Height = 400,
                 .MarginLeft = 20,
                 .MarginRight = 20,
                 .MarginTop = 20,
                 .MarginBottom = 20,
                 .StartLow = log ? 1.0 : 0.0,
                 .StartHigh = log ? 1000.0 : 100.0,
                 .Mode = mode,
                 .Orientation = orientation,
                 .Log = log};
  d.RangeLow = d.StartLow;
  d.RangeHigh = d.StartHigh;
  return d;
}

struct TCase {
  const char* name;
  TZoomPanDrag drag;
  double low;  // kNone: no new range
  double high;
};

TEST(CalcZoomPanTest, RangesOfTheModes) {
  const TCase cases[] = {
      // 36 pixels of 360 move the range by a tenth, against the pointer.
      {"pan right", Drag(maPan, sctXB, {100, 200}, {136, 200}), -10.0, 90.0},
      {"pan down on a vertical axis", Drag(maPan, sctYL, {200, 100}, {200, 136}), 10.0, 110.0},
      {"pan a decade of three", Drag(maPan, sctXT, {100, 200}, {220, 200}, true), 0.1, 100.0},
      // Left of the centre the high end stays: r = (380 - 190) / (380 - 100).
      {"zoom left half", Drag(maZoom, sctXB, {100, 200}, {190, 200}), 100.0 - 100.0 / (190.0 / 280.0), 100.0},
      {"zoom right half", Drag(maZoom, sctXB, {300, 200}, {200, 200}), 0.0, 100.0 / (180.0 / 280.0)},
      {"zoom lower half of a vertical axis", Drag(maZoom, sctYR, {200, 300}, {200, 200}),
       100.0 - 100.0 / (180.0 / 280.0), 100.0},
      {"zoom upper half of a vertical axis", Drag(maZoom, sctYL, {200, 100}, {200, 200}), 0.0,
       100.0 / (180.0 / 280.0)},
      {"zoom logarithmic, no move", Drag(maZoom, sctXB, {100, 200}, {100, 200}, true), 1.0, 1000.0},
      // k = 1 + 36/360: the low end moves from 1 to sqrt(1000) / sqrt(1000)^1.1.
      {"zoom logarithmic", Drag(maZoom, sctXB, {100, 200}, {136, 200}, true), std::pow(1000.0, 0.5 - 0.55), 1000.0},
      {"zoom drag down a vertical axis", Drag(maZoomDrag, sctYL, {200, 200}, {200, 240}), -5.0, 105.0},
      {"zoom drag left", Drag(maZoomDrag, sctXB, {200, 200}, {160, 200}), -5.0, 105.0},
      {"zoom drag logarithmic", Drag(maZoomDrag, sctXB, {200, 200}, {160, 200}, true), std::pow(1000.0, -0.05),
       std::pow(1000.0, 1.05)},
      {"other modes give nothing", Drag(maPanHoriz, sctXB, {100, 200}, {136, 200}), kNone, kNone},
      {"maNone gives nothing", Drag(maNone, sctXB, {100, 200}, {136, 200}), kNone, kNone},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<TZoomPanRange> r = CalcZoomPan(c.drag);
    if (std::isnan(c.low)) {
      EXPECT_FALSE(r.has_value());
      continue;
    }
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->Low, c.low, 1E-9 * std::max(1.0, std::fabs(c.low)));
    EXPECT_NEAR(r->High, c.high, 1E-9 * std::max(1.0, std::fabs(c.high)));
  }
}

TEST(CalcZoomPanTest, DragsThatDefineNoRangeGiveNothing) {
  TZoomPanDrag noLength = Drag(maZoom, sctXB, {20, 200}, {30, 200});
  noLength.Width = 40;  // margins take the whole width; the start lies on the fixed end
  TZoomPanDrag noHeight = Drag(maPan, sctYL, {200, 20}, {200, 30});
  noHeight.Height = 30;
  // Symmetric zooming scales by the whole control, but still needs a usable length.
  TZoomPanDrag zoomDragNoLength = Drag(maZoomDrag, sctXB, {10, 0}, {0, 0});
  zoomDragNoLength.Width = 30;
  TZoomPanDrag noControl = Drag(maZoomDrag, sctXB, {0, 0}, {10, 0});
  noControl.Width = 0;
  noControl.MarginLeft = noControl.MarginRight = -10;
  const TZoomPanDrag onFixedEnd = Drag(maZoom, sctXB, {100, 200}, {380, 200});  // r = 0
  TZoomPanDrag logFromZero = Drag(maPan, sctXB, {100, 200}, {136, 200}, true);
  logFromZero.RangeLow = 0.0;
  TZoomPanDrag logNegative = Drag(maZoom, sctYL, {200, 100}, {200, 136}, true);
  logNegative.StartLow = -1.0;
  for (const TZoomPanDrag& d : {noLength, noHeight, zoomDragNoLength, noControl, onFixedEnd, logFromZero, logNegative}) {
    EXPECT_FALSE(CalcZoomPan(d).has_value()) << d.X << "," << d.Y;
  }
}

}  // namespace
}  // namespace vexa
