#pragma once
// Identifier tables of the shared enumerations, for stored layouts (ordinals in declaration order).
#include "platform/Properties.h"

namespace vexa {

const TEnumInfo& BkgFillInfo();
const TEnumInfo& ColorSchemeInfo();
const TEnumInfo& FigTypeInfo();
const TEnumInfo& ScaleTypeInfo();
const TEnumInfo& VerticalAlignmentInfo();
const TEnumInfo& YearLengthInfo();
const TEnumInfo& DateOrderInfo();
const TEnumInfo& DateForTimeInfo();
const TEnumInfo& ShadowStyleInfo();
const TEnumInfo& FrameStyleInfo();
const TEnumInfo& TimeFormatInfo();
const TEnumInfo& CrossHModeInfo();
const TEnumInfo& TxtLblAttachModeInfo();
const TEnumInfo& TxtLblModeInfo();
const TEnumInfo& MouseActModeInfo();

}  // namespace vexa
