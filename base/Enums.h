#pragma once
// Enumerations and event types shared by the chart, the axis engine and the numeric readout.
// Stored layouts and display-list fields hold the ordinals, so the order of the values is fixed.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Controls.h"
#include "platform/Graphics.h"

namespace vexa {

class TCanvas;
class TCrossHair;
class TTextLabel;
struct TplChartItem;

// Layers of a chart are numbered 1 ... kLayerCount.
constexpr int32_t kLayerCount = 16;

enum TBkgFill : uint8_t { bfSimple, bfStretch, bfTile };
enum TColorScheme : uint8_t { csBWG, csSystem };
enum TFigType : uint8_t { ftNoFigs, ftNum, ftTime, ftDateTime, ftUserText };
enum TScaleType : uint8_t { sctXB, sctXT, sctYL, sctYR };
enum TVerticalAlignment : uint8_t { vaTop, vaCenter, vaBottom };
enum TYearLength : uint8_t { ylNone, ylYY, ylYYYY };
enum TDateOrder : uint8_t { doMMDDYY, doDDMMYY, doYYMMDD };
enum TDateForTime : uint8_t { dtNone, dtOnePerChart, dtOnePerDay, dtAllTicks };
enum TShadowStyle : uint8_t { ssFlying, ssBox };
enum TFrameStyle : uint8_t { fsNone, fsSimple, fsLowered, fsRaised, fsEmbossed, fsEngraved };
enum TTimeFormat : uint8_t { tfHHMMSS, tfHHhMM, tfAMPM };
enum TCrossHMode : uint8_t { chOff, chHoriz, chVert, chBoth, chCrossBox, chBox };
enum TTxtLblAttachMode : uint8_t { tlamNone, tlamXOnly, tlamYOnly, tlamBoth };
enum TTxtLblMode : uint8_t { tlOff, tlsimple, tlBox, tlUnderline, tlShadow };
// The four rotate modes and maZoomPanColors are accepted and stored but do nothing.
enum TMouseActMode : uint8_t {
  maNone,
  maPan,
  maPanHoriz,
  maPanVert,
  maPanGrid,
  maRubberBand,
  maZoom,
  maZoomWind,
  maZoomWindPos,
  maZoomDrag,
  maDragCrossH,
  maDragLabel,
  maRotate,
  maRotAndZoom,
  maRotXOnly,
  maRotZOnly,
  maSelectRect,
  maDrawMTrace,
  maZoomPanColors
};

// Event types: Sender first; arguments a handler may change are references.
using TZoomPanEvent = std::function<void(TObject* sender)>;
using TSelectRectEvent =
    std::function<void(TObject* sender, int32_t layer, double lo_x, double lo_y, double hi_x, double hi_y)>;
using TMouseMoveInChartEvent = std::function<void(TObject* sender, bool in_chart, TShiftState shift,
                                                  double r_mouse_pos_x, double r_mouse_pos_y)>;
using TBeforeCrossHMoveEvent =
    std::function<void(TObject* sender, TCrossHair* which_cross_hair, int32_t dx, int32_t dy, bool& allow_move)>;
using TCrossHairMoveEvent = std::function<void(TObject* sender, TCrossHair* which_cross_hair)>;
using TTextLabelMoveEvent = std::function<void(TObject* sender, TTextLabel* which_text_label)>;
using TRenderEvent = std::function<void(TObject* sender, TCanvas* canvas, int32_t top, int32_t left)>;
using TBeforeRenderCItemEvent =
    std::function<void(TObject* sender, TplChartItem& chart_item, int32_t index, bool is_annotation)>;
using TBeforeRenderTextEvent =
    std::function<void(TObject* sender, std::string& text, int32_t index, bool is_annotation)>;
using TScaleTickDrawnEvent = std::function<void(TObject* sender, TCanvas* canvas, TScaleType scale_type,
                                                double current_tick_pos, int32_t chart_x, int32_t chart_y)>;
using TBeforeTickLabelEvent =
    std::function<void(TObject* sender, TScaleType scale_type, double current_tick_pos, std::string& tick_label)>;
using TScaleRenderedEvent = std::function<void(TObject* sender, TCanvas* canvas)>;
using TBeforeDisplayEvent = std::function<void(TObject* sender, std::string& text)>;

}  // namespace vexa
