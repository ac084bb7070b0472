// The published properties of the chart and of its settings objects, for stored layouts.
// Ordinal properties without a storage default are always written; the settings objects'
// change notifications are the chart's own connections and are not published.
#include <string>

#include "base/EnumInfo.h"
#include "chart/Plotra.h"
#include "platform/Properties.h"

namespace vexa {

// The table is built once, on the first call, and returned by reference, so every registration
// that names the grid style shares it. The other Info functions here work the same way.
const TEnumInfo& GridStyleTypeInfo() {
  static const TEnumInfo info("GridStyleType", {"gsNone", "gsPoints", "gsVertLines", "gsHorizLines", "gsLines",
                                                "gsVertDotLines", "gsHorizDotLines", "gsDotLines"});
  return info;
}

const TEnumInfo& CaptionAnchorHorizInfo() {
  static const TEnumInfo info("TCaptionAnchorHoriz",
                              {"cahControlLeft", "cahChartLeft", "cahChartCenter", "cahChartRight", "cahControlRight"});
  return info;
}

const TEnumInfo& CaptionAnchorVertInfo() {
  static const TEnumInfo info("TCaptionAnchorVert",
                              {"cavControlTop", "cavChartTop", "cavChartCenter", "cavChartBottom", "cavControlBottom"});
  return info;
}

const TEnumInfo& TextBkgInfo() {
  static const TEnumInfo info("TTextBkg", {"tbClear", "tbSolid"});
  return info;
}

// There are seven layouts. The StandardLayout property that uses them is NotStored, so these names
// do not appear in a written layout.
const TEnumInfo& PlotraLayoutInfo() {
  static const TEnumInfo info("TplLayout", {"pll_X1Bottom_Y1Left", "pll_X1Bottom_Y2Left", "pll_X1Bottom_Y3Left",
                                            "pll_X1Bottom_Y4Left", "pll_X1Bottom_Y2Both", "pll_X2Bottom_Y2Left",
                                            "pll_X2Both_Y2Both"});
  return info;
}

namespace {

// Registers the base scale settings. TScalePropsHoriz and TScalePropsVert derive from it and add
// only ScaleLocation, each with its own enum table. The calls run in registration order, which the
// ordering comments below depend on.
void RegisterScaleProps(TPropertyRegistry& reg) {
  reg.Class<TScaleProps>("TScaleProps", [](auto& r) {
    r.String("Caption", &TScaleProps::Caption, &TScaleProps::SetCaption);
    r.Int("CaptionPosX", &TScaleProps::CaptionPosX, &TScaleProps::SetCaptionPosX);
    r.Int("CaptionPosY", &TScaleProps::CaptionPosY, &TScaleProps::SetCaptionPosY);
    r.Enum("CaptionAlignment", &TScaleProps::CaptionAlignment, &TScaleProps::SetCaptionAlignment, AlignmentInfo());
    r.Enum("CaptionAnchor", &TScaleProps::CaptionAnchor, &TScaleProps::SetCaptionAnchor, ScaleUnitAnchorInfo());
    r.Color("ColorScale", &TScaleProps::ColorScale, &TScaleProps::SetColorScale);
    r.Object("DateFormat", &TScaleProps::DateFormat);
    r.Int("DecPlaces", &TScaleProps::DecPlaces, &TScaleProps::SetDecPlaces);
    // Before Logarithmic, which refuses date/time labels.
    r.Enum("LabelType", &TScaleProps::LabelType, &TScaleProps::SetLabelType, FigTypeInfo());
    // Before Logarithmic, which a stored layout may switch on only for a positive range.
    r.Real("RangeLow", &TScaleProps::RangeLow, &TScaleProps::SetRangeLow);
    r.Real("RangeHigh", &TScaleProps::RangeHigh, &TScaleProps::SetRangeHigh);
    // MinRange is also the least width a zoom drag keeps, because ZoomDragLayer passes it to
    // ZoomRange as the floor for the factor.
    r.Real("MinRange", &TScaleProps::MinRange, &TScaleProps::SetMinRange);
    r.Bool("Logarithmic", &TScaleProps::Logarithmic, &TScaleProps::SetLogarithmic);
    r.Object("Font", &TScaleProps::Font);
    r.Int("MinTicks", &TScaleProps::MinTicks, &TScaleProps::SetMinTicks);
    r.Bool("ShortTicks", &TScaleProps::ShortTicks, &TScaleProps::SetShortTicks);
    r.String("ScaleInscript", &TScaleProps::ScaleInscript, &TScaleProps::SetScaleInscript);
    r.Int("ScalePos", &TScaleProps::ScalePos, &TScaleProps::SetScalePos);
    // Each scale has its own MouseAction, using the same value table as the chart's MouseAction.
    r.Enum("MouseAction", &TScaleProps::MouseAction, &TScaleProps::SetMouseAction, MouseActModeInfo());
    r.String("UserTickText", &TScaleProps::UserTickText, &TScaleProps::SetUserTickText);
    r.Bool("Visible", &TScaleProps::Visible, &TScaleProps::SetVisible);
  });
  reg.Class<TScalePropsHoriz, TScaleProps>("TScalePropsHoriz", [](auto& r) {
    r.Enum("ScaleLocation", &TScalePropsHoriz::ScaleLocation, &TScalePropsHoriz::SetScaleLocation,
           ScaleLocationHorizInfo());
  });
  reg.Class<TScalePropsVert, TScaleProps>("TScalePropsVert", [](auto& r) {
    r.Enum("ScaleLocation", &TScalePropsVert::ScaleLocation, &TScalePropsVert::SetScaleLocation,
           ScaleLocationVertInfo());
  });
}

// IncludePath comes first so that a written path survives reading back.
void RegisterBackground(TPropertyRegistry& reg) {
  reg.Class<TBakGndImg>("TBakGndImg", [](auto& r) {
    r.Bool("IncludePath", &TBakGndImg::IncludePath, &TBakGndImg::SetIncludePath);
    r.String("Name", &TBakGndImg::Name, &TBakGndImg::SetName);
    r.Enum("FillMode", &TBakGndImg::FillMode, &TBakGndImg::SetFillMode, BkgFillInfo());
    r.Enum("AreaMode", &TBakGndImg::AreaMode, &TBakGndImg::SetAreaMode, BGAreaModeInfo());
    r.Color("AreaColor", &TBakGndImg::AreaColor, &TBakGndImg::SetAreaColor);
    r.Real("AreaLeft", &TBakGndImg::AreaLeft, &TBakGndImg::SetAreaLeft);
    r.Real("AreaRight", &TBakGndImg::AreaRight, &TBakGndImg::SetAreaRight);
    r.Real("AreaTop", &TBakGndImg::AreaTop, &TBakGndImg::SetAreaTop);
    r.Real("AreaBottom", &TBakGndImg::AreaBottom, &TBakGndImg::SetAreaBottom);
  });
}

// L01xControlledBy ... L16yControlledBy; a layer that follows none is not written.
void RegisterJointLayers(TPropertyRegistry& reg) {
  // All x names are registered before any y name, because the outer loop runs over the axis. For
  // example, layer 3 horizontal gives "L03xControlledBy" and layer 12 vertical gives
  // "L12yControlledBy"; the zero keeps the names two digits wide.
  reg.Class<TJointLayers>("TJointLayers", [](auto& r) {
    for (const bool horizontal : {true, false}) {
      for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
        const std::string name = std::string("L") + (layer < 10 ? "0" : "") + std::to_string(layer) +
                                 (horizontal ? "x" : "y") + "ControlledBy";
        // The default passed last is the layer's own number, which is the value left unwritten.
        // Both lambdas capture the flag and the layer by value, so each property keeps its own
        // pair after the loops move on.
        r.Int(
            name,
            [horizontal, layer](const TJointLayers& j) {
              return horizontal ? j.XControlledBy(layer) : j.YControlledBy(layer);
            },
            [horizontal, layer](TJointLayers& j, int32_t c) {
              horizontal ? j.SetXControlledBy(layer, c) : j.SetYControlledBy(layer, c);
            },
            layer);
      }
    }
  });
}

// A crosshair's PosX and PosY are world coordinates on its Layer. A text label's are world or
// pixel per axis, as AttachToData says, matching what LabelDragStep stores.
void RegisterCrossHairAndTextLabel(TPropertyRegistry& reg) {
  reg.Class<TCrossHair>("TCrossHair", [](auto& r) {
    r.Real("PosX", &TCrossHair::PosX, &TCrossHair::SetPosX);
    r.Real("PosY", &TCrossHair::PosY, &TCrossHair::SetPosY);
    r.Color("Color", &TCrossHair::Color, &TCrossHair::SetColor);
    r.Enum("Mode", &TCrossHair::Mode, &TCrossHair::SetMode, CrossHModeInfo());
    r.Enum("LineType", &TCrossHair::LineType, &TCrossHair::SetLineType, PenStyleInfo());
    r.Int("LineWid", &TCrossHair::LineWid, &TCrossHair::SetLineWid);
    r.Int("Layer", &TCrossHair::Layer, &TCrossHair::SetLayer);
  });
  reg.Class<TTextLabel>("TTextLabel", [](auto& r) {
    r.Real("PosX", &TTextLabel::PosX, &TTextLabel::SetPosX);
    r.Real("PosY", &TTextLabel::PosY, &TTextLabel::SetPosY);
    r.Int("Layer", &TTextLabel::Layer, &TTextLabel::SetLayer);
    r.Int("ShadowDx", &TTextLabel::ShadowDx, &TTextLabel::SetShadowDx);
    r.Int("ShadowDy", &TTextLabel::ShadowDy, &TTextLabel::SetShadowDy);
    r.Color("ColorShadow", &TTextLabel::ColorShadow, &TTextLabel::SetColorShadow);
    r.Enum("Alignment", &TTextLabel::Alignment, &TTextLabel::SetAlignment, AlignmentInfo());
    r.Enum("VerticalAlignment", &TTextLabel::VerticalAlignment, &TTextLabel::SetVerticalAlignment,
           VerticalAlignmentInfo());
    r.Enum("AttachToData", &TTextLabel::AttachToData, &TTextLabel::SetAttachToData, TxtLblAttachModeInfo());
    r.Color("ColorBkg", &TTextLabel::ColorBkg, &TTextLabel::SetColorBkg);
    r.Color("ColorBorder", &TTextLabel::ColorBorder, &TTextLabel::SetColorBorder);
    r.Bool("Transparent", &TTextLabel::Transparent, &TTextLabel::SetTransparent);
    // Font is an object property reached through a lambda that returns the label's own font by
    // reference.
    r.Object("Font", [](TTextLabel& t) -> TFont& { return t.Font(); });
    r.String("Caption", &TTextLabel::Caption, &TTextLabel::SetCaption);
    r.Enum("Mode", &TTextLabel::Mode, &TTextLabel::SetMode, TxtLblModeInfo());
    r.Bool("Visible", &TTextLabel::Visible, &TTextLabel::SetVisible);
  });
}

// Publishes an event field of TCustomPlotra on TPlotra. The getter reads the field through the
// member pointer and the setter assigns it, with F taken from the field's type.
template <class F>
void ChartEvent(TClassBuilder<TPlotra>& r, std::string name, F TCustomPlotra::*field) {
  r.Event(
      std::move(name), [field](TPlotra& p) -> const F& { return p.*field; },
      [field](TPlotra& p, const F& f) { p.*field = f; });
}

// Margins default to 50, 10, 16 and 32 pixels and also answer to the aliases LRim, RRim, TRim and
// BRim. These are the offsets that ChartToCanvas, Paint and DrawCaption work with.
void RegisterFrameProperties(TClassBuilder<TPlotra>& r) {
  r.Int("MarginLeft", &TCustomPlotra::MarginLeft, &TCustomPlotra::SetMarginLeft, 50).Alias("LRim");
  r.Int("MarginRight", &TCustomPlotra::MarginRight, &TCustomPlotra::SetMarginRight, 10).Alias("RRim");
  r.Int("MarginTop", &TCustomPlotra::MarginTop, &TCustomPlotra::SetMarginTop, 16).Alias("TRim");
  r.Int("MarginBottom", &TCustomPlotra::MarginBottom, &TCustomPlotra::SetMarginBottom, 32).Alias("BRim");
  // With the default 0, DrawDecorations draws no shadow.
  r.Int("ShadowWidth", &TCustomPlotra::ShadowWidth, &TCustomPlotra::SetShadowWidth, 0);
  r.Enum("ShadowStyle", &TCustomPlotra::ShadowStyle, &TCustomPlotra::SetShadowStyle, ShadowStyleInfo());
  r.Color("ShadowColor", &TCustomPlotra::ShadowColor, &TCustomPlotra::SetShadowColor);
  r.Color("ShadowBakColor", &TCustomPlotra::ShadowBakColor, &TCustomPlotra::SetShadowBakColor);
  r.Color("ChartColor", &TCustomPlotra::ChartColor, &TCustomPlotra::SetChartColor, clWhite);
  r.Color("WindColor", &TCustomPlotra::WindColor, &TCustomPlotra::SetWindColor, clBtnFace);
  r.Color("ChartFrameColor", &TCustomPlotra::ChartFrameColor, &TCustomPlotra::SetChartFrameColor, clBlack);
  r.Object("BackGroundImg", [](TPlotra& p) -> TBakGndImg& { return p.BackGroundImg(); });
  // GridStyle uses the table built by GridStyleTypeInfo.
  r.Enum("GridStyle", &TCustomPlotra::GridStyle, &TCustomPlotra::SetGridStyle, GridStyleTypeInfo());
  r.Real("GridDx", &TCustomPlotra::GridDx, &TCustomPlotra::SetGridDx, 0.0);
  r.Real("GridDy", &TCustomPlotra::GridDy, &TCustomPlotra::SetGridDy, 0.0);
  r.Color("GridColor", &TCustomPlotra::GridColor, &TCustomPlotra::SetGridColor, clBlack);
  r.Bool("Isometric", &TCustomPlotra::Isometric, &TCustomPlotra::SetIsometric);
  // NotStored means a layout never writes this property.
  r.Enum("StandardLayout", &TCustomPlotra::StandardLayout, &TCustomPlotra::SetStandardLayout, PlotraLayoutInfo())
      .NotStored();
  r.Int("CaptionPosX", &TCustomPlotra::CaptionPosX, &TCustomPlotra::SetCaptionPosX);
  r.Int("CaptionPosY", &TCustomPlotra::CaptionPosY, &TCustomPlotra::SetCaptionPosY);
  r.Enum("CaptionAlignment", &TCustomPlotra::CaptionAlignment, &TCustomPlotra::SetCaptionAlignment, AlignmentInfo());
  r.Enum("CaptionAnchorHoriz", &TCustomPlotra::CaptionAnchorHoriz, &TCustomPlotra::SetCaptionAnchorHoriz,
         CaptionAnchorHorizInfo());
  r.Enum("CaptionAnchorVert", &TCustomPlotra::CaptionAnchorVert, &TCustomPlotra::SetCaptionAnchorVert,
         CaptionAnchorVertInfo());
  // CaptionTrim is the percentage of the chart area width that DrawCaption cuts the caption down
  // to; 0 turns trimming off.
  r.Int("CaptionTrim", &TCustomPlotra::CaptionTrim, &TCustomPlotra::SetCaptionTrim);
  r.Bool("AutoRedraw", &TCustomPlotra::AutoRedraw, &TCustomPlotra::SetAutoRedraw);
}

void RegisterItemProperties(TClassBuilder<TPlotra>& r) {
  r.Color("DataColor", &TCustomPlotra::DataColor, &TCustomPlotra::SetDataColor, clBlack);
  // FillColor also answers to TextBkColor.
  r.Color("FillColor", &TCustomPlotra::FillColor, &TCustomPlotra::SetFillColor, clSilver).Alias("TextBkColor");
  r.Enum("PenStyle", &TCustomPlotra::PenStyle, &TCustomPlotra::SetPenStyle, PenStyleInfo(), psSolid);
  r.Int("LineWidth", &TCustomPlotra::LineWidth, &TCustomPlotra::SetLineWidth, uint8_t{1});
  r.Int("ClassDefault", &TCustomPlotra::ClassDefault, &TCustomPlotra::SetClassDefault);
  r.Int("AllocSize", &TCustomPlotra::AllocSize, &TCustomPlotra::SetAllocSize);
  r.Reference("UseDataOf", &TCustomPlotra::UseDataOf, &TCustomPlotra::SetUseDataOf);
  r.Bool("AvoidDuplicateMarks", &TCustomPlotra::AvoidDuplicateMarks, &TCustomPlotra::SetAvoidDuplicateMarks);
  r.Int("MinDupMarkDist", &TCustomPlotra::MinDupMarkDist, &TCustomPlotra::SetMinDupMarkDist);
  r.Object("TextFont", [](TPlotra& p) -> TFont& { return p.TextFont(); });
  r.Set("TextFontStyle", &TCustomPlotra::TextFontStyle, &TCustomPlotra::SetTextFontStyle, FontStyleInfo(),
        std::nullopt);
  r.Enum("TextBkStyle", &TCustomPlotra::TextBkStyle, &TCustomPlotra::SetTextBkStyle, TextBkgInfo());
  r.Enum("TextAlignment", &TCustomPlotra::TextAlignment, &TCustomPlotra::SetTextAlignment, AlignmentInfo());
}

// Scales are published only for layers 1 to 4, as Scale1X, Scale1Y up to Scale4X, Scale4Y, while
// JointLayers covers every layer.
void RegisterLayerAndMouseProperties(TClassBuilder<TPlotra>& r) {
  for (int32_t layer = 1; layer <= 4; ++layer) {
    const std::string n = std::to_string(layer);
    r.Object("Scale" + n + "X", [layer](TPlotra& p) -> TScalePropsHoriz& { return p.XSettings(layer); });
    r.Object("Scale" + n + "Y", [layer](TPlotra& p) -> TScalePropsVert& { return p.YSettings(layer); });
  }
  r.Object("JointLayers", [](TPlotra& p) -> TJointLayers& { return p.JointLayers(); });
  // Publishes CrossHair1 up to kCrossHairCount, each getter capturing its own index.
  for (int32_t index = 1; index <= kCrossHairCount; ++index) {
    r.Object("CrossHair" + std::to_string(index), [index](TPlotra& p) -> TCrossHair& { return *p.CrossHair(index); });
  }
  // The mouse code reads this value. The band code draws a line for maRubberBand and a rectangle
  // otherwise, and CompleteBand reports, selects or zooms according to it.
  r.Enum("MouseAction", &TCustomPlotra::MouseAction, &TCustomPlotra::SetMouseAction, MouseActModeInfo());
  r.Bool("WheelZoom", &TCustomPlotra::WheelZoom, &TCustomPlotra::SetWheelZoom, false);
  // A click and Tab give the chart the focus its keys need.
  r.Bool("TabStop", &TCustomPlotra::TabStop, &TCustomPlotra::SetTabStop, true);
  r.Bool("MouseCursorFixed", &TCustomPlotra::MouseCursorFixed, &TCustomPlotra::SetMouseCursorFixed);
  // The trace colour and XOR flag are stored with each point when it is added, so a change affects
  // only later points. DrawMouseTrace redraws each segment with its own point's values.
  r.Color("MouseTraceColor", &TCustomPlotra::MouseTraceColor, &TCustomPlotra::SetMouseTraceColor);
  r.Bool("MouseTraceInvert", &TCustomPlotra::MouseTraceInvert, &TCustomPlotra::SetMouseTraceInvert);
  // A pan grid step of 0, the default, leaves grid pans unsnapped, because SnapToGrid returns the
  // range unchanged for a step of zero or less.
  r.Real("PanGridDx", &TCustomPlotra::PanGridDx, &TCustomPlotra::SetPanGridDx, 0.0);
  r.Real("PanGridDy", &TCustomPlotra::PanGridDy, &TCustomPlotra::SetPanGridDy, 0.0);
  r.Real("PanGridOffsX", &TCustomPlotra::PanGridOffsX, &TCustomPlotra::SetPanGridOffsX, 0.0);
  r.Real("PanGridOffsY", &TCustomPlotra::PanGridOffsY, &TCustomPlotra::SetPanGridOffsY, 0.0);
}

// Each event is published under its field's own name through ChartEvent.
void RegisterEvents(TClassBuilder<TPlotra>& r) {
  ChartEvent(r, "OnMouseMoveInChart", &TCustomPlotra::OnMouseMoveInChart);
  ChartEvent(r, "OnZoomPan", &TCustomPlotra::OnZoomPan);
  ChartEvent(r, "OnRubberBand", &TCustomPlotra::OnRubberBand);
  ChartEvent(r, "OnSelectRect", &TCustomPlotra::OnSelectRect);
  ChartEvent(r, "OnCrossHairMove", &TCustomPlotra::OnCrossHairMove);
  ChartEvent(r, "OnBeforeCrossHairMove", &TCustomPlotra::OnBeforeCrossHairMove);
  ChartEvent(r, "OnTextLabelMove", &TCustomPlotra::OnTextLabelMove);
  ChartEvent(r, "OnScaleTickDrawn", &TCustomPlotra::OnScaleTickDrawn);
  ChartEvent(r, "OnBeforeTickLabel", &TCustomPlotra::OnBeforeTickLabel);
  ChartEvent(r, "OnBeforeRenderData", &TCustomPlotra::OnBeforeRenderData);
  ChartEvent(r, "OnDataRendered", &TCustomPlotra::OnDataRendered);
  ChartEvent(r, "OnScalesRendered", &TCustomPlotra::OnScalesRendered);
  ChartEvent(r, "OnBeforeRenderChartItem", &TCustomPlotra::OnBeforeRenderChartItem);
  ChartEvent(r, "OnBeforeRenderText", &TCustomPlotra::OnBeforeRenderText);
}

}  // namespace

// Platform classes and TScale are registered first, then the settings classes, and last
// TCustomPlotra and the TPlotra component whose Object properties return those settings.
void TPlotra::RegisterProperties() {
  RegisterPlatformClasses();
  TScale::RegisterProperties();
  TPropertyRegistry& reg = PropertyRegistry();
  RegisterScaleProps(reg);
  RegisterBackground(reg);
  RegisterJointLayers(reg);
  RegisterCrossHairAndTextLabel(reg);
  // TCustomPlotra is registered with no properties of its own. Everything below is published on
  // TPlotra through TCustomPlotra's members.
  reg.Class<TCustomPlotra, TCustomControl>("TCustomPlotra", [](auto&) {});
  reg.Component<TPlotra, TCustomPlotra>("TPlotra", [](auto& r) {
    RegisterFrameProperties(r);
    RegisterItemProperties(r);
    RegisterLayerAndMouseProperties(r);
    RegisterEvents(r);
  });
}

}  // namespace vexa
