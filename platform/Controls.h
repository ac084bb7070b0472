#pragma once
// Controls: components with a place on a parent window. TControl carries position, visibility,
// font, colour, cursor and the mouse notifications; TWinControl adds children, focus, tab order
// and keys, and a surface of its own once its window exists; TCustomControl exposes that surface
// as a canvas with an overridable Paint; TGraphicControl has no surface and paints onto its
// parent's.
//
// Input arrives from the window host at the form (platform/Forms.h), which routes it to the
// control under the pointer and calls the protected notifications below.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/Types.h"

namespace vexa {

class TBitmap;
class TForm;
class TWinControl;

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
enum TShiftStateFlag : uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;
// The shift-state flag that says a mouse button is down.
constexpr TShiftStateFlag ShiftFlagOf(TMouseButton button) {
  return button == mbLeft ? ssLeft : button == mbRight ? ssRight : ssMiddle;
}
enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
// The parent edges a control keeps its distances to when the parent is resized.
enum TAnchorKind : uint8_t { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
// A side of the parent the control fills, or the rest of the client area (alClient).
enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

// The smallest size a control may take; 0 means no limit.
class TSizeConstraints : public TPersistent {
 public:
  const char* ClassName() const override { return "TSizeConstraints"; }
  int32_t MinWidth() const { return min_width_; }
  int32_t MinHeight() const { return min_height_; }
  // Negative values count as 0; the owner applies a larger minimum at once.
  void SetMinWidth(int32_t value);
  void SetMinHeight(int32_t value);
  TNotifyEvent OnChange;

 private:
  int32_t min_width_ = 0;
  int32_t min_height_ = 0;
};

// Screen cursors: the standard shapes are negative, the program's own ones (the screen's cursor
// table) positive.
using TCursor = int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

// Virtual key codes. Letters and digits of the main block use their upper-case characters.
constexpr uint16_t VK_BACK = 8;
constexpr uint16_t VK_TAB = 9;
constexpr uint16_t VK_RETURN = 13;
constexpr uint16_t VK_SHIFT = 16;
constexpr uint16_t VK_CONTROL = 17;
constexpr uint16_t VK_MENU = 18;
constexpr uint16_t VK_ESCAPE = 27;
constexpr uint16_t VK_SPACE = 32;
constexpr uint16_t VK_PRIOR = 33;  // Page Up
constexpr uint16_t VK_NEXT = 34;   // Page Down
constexpr uint16_t VK_END = 35;
constexpr uint16_t VK_HOME = 36;
constexpr uint16_t VK_LEFT = 37;
constexpr uint16_t VK_UP = 38;
constexpr uint16_t VK_RIGHT = 39;
constexpr uint16_t VK_DOWN = 40;
constexpr uint16_t VK_INSERT = 45;
constexpr uint16_t VK_DELETE = 46;
// The numeric keypad's + and -.
constexpr uint16_t VK_ADD = 107;
constexpr uint16_t VK_SUBTRACT = 109;
// F1 ... F12 are VK_F1 + 0 ... VK_F1 + 11.
constexpr uint16_t VK_F1 = 112;
constexpr uint16_t VK_F12 = 123;
// The main block's =/+ and -/_ keys, whichever character Shift makes of them.
constexpr uint16_t VK_OEM_PLUS = 187;
constexpr uint16_t VK_OEM_MINUS = 189;

// Answers to the dialog-code query: which keys a focused control wants for itself instead of
// letting the form use them for navigation and default-button clicks.
constexpr int32_t DLGC_WANTARROWS = 0x0001;
constexpr int32_t DLGC_WANTTAB = 0x0002;
constexpr int32_t DLGC_WANTALLKEYS = 0x0004;
constexpr int32_t DLGC_DEFPUSHBUTTON = 0x0010;
constexpr int32_t DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr int32_t DLGC_WANTCHARS = 0x0080;
constexpr int32_t DLGC_BUTTON = 0x2000;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y)>;
using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
// MousePos is in the receiving control's client coordinates.
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int32_t WheelDelta, TPoint MousePos, bool& Handled)>;
using TMouseWheelUpDownEvent = std::function<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;
using TCanResizeEvent = std::function<void(TObject* Sender, int32_t& NewWidth, int32_t& NewHeight, bool& Resize)>;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;
  const char* ClassName() const override { return "TControl"; }

  TWinControl* Parent() const { return parent_; }
  // Moves the control onto another parent (or off any with null); takes the parent's font while
  // ParentFont is set.
  virtual void SetParent(TWinControl* parent);

  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  void SetLeft(int32_t value) { SetBounds(value, top_, width_, height_); }
  void SetTop(int32_t value) { SetBounds(left_, value, width_, height_); }
  void SetWidth(int32_t value) { SetBounds(left_, top_, value, height_); }
  void SetHeight(int32_t value) { SetBounds(left_, top_, width_, value); }
  // Negative sizes count as 0. Overrides call the base first.
  virtual void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  // Saturates at the end of the integer range, for sizes that reach beyond it.
  TRect BoundsRect() const {
    return Rect(left_, top_, Saturated(int64_t{left_} + width_), Saturated(int64_t{top_} + height_));
  }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  TRect ClientRect() const { return Rect(0, 0, width_, height_); }
  int32_t ClientWidth() const { return width_; }
  int32_t ClientHeight() const { return height_; }
  // Position of the control's client origin in the coordinates of its form's client area.
  TPoint ClientOrigin() const;
  // Between the control's client coordinates and its form's client coordinates (the host adds
  // the window's own position when it needs desktop coordinates).
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool value);
  // Visible itself and on a visible parent chain.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool value);

  TFont& Font() { return *font_; }
  const TFont& Font() const { return *font_; }
  void SetFont(const TFont& value) { font_->Assign(value); }
  // While set, the control follows its parent's font; changing the font clears it.
  bool ParentFont() const { return parent_font_; }
  void SetParentFont(bool value);
  TColor Color() const { return color_; }
  virtual void SetColor(TColor value);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor value);
  const std::string& Caption() const { return caption_; }
  virtual void SetCaption(const std::string& value);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value) { hint_ = value; }
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool value) { show_hint_ = value; }

  // Parent edges the control follows on a parent resize: anchored left and right it keeps both
  // distances and grows with the parent; right alone keeps its distance to the right edge and its
  // width; neither keeps its centre where the parent's moved by half. Likewise vertically.
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors value);
  // Fills a side or the rest of the parent's client area, before anchors count; the parent places
  // its aligned children top, bottom, left, right, then client.
  TAlign Align() const { return align_; }
  void SetAlign(TAlign value);
  TSizeConstraints& Constraints() { return *constraints_; }
  const TSizeConstraints& Constraints() const { return *constraints_; }

  // Marks the control for repainting by the next paint pass.
  virtual void Invalidate() = 0;
  // Paints the control now, when it is showing and has somewhere to paint.
  virtual void Repaint() = 0;
  // Routes a mouse message to the control for the whole press: moves and the release go here
  // even outside it. The form sets it on a press and clears it when the last button is up.
  bool MouseCapture() const;
  void SetMouseCapture(bool value);

  // The form this control sits on (itself for a form), or null.
  TForm* ParentForm() const;

  // The dialog-code query: which keys (DLGC_*) the control wants while it has the focus.
  virtual int32_t DialogCode() const { return 0; }

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TMouseWheelEvent OnMouseWheel;
  TMouseWheelUpDownEvent OnMouseWheelUp;
  TMouseWheelUpDownEvent OnMouseWheelDown;
  TCanResizeEvent OnCanResize;
  TNotifyEvent OnResize;

 protected:
  friend class TForm;
  friend class TWinControl;

  virtual void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  virtual void MouseMove(TShiftState shift, int32_t x, int32_t y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  virtual void Click();
  virtual void DblClick();
  virtual void MouseEnter();
  virtual void MouseLeave();
  // The control held the mouse capture and lost it before the last button came up (its window
  // was deactivated or hidden): the release will not arrive, so a drag in progress ends here.
  virtual void MouseCaptureLost() {}
  // Fires OnMouseWheel, then OnMouseWheelUp/Down when not yet handled; true when handled.
  virtual bool DoMouseWheel(TShiftState shift, int32_t wheel_delta, TPoint mouse_pos);
  // The raw mouse-move message; the default calls MouseMove. A control may wrap it (to guard
  // against nesting, or to act after MouseMove) and call the base.
  virtual void WMMouseMove(TShiftState shift, int32_t x, int32_t y) { MouseMove(shift, x, y); }
  // Fires OnResize after the size changed.
  virtual void Resize();
  // The size changed: a windowed control places its aligned and anchored children again.
  virtual void ArrangeControls() {}
  // The constraints changed: the control grows to their minimum.
  virtual void ConstraintsChanged();
  // Whether a left press and release inside the control make a Click.
  virtual bool ClicksOnRelease() const { return true; }
  // The font changed (its own, or the parent's while ParentFont); the default repaints.
  virtual void FontChanged();

 private:
  void ParentFontChanged();
  void FollowParentFont();
  void ShowingChanged();
  // Remembers the bounds and the parent's size that the anchors measure from.
  void SetAnchorOrigin();
  // Places the control by its anchors for the parent's current size.
  void ApplyAnchors();
  void RealignParent();

  TWinControl* parent_ = nullptr;
  int32_t left_ = 0;
  int32_t top_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  bool parent_font_ = true;
  bool following_parent_font_ = false;
  bool show_hint_ = false;
  TColor color_ = clBtnFace;
  TCursor cursor_ = crDefault;
  std::string caption_;
  std::string hint_;
  std::unique_ptr<TFont> font_;
  std::unique_ptr<TSizeConstraints> constraints_;
  TAnchors anchors_{akLeft, akTop};
  TAlign align_ = alNone;
  // The bounds set last by the program and the parent's client size then; anchored moves start
  // from these, so shrinking a parent below a child and growing it back restores the child.
  TRect anchor_bounds_;
  TPoint anchor_parent_size_;
};

// Where a windowed control's surface lies in its form's window: the window position of the
// surface's top-left pixel and the part of the window it shows in, within its parents.
struct TComposedSurface {
  TBitmap* Surface = nullptr;
  TPoint Origin;
  TRect Visible;
  friend bool operator==(const TComposedSurface&, const TComposedSurface&) = default;

  // The part of a rectangle of the surface that shows in the window, in window coordinates.
  TRect InWindow(const TRect& surface_rect) const;
  // Copies the part of the surface within `area` (window coordinates) into `window`.
  void CopyInto(TBitmap& window, const TRect& area) const;
};

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  // Destroys the child controls that are still on it (newest first), whoever owns them.
  ~TWinControl() override;
  const char* ClassName() const override { return "TWinControl"; }

  int32_t ControlCount() const { return static_cast<int32_t>(controls_.size()); }
  // Children in paint order: later ones lie on top.
  TControl* Controls(int32_t index) const { return controls_.at(static_cast<size_t>(index)); }
  // The topmost showing, enabled child whose bounds contain the point (client coordinates), or null.
  TControl* ControlAtPos(TPoint p) const;
  // True when `control` is this control or lies somewhere inside it.
  bool ContainsControl(const TControl* control) const;

  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool value) { tab_stop_ = value; }
  // Position among the parent's windowed children for Tab navigation, 0 first. Setting it moves
  // the control there (clamped to the end) and renumbers its siblings.
  int32_t TabOrder() const { return tab_order_; }
  void SetTabOrder(int32_t value);
  // Windowed children sorted by tab order.
  std::vector<TWinControl*> TabList() const;
  // Places the windowed children by the tab orders a stored layout gave them, now that all of
  // them exist.
  void Loaded() override;

  // Showing and enabled along the whole parent chain, and on a form.
  bool CanFocus() const;
  bool Focused() const;
  // Makes this the form's focused control, when it can take the focus.
  virtual void SetFocus();

  // True once the control has its window (CreateWnd has run).
  bool HandleAllocated() const { return window_created_; }
  // Gives the control and its windowed children their windows now (the form does so on Show).
  void HandleNeeded();
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void Invalidate() override;
  void Repaint() override;
  bool NeedsPaint() const { return needs_paint_; }
  // True while the control places its children by their Align and Anchors.
  bool Arranging() const { return arranging_; }
  // Places the surfaces of this control and its children anew for the part of it that shows.
  void SetParent(TWinControl* parent) override;

  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

 protected:
  friend class TControl;
  friend class TForm;
  friend class TGraphicControl;

  // Called once when the control first gets its window and surface: after construction and
  // after the stored layout was read. Overrides call the base first.
  virtual void CreateWnd();
  virtual void KeyDown(uint16_t& key, TShiftState shift);
  virtual void KeyPress(char& key);
  virtual void KeyUp(uint16_t& key, TShiftState shift);
  // Focus gained and lost: fire OnEnter / OnExit. A control that shows its focus repaints here.
  virtual void DoEnter();
  virtual void DoExit();
  // Draws the control's own content onto its surface; the default fills it with Color.
  virtual void PaintWindow(TCanvas& canvas);
  // A child (or a control inside one) is leaving this window; the form drops its references.
  virtual void ControlRemoving(TControl& control);
  void ArrangeControls() override;

  // The part of the control that shows within its parents, in client coordinates: the whole
  // client area on no parent (a form), else the part within the parent's shown part.
  TRect ShownPart() const;
  // The control's own pixels, of its shown part only, so that a control larger than any window
  // costs what shows of it and never exceeds the bitmap limits; its canvas draws in client
  // coordinates all the same. Made on first use.
  TBitmap& Surface();
  bool HasSurface() const { return surface_ != nullptr; }
  TCanvas& SurfaceCanvas();

 private:
  void InsertControl(TControl& control);
  void RemoveControl(TControl& control);
  void RenumberTabs(std::vector<TWinControl*>& list);
  // Fills the sides and the rest of the client area with the aligned children, in the order
  // top, bottom, left, right, client; within one side by their position.
  void AlignControls();
  // Sizes the surface to the shown part; a change marks the control for repainting.
  void FitSurface();
  // FitSurface for this control and every one inside it, and places the graphic children's canvases.
  void PlaceSurface();
  // Paint, then the graphic children, on a fresh canvas state.
  void PaintHandler();
  // This control and its windowed children that are marked for repainting.
  void PaintInvalid();
  void PaintGraphicChildren();
  // Appends, in paint order, the surface of this control placed at `origin` and those of its
  // showing windowed children, each with the part of it that shows within `clip`.
  void CollectComposed(TPoint origin, const TRect& clip, std::vector<TComposedSurface>& out);

  std::vector<TControl*> controls_;
  std::unique_ptr<TBitmap> surface_;
  // The part of the control (client coordinates) that the surface holds.
  TRect surface_part_;
  bool tab_stop_ = false;
  int32_t tab_order_ = -1;
  int32_t requested_tab_order_ = INT32_MAX;
  bool window_created_ = false;
  bool needs_paint_ = true;
  bool arranging_ = false;
};

class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* owner);
  ~TCustomControl() override;
  const char* ClassName() const override { return "TCustomControl"; }

  // The control's own surface, drawing in client coordinates. The surface holds the shown part
  // only, so a clip rectangle (device pixels) is a client rectangle moved by the canvas's Origin.
  TCanvas& Canvas() { return SurfaceCanvas(); }

 protected:
  // Draws the control; the platform calls it on repaint after preparing the canvas.
  virtual void Paint() {}
  void PaintWindow(TCanvas& canvas) override;
};

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner);
  ~TGraphicControl() override;
  const char* ClassName() const override { return "TGraphicControl"; }

  // The parent's surface, with Origin at the control's position and the clip rectangle at its
  // bounds; draws nowhere while the control has no parent.
  TCanvas& Canvas();
  void SetParent(TWinControl* parent) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  // Repaints the parent beneath the control and then everything on it at the next paint pass.
  void Invalidate() override;
  // Paints the control onto its parent's surface now.
  void Repaint() override;

 protected:
  friend class TWinControl;
  virtual void Paint() {}

 private:
  void PlaceCanvas();
  void PaintOnParent();

  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace vexa
