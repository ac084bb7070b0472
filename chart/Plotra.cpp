// Construction, destruction, the painting switches and the chart's plain setters.
#include "chart/Plotra.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vexa {

namespace {

// Copies settings into a chart-owned object that keeps its own change handler.
template <typename T>
bool CopyKeepingHandler(T& own, const T& value) {
  // Copying onto itself returns false, so callers skip the repaint.
  if (&own == &value) return false;
  // The own handler is moved aside because Assign may overwrite OnChange (TJointLayers::Assign
  // copies it). Putting it back keeps the object notifying this chart.
  TNotifyEvent handler = std::move(own.OnChange);
  own.Assign(&value);
  own.OnChange = std::move(handler);
  return true;
}

}  // namespace

TCustomPlotra::TCustomPlotra(TComponent* owner) : TCustomControl(owner) {
  for (auto& cross_hair : cross_hairs_) cross_hair = std::make_unique<TCrossHair>();
  for (auto& label : text_labels_) label = std::make_unique<TTextLabel>();
  back_ground_img_ = std::make_unique<TBakGndImg>();
  joint_layers_ = std::make_unique<TJointLayers>(this);
  control_bitmap_ = std::make_unique<TBitmap>();
  chart_bitmap_ = std::make_unique<TBitmap>();
  background_bitmap_ = std::make_unique<TBitmap>();
  CreateLayers();
  // Sets the default 280 × 200 size while the margin fields still hold their initialised values,
  // which match those set just below.
  SetBounds(Left(), Top(), 280, 200);
  margin_left_ = 50;
  margin_right_ = 10;
  margin_top_ = 16;
  margin_bottom_ = 32;
  // The 5000 trace records live on the heap rather than inside the control object.
  mouse_trace_ = std::make_unique<std::array<TMouseTracePoint, kMouseTraceCapacity>>();
  mouse_trace_count_ = 0;
  mouse_trace_color_ = clWhite;
  mouse_trace_invert_ = true;
  // Sizes the chart bitmap from the margins just set.
  ResizeChartBitmap();
  control_bitmap_->SetSize(Width(), Height());
  text_font_ = std::make_unique<TFont>();
  // A click and Tab give the chart the focus its keys need.
  SetTabStop(true);
  // Reset comes last, after every owned object has been created.
  Reset();
}

void TCustomPlotra::CreateLayers() {
  for (int32_t i = 0; i < kLayerCount; ++i) {
    x_axes_[i] = std::make_unique<TScale>(nullptr);
    x_settings_[i] = std::make_unique<TScalePropsHoriz>();
    y_axes_[i] = std::make_unique<TScale>(nullptr);
    y_settings_[i] = std::make_unique<TScalePropsVert>();
  }
}

TCustomPlotra::~TCustomPlotra() {
  LeaveDataGroup();
  HandOverDataGroup();
}

void TCustomPlotra::SetPaintSuppressed(bool value) {
  if (value == paint_suppressed_) return;
  paint_suppressed_ = value;
  // Only a change to false paints; turning suppression on paints nothing.
  if (!value) Paint();
}

void TCustomPlotra::RequestRepaint() {
  // At design time this paints even when AutoRedraw is off.
  if (auto_redraw_ || ComponentState().contains(csDesigning)) Paint();
}

void TCustomPlotra::SetClassDefault(uint8_t value) {
  if (value != 255) class_default_ = value;
}

void TCustomPlotra::SetActiveLayer(int32_t value) {
  if (ValidLayer(value)) active_layer_ = value;
}

void TCustomPlotra::SetCaption(const std::string& value) {
  TCustomControl::SetCaption(value);
  RequestRepaint();
}

void TCustomPlotra::SetGridDx(double value) {
  // `!(value >= -3)` also rejects NaN, and isfinite rejects infinities. For example, -3 is stored
  // and -3.5 is ignored.
  if (!(value >= -3) || !std::isfinite(value)) return;
  StoreAndRepaint(grid_dx_, value);
}

void TCustomPlotra::SetGridDy(double value) {
  if (!(value >= -3) || !std::isfinite(value)) return;
  StoreAndRepaint(grid_dy_, value);
}

void TCustomPlotra::SetCaptionTrim(int32_t value) {
  // For example, 0 stays 0 (never cut), 3 becomes 5, 150 becomes 100 and -7 becomes 5.
  StoreAndRepaint(caption_trim_, value == 0 ? 0 : std::clamp(value, 5, 100));
}

void TCustomPlotra::SetBackGroundImg(std::unique_ptr<TBakGndImg> value) {
  if (value == nullptr) return;
  // The old object's handler moves to the new one, so its changes still reach the chart. The old
  // object is destroyed by the assignment.
  value->OnChange = std::move(back_ground_img_->OnChange);
  back_ground_img_ = std::move(value);
  RequestRepaint();
}

void TCustomPlotra::SetJointLayers(std::unique_ptr<TJointLayers> value) {
  if (value == nullptr) return;
  value->OnChange = std::move(joint_layers_->OnChange);
  // Points the object at this chart, so its joins adjust this chart's ranges.
  value->SetChart(this);
  joint_layers_ = std::move(value);
  RequestRepaint();
}

void TCustomPlotra::SetTextFont(std::unique_ptr<TFont> value) {
  if (value != nullptr) text_font_ = std::move(value);
}

bool TCustomPlotra::ClassVisible(bool annotation_list, int32_t item_class) const {
  // Out-of-range classes read as visible and cannot be hidden.
  if (item_class < 0 || item_class >= kClassCount) return true;
  // Row 0 holds the data list's classes and row 1 the annotation list's.
  return class_visible_[annotation_list ? 1 : 0][static_cast<size_t>(item_class)];
}

void TCustomPlotra::SetClassVisible(bool annotation_list, int32_t item_class, bool value) {
  if (item_class < 0 || item_class >= kClassCount) return;
  class_visible_[annotation_list ? 1 : 0][static_cast<size_t>(item_class)] = value;
}

void TCustomPlotra::SetLayerInUse(int32_t layer, bool value) {
  if (ValidLayer(layer)) layer_in_use_[layer - 1] = value;
}

void TCustomPlotra::SetLayerVisible(int32_t layer, bool value) {
  if (ValidLayer(layer)) layer_visible_[layer - 1] = value;
}

TCrossHair* TCustomPlotra::CrossHair(int32_t index) {
  // Crosshairs are numbered from 1; any other index gives null.
  return index >= 1 && index <= kCrossHairCount ? cross_hairs_[index - 1].get() : nullptr;
}

void TCustomPlotra::SetCrossHair(int32_t index, const TCrossHair& value) {
  TCrossHair* own = CrossHair(index);
  if (own != nullptr && CopyKeepingHandler(*own, value)) RequestRepaint();
}

TTextLabel* TCustomPlotra::TextLabel(int32_t index) {
  return index >= 1 && index <= kTextLabelCount ? text_labels_[index - 1].get() : nullptr;
}

void TCustomPlotra::SetMouseTraceCount(int32_t value) {
  // For example, 6000 is stored as 5000 and -1 as 0.
  mouse_trace_count_ = std::clamp(value, 0, kMouseTraceCapacity);
}

void TCustomPlotra::SetScaleX(int32_t layer, const TScalePropsHoriz& value) {
  // Unlike RequestRepaint, this paints only at design time, not under AutoRedraw. A layer outside
  // 1 to 16 writes layer 1's settings.
  if (CopyKeepingHandler(XSettings(layer), value) && ComponentState().contains(csDesigning)) Paint();
}

void TCustomPlotra::SetScaleY(int32_t layer, const TScalePropsVert& value) {
  if (CopyKeepingHandler(YSettings(layer), value) && ComponentState().contains(csDesigning)) Paint();
}

void TPlotra::CreateWnd() {
  TCustomPlotra::CreateWnd();
  // Stored plainly: the platform's first paint draws the chart.
  StorePaintSuppressed(false);
}

}  // namespace vexa
