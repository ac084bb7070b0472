#pragma once
// The chart control. It draws in up to 16 overlaid layers, each with a horizontal and a vertical
// axis: a settings object per axis (what programs and stored layouts change) and an internal
// axis object that draws it, kept in step with the settings. It holds the display lists - the
// data list, which up to four other charts may show (data sharing), and the annotation list -
// the crosshairs, text labels, background settings and the bitmaps the paint works on.
//
// Repaint policy: setters that change the picture issue the repaint request (paint at once
// while AutoRedraw is on or at design time). Multi-step operations suppress painting while they
// work and paint once at their end.
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include "axis/Scale.h"
#include "base/CrossHair.h"
#include "base/Enums.h"
#include "base/TextLabel.h"
#include "chart/BakGndImg.h"
#include "chart/ItemRenderState.h"
#include "chart/JointLayers.h"
#include "chart/LayerMapping.h"
#include "chart/LongTextArray.h"
#include "chart/MouseState.h"
#include "chart/PlChartItem.h"
#include "chart/PlItemContainer.h"
#include "chart/ScaleProps.h"
#include "chart/TextBlock.h"
#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Numeric.h"

namespace vexa {

enum GridStyleType : uint8_t {
  gsNone,
  gsPoints,
  gsVertLines,
  gsHorizLines,
  gsLines,
  gsVertDotLines,
  gsHorizDotLines,
  gsDotLines
};
enum TCaptionAnchorHoriz : uint8_t { cahControlLeft, cahChartLeft, cahChartCenter, cahChartRight, cahControlRight };
enum TCaptionAnchorVert : uint8_t { cavControlTop, cavChartTop, cavChartCenter, cavChartBottom, cavControlBottom };
enum TTextBkg : uint8_t { tbClear, tbSolid };
// Margins, chart caption and the placement of the axes of layers 1 ... 4.
enum TplLayout : uint8_t {
  pll_X1Bottom_Y1Left,
  pll_X1Bottom_Y2Left,
  pll_X1Bottom_Y3Left,
  pll_X1Bottom_Y4Left,
  pll_X1Bottom_Y2Both,
  pll_X2Bottom_Y2Left,
  pll_X2Both_Y2Both
};


// One point of the free-hand mouse trace, in world coordinates of the active layer.
struct TMouseTracePoint {
  static constexpr uint16_t kStrokeEnd = 1;  // the stroke ends after this point
  static constexpr uint16_t kXor = 2;        // drawn with the XOR pen mode
  double X = 0.0;
  double Y = 0.0;
  uint16_t Flags = 0;
  TColor Color = 0;
};
constexpr int32_t kMouseTraceCapacity = 5000;

// World-to-pixel coefficients of one layer: pixel = k * world + o (world as its natural
// logarithm on a logarithmic axis), in control pixels.
struct TLayerTransform {
  long double Kx = 0;
  long double Ox = 0;
  long double Ky = 0;
  long double Oy = 0;
};

// One remembered set of ranges of a layer.
struct TZoomHistoryEntry {
  double XLow = 0.0;
  double YHigh = 0.0;
  double XHigh = 0.0;
  double YLow = 0.0;
  friend bool operator==(const TZoomHistoryEntry&, const TZoomHistoryEntry&) = default;
};
constexpr int32_t kZoomHistoryDepth = 16;

// Where zoom back and forward stand in the history ring: entries up to and including the current
// one, and entries after it that a step forward returns to.
struct TZoomHistorySteps {
  int32_t Recorded = 0;
  int32_t Forward = 0;
};

// Limits of panned ranges; all four 0 means none.
struct TPanLimits {
  long double XLow = 0;
  long double YLow = 0;
  long double XHigh = 0;
  long double YHigh = 0;
  bool Active() const { return XLow != 0 || YLow != 0 || XHigh != 0 || YHigh != 0; }
};

// Whether a copy of the chart's picture shows the crosshairs.
enum TPictureCrossHairs : uint8_t { pcWithCrossHairs, pcWithoutCrossHairs };

constexpr int32_t kCrossHairCount = 4;
constexpr int32_t kTextLabelCount = 50;

class TCustomPlotra : public TCustomControl {
 public:
  static constexpr int32_t kMaxSharers = 4;
  static constexpr int32_t kDefaultAllocSize = 1000;
  static constexpr int32_t kMaxAllocSize = 1000000;
  static constexpr int32_t kMaxShadowWidth = 32;
  // Item classes 0 ... 255 of each list can be hidden.
  static constexpr int32_t kClassCount = 256;

  explicit TCustomPlotra(TComponent* owner);
  // Leaves the data-sharing group; an owner hands its group to its first sharer, so the other
  // members keep showing the common list and no member is left pointing at this chart.
  ~TCustomPlotra() override;
  const char* ClassName() const override { return "TCustomPlotra"; }

  // Copies the whole state of another chart into own lists and settings objects; the copy
  // shares no data (it leaves its own group first) and its joining object acts on itself.
  // Then it re-synchronises and paints.
  void Assign(const TPersistent* source) override;
  // Syncs the axes, ends InitialLoad in all axis settings, recomputes the mapping (a logarithmic
  // axis with a non-positive range leaves it as it was) and paints.
  void Loaded() override;
  // Keeps the minimum size (room for the margins, the shadow and 80 x 20 pixels of chart area)
  // and re-fits the axes and the mapping; no repaint of its own.
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  // Wants the arrow keys and the tab key.
  int32_t DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTTAB; }

  // --- Wheel and keyboard (PlotraWheel.cpp, PlotraKeyboard.cpp, PlotraViewStep.cpp).
  // When true, a wheel notch over the chart area zooms the layers in use by kZoomStepFactor about
  // the point under the pointer (Shift: X only, Ctrl: Y only).
  bool WheelZoom() const { return wheel_zoom_; }
  void SetWheelZoom(bool value) { wheel_zoom_ = value; }
  // The zoom of one wheel notch (a delta of kWheelNotch) and of one + or - key.
  static constexpr long double kZoomStepFactor = 1.2L;
  static constexpr int32_t kWheelNotch = 120;
  // The part of the plot length one arrow key pans by.
  static constexpr long double kKeyPanStep = 0.1L;

  // --- Painting control.
  bool PaintSuppressed() const { return paint_suppressed_; }
  // A change to false paints.
  virtual void SetPaintSuppressed(bool value);
  bool AutoRedraw() const { return auto_redraw_; }
  void SetAutoRedraw(bool value) { auto_redraw_ = value; }

  // --- Bitmaps: the whole control, the chart area (one pixel wider and higher than it, 32 bits
  // per pixel) and the background image.
  TBitmap& ControlBitmap() { return *control_bitmap_; }
  TBitmap& ChartBitmap() { return *chart_bitmap_; }
  TBitmap& BackgroundBitmap() { return *background_bitmap_; }

  // --- Layout and frame. Margins take any integer; the aliases LRim ... BRim name them in layouts.
  int32_t MarginLeft() const { return margin_left_; }
  void SetMarginLeft(int32_t value);
  int32_t MarginRight() const { return margin_right_; }
  void SetMarginRight(int32_t value);
  int32_t MarginTop() const { return margin_top_; }
  void SetMarginTop(int32_t value);
  int32_t MarginBottom() const { return margin_bottom_; }
  void SetMarginBottom(int32_t value);
  // Clamped to 0 ... kMaxShadowWidth.
  int32_t ShadowWidth() const { return shadow_width_; }
  void SetShadowWidth(int32_t value);
  TShadowStyle ShadowStyle() const { return shadow_style_; }
  void SetShadowStyle(TShadowStyle value) { StoreAndRepaint(shadow_style_, value); }
  TColor ShadowColor() const { return shadow_color_; }
  void SetShadowColor(TColor value) { StoreAndRepaint(shadow_color_, value); }
  TColor ShadowBakColor() const { return shadow_bak_color_; }
  void SetShadowBakColor(TColor value) { StoreAndRepaint(shadow_bak_color_, value); }
  TColor ChartColor() const { return chart_color_; }
  void SetChartColor(TColor value) { StoreAndRepaint(chart_color_, value); }
  TColor WindColor() const { return wind_color_; }
  void SetWindColor(TColor value) { StoreAndRepaint(wind_color_, value); }
  TColor ChartFrameColor() const { return chart_frame_color_; }
  void SetChartFrameColor(TColor value) { StoreAndRepaint(chart_frame_color_, value); }
  // The setter takes the given object over in place of the own one (null is ignored); the
  // chart's repaint request stays connected.
  TBakGndImg& BackGroundImg() { return *back_ground_img_; }
  const TBakGndImg& BackGroundImg() const { return *back_ground_img_; }
  void SetBackGroundImg(std::unique_ptr<TBakGndImg> value);
  GridStyleType GridStyle() const { return grid_style_; }
  void SetGridStyle(GridStyleType value) { StoreAndRepaint(grid_style_, value); }
  // Values below -3 (and values that are not finite) are ignored.
  double GridDx() const { return grid_dx_; }
  void SetGridDx(double value);
  double GridDy() const { return grid_dy_; }
  void SetGridDy(double value);
  TColor GridColor() const { return grid_color_; }
  void SetGridColor(TColor value) { StoreAndRepaint(grid_color_, value); }
  // Setting it true makes every layer's Y range as long per pixel as its X range.
  bool Isometric() const { return isometric_; }
  void SetIsometric(bool value);
  TplLayout StandardLayout() const { return standard_layout_; }
  void SetStandardLayout(TplLayout value);
  void SetCaption(const std::string& value) override;
  int32_t CaptionPosX() const { return caption_pos_x_; }
  void SetCaptionPosX(int32_t value) { StoreAndRepaint(caption_pos_x_, value); }
  int32_t CaptionPosY() const { return caption_pos_y_; }
  void SetCaptionPosY(int32_t value) { StoreAndRepaint(caption_pos_y_, value); }
  TAlignment CaptionAlignment() const { return caption_alignment_; }
  void SetCaptionAlignment(TAlignment value) { StoreAndRepaint(caption_alignment_, value); }
  TCaptionAnchorHoriz CaptionAnchorHoriz() const { return caption_anchor_horiz_; }
  void SetCaptionAnchorHoriz(TCaptionAnchorHoriz value) { StoreAndRepaint(caption_anchor_horiz_, value); }
  TCaptionAnchorVert CaptionAnchorVert() const { return caption_anchor_vert_; }
  void SetCaptionAnchorVert(TCaptionAnchorVert value) { StoreAndRepaint(caption_anchor_vert_, value); }
  // Percent of the chart area's width beyond which the caption is cut; 0 never cuts, other
  // values are clamped to 5 ... 100.
  int32_t CaptionTrim() const { return caption_trim_; }
  void SetCaptionTrim(int32_t value);

  // --- Display-list settings read by the renderer.
  // Marks that would land within MinDupMarkDist pixels of a mark of the same type drawn before
  // them in the paint are skipped. A change paints at once, whatever AutoRedraw says.
  bool AvoidDuplicateMarks() const { return avoid_duplicate_marks_; }
  void SetAvoidDuplicateMarks(bool value);
  // Clamped to 1 ... kMaxDupMarkDist.
  int32_t MinDupMarkDist() const { return min_dup_mark_dist_; }
  void SetMinDupMarkDist(int32_t value);
  // Font of display-list texts. The setter takes the given object over (null is ignored).
  TFont& TextFont() { return *text_font_; }
  const TFont& TextFont() const { return *text_font_; }
  void SetTextFont(std::unique_ptr<TFont> value);
  TFontStyles TextFontStyle() const { return text_font_->Style(); }
  void SetTextFontStyle(TFontStyles value) { text_font_->SetStyle(value); }
  TTextBkg TextBkStyle() const { return text_bk_style_; }
  void SetTextBkStyle(TTextBkg value) { text_bk_style_ = value; }
  TAlignment TextAlignment() const { return text_alignment_; }
  void SetTextAlignment(TAlignment value) { StoreAndRepaint(text_alignment_, value); }
  bool DataAboveAnnotations() const { return data_above_annotations_; }
  void SetDataAboveAnnotations(bool value) { data_above_annotations_ = value; }
  bool ShowAnnotations() const { return show_annotations_; }
  void SetShowAnnotations(bool value) { show_annotations_ = value; }
  bool AnnotationTextsLast() const { return annotation_texts_last_; }
  void SetAnnotationTextsLast(bool value) { annotation_texts_last_ = value; }
  // Items of a class 0 ... 255 of one list; other classes read as visible and are not stored.
  bool ClassVisible(bool annotation_list, int32_t item_class) const;
  void SetClassVisible(bool annotation_list, int32_t item_class, bool value);

  // --- Layers 1 ... 16. Other numbers read as false and are not stored.
  bool LayerInUse(int32_t layer) const { return ValidLayer(layer) && layer_in_use_[layer - 1]; }
  void SetLayerInUse(int32_t layer, bool value);
  bool LayerVisible(int32_t layer) const { return ValidLayer(layer) && layer_visible_[layer - 1]; }
  void SetLayerVisible(int32_t layer, bool value);
  // Axis settings of a layer; a number outside 1 ... 16 gives layer 1's.
  TScalePropsHoriz& XSettings(int32_t layer) { return *x_settings_[LayerIndex(layer)]; }
  const TScalePropsHoriz& XSettings(int32_t layer) const { return *x_settings_[LayerIndex(layer)]; }
  TScalePropsVert& YSettings(int32_t layer) { return *y_settings_[LayerIndex(layer)]; }
  const TScalePropsVert& YSettings(int32_t layer) const { return *y_settings_[LayerIndex(layer)]; }
  // The internal axis objects "PL_FScale_X_<layer>" and "PL_FScale_Y_<layer>" (layer clamped to 1 ... 16).
  TScale& XAxis(int32_t layer) { return *x_axes_[LayerIndex(layer)]; }
  TScale& YAxis(int32_t layer) { return *y_axes_[LayerIndex(layer)]; }
  // The published settings of layers 1 ... 4; the setters copy the given settings (the chart
  // keeps its own handlers) and paint only at design time.
  TScalePropsHoriz& Scale1X() { return XSettings(1); }
  TScalePropsHoriz& Scale2X() { return XSettings(2); }
  TScalePropsHoriz& Scale3X() { return XSettings(3); }
  TScalePropsHoriz& Scale4X() { return XSettings(4); }
  TScalePropsVert& Scale1Y() { return YSettings(1); }
  TScalePropsVert& Scale2Y() { return YSettings(2); }
  TScalePropsVert& Scale3Y() { return YSettings(3); }
  TScalePropsVert& Scale4Y() { return YSettings(4); }
  void SetScaleX(int32_t layer, const TScalePropsHoriz& value);
  void SetScaleY(int32_t layer, const TScalePropsVert& value);
  // Which layers follow others. The setter takes the given object over (null is ignored) and
  // points it at this chart.
  TJointLayers& JointLayers() { return *joint_layers_; }
  const TJointLayers& JointLayers() const { return *joint_layers_; }
  void SetJointLayers(std::unique_ptr<TJointLayers> value);

  // --- Ranges, history and mapping (PlotraLayers.cpp).
  // Sets a layer's ranges (a joined axis keeps its controller's) and those of the layers that
  // follow it; paints once at the end unless painting was suppressed.
  void SetLayerRanges(int32_t layer, bool record_history, long double x_low, long double y_low, long double x_high,
                      long double y_high, bool apply_pan_limits);
  // The single-layer step: pan limits, MinRange check, store, sync the axes, history, mapping;
  // true when a range changed.
  bool ApplyLayerRanges(int32_t layer, bool record_history, long double x_low, long double y_low, long double x_high,
                        long double y_high, bool apply_pan_limits);
  // Copies one settings object into its axis object.
  void SyncAxis(TScale& axis, const TScaleProps& settings);
  // The handler of every axis settings change: syncs all axes, re-derives joined ranges, paints.
  void AxesChanged(TObject* sender);
  void PushZoomHistory();
  void ClearZoomHistory();
  // Entry 1 ... 16 of a layer's history (zeros outside).
  TZoomHistoryEntry ZoomHistory(int32_t layer, int32_t entry) const;
  int32_t ZoomHistoryIndex() const { return zoom_history_index_; }
  // Browser-like steps through the history (PlotraZoomHistory.cpp). Ranges shown that are not the
  // current entry are recorded first, so a step never loses them; a push after a step back drops
  // the entries ahead. Each returns whether it changed the ranges.
  bool ZoomBack();
  bool ZoomForward();
  bool CanZoomBack() const;
  bool CanZoomForward() const;
  // Whether every layer shows the current history entry, i.e. the view shown is recorded.
  bool ShowsCurrentZoomEntry() const;
  // Pushes the ranges shown unless they are the current entry already, so a step that follows
  // can return to them.
  void RecordShownView();
  const TPanLimits& PanLimits() const { return pan_limits_; }
  void SetPanLimits(const TPanLimits& value) { pan_limits_ = value; }
  // Recomputes the coefficients of all 16 layers; raises EVexaPlotraError for a logarithmic axis
  // with a range end <= 0 and then keeps the previous coefficients of every layer.
  virtual void UpdateTransform();
  const TLayerTransform& Transform(int32_t layer) const { return transform_[LayerIndex(layer)]; }
  // World to control pixels of a layer (clamped to 1 ... 16); a coordinate that is not finite
  // gives kNoPixel, huge ones saturate to the 32-bit range.
  void WorldToPixel(int32_t layer, double x, double y, int32_t& pixel_x, int32_t& pixel_y) const {
    const int32_t i = LayerIndex(layer);
    const TLayerTransform& t = transform_[static_cast<size_t>(i)];
    pixel_x = MapCoordinate(*x_settings_[i], t.Kx, t.Ox, x, 0, Width());
    pixel_y = MapCoordinate(*y_settings_[i], t.Ky, t.Oy, y, Height(), 0);
  }
  // Control pixels to world coordinates of a layer (clamped to 1 ... 16).
  void PixelToWorld(int32_t layer, int32_t pixel_x, int32_t pixel_y, double& x, double& y) const;
  // Screen aspect values for the isometric mode.
  int32_t AspectX() const { return aspect_x_; }
  int32_t AspectY() const { return aspect_y_; }

  // --- Crosshairs 1 ... 4 and text labels 1 ... 50 (null outside). The crosshair setters copy
  // the given settings (the chart's handler stays) and request a repaint.
  TCrossHair* CrossHair(int32_t index);
  TCrossHair& CrossHair1() { return *cross_hairs_[0]; }
  TCrossHair& CrossHair2() { return *cross_hairs_[1]; }
  TCrossHair& CrossHair3() { return *cross_hairs_[2]; }
  TCrossHair& CrossHair4() { return *cross_hairs_[3]; }
  void SetCrossHair(int32_t index, const TCrossHair& value);
  TTextLabel* TextLabel(int32_t index);

  // --- Mouse settings (the mouse handling reads them).
  TMouseActMode MouseAction() const { return mouse_action_; }
  void SetMouseAction(TMouseActMode value) { mouse_action_ = value; }
  bool MouseCursorFixed() const { return mouse_cursor_fixed_; }
  void SetMouseCursorFixed(bool value) { mouse_cursor_fixed_ = value; }
  TColor MouseTraceColor() const { return mouse_trace_color_; }
  void SetMouseTraceColor(TColor value) { mouse_trace_color_ = value; }
  bool MouseTraceInvert() const { return mouse_trace_invert_; }
  void SetMouseTraceInvert(bool value) { mouse_trace_invert_ = value; }
  double PanGridDx() const { return pan_grid_dx_; }
  void SetPanGridDx(double value) { pan_grid_dx_ = value; }
  double PanGridDy() const { return pan_grid_dy_; }
  void SetPanGridDy(double value) { pan_grid_dy_ = value; }
  double PanGridOffsX() const { return pan_grid_offs_x_; }
  void SetPanGridOffsX(double value) { pan_grid_offs_x_ = value; }
  double PanGridOffsY() const { return pan_grid_offs_y_; }
  void SetPanGridOffsY(double value) { pan_grid_offs_y_ = value; }
  // The free-hand trace: kMouseTraceCapacity records, the first MouseTraceCount used.
  std::array<TMouseTracePoint, kMouseTraceCapacity>& MouseTrace() { return *mouse_trace_; }
  const std::array<TMouseTracePoint, kMouseTraceCapacity>& MouseTrace() const { return *mouse_trace_; }
  int32_t MouseTraceCount() const { return mouse_trace_count_; }
  void SetMouseTraceCount(int32_t value);

  // --- Events. The axis objects' OnScaleTickDrawn and OnBeforeTickLabel are passed on here
  // with the chart as Sender.
  TMouseMoveInChartEvent OnMouseMoveInChart;
  TZoomPanEvent OnZoomPan;
  TSelectRectEvent OnRubberBand;
  TSelectRectEvent OnSelectRect;
  TCrossHairMoveEvent OnCrossHairMove;
  TBeforeCrossHMoveEvent OnBeforeCrossHairMove;
  TTextLabelMoveEvent OnTextLabelMove;
  TScaleTickDrawnEvent OnScaleTickDrawn;
  TBeforeTickLabelEvent OnBeforeTickLabel;
  TRenderEvent OnBeforeRenderData;
  TRenderEvent OnDataRendered;
  TRenderEvent OnScalesRendered;
  TBeforeRenderCItemEvent OnBeforeRenderChartItem;
  TBeforeRenderTextEvent OnBeforeRenderText;

  // --- Display lists (PlotraDisplayList.cpp, PlotraAddItems.cpp). Items 0 ... count - 1 are
  // valid; the capacity is the array's length.
  const TPlItemContainer& Items() const { return items_; }
  int32_t ItemCount() const { return item_count_; }
  int32_t ItemCapacity() const { return items_.Length(); }
  const TPlItemContainer& AnnotationItems() const { return annotation_items_; }
  int32_t AnnotationItemCount() const { return annotation_item_count_; }
  int32_t AnnotationItemCapacity() const { return annotation_items_.Length(); }
  TLongTextArray& LongTexts() { return long_texts_; }
  const TLongTextArray& LongTexts() const { return long_texts_; }
  TLongTextArray& AnnotationLongTexts() { return annotation_long_texts_; }
  const TLongTextArray& AnnotationLongTexts() const { return annotation_long_texts_; }

  // Items by which a full list grows; values outside 1 ... 1000000 are ignored.
  int32_t AllocSize() const { return alloc_size_; }
  void SetAllocSize(int32_t value);
  // True: the add operations append to the annotation list instead of the data list.
  bool AnnotationMode() const { return annotation_mode_; }
  void SetAnnotationMode(bool value) { annotation_mode_ = value; }

  // Attributes copied into new items; changing them affects only items added afterwards.
  TColor DataColor() const { return data_color_; }
  void SetDataColor(TColor value) { data_color_ = value; }
  TColor FillColor() const { return fill_color_; }
  void SetFillColor(TColor value) { fill_color_ = value; }
  TPenStyle PenStyle() const { return pen_style_; }
  void SetPenStyle(TPenStyle value) { pen_style_ = value; }
  uint8_t LineWidth() const { return line_width_; }
  void SetLineWidth(uint8_t value) { line_width_ = value; }
  // Class 255 is refused (the previous class stays); 0 ... 254 are stored.
  uint8_t ClassDefault() const { return class_default_; }
  void SetClassDefault(uint8_t value);
  // Layer 1 ... 16 of new items; other values are ignored.
  int32_t ActiveLayer() const { return active_layer_; }
  void SetActiveLayer(int32_t value);

  // Add operations; none repaints. The integer MoveTo and DrawTo read chart pixels in the
  // annotation list (MoveTo both, DrawTo its X) and world values in the data list. Every other
  // add operation takes world positions in either list; offsets, half-sizes, depths and head
  // lengths are pixels. Each copies DataColor, PenStyle, LineWidth, ClassDefault and ActiveLayer
  // into the item, and FillColor where the kind draws with it. Mixed integer and real arguments
  // make MoveTo ambiguous: write 1.0, not 1.
  void MoveTo(int32_t x, int32_t y);
  void DrawTo(int32_t x, double y);
  void MoveTo(double x, double y);
  void DrawTo(double x, double y);
  // Mark type 0 ... 255 centred on (x, y); types above 51 are characters, printed at
  // `char_size` points.
  static constexpr int32_t kDefaultMarkCharSize = 8;
  void Mark(double x, double y, uint8_t mark_type, int32_t char_size = kDefaultMarkCharSize);
  void Line(double x1, double y1, double x2, double y2);
  // Between two corners, filled with FillColor unless hollow.
  void Rectangle(double x1, double y1, double x2, double y2, bool hollow = false);
  // Filled with FillColor and edged by `style`: a lowered frame has `shadow` at its top and left
  // and `light` at its bottom and right, a raised one the reverse.
  void RectFramed(double x1, double y1, double x2, double y2, TFrameStyle style, TColor shadow = clGray,
                  TColor light = clWhite);
  // A bar between two corners with top and side faces `depth` pixels deep at `angle` degrees
  // (above 90 the side face is on the left).
  void Bar3D(double x1, double y1, double x2, double y2, int32_t angle, int32_t depth);
  // Text in DataColor, its first line centred vertically on the point, in TextFont's size, on
  // FillColor when TextBkStyle is tbSolid, aligned by TextAlignment; line feeds break lines.
  // A text of more than 17 characters goes into the list's long texts (a data text into those of
  // every chart of the sharing group), reusing an entry that holds the same text; when all 50 hold
  // other texts, EVexaPlotraError is raised and nothing is added.
  void Text(double x, double y, std::string_view text);
  // As Text, anchored (dx, dy) pixels away from the point.
  void TextOffset(double x, double y, int32_t dx, int32_t dy, std::string_view text);
  // Centred on (x, y) with half-axes rx and ry in world units; filled unless hollow.
  void Ellipse(double x, double y, double rx, double ry, bool hollow = false);
  // Moves, or draws a line, from the current point by (dx, dy) pixels.
  void MoveRel(int32_t dx, int32_t dy);
  void DrawRel(int32_t dx, int32_t dy);
  // A line with a head `head_length` pixels long at its end (DoubleArrow: at both ends; 0: no
  // head); heads are filled with FillColor unless hollow (then open).
  void Arrow(double x1, double y1, double x2, double y2, int32_t head_length, bool hollow = false);
  void DoubleArrow(double x1, double y1, double x2, double y2, int32_t head_length, bool hollow = false);
  // A rectangle reaching half_width and half_height pixels each way from (x, y).
  void PixelBox(double x, double y, int32_t half_width, int32_t half_height, bool hollow = false);
  // Bars from (x, y) `minus` world units towards lower values and `plus` towards higher ones,
  // with mark `mark_type` at the point.
  enum TErrorBarDirection : uint8_t { ebVertical, ebHorizontal };
  void ErrorBar(double x, double y, double minus, double plus, TErrorBarDirection direction, uint8_t mark_type);
  // A line between two points, drawn (dx, dy) pixels away from them.
  void LineShifted(double x1, double y1, double x2, double y2, int32_t dx, int32_t dy);
  // Part of the ellipse centred on (x, y) with half-axes rx and ry, counter-clockwise from angle
  // `start` to angle `end` (radians from the positive X direction; equal angles: the whole ellipse).
  void Arc(double x, double y, double rx, double ry, double start, double end);
  // A line from (x, y) by (dx, dy) pixels; later DrawTo items continue from its end.
  void Vector(double x, double y, int32_t dx, int32_t dy);
  // Lines across the whole chart area through x, or through y.
  void VertLine(double x);
  void HorizLine(double y);
  // A cross through the centre of the box x +- half_width, y +- half_height (world units), which
  // becomes the current point.
  void Cross(double x, double y, double half_width, double half_height);

  // Empty the data list - for every chart of its sharing group, with their data-list long texts
  // - or the annotation list with its long texts. Capacity stays; an array that a chart outside
  // the group still shows is left to it. Each chart then issues the repaint request; the zoom
  // history stays.
  void ClearData();
  void ClearAnnotations();

  // Data sharing. A chart either owns its data list (and may have up to four sharers) or shows
  // another chart's (UseDataOf), never both. Refusals are told to the user in an information
  // message box and change nothing.
  TCustomPlotra* UseDataOf() const { return use_data_of_; }
  void SetUseDataOf(TCustomPlotra* value);
  // Sharer 0 ... SharerCount() - 1; null for any other index.
  TCustomPlotra* Sharers(int32_t index) const;
  int32_t SharerCount() const { return sharer_count_; }
  // --- End of display lists.

  // --- Paint pipeline (PlotraPaint.cpp, PlotraGrid.cpp, PlotraRenderData.cpp)
  // Fills (left, top) - (left + width, top + height) of the canvas that shows the chart area.
  virtual void DrawBackground(TCanvas& canvas, int32_t left, int32_t top, int32_t width, int32_t height);
  // RenderData on the bitmap's canvas.
  virtual void RenderToBitmap(TBitmap& bitmap, int32_t offs_x, int32_t offs_y, bool monochrome, bool no_grid);
  // Grid, lists, text labels and chart frame with the chart area's top-left corner at
  // (offs_x, offs_y) of the canvas.
  virtual void RenderData(TCanvas& canvas, int32_t offs_x, int32_t offs_y, bool monochrome, bool no_grid);
  // The grid position after `current` along X (or Y) of the active layer: the axis object's
  // tick number `index` (g = 0), current + |g| (linear axis, or g > 0), or the next decade
  // (g = -1), 1-2-5 step (g = -2) or 1 ... 9 step (other negative g) of a logarithmic axis.
  // `index` counts the grid positions from 1 for the first.
  double NextGridValue(bool is_logarithmic, int32_t index, bool is_y, double g, double current);

 private:
  // Whether Paint may draw now: not suppressed, not loading, visible or designed.
  bool CanPaint() const;
  void DrawShadow(TCanvas& canvas);
  void DrawCaption(TCanvas& canvas);
  // The 32 axes, synchronised with their settings, onto ControlBitmap.
  void DrawAxes();
  // A control pixel on a canvas whose (offs_x, offs_y) is the chart area's top-left corner,
  // saturated to the 32-bit range.
  TPoint ChartToCanvas(int32_t x, int32_t y, int32_t offs_x, int32_t offs_y) const;
  // The background image in its fill mode; false when it cannot be loaded.
  bool DrawBackgroundImage(TCanvas& canvas, const TRect& area);
  void DrawBackgroundAreas(TCanvas& canvas, const TRect& area);
  // The first grid position along X (or Y) of the active layer, for the step g.
  double GridStart(bool is_y, double g, double low);
  // Grid lines across the chart area: vertical ones at X positions, or horizontal ones.
  void DrawGridLines(TCanvas& canvas, bool vertical, int32_t offs_x, int32_t offs_y);
  void DrawGridPoints(TCanvas& canvas, int32_t offs_x, int32_t offs_y);
  // Which items of a list one pass over it draws.
  enum TListPass : uint8_t { lpAll, lpNoTexts, lpTextsOnly };
  void DrawList(TCanvas& canvas, bool annotation, TListPass pass, bool monochrome, int32_t offs_x, int32_t offs_y);
  void DrawChartFrame(TCanvas& canvas, int32_t offs_x, int32_t offs_y);

 public:
  // --- End of paint pipeline.

  // --- Item renderer (ItemRenderer.cpp)
  // Draws one display-list item with the chart area's top-left corner at (offs_x, offs_y) of the
  // canvas. index and is_annotation are handed to OnBeforeRenderText; long_texts are the long
  // texts of the item's list.
  void RenderItem(TCanvas& canvas, const TplChartItem& item, int32_t index, bool is_annotation,
                  const TLongTextArray& long_texts, bool monochrome, int32_t offs_x, int32_t offs_y);
  // Draws and empties the collected polyline; RenderData calls it after each list.
  void FlushPolyline(TCanvas& canvas);
  // Appends a canvas point to the collected polyline.
  void AddPolylinePoint(int32_t x, int32_t y, TCanvas& canvas);
  // First step of RenderData: an empty duplicate-mark grid when AvoidDuplicateMarks is on.
  void PrepareDupMarkGrid();
  // Before the lists: pen width LineWidth; pen, brush and font colour ChartColor; solid pen; the
  // current point and the pen at (offs_x, offs_y); text alignment left/top; a pen cache to match.
  void InitPenCache(TCanvas& canvas, int32_t offs_x, int32_t offs_y);
  static constexpr int32_t kMaxDupMarkDist = 3;
  // Limits both coordinates to -30000 ... 30000; true when either changed.
  static bool ClampPoint(int32_t& x, int32_t& y);

 private:
  friend class TItemRenderer;
  TItemRenderState item_render_;

 public:
  // --- End of item renderer.

  // --- Texts and text labels (PlotraText.cpp)
  // Lines, line height and widest line of a text in the canvas's font; lines end at line feeds.
  static TTextBlock MeasureText(std::string_view text, TCanvas& canvas);
  // The text labels that are on, visible and on a visible layer, from 50 down to 1 (so that
  // label 1 is on top), with the chart area's top-left corner at (offs_x, offs_y).
  void DrawTextLabels(TCanvas& canvas, int32_t offs_x, int32_t offs_y);

 private:
  // A label's anchor on the canvas; false when a coordinate is not finite.
  bool TextLabelAnchor(const TTextLabel& label, int32_t offs_x, int32_t offs_y, TPoint& p) const;
  void DrawTextLabel(TCanvas& canvas, const TTextLabel& label, TPoint anchor);

 public:
  // --- End of texts and text labels.

  // --- Crosshairs (CrossHairs.cpp)
  // Moves crosshair 1 ... 4 (others are ignored) and, unless it is off, shows it at once.
  void SetCrossHairPos(int32_t index, double x, double y);
  // Sets the drawing attributes of crosshair 1 ... 4 (others are ignored) and shows the result.
  void SetCrossHairAttr(int32_t index, TColor color, TCrossHMode mode, TPenStyle line_type, int32_t line_wid);
  // Draws the crosshairs that are not off onto the bitmap, 4 first so that 1 lies on top; a
  // control point (x, y) lands on (x - offs_x, y - offs_y).
  void DrawCrossHairs(int32_t offs_x, int32_t offs_y, TBitmap& bitmap);
  // Shows changed crosshairs without rendering the chart again: puts back what the last
  // crosshairs covered on ControlBitmap and what was written to ChartBitmap since, draws the
  // crosshairs and presents.
  void RefreshCrossHairs();

 private:
  // Puts back into `bitmap` what lay under the crosshairs of the last presentation, last drawn
  // first.
  void PutBackUnderCrossHairs(TBitmap& bitmap) const;
  // Draws one crosshair part within `box`; on ControlBitmap it first keeps the pixels under
  // the box, so that a refresh puts back just those, in the margins too.
  template <typename Draw>
  void DrawCrossHairPart(TBitmap& bitmap, const TRect& box, bool remember, Draw draw);
  // The same on ControlBitmap, which then has no crosshairs to take off.
  void RestoreUnderCrossHairs();
  struct TSavedPixels {
    TRect Box;
    std::vector<uint32_t> Pixels;
  };
  std::array<TSavedPixels, 2 * kCrossHairCount> cross_hair_saves_;
  int32_t cross_hair_save_count_ = 0;

 public:
  // --- End of crosshairs.

  // --- The picture (PlotraPicture.cpp)
  // Makes `picture` a copy of the chart as the screen shows it, or as it shows without the
  // crosshairs. Raises EInvalidGraphic while the chart has never been shown or painted.
  void CopyPicture(TBitmap& picture, TPictureCrossHairs cross_hairs = pcWithCrossHairs);
  // Writes that picture as a PNG file. A failure raises EFileError naming the path and the
  // reason, and leaves a file that was there as it was.
  void SaveToPng(const std::string& path, TPictureCrossHairs cross_hairs = pcWithCrossHairs);
  // --- End of the picture.

  // --- Mouse (PlotraMouse.cpp and the files named below)
  const TPlotraMouseState& MouseState() const { return mouse_; }
  // Whether a control pixel lies in the chart area, its right and bottom edges included.
  bool InChartArea(int32_t x, int32_t y) const;
  // --- End of mouse.

 protected:
  // Paints at once when AutoRedraw is on or the control is being designed; else the change
  // shows at the next paint.
  void RequestRepaint();
  void AssignTo(TPersistent& dest) const override;
  // Sets PaintSuppressed without painting.
  void StorePaintSuppressed(bool value) { paint_suppressed_ = value; }
  // Holds painting off while a change of several steps is made. The scope's end gives the earlier
  // state back without painting, also when a step raises; PaintOnce gives it back through
  // SetPaintSuppressed, so the change is painted once when painting was on.
  class TPaintHold {
   public:
    explicit TPaintHold(TCustomPlotra& chart) : chart_(chart), earlier_(chart.paint_suppressed_) {
      chart.paint_suppressed_ = true;
    }
    ~TPaintHold() {
      if (held_) chart_.paint_suppressed_ = earlier_;
    }
    TPaintHold(const TPaintHold&) = delete;
    TPaintHold& operator=(const TPaintHold&) = delete;
    void PaintOnce() {
      held_ = false;
      chart_.SetPaintSuppressed(earlier_);
    }

   private:
    TCustomPlotra& chart_;
    const bool earlier_;
    bool held_ = true;
  };
  // Does nothing while painting is suppressed, while loading, or while invisible outside design.
  void Paint() override;

  // --- Paint pipeline, protected (PlotraPaint.cpp)
  // ControlBitmap at the control's size with window colour, shadow, caption and the 32 axes,
  // then OnScalesRendered. The mapping is recomputed first, so that a logarithmic range error
  // leaves ControlBitmap as it was last presented.
  void DrawDecorations();
  // The grid of the active layer on the canvas of RenderData.
  void DrawGrid(TCanvas& canvas, int32_t offs_x, int32_t offs_y);
  // The free-hand mouse trace onto ChartBitmap.
  void DrawMouseTrace();
  // Draws the crosshairs on ControlBitmap and copies what changed of it onto the control's
  // canvas.
  void PresentControlBitmap();
  // --- End of paint pipeline, protected.

  // --- Mouse, protected (PlotraMouse.cpp)
  // Clears the mouse handling's state and registers its cursors (the last steps of Reset).
  void ResetMouseState();
  // Copies the mouse handling's state of another chart (Assign).
  void CopyMouseState(const TCustomPlotra& source);
  // Ignores a move that arrives while one is handled; reports the pointer's world position.
  void WMMouseMove(TShiftState shift, int32_t x, int32_t y) override;
  // Axis drag, the chart's MouseAction, then the screen cursor.
  void MouseMove(TShiftState shift, int32_t x, int32_t y) override;
  // Starts a band; the press that belongs to a double click is swallowed.
  void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  // Ends a drag, a trace stroke or a band (completed with the left button, cancelled with the right).
  void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  // Toggles pan and zoom of the axis under the pointer.
  void DblClick() override;
  // The release will not come: ends the press as a right-button release would, without events.
  void MouseCaptureLost() override;
  // The base events first; unless one handled the wheel, a WheelZoom step over the chart area.
  bool DoMouseWheel(TShiftState shift, int32_t wheel_delta, TPoint mouse_pos) override;
  // OnKeyDown first; then arrows pan, + and - zoom about the middle, Tab passes the focus on.
  void KeyDown(uint16_t& key, TShiftState shift) override;
  // A press, drag or band of the mouse is under way; wheel and keys leave the ranges alone.
  bool MouseBusy(TShiftState shift) const;
  // Whether the left button is held; a move without it ends any drag.
  bool LeftHeld(TShiftState shift);
  // The end of a press shared by the release and the loss of the capture.
  void EndPress(TMouseButton button);
  // The nearest column or row of the chart area.
  int32_t ClampToChartX(int32_t x) const;
  int32_t ClampToChartY(int32_t y) const;
  // Screen cursor by MouseAction inside the chart area, crDefault elsewhere or while fixed.
  void ChooseCursor(int32_t x, int32_t y);

  // Drags of the whole chart (PlotraPanZoom.cpp).
  void TakeDragStart(int32_t x, int32_t y);
  // maPan, maPanHoriz, maPanVert, maPanGrid and maZoomDrag: start, or one step from the start.
  void DragStep(TShiftState shift, int32_t x, int32_t y);
  void PanLayer(int32_t layer, int32_t x, int32_t y);
  void ZoomDragLayer(int32_t layer, int32_t x, int32_t y);

  // Dragging single axes beside the chart (PlotraAxisDrag.cpp).
  bool InXAxisBand(int32_t layer, int32_t y, int32_t depth) const;
  bool InYAxisBand(int32_t layer, int32_t x, int32_t depth) const;
  // +L for the Y axis of layer L, -L for its X axis, 0 for none.
  int32_t AxisHitTest(int32_t x, int32_t y) const;
  void AxisDragStep(TShiftState shift, int32_t x, int32_t y);

  // Band lines and windows (PlotraMouseBands.cpp).
  void BandStep(int32_t& x, int32_t& y);
  // Draws the band's figure from BandStart to each of `ends` in XOR on the control's own surface.
  void XorBandFigures(std::initializer_list<TPoint> ends);
  // Erases the outline and forgets the band.
  void CancelBand();
  void CompleteBand(TMouseButton button);

  // Crosshair and text label drags (PlotraObjectDrag.cpp).
  void CrossHairDragStep(TShiftState shift, int32_t x, int32_t y);
  int32_t NearestCrossHair(int32_t x, int32_t y);
  void LabelDragStep(TShiftState shift, int32_t x, int32_t y);
  int32_t NearestTextLabel(int32_t x, int32_t y);

  // The free-hand trace (PlotraMouseTrace.cpp).
  void TraceStep(TShiftState shift, int32_t& x, int32_t& y);
  void EndTraceStroke();

  TPlotraMouseState mouse_;
  // --- End of mouse, protected.

 private:
  static bool ValidLayer(int32_t layer) { return layer >= 1 && layer <= kLayerCount; }
  static int32_t LayerIndex(int32_t layer) { return ValidLayer(layer) ? layer - 1 : 0; }
  // Zoom back and forward (PlotraZoomHistory.cpp): the current entry (the one before the next
  // slot), writing the ranges shown into an entry 1 ... 16, setting all layers to one, and the
  // ranges of all layers as an entry records them.
  int32_t CurrentZoomEntry() const;
  void RecordZoomHistoryEntry(int32_t entry);
  void ShowZoomHistoryEntry(int32_t entry);
  std::array<TZoomHistoryEntry, kLayerCount> ShownRanges() const;

  // A wheel or key step of every layer in use (PlotraViewStep.cpp): a zoom by Scale about the
  // pointer's pixel (or each range's middle) along the axes chosen, or a pan by plot lengths.
  struct TViewStep {
    long double Scale = 1;
    bool ZoomX = false;
    bool ZoomY = false;
    // Zoom about the world point under this pixel, or else about each range's middle.
    bool AboutPointer = false;
    TPoint Pointer;
    long double PanX = 0;
    long double PanY = 0;
  };
  // Applies the step, paints once and fires OnZoomPan when a range changed. The ranges before it
  // are recorded when they are not the current history entry; the result becomes a new entry, or
  // rewrites the current one when `same_entry`. True when a range changed.
  bool ApplyViewStep(const TViewStep& step, bool same_entry);
  template <typename T>
  void StoreAndRepaint(T& field, const T& value) {
    field = value;
    RequestRepaint();
  }

  // Construction and reset (Plotra.cpp, PlotraReset.cpp). Reset sets every default with painting
  // suppressed; it is the last step of construction only, since it forgets any data sharing.
  void Reset();
  void CreateLayers();
  void ResetLayers();
  // Connects the change notifications of every owned settings object and the axis events.
  void ConnectHandlers();
  // Connects a freshly defaulted axis object to the chart and fits it to the control.
  void PrepareAxis(TScale& axis);
  // Passes the axis's tick events on and lets its pans and zooms re-synchronise the chart.
  void ConnectAxisEvents(TScale& axis);
  // Makes an axis object draw onto ControlBitmap only when the chart asks, and gives the axis
  // its name and the layer's orientation, distance and colour.
  void PlaceAxis(TScale& axis, TScaleProps& settings, const std::string& name, TScaleType type, int32_t scale_pos,
                 TColor color);

  // Geometry (PlotraLayers.cpp).
  int64_t ChartAreaWidth() const { return int64_t{Width()} - margin_left_ - margin_right_ - shadow_width_; }
  int64_t ChartAreaHeight() const { return int64_t{Height()} - margin_top_ - margin_bottom_ - shadow_width_; }
  void ResizeChartBitmap();
  // The isometric Y adjustment of one layer.
  void MakeIsometric(int32_t layer);
  // SyncAxis of both axes of a layer, then the margins that follow the chart area.
  void FitLayerAxes(int32_t layer);
  void SyncAllAxes();
  // Everything a margin or shadow change needs after the field is stored.
  void MarginsChanged();
  void ClampToPanLimits(long double& low, long double& high, long double lower_limit, long double upper_limit,
                        bool shift) const;

  // Display lists (PlotraDisplayList.cpp, PlotraAddItems.cpp).
  // Appends an item of `kind` at (x, y) with the current attributes; `coord_tag` becomes the
  // item's CoordMode in the annotation list (data-list items are always world coordinates).
  TplChartItem& Append(TItemKind kind, double x, double y, uint8_t coord_tag);
  // Makes room for one more item: grows a full list by AllocSize, and first takes a private
  // copy of an array that charts outside this chart's group still refer to.
  void ReserveOne(TPlItemContainer& list, int32_t count, int32_t holders);
  // Charts that refer to the data list as members of this chart's group, this one included.
  int32_t DataGroupSize() const;
  TCustomPlotra& DataOwner() { return use_data_of_ != nullptr ? *use_data_of_ : *this; }
  // Shows this chart's data list and count in every member of its group.
  void PropagateDataList();
  void LeaveDataGroup();
  void HandOverDataGroup();
  // Every event handler of another chart (Assign).
  void CopyEvents(const TCustomPlotra& source);
  // The display lists of another chart as own arrays (Assign).
  void CopyLists(const TCustomPlotra& source);
  // Append with the fill colour, and with a second coordinate pair (PlotraAddItems.cpp).
  TplChartItem& AppendFilled(TItemKind kind, double x, double y);
  TplChartItem& AppendTwoPoint(TItemKind kind, double x, double y, double x2, double y2);
  void AppendArrow(TItemKind kind, double x1, double y1, double x2, double y2, int32_t head_length, bool hollow);
  TplChartItem& AppendText(TItemKind kind, double x, double y, std::string_view text);
  // The long-text number that now holds `text` in the list AnnotationMode selects.
  int32_t StoreLongText(std::string_view text);
  // Zeroes the list's items, or lets go of an array that other charts still show.
  static void ClearItems(TPlItemContainer& list, int32_t& count, bool shown_elsewhere);
  // The data list's owner, then its sharers.
  template <class F>
  void ForEachDataGroupMember(F f) {
    TCustomPlotra& owner = DataOwner();
    f(owner);
    for (int32_t i = 0; i < owner.sharer_count_; ++i) f(*owner.sharers_[static_cast<size_t>(i)]);
  }

  TPlItemContainer items_;
  int32_t item_count_ = 0;
  TPlItemContainer annotation_items_;
  int32_t annotation_item_count_ = 0;
  TLongTextArray long_texts_;
  TLongTextArray annotation_long_texts_;
  int32_t alloc_size_ = kDefaultAllocSize;
  bool annotation_mode_ = false;

  TColor data_color_ = clBlack;
  TColor fill_color_ = clSilver;
  TPenStyle pen_style_ = psSolid;
  uint8_t line_width_ = 1;
  uint8_t class_default_ = 0;
  int32_t active_layer_ = 1;

  TCustomPlotra* use_data_of_ = nullptr;
  std::array<TCustomPlotra*, kMaxSharers> sharers_{};
  int32_t sharer_count_ = 0;
  // --- End of display-list state.

  // The chart object's own state (the defaults are Reset's).
  bool paint_suppressed_ = true;
  bool auto_redraw_ = true;
  int32_t margin_left_ = 50;
  int32_t margin_right_ = 10;
  int32_t margin_top_ = 16;
  int32_t margin_bottom_ = 32;
  int32_t shadow_width_ = 0;
  TShadowStyle shadow_style_ = ssFlying;
  TColor shadow_color_ = clGrayText;
  TColor shadow_bak_color_ = clBtnFace;
  TColor chart_color_ = clWhite;
  TColor wind_color_ = clBtnFace;
  TColor chart_frame_color_ = clBlack;
  GridStyleType grid_style_ = gsNone;
  double grid_dx_ = 0.0;
  double grid_dy_ = 0.0;
  TColor grid_color_ = clBlack;
  bool isometric_ = false;
  TplLayout standard_layout_ = pll_X1Bottom_Y1Left;
  int32_t caption_pos_x_ = 0;
  int32_t caption_pos_y_ = -16;
  TAlignment caption_alignment_ = taRightJustify;
  TCaptionAnchorHoriz caption_anchor_horiz_ = cahChartRight;
  TCaptionAnchorVert caption_anchor_vert_ = cavChartTop;
  int32_t caption_trim_ = 100;
  bool avoid_duplicate_marks_ = false;
  int32_t min_dup_mark_dist_ = 1;
  TTextBkg text_bk_style_ = tbClear;
  TAlignment text_alignment_ = taCenter;
  bool data_above_annotations_ = false;
  bool show_annotations_ = true;
  bool annotation_texts_last_ = true;
  std::array<std::array<bool, kClassCount>, 2> class_visible_{};
  std::array<bool, kLayerCount> layer_in_use_{};
  std::array<bool, kLayerCount> layer_visible_{};
  int32_t aspect_x_ = 36;
  int32_t aspect_y_ = 36;

  TMouseActMode mouse_action_ = maNone;
  bool mouse_cursor_fixed_ = true;
  TColor mouse_trace_color_ = clWhite;
  bool mouse_trace_invert_ = true;
  double pan_grid_dx_ = 1.0;
  double pan_grid_dy_ = 1.0;
  double pan_grid_offs_x_ = 0.0;
  double pan_grid_offs_y_ = 0.0;
  std::unique_ptr<std::array<TMouseTracePoint, kMouseTraceCapacity>> mouse_trace_;
  int32_t mouse_trace_count_ = 0;

  std::array<std::unique_ptr<TCrossHair>, kCrossHairCount> cross_hairs_;
  std::array<std::unique_ptr<TTextLabel>, kTextLabelCount> text_labels_;
  std::unique_ptr<TBakGndImg> back_ground_img_;
  std::unique_ptr<TJointLayers> joint_layers_;
  std::unique_ptr<TBitmap> control_bitmap_;
  std::unique_ptr<TBitmap> chart_bitmap_;
  std::unique_ptr<TBitmap> background_bitmap_;
  std::array<std::unique_ptr<TScale>, kLayerCount> x_axes_;
  std::array<std::unique_ptr<TScalePropsHoriz>, kLayerCount> x_settings_;
  std::array<std::unique_ptr<TScale>, kLayerCount> y_axes_;
  std::array<std::unique_ptr<TScalePropsVert>, kLayerCount> y_settings_;
  std::unique_ptr<TFont> text_font_;

  std::array<TLayerTransform, kLayerCount> transform_{};
  std::array<std::array<TZoomHistoryEntry, kZoomHistoryDepth>, kLayerCount> zoom_history_{};
  int32_t zoom_history_index_ = 1;
  TZoomHistorySteps zoom_steps_;
  TPanLimits pan_limits_;
  bool wheel_zoom_ = false;
};

// The chart with its settings published for stored layouts.
class TPlotra : public TCustomPlotra {
 public:
  using TCustomPlotra::TCustomPlotra;
  const char* ClassName() const override { return "TPlotra"; }
  // Registers TPlotra and its settings classes for stored layouts; idempotent.
  static void RegisterProperties();
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override {
    TCustomPlotra::SetBounds(left, top, width, height);
  }

 protected:
  // Allows painting once the window exists; the platform's first paint draws the chart.
  void CreateWnd() override;
};

// Identifier tables of the chart's enumerations for stored layouts.
const TEnumInfo& GridStyleTypeInfo();
const TEnumInfo& CaptionAnchorHorizInfo();
const TEnumInfo& CaptionAnchorVertInfo();
const TEnumInfo& TextBkgInfo();
const TEnumInfo& PlotraLayoutInfo();

}  // namespace vexa
