// The chart's defaults: reset at construction and the standard layouts.
#include <array>
#include <string>

#include "chart/Plotra.h"

namespace vexa {

namespace {

// The sixteen standard colours from black to white, one per layer.
constexpr std::array<TColor, kLayerCount> kLayerColors = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// Where a standard layout puts one axis of layers 1 ... 4; `far_side` is slTop or slRight.
struct TAxisPlace {
  // Whether the axis is shown; PlaceCaption writes it as the axis's visibility.
  bool Visible;
  // True puts an X axis on top and a Y axis on the right; false puts them bottom and left.
  bool FarSide;
  // Passed unchanged to SetScalePos.
  int32_t ScalePos;
  int32_t CaptionPosX;
  int32_t CaptionPosY;
  TAlignment CaptionAlignment;
  TScaleUnitAnchor CaptionAnchor;
};

// One standard layout: the four margins, where the chart caption goes, and one place for each of
// the X and Y axes of layers 1 ... 4.
struct TLayoutValues {
  int32_t MarginLeft, MarginRight, MarginTop, MarginBottom;
  int32_t CaptionPosX, CaptionPosY;
  TAlignment CaptionAlignment;
  TCaptionAnchorHoriz CaptionAnchorHoriz;
  std::array<TAxisPlace, 4> X;
  std::array<TAxisPlace, 4> Y;
};

// Hidden places still carry caption values, because PlaceCaption writes every field, whatever the
// visibility.
constexpr TAxisPlace kHiddenX{false, false, 0, 10, 100, taCenter, uaSclCenter};
constexpr TAxisPlace kHiddenY{false, false, 0, 10, 100, taRightJustify, uaSclTopLft};
constexpr TAxisPlace kX1{true, false, 0, 0, 22, taCenter, uaSclCenter};
// A visible left Y axis whose only varying value is its scale position; the layouts step it by 50
// per extra axis.
constexpr TAxisPlace LeftY(int32_t scale_pos) { return {true, false, scale_pos, 0, -23, taRightJustify, uaSclTopLft}; }

// Entries by content: one Y axis; two, three and four left Y axes with the left margin growing
// 100, 150, 200; a second Y axis on the right with centred caption; two bottom X axes, the second
// at scale position 30, with bottom margin 70; X axes top and bottom with Y axes left and right.
constexpr std::array<TLayoutValues, 7> kLayouts = {{
    {50, 20, 20, 40, 0, -16, taRightJustify, cahChartRight, {kX1, kHiddenX, kHiddenX, kHiddenX},
     {TAxisPlace{true, false, 0, 0, -16, taLeftJustify, uaSclTopLft}, kHiddenY, kHiddenY, kHiddenY}},
    {100, 20, 24, 40, 0, -16, taRightJustify, cahChartRight, {kX1, kHiddenX, kHiddenX, kHiddenX},
     {LeftY(0), LeftY(50), kHiddenY, kHiddenY}},
    {150, 20, 24, 40, 0, -16, taRightJustify, cahChartRight, {kX1, kHiddenX, kHiddenX, kHiddenX},
     {LeftY(0), LeftY(50), LeftY(100), kHiddenY}},
    {200, 20, 24, 40, 0, -16, taRightJustify, cahChartRight, {kX1, kHiddenX, kHiddenX, kHiddenX},
     {LeftY(0), LeftY(50), LeftY(100), LeftY(150)}},
    {50, 50, 24, 40, 0, -20, taCenter, cahChartCenter, {kX1, kHiddenX, kHiddenX, kHiddenX},
     {LeftY(0), TAxisPlace{true, true, 0, 0, -23, taLeftJustify, uaSclTopLft}, kHiddenY, kHiddenY}},
    {100, 20, 24, 70, 0, -16, taRightJustify, cahChartRight,
     {TAxisPlace{true, false, 0, -20, 7, taRightJustify, uaSclTopLft},
      TAxisPlace{true, false, 30, -20, 7, taRightJustify, uaSclTopLft}, kHiddenX, kHiddenX},
     {LeftY(0), LeftY(50), kHiddenY, kHiddenY}},
    {50, 50, 64, 40, 0, -60, taCenter, cahChartCenter,
     {TAxisPlace{true, false, 0, 0, 20, taCenter, uaSclCenter}, TAxisPlace{true, true, 0, 0, -40, taCenter, uaSclCenter},
      kHiddenX, kHiddenX},
     {TAxisPlace{true, false, 0, 0, -40, taRightJustify, uaSclTopLft},
      TAxisPlace{true, true, 0, 0, -40, taLeftJustify, uaSclTopLft},
      TAxisPlace{false, false, 0, 0, -23, taRightJustify, uaSclTopLft},
      TAxisPlace{false, false, 0, 0, -23, taRightJustify, uaSclTopLft}}},
}};

// Sets every caption value, the scale position and the visibility. The scale's side is set
// separately by the caller.
void PlaceCaption(TScaleProps& s, const TAxisPlace& place) {
  s.SetCaptionPosX(place.CaptionPosX);
  s.SetCaptionPosY(place.CaptionPosY);
  s.SetCaptionAlignment(place.CaptionAlignment);
  s.SetCaptionAnchor(place.CaptionAnchor);
  s.SetScalePos(place.ScalePos);
  s.SetVisible(place.Visible);
}

}  // namespace

// Returns the chart to its defaults, with painting suppressed throughout. The last steps apply the
// standard layout, clear the zoom history and reset the mouse state.
void TCustomPlotra::Reset() {
  paint_suppressed_ = true;
  standard_layout_ = pll_X1Bottom_Y1Left;
  // Both display lists are emptied by their counts alone.
  item_count_ = annotation_item_count_ = 0;
  class_default_ = 0;
  alloc_size_ = kDefaultAllocSize;
  avoid_duplicate_marks_ = false;
  min_dup_mark_dist_ = 1;

  shadow_width_ = 0;
  shadow_color_ = clGrayText;
  shadow_bak_color_ = clBtnFace;
  shadow_style_ = ssFlying;

  active_layer_ = 1;
  layer_in_use_.fill(false);
  // Only entry 0 starts marked in use; every layer starts visible.
  layer_in_use_[0] = true;
  layer_visible_.fill(true);

  data_color_ = clBlack;
  pen_style_ = psSolid;
  chart_frame_color_ = clBlack;
  fill_color_ = clSilver;
  chart_color_ = clWhite;
  wind_color_ = clBtnFace;
  grid_color_ = clBlack;
  line_width_ = 1;

  pan_grid_dx_ = pan_grid_dy_ = 1.0;
  pan_grid_offs_x_ = pan_grid_offs_y_ = 0.0;

  TCustomControl::SetCaption({});
  caption_trim_ = 100;
  caption_pos_x_ = 0;
  caption_pos_y_ = -15;
  caption_alignment_ = taRightJustify;
  caption_anchor_horiz_ = cahChartRight;
  caption_anchor_vert_ = cavChartTop;

  // Handlers are connected before the cross hairs and labels are set below, so their changes go
  // through RequestRepaint while painting is suppressed.
  ConnectHandlers();
  // Cross hair n is put on layer n, so each layer up to kCrossHairCount has one.
  for (int32_t n = 1; n <= kCrossHairCount; ++n) {
    TCrossHair& c = *cross_hairs_[n - 1];
    c.SetPosX(0);
    c.SetPosY(0);
    c.SetLayer(n);
    c.SetColor(0x0000FF);
    c.SetMode(chOff);
    c.SetLineType(psDashDotDot);
    c.SetLineWid(1);
  }
  // Every label ends hidden and in tlOff, with a copy of the control's font.
  for (auto& label : text_labels_) {
    TTextLabel& t = *label;
    t.SetPosX(0);
    t.SetPosY(0);
    t.SetLayer(1);
    t.SetAttachToData(tlamBoth);
    t.SetAlignment(taCenter);
    t.SetVerticalAlignment(vaBottom);
    t.SetColorBkg(0xFFFFFF);
    t.SetColorBorder(0x000000);
    t.SetShadowDx(3);
    t.SetShadowDy(3);
    t.SetColorShadow(0x808080);
    t.SetTransparent(false);
    t.SetCaption({});
    t.SetFont(Font());
    t.SetVisible(false);
    t.SetMode(tlOff);
  }
  // The long texts are numbered from 1; both the data and the annotation arrays are emptied.
  for (int32_t i = 1; i <= TLongTextArray::kCount; ++i) long_texts_[i].clear(), annotation_long_texts_[i].clear();

  back_ground_img_->SetName({});

  isometric_ = false;
  mouse_cursor_fixed_ = true;

  text_font_->Assign(Font());
  text_bk_style_ = tbClear;
  text_alignment_ = taCenter;

  // Covers both visibility lists, for data items and for annotations.
  for (auto& list : class_visible_) list.fill(true);

  grid_style_ = gsNone;
  grid_dx_ = grid_dy_ = 0.0;

  chart_bitmap_->SetPixelFormat(pf32bit);
  background_bitmap_->SetSize(10, 10);
  // The screen's aspect values: square pixels.
  aspect_x_ = aspect_y_ = 36;

  // Runs after the aspect values above are set.
  ResetLayers();

  paint_suppressed_ = true;
  SetStandardLayout(pll_X1Bottom_Y1Left);
  // The history is cleared after the layout has set its axes.
  ClearZoomHistory();

  pan_limits_ = {};
  mouse_action_ = maNone;
  ResetMouseState();
  auto_redraw_ = true;
}

// Two passes: first every layer's axes get defaults and are fitted, then each axis is named,
// coloured and placed. Layer n takes kLayerColors[n - 1]. Odd layers use sctXT and sctYR, even
// ones sctXB and sctYL. The position step is (n - 1) / 2, e.g. layer 5: step 2, X at 60, Y at 100,
// named "PL_FScale_X_5".
void TCustomPlotra::ResetLayers() {
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    for (TScale* axis : {&XAxis(layer), &YAxis(layer)}) {
      axis->SetDefaults();
      PrepareAxis(*axis);
    }
    FitLayerAxes(layer);
  }
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    const bool odd = layer % 2 == 1;
    const int32_t step = (layer - 1) / 2;
    const TColor color = kLayerColors[static_cast<size_t>(layer - 1)];
    PlaceAxis(XAxis(layer), XSettings(layer), "PL_FScale_X_" + std::to_string(layer), odd ? sctXT : sctXB,
              step * 30, color);
    PlaceAxis(YAxis(layer), YSettings(layer), "PL_FScale_Y_" + std::to_string(layer), odd ? sctYR : sctYL,
              step * 50, color);
  }
}

// Handlers are assigned, not added, so calling this again leaves one handler per event. Scale
// settings and their date formats report to AxesChanged; the other sub-objects only request a
// repaint.
void TCustomPlotra::ConnectHandlers() {
  const auto repaint = [this](TObject*) { RequestRepaint(); };
  const auto axes_changed = [this](TObject* sender) { AxesChanged(sender); };
  for (auto& cross_hair : cross_hairs_) cross_hair->OnChange = repaint;
  for (auto& label : text_labels_) label->OnChange = repaint;
  back_ground_img_->OnChange = repaint;
  joint_layers_->SetChart(this);
  joint_layers_->OnChange = repaint;
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    // Cast to the common base so that both settings objects fit one initializer list.
    for (TScaleProps* settings : {static_cast<TScaleProps*>(&XSettings(layer)), static_cast<TScaleProps*>(&YSettings(layer))}) {
      settings->OnChange = axes_changed;
      settings->DateFormat().OnChange = axes_changed;
    }
    ConnectAxisEvents(XAxis(layer));
    ConnectAxisEvents(YAxis(layer));
  }
}

void TCustomPlotra::PrepareAxis(TScale& axis) {
  ConnectAxisEvents(axis);
  axis.SetTransparent(true);
  axis.SetColorBackGnd(wind_color_);
  axis.SetFrameStyle(fsNone);
  // The axis keeps its position but takes the control's full width and height.
  axis.SetBounds(axis.Left(), axis.Top(), Width(), Height());
}

// Tick and label events are passed on with the chart as sender instead of the axis. An axis zoom
// or pan goes to AxesChanged like a settings change.
void TCustomPlotra::ConnectAxisEvents(TScale& axis) {
  axis.OnScaleTickDrawn = [this](TObject*, TCanvas* canvas, TScaleType type, double tick, int32_t x, int32_t y) {
    if (OnScaleTickDrawn) OnScaleTickDrawn(this, canvas, type, tick, x, y);
  };
  axis.OnBeforeTickLabel = [this](TObject*, TScaleType type, double tick, std::string& label) {
    if (OnBeforeTickLabel) OnBeforeTickLabel(this, type, tick, label);
  };
  axis.OnZoomPan = [this](TObject* sender) { AxesChanged(sender); };
}

void TCustomPlotra::PlaceAxis(TScale& axis, TScaleProps& settings, const std::string& name, TScaleType type,
                              int32_t scale_pos, TColor color) {
  // Axes are embedded and draw onto the control bitmap's canvas at 0, 0, with their own painting
  // suppressed.
  axis.SetPaintSuppressed(true);
  axis.SetEmbedded(true);
  axis.SetTargetCanvas(&control_bitmap_->Canvas(), 0, 0);
  axis.SetName(name);
  settings.SetColorScale(color);
  settings.SetScaleType(type);
  settings.SetScalePos(scale_pos);
}

// TPaintHold keeps the many setter calls from painting one by one; PaintOnce paints once at the
// end. Only layers 1 ... 4 are placed from the table, and the vertical caption anchor is always
// cavChartTop.
void TCustomPlotra::SetStandardLayout(TplLayout value) {
  TPaintHold hold(*this);
  standard_layout_ = value;
  // A value beyond the table falls back to entry 0.
  const TLayoutValues& v = kLayouts[static_cast<size_t>(value) < kLayouts.size() ? value : 0];
  SetMarginLeft(v.MarginLeft);
  SetMarginRight(v.MarginRight);
  SetMarginTop(v.MarginTop);
  SetMarginBottom(v.MarginBottom);
  SetCaptionPosX(v.CaptionPosX);
  SetCaptionPosY(v.CaptionPosY);
  SetCaptionAlignment(v.CaptionAlignment);
  SetCaptionAnchorHoriz(v.CaptionAnchorHoriz);
  SetCaptionAnchorVert(cavChartTop);
  for (int32_t layer = 1; layer <= 4; ++layer) {
    const TAxisPlace& px = v.X[static_cast<size_t>(layer - 1)];
    XSettings(layer).SetScaleLocation(px.FarSide ? slTop : slBottom);
    PlaceCaption(XSettings(layer), px);
    const TAxisPlace& py = v.Y[static_cast<size_t>(layer - 1)];
    YSettings(layer).SetScaleLocation(py.FarSide ? slRight : slLeft);
    PlaceCaption(YSettings(layer), py);
  }
  // Layers from 5 up are always hidden by a standard layout.
  for (int32_t layer = 5; layer <= kLayerCount; ++layer) {
    XSettings(layer).SetVisible(false);
    YSettings(layer).SetVisible(false);
  }
  // Runs once, after every layer's settings are written.
  SyncAllAxes();
  hold.PaintOnce();
}

}  // namespace vexa
