/*
 * Each accessor returns one enumeration's identifier table, built on first call and kept for the
 * program's lifetime. The identifiers are listed in the same order as the enumerators in Enums.h,
 * so an identifier's position is the ordinal stored layouts hold. Adding or reordering a value
 * here without doing the same there makes the two disagree.
 */
#include "base/EnumInfo.h"

namespace vexa {

// The function-local static is constructed once, on the first call, from the type name and the
// identifiers in order; later calls return the same object.
#define VEXA_ENUM_INFO(Function, TypeName, ...)         \
  const TEnumInfo& Function() {                         \
    static const TEnumInfo info(TypeName, {__VA_ARGS__}); \
    return info;                                        \
  }

// For TBkgFill, bfSimple is ordinal 0, bfStretch 1 and bfTile 2.
VEXA_ENUM_INFO(BkgFillInfo, "TBkgFill", "bfSimple", "bfStretch", "bfTile")
VEXA_ENUM_INFO(ColorSchemeInfo, "TColorScheme", "csBWG", "csSystem")
VEXA_ENUM_INFO(FigTypeInfo, "TFigType", "ftNoFigs", "ftNum", "ftTime", "ftDateTime", "ftUserText")
VEXA_ENUM_INFO(ScaleTypeInfo, "TScaleType", "sctXB", "sctXT", "sctYL", "sctYR")
VEXA_ENUM_INFO(VerticalAlignmentInfo, "TVerticalAlignment", "vaTop", "vaCenter", "vaBottom")
VEXA_ENUM_INFO(YearLengthInfo, "TYearLength", "ylNone", "ylYY", "ylYYYY")
VEXA_ENUM_INFO(DateOrderInfo, "TDateOrder", "doMMDDYY", "doDDMMYY", "doYYMMDD")
VEXA_ENUM_INFO(DateForTimeInfo, "TDateForTime", "dtNone", "dtOnePerChart", "dtOnePerDay", "dtAllTicks")
VEXA_ENUM_INFO(ShadowStyleInfo, "TShadowStyle", "ssFlying", "ssBox")
VEXA_ENUM_INFO(FrameStyleInfo, "TFrameStyle", "fsNone", "fsSimple", "fsLowered", "fsRaised", "fsEmbossed",
               "fsEngraved")
VEXA_ENUM_INFO(TimeFormatInfo, "TTimeFormat", "tfHHMMSS", "tfHHhMM", "tfAMPM")
VEXA_ENUM_INFO(CrossHModeInfo, "TCrossHMode", "chOff", "chHoriz", "chVert", "chBoth", "chCrossBox", "chBox")
VEXA_ENUM_INFO(TxtLblAttachModeInfo, "TTxtLblAttachMode", "tlamNone", "tlamXOnly", "tlamYOnly", "tlamBoth")
VEXA_ENUM_INFO(TxtLblModeInfo, "TTxtLblMode", "tlOff", "tlsimple", "tlBox", "tlUnderline", "tlShadow")
VEXA_ENUM_INFO(MouseActModeInfo, "TMouseActMode", "maNone", "maPan", "maPanHoriz", "maPanVert", "maPanGrid",
               "maRubberBand", "maZoom", "maZoomWind", "maZoomWindPos", "maZoomDrag", "maDragCrossH", "maDragLabel",
               "maRotate", "maRotAndZoom", "maRotXOnly", "maRotZOnly", "maSelectRect", "maDrawMTrace",
               "maZoomPanColors")

#undef VEXA_ENUM_INFO

}  // namespace vexa
