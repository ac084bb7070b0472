#pragma once
// The axis: a scale with ticks, labels, caption and base line in one of four orientations. It is
// a windowed control that a form can place beside any drawing and that the user pans and zooms
// with the mouse, and the chart's embedded axis object that draws onto the chart's canvas.
//
// Repaint policy: a setter stores its value and repaints at once (opaque or embedded axes), or
// invalidates the control so the platform repaints it later (transparent stand-alone axes).
// Nothing is drawn while PaintSuppressed is set, which the constructor and SetDefaults do and
// CreateWnd undoes; the chart keeps its axes suppressed and draws them through ForcePaint.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "axis/Ticks.h"
#include "base/DTLabel.h"
#include "base/DrawFrame.h"
#include "base/Enums.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"

namespace vexa {

class TEnumInfo;

// Where the caption is anchored along the axis: its top or left end, its middle, its bottom or
// right end.
enum TScaleUnitAnchor : uint8_t { uaSclTopLft, uaSclCenter, uaSclBotRgt };

// The tick list holds the values of at most this many ticks of the last render.
constexpr int32_t kMaxRecordedTicks = 250;

class TScale : public TCustomControl {
 public:
  explicit TScale(TComponent* owner);
  ~TScale() override;
  const char* ClassName() const override { return "TScale"; }

  // Registers the published properties for stored layouts; idempotent.
  static void RegisterProperties();

  // Every default of the axis; clears the drag state and the axis events, suppresses painting,
  // leaves ScaleInscript as it is.
  void SetDefaults();

  // --- Range and tick placement.
  double RangeLow() const { return settings_.RangeLow; }
  double RangeHigh() const { return settings_.RangeHigh; }
  // Setting one end to the other's value moves the other end by 1.0 (RangeHigh := RangeLow
  // reverses the axis). Values that are not finite are ignored.
  void SetRangeLow(double value);
  void SetRangeHigh(double value);
  // Both ends at once; equal ends give High := Low + 1.0.
  void SetRange(double low, double high);
  bool Logarithmic() const { return settings_.Logarithmic; }
  // Once loaded from a stored layout, switching on needs both ends >= 1E-100 and no date/time
  // labels; otherwise the request is ignored.
  void SetLogarithmic(bool value);
  // 0 places a tick at every integer; other values are clamped to 2 .. 10.
  int32_t MinTicks() const { return settings_.MinTicks; }
  void SetMinTicks(int32_t value);
  bool ShortTicks() const { return settings_.ShortTicks; }
  void SetShortTicks(bool value);
  // Clamped to -3 .. 12; -1 exponential, -2 and -3 automatic.
  int32_t DecPlaces() const { return settings_.DecPlaces; }
  void SetDecPlaces(int32_t value);
  // ftDateTime switches Logarithmic off; ftTime sets DecPlaces to 4.
  TFigType LabelType() const { return settings_.LabelType; }
  void SetLabelType(TFigType value);
  TScaleType ScaleType() const { return settings_.ScaleType; }
  void SetScaleType(TScaleType value);
  const std::string& ScaleInscript() const { return settings_.ScaleInscript; }
  void SetScaleInscript(const std::string& value);
  const std::string& UserTickText() const { return settings_.UserTickText; }
  void SetUserTickText(const std::string& value);
  // Negative margins are stored as 0.
  int32_t MarginLeft() const { return margin_left_; }
  int32_t MarginRight() const { return margin_right_; }
  int32_t MarginTop() const { return margin_top_; }
  int32_t MarginBottom() const { return margin_bottom_; }
  void SetMarginLeft(int32_t value) { SetMargin(margin_left_, value); }
  void SetMarginRight(int32_t value) { SetMargin(margin_right_, value); }
  void SetMarginTop(int32_t value) { SetMargin(margin_top_, value); }
  void SetMarginBottom(int32_t value) { SetMargin(margin_bottom_, value); }

  // Recomputes the mapping of values to pixels from the range, size, margins and orientation.
  void UpdateScaling();
  // Pixel of a value along the axis (x on horizontal axes, y on vertical ones).
  int32_t ValueToPixel(double value) const;
  // The ticks of the last render: NumTicks values, TickValue counting from 1 (0.0 outside).
  int32_t NumTicks() const { return static_cast<int32_t>(tick_list_.size()); }
  double TickValue(int32_t index) const;

  // --- Appearance.
  bool ShowBaseLine() const { return show_base_line_; }
  void SetShowBaseLine(bool value);
  // Draws straight onto the target without background, frame or label backgrounds.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  TColor ColorScale() const { return color_scale_; }
  void SetColorScale(TColor value);
  TColor ColorBackGnd() const { return color_back_gnd_; }
  void SetColorBackGnd(TColor value);
  TFrameStyle FrameStyle() const { return frame_style_; }
  void SetFrameStyle(TFrameStyle value);
  // Also sets the frame's shadow and highlight colours of the scheme.
  TColorScheme ColorScheme() const { return color_scheme_; }
  void SetColorScheme(TColorScheme value);
  void SetCaption(const std::string& value) override;
  int32_t CaptionPosX() const { return caption_pos_x_; }
  void SetCaptionPosX(int32_t value);
  int32_t CaptionPosY() const { return caption_pos_y_; }
  void SetCaptionPosY(int32_t value);
  TAlignment CaptionAlignment() const { return caption_alignment_; }
  void SetCaptionAlignment(TAlignment value);
  TScaleUnitAnchor CaptionAnchor() const { return caption_anchor_; }
  void SetCaptionAnchor(TScaleUnitAnchor value);
  // The date and time label settings; a change of any of them repaints.
  TDTLabel& DateFormat() { return *date_format_; }
  const TDTLabel& DateFormat() const { return *date_format_; }
  // Copies the settings of another label object.
  void SetDateFormat(const TDTLabel& value);
  TColor SchemeDark() const { return kSchemeDark; }
  TColor SchemeShadow() const { return SchemeShadowColor(color_scheme_); }
  TColor SchemeHighlight() const { return SchemeHighlightColor(color_scheme_); }

  // What a left-button drag on the axis does: maPan, maZoom or maZoomDrag; others nothing.
  TMouseActMode MouseAction() const { return mouse_action_; }
  void SetMouseAction(TMouseActMode value) { mouse_action_ = value; }

  // --- Hooks of the embedding chart.
  bool PaintSuppressed() const { return paint_suppressed_; }
  // Dropping back to false repaints.
  void SetPaintSuppressed(bool value);
  // Paints once even while suppressed.
  void ForcePaint();
  bool Embedded() const { return embedded_; }
  void SetEmbedded(bool value);
  // Paint draws on `canvas` (not owned; null: the control's own) at the offset; no repaint.
  void SetTargetCanvas(TCanvas* canvas, int32_t x, int32_t y);
  // Repaints now or later by the policy above.
  void RequestRedraw();

  // Ticks, labels and caption of a horizontal axis with the base line at `baseY`, or of a
  // vertical one at `baseX`. The pen colour, font and brush colour must be set on the canvas.
  void RenderHorizontal(TCanvas& canvas, int32_t baseY);
  void RenderVertical(TCanvas& canvas, int32_t baseX);

  void Loaded() override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  // Copies another axis's settings, tick list and axis events, but not its Font, MouseAction,
  // OnZoomPan, target canvas or drag state; then repaints.
  void Assign(const TPersistent* source) override;

  TZoomPanEvent OnZoomPan;
  TScaleTickDrawnEvent OnScaleTickDrawn;
  TBeforeTickLabelEvent OnBeforeTickLabel;
  TScaleRenderedEvent OnBeforeScaleRendered;
  TScaleRenderedEvent OnAfterScaleRendered;

 protected:
  void AssignTo(TPersistent& dest) const override;
  void CreateWnd() override;
  void Paint() override;
  // A transparent axis on its own window shows the control's colour beneath it.
  void PaintWindow(TCanvas& canvas) override;
  void FontChanged() override { RequestRedraw(); }
  void MouseMove(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  // Toggles MouseAction between maPan and maZoom.
  void DblClick() override;

 private:
  friend class TScalePainter;

  bool Vertical() const { return settings_.Vertical(); }
  bool CanPaint() const;
  void SetMargin(int32_t& field, int32_t value);
  void Rescale();
  template <typename T>
  void StoreAndRedraw(T& field, const T& value) {
    field = value;
    RequestRedraw();
  }
  template <typename T>
  void ChangeAndRedraw(T& field, const T& value) {
    if (field == value) return;
    StoreAndRedraw(field, value);
  }
  void CopyDateFormat(const TDTLabel& source);
  // The base line's coordinate across the axis, shifted by the target offset.
  int32_t BasePosition(TPoint offset) const;
  void Render(TCanvas& canvas, int32_t base, bool vertical);
  void RenderTicks(TCanvas& canvas, int32_t base, bool vertical);
  void DrawCaption(TCanvas& canvas, int32_t base, bool vertical);
  void DrawBaseLine(TCanvas& canvas, int32_t base) const;
  void PaintTransparent(TCanvas& target, TPoint offset);
  void PaintOpaque(TCanvas& target, TPoint offset);
  bool InAxisBand(int32_t x, int32_t y) const;

  TTickSettings settings_;
  int32_t margin_left_ = 20;
  int32_t margin_right_ = 20;
  int32_t margin_top_ = 20;
  int32_t margin_bottom_ = 20;
  double scale_factor_ = 1.0;
  double scale_offset_ = 0.0;
  // The ticks of the last render, at most kMaxRecordedTicks of them.
  std::vector<double> tick_list_;

  bool show_base_line_ = true;
  bool transparent_ = false;
  TColor color_scale_ = clBlack;
  TColor color_back_gnd_ = clBtnFace;
  TFrameStyle frame_style_ = fsLowered;
  TColorScheme color_scheme_ = csBWG;
  int32_t caption_pos_x_ = 4;
  int32_t caption_pos_y_ = 4;
  TAlignment caption_alignment_ = taCenter;
  TScaleUnitAnchor caption_anchor_ = uaSclTopLft;
  std::unique_ptr<TDTLabel> date_format_;
  TMouseActMode mouse_action_ = maNone;

  bool paint_suppressed_ = true;
  bool embedded_ = false;
  bool not_yet_loaded_ = true;
  TCanvas* target_canvas_ = nullptr;
  TPoint target_offset_;

  bool dragging_ = false;
  TPoint drag_start_;
  double drag_start_low_ = 0.0;
  double drag_start_high_ = 0.0;

  // The off-screen image of an opaque paint, kept to spare its allocation.
  TBitmap buffer_;
};

// Identifier table of TScaleUnitAnchor for stored layouts.
const TEnumInfo& ScaleUnitAnchorInfo();

}  // namespace vexa
