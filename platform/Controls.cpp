/*
 * Builds the control tree. A TControl keeps bounds, visibility, font and mouse capture and passes
 * events to its handlers. A TWinControl owns child controls, keeps their tab order and holds a
 * surface bitmap sized to the part of itself its ancestors leave shown. A TGraphicControl has no
 * surface and paints through a canvas onto its parent's surface. Changes mark windows as needing
 * paint, and PaintInvalid then repaints marked windows top-down; CollectComposed gathers the
 * created surfaces with their window positions so TComposedSurface can copy them into the window
 * bitmap.
 */
#include "platform/Controls.h"

#include <algorithm>

#include "platform/Bitmap.h"
#include "platform/Forms.h"
#include "platform/Numeric.h"
#include "platform/VisiblePart.h"

namespace vexa {

namespace {

// An empty result keeps its corner but gets zero width or height, so callers test Width() and
// Height(). Example: {0,0,10,10} and {20,0,30,10} give {20,0,20,10}.
TRect Intersect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

// Half-open: the right and bottom edges are outside.
bool Contains(const TRect& r, TPoint p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

// Where a graphic control draws while it has no parent: nowhere.
TBitmap& NoSurface() {
  static TBitmap empty;
  return empty;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TComposedSurface

TRect TComposedSurface::InWindow(const TRect& surface_rect) const {
  // Surface coordinates become window coordinates by adding Origin, and the result is cut to
  // Visible.
  return Intersect(Visible, Rect(surface_rect.Left + Origin.X, surface_rect.Top + Origin.Y, surface_rect.Right + Origin.X,
                                 surface_rect.Bottom + Origin.Y));
}

void TComposedSurface::CopyInto(TBitmap& window, const TRect& area) const {
  const TRect r = Intersect(area, Visible);
  if (r.Width() <= 0 || r.Height() <= 0) return;
  const TBitmap& source = *Surface;
  uint32_t* to = window.BitsWithin(r) + static_cast<size_t>(r.Top) * window.Width() + r.Left;
  for (int32_t y = r.Top; y < r.Bottom; ++y, to += window.Width()) {
    const uint32_t* from = source.ScanLine(y - Origin.Y) + (r.Left - Origin.X);
    std::copy(from, from + r.Width(), to);
  }
}

// ---------------------------------------------------------------------------------------------
// TControl

TControl::TControl(TComponent* owner)
    : TComponent(owner), font_(std::make_unique<TFont>()), constraints_(std::make_unique<TSizeConstraints>()) {
  // A direct change of this font stops it following the parent. FollowParentFont raises
  // following_parent_font_ around its Assign, so a change it makes keeps the flag set. Either way,
  // the change is passed on to children that follow this font.
  font_->OnChange = [this](TObject*) {
    if (!following_parent_font_) parent_font_ = false;
    ParentFontChanged();
  };
  constraints_->OnChange = [this](TObject*) { ConstraintsChanged(); };
}

TControl::~TControl() {
  // Leaving the parent's list matters: the parent's destructor deletes its last child until the
  // list is empty, and it relies on each child removing itself.
  if (parent_ != nullptr) parent_->RemoveControl(*this);
}

void TControl::SetParent(TWinControl* parent) {
  // The control leaves the old list before parent_ is cleared. The old parent rearranges only
  // after that, so the space is already free.
  if (parent == parent_) return;
  if (parent_ != nullptr) {
    // An aligned control leaves its space to its former siblings.
    TWinControl* former = parent_;
    former->RemoveControl(*this);
    parent_ = nullptr;
    if (align_ != alNone) former->ArrangeControls();
  }
  parent_ = parent;
  if (parent_ == nullptr) return;
  parent_->InsertControl(*this);
  // Once listed, the control takes the new parent's font if it follows it. Its anchors then
  // measure from its current bounds, its aligned siblings rearrange, and a repaint is requested.
  if (parent_font_) FollowParentFont();
  SetAnchorOrigin();
  RealignParent();
  Invalidate();
}

void TControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  // A size is never below zero or the constraints' minimum; a width of -5 with MinWidth 20 becomes
  // 20.
  width = std::max({width, int32_t{0}, constraints_->MinWidth()});
  height = std::max({height, int32_t{0}, constraints_->MinHeight()});
  const bool resized = width != width_ || height != height_;
  // Only a real size change asks OnCanResize. A veto keeps the current size, but a move still
  // applies.
  if (resized && OnCanResize) {
    bool allow = true;
    OnCanResize(this, width, height, allow);
    if (!allow) {
      width = width_;
      height = height_;
    }
  }
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const bool size_changed = width != width_ || height != height_;
  // A graphic control leaves its old place on the parent's surface as well.
  Invalidate();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  // This marks the new place, as the first call marked the old one.
  Invalidate();
  // Bounds the program sets are where the anchors measure from; an aligned control's new size
  // moves its siblings.
  if (parent_ != nullptr && !parent_->Arranging()) {
    SetAnchorOrigin();
    if (align_ != alNone) RealignParent();
  }
  // Only a size change rearranges this control's own children and fires OnResize; a plain move
  // does neither.
  if (size_changed) {
    ArrangeControls();
    Resize();
  }
}

// Positions anywhere in the integer range add up in 64 bits and saturate, as the canvas does.
TPoint TControl::ClientOrigin() const {
  // Adds left and top for each link up to the root, but not the root's own position, so the root's
  // client area is the origin.
  int64_t x = 0;
  int64_t y = 0;
  for (const TControl* c = this; c->parent_ != nullptr; c = c->parent_) {
    x += c->left_;
    y += c->top_;
  }
  return {Saturated(x), Saturated(y)};
}

TPoint TControl::ClientToScreen(TPoint p) const {
  const TPoint o = ClientOrigin();
  return {Saturated(int64_t{p.X} + o.X), Saturated(int64_t{p.Y} + o.Y)};
}

TPoint TControl::ScreenToClient(TPoint p) const {
  const TPoint o = ClientOrigin();
  return {Saturated(int64_t{p.X} - o.X), Saturated(int64_t{p.Y} - o.Y)};
}

void TControl::SetVisible(bool value) {
  if (value == visible_) return;
  // Hidden, it must not keep the focus, the capture or the pointer.
  if (!value) ShowingChanged();
  visible_ = value;
  // Only showing controls take space from their aligned siblings.
  if (align_ != alNone) RealignParent();
  Invalidate();
}

// True only when this control and every ancestor are visible; whether a window exists is not
// checked.
bool TControl::Showing() const {
  for (const TControl* c = this; c != nullptr; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return true;
}

void TControl::SetEnabled(bool value) {
  if (value == enabled_) return;
  // Disabling runs the same clean-up as hiding, before the flag changes.
  if (!value) ShowingChanged();
  enabled_ = value;
  Invalidate();
}

void TControl::ShowingChanged() {
  // A form never drops itself as hover target. The parent chain hears of it as it would of a
  // removal.
  if (TForm* form = ParentForm(); form != nullptr && form != this) form->DropHover(*this);
  if (parent_ != nullptr) parent_->ControlRemoving(*this);
}

void TControl::SetParentFont(bool value) {
  parent_font_ = value;
  if (value) FollowParentFont();
}

// Without the flag set here, the font's OnChange handler would turn parent_font_ off during this
// Assign.
void TControl::FollowParentFont() {
  if (parent_ == nullptr) return;
  following_parent_font_ = true;
  font_->Assign(parent_->Font());
  following_parent_font_ = false;
}

// Children that follow this font copy it again, and their own OnChange carries the change further
// down.
void TControl::ParentFontChanged() {
  FontChanged();
  auto* self = dynamic_cast<TWinControl*>(this);
  if (self == nullptr) return;
  for (TControl* child : self->controls_) {
    if (child->parent_font_) child->FollowParentFont();
  }
}

void TControl::FontChanged() { Invalidate(); }

void TControl::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  Invalidate();
}

void TControl::SetCursor(TCursor value) { cursor_ = value; }

void TControl::SetCaption(const std::string& value) {
  if (value == caption_) return;
  caption_ = value;
  Invalidate();
}

bool TControl::MouseCapture() const {
  const TForm* form = ParentForm();
  return form != nullptr && form->capture_ == this;
}

// Capture belongs to the top form and to one control at a time. Setting it takes it from any other
// control, while releasing it clears it only if this control holds it.
void TControl::SetMouseCapture(bool value) {
  TForm* form = ParentForm();
  if (form == nullptr) return;
  if (value) {
    form->capture_ = this;
  } else if (form->capture_ == this) {
    form->capture_ = nullptr;
  }
}

// The form is the root of the parent chain, if that root is a TForm; a control whose root is
// anything else has no form.
TForm* TControl::ParentForm() const {
  const TControl* top = this;
  while (top->parent_ != nullptr) top = top->parent_;
  return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(this);
}

void TControl::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}

// OnMouseWheel runs first and can mark the event handled. Otherwise the up or down handler is
// chosen by the delta's sign. A zero delta selects the down handler but never calls it.
bool TControl::DoMouseWheel(TShiftState shift, int32_t wheel_delta, TPoint mouse_pos) {
  bool handled = false;
  if (OnMouseWheel) OnMouseWheel(this, shift, wheel_delta, mouse_pos, handled);
  if (handled) return true;
  const TMouseWheelUpDownEvent& updown = wheel_delta > 0 ? OnMouseWheelUp : OnMouseWheelDown;
  if (wheel_delta != 0 && updown) updown(this, shift, mouse_pos, handled);
  return handled;
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

TForm* GetParentForm(const TControl& control) { return control.ParentForm(); }

// ---------------------------------------------------------------------------------------------
// TWinControl

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  while (!controls_.empty()) delete controls_.back();
}

// A window control is also placed in the tab order at its requested position, clamped to the
// sibling count. Example: with siblings at 0, 1, 2 and a request of 1, the newcomer gets 1 and the
// old 1 and 2 move to 2 and 3. If this window is already created, the child is created too.
void TWinControl::InsertControl(TControl& control) {
  controls_.push_back(&control);
  auto* win = dynamic_cast<TWinControl*>(&control);
  if (win == nullptr) return;
  std::vector<TWinControl*> tabs = TabList();
  std::erase(tabs, win);
  const auto pos = static_cast<size_t>(std::clamp<int32_t>(win->requested_tab_order_, 0, static_cast<int32_t>(tabs.size())));
  tabs.insert(tabs.begin() + static_cast<std::ptrdiff_t>(pos), win);
  RenumberTabs(tabs);
  if (window_created_) win->HandleNeeded();
}

// ControlRemoving runs while the control is still listed. A removed window's request is reset to
// last, so a later insert appends it, and the remaining siblings are renumbered without gaps.
void TWinControl::RemoveControl(TControl& control) {
  ControlRemoving(control);
  std::erase(controls_, &control);
  auto* win = dynamic_cast<TWinControl*>(&control);
  if (win != nullptr) {
    win->requested_tab_order_ = INT32_MAX;
    win->tab_order_ = -1;
    std::vector<TWinControl*> tabs = TabList();
    RenumberTabs(tabs);
  }
  Invalidate();
}

void TWinControl::ControlRemoving(TControl& control) {
  if (Parent() != nullptr) Parent()->ControlRemoving(control);
}

void TWinControl::RenumberTabs(std::vector<TWinControl*>& list) {
  for (size_t i = 0; i < list.size(); ++i) list[i]->tab_order_ = static_cast<int32_t>(i);
}

// Tab orders are compared as unsigned, so an unplaced -1 sorts last. The stable sort keeps list
// order among equal values.
std::vector<TWinControl*> TWinControl::TabList() const {
  std::vector<TWinControl*> list;
  for (TControl* c : controls_) {
    if (auto* win = dynamic_cast<TWinControl*>(c)) list.push_back(win);
  }
  std::ranges::stable_sort(list, {}, [](const TWinControl* w) { return static_cast<uint32_t>(w->tab_order_); });
  return list;
}

// While a layout is read, each TabOrder is placed among the siblings read so far; a later
// sibling with a smaller one would push it along. The requests themselves are what was stored.
void TWinControl::Loaded() {
  TControl::Loaded();
  std::vector<TWinControl*> tabs = TabList();
  // Sorting the current order by the stored requests gives each window its stored place; ties keep
  // the order reached while loading.
  std::ranges::stable_sort(tabs, {}, [](const TWinControl* w) { return static_cast<uint32_t>(w->requested_tab_order_); });
  RenumberTabs(tabs);
  // Aligned children were read where the layout put them; they take their sides now.
  ArrangeControls();
}

void TWinControl::SetTabOrder(int32_t value) {
  // A negative request means last. The place taken is clamped to the sibling count, so 7 among
  // three other siblings becomes 3, while the request stays 7.
  requested_tab_order_ = value < 0 ? INT32_MAX : value;
  if (Parent() == nullptr) return;
  std::vector<TWinControl*> tabs = Parent()->TabList();
  std::erase(tabs, this);
  const auto pos = static_cast<size_t>(std::min<int32_t>(requested_tab_order_, static_cast<int32_t>(tabs.size())));
  tabs.insert(tabs.begin() + static_cast<std::ptrdiff_t>(pos), this);
  RenumberTabs(tabs);
}

// The search runs from the last-inserted control back, so on overlap later siblings win; any
// window control still wins over every graphic control.
TControl* TWinControl::ControlAtPos(TPoint p) const {
  TControl* graphic = nullptr;
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (!c->Visible() || !c->Enabled() || !Contains(c->BoundsRect(), p)) continue;
    if (dynamic_cast<TWinControl*>(c) != nullptr) return c;  // windows lie above graphic controls
    if (graphic == nullptr) graphic = c;
  }
  return graphic;
}

bool TWinControl::ContainsControl(const TControl* control) const {
  for (const TControl* c = control; c != nullptr; c = c->Parent()) {
    if (c == this) return true;
  }
  return false;
}

bool TWinControl::CanFocus() const {
  const TForm* form = ParentForm();
  if (form == nullptr || !form->Enabled()) return false;
  // Every control from this one up to the form, excluding the form, must be visible and enabled.
  for (const TControl* c = this; c != form; c = c->Parent()) {
    if (!c->Visible() || !c->Enabled()) return false;
  }
  return true;
}

bool TWinControl::Focused() const {
  const TForm* form = ParentForm();
  return form != nullptr && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
  if (CanFocus()) ParentForm()->SetActiveControl(this);
}

// Creates this window's surface once. It recurses into all window children on every call, even
// when this window already exists.
void TWinControl::HandleNeeded() {
  if (!window_created_) {
    window_created_ = true;
    needs_paint_ = true;
    CreateWnd();
  }
  for (TControl* c : controls_) {
    if (auto* win = dynamic_cast<TWinControl*>(c)) win->HandleNeeded();
  }
}

void TWinControl::CreateWnd() { Surface(); }

void TWinControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  TControl::SetBounds(left, top, width, height);
  PlaceSurface();
}

void TWinControl::SetParent(TWinControl* parent) {
  TControl::SetParent(parent);
  PlaceSurface();
}

void TWinControl::Invalidate() { needs_paint_ = true; }

// A control that is not showing keeps the request, so that it shows its new state once shown.
void TWinControl::Repaint() {
  if (window_created_ && Showing())
    PaintHandler();
  else
    needs_paint_ = true;
}

// The part left visible by the ancestors, in this control's own coordinates: the bounds are cut by
// the parent's shown part and shifted by this control's position. Example: bounds {50,0,150,40} in
// a parent showing {0,0,100,100} give {0,0,50,40}. A root shows its whole client rect.
TRect TWinControl::ShownPart() const {
  if (Parent() == nullptr) return ClientRect();
  const TRect shown = Intersect(BoundsRect(), Parent()->ShownPart());
  if (shown.Width() <= 0 || shown.Height() <= 0) return {};
  return Rect(Saturated(int64_t{shown.Left} - Left()), Saturated(int64_t{shown.Top} - Top()),
              Saturated(int64_t{shown.Right} - Left()), Saturated(int64_t{shown.Bottom} - Top()));
}

TBitmap& TWinControl::Surface() {
  if (surface_ == nullptr) {
    surface_ = std::make_unique<TBitmap>();
    FitSurface();
  }
  return *surface_;
}

// Does nothing when neither the shown part nor the bitmap's size changed. Otherwise the buffer is
// prepared for the new part and the window is marked for paint.
void TWinControl::FitSurface() {
  const TRect part = ShownPart();
  if (part == surface_part_ && surface_->Width() == part.Width() && surface_->Height() == part.Height()) return;
  surface_part_ = part;
  PrepareBuffer(*surface_, part);
  needs_paint_ = true;
}

// A move or reparent can change what every descendant shows, so the whole subtree refits its
// surfaces and graphic canvases.
void TWinControl::PlaceSurface() {
  if (surface_ != nullptr) FitSurface();
  for (TControl* c : controls_) {
    if (auto* win = dynamic_cast<TWinControl*>(c)) {
      win->PlaceSurface();
    } else if (auto* graphic = dynamic_cast<TGraphicControl*>(c)) {
      graphic->PlaceCanvas();
    }
  }
}

TCanvas& TWinControl::SurfaceCanvas() { return Surface().Canvas(); }

// The request is cleared first, so a paint that invalidates again is not lost. The origin offsets
// by the shown part's corner, because the surface starts there.
void TWinControl::PaintHandler() {
  needs_paint_ = false;
  TCanvas& canvas = SurfaceCanvas();
  canvas.SetOrigin({-surface_part_.Left, -surface_part_.Top});
  canvas.ResetClipRect();
  PaintWindow(canvas);
  PaintGraphicChildren();
}

void TWinControl::PaintWindow(TCanvas& canvas) { canvas.Target().Fill(ColorToPixel(Color())); }

// Graphic children paint in list order over the window, so later ones lie on top. Those entirely
// outside the client area are skipped.
void TWinControl::PaintGraphicChildren() {
  const TRect client = ClientRect();
  for (TControl* c : controls_) {
    auto* graphic = dynamic_cast<TGraphicControl*>(c);
    if (graphic == nullptr || !c->Visible()) continue;
    const TRect r = Intersect(c->BoundsRect(), client);
    if (r.Width() > 0 && r.Height() > 0) graphic->PaintOnParent();
  }
}

// Top-down: a parent paints before its window children. A hidden or uncreated window skips its
// whole subtree and keeps its request.
void TWinControl::PaintInvalid() {
  if (!Visible() || !window_created_) return;
  if (needs_paint_) PaintHandler();
  for (TControl* c : controls_) {
    if (auto* win = dynamic_cast<TWinControl*>(c)) win->PaintInvalid();
  }
}

// origin is this control's client origin in window coordinates, and the surface lies at origin
// plus surface_part_'s corner. Each child is clipped by its parent's visible rectangle, and
// parents are pushed before children, giving back-to-front order.
void TWinControl::CollectComposed(TPoint origin, const TRect& clip, std::vector<TComposedSurface>& out) {
  TBitmap& surface = Surface();
  const TPoint at{origin.X + surface_part_.Left, origin.Y + surface_part_.Top};
  const TRect visible = Intersect(clip, Rect(at.X, at.Y, at.X + surface.Width(), at.Y + surface.Height()));
  if (visible.Width() <= 0 || visible.Height() <= 0) return;
  out.push_back({&surface, at, visible});
  for (TControl* c : controls_) {
    auto* win = dynamic_cast<TWinControl*>(c);
    if (win == nullptr || !win->Visible() || !win->window_created_) continue;
    win->CollectComposed({origin.X + win->Left(), origin.Y + win->Top()}, visible, out);
  }
}

void TWinControl::KeyDown(uint16_t& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::KeyUp(uint16_t& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

// ---------------------------------------------------------------------------------------------
// TCustomControl

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {}

TCustomControl::~TCustomControl() = default;

// The control paints all of itself: nothing is erased first, so a control that skips a paint
// keeps its last picture.
void TCustomControl::PaintWindow(TCanvas&) { Paint(); }

// ---------------------------------------------------------------------------------------------
// TGraphicControl

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

TGraphicControl::~TGraphicControl() = default;

// Created on first use on the parent's surface, or on the empty bitmap when there is no parent.
// SetParent discards it, so the next call binds to the new parent.
TCanvas& TGraphicControl::Canvas() {
  if (canvas_ == nullptr) {
    canvas_ = std::make_unique<TCanvas>(Parent() != nullptr ? Parent()->Surface() : NoSurface());
    PlaceCanvas();
  }
  return *canvas_;
}

// The parent's surface holds the parent's shown part, which need not start at its corner.
void TGraphicControl::PlaceCanvas() {
  if (canvas_ == nullptr) return;
  const TRect held = Parent() != nullptr ? Parent()->surface_part_ : TRect{};
  // The origin maps control coordinates into the parent's surface: Left 30 in a parent whose
  // surface starts at x 10 gives 20. The clip is the bounds cut by the parent's client area, in
  // surface coordinates.
  canvas_->SetOrigin({Saturated(int64_t{Left()} - held.Left), Saturated(int64_t{Top()} - held.Top)});
  const TRect parent_client = Parent() != nullptr ? Parent()->ClientRect() : TRect{};
  const TRect clip = Intersect(BoundsRect(), parent_client);
  canvas_->SetClipRect(Rect(clip.Left - held.Left, clip.Top - held.Top, clip.Right - held.Left, clip.Bottom - held.Top));
}

void TGraphicControl::SetParent(TWinControl* parent) {
  // The canvas draws into the old parent's surface, so it is dropped before the move.
  canvas_.reset();
  TControl::SetParent(parent);
}

void TGraphicControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  TControl::SetBounds(left, top, width, height);
  PlaceCanvas();
}

// Painting happens on the parent's surface, so the whole parent repaints.
void TGraphicControl::Invalidate() {
  if (Parent() != nullptr) Parent()->Invalidate();
}

void TGraphicControl::Repaint() {
  if (Parent() != nullptr && Parent()->HandleAllocated() && Showing()) PaintOnParent();
}

// Canvas() makes sure the canvas exists, and PlaceCanvas then follows any change in the parent's
// shown part since it was last placed.
void TGraphicControl::PaintOnParent() {
  Canvas();
  PlaceCanvas();
  Paint();
}

}  // namespace vexa
