/*
 * A form turns the window host's events into calls on its controls and repaints after each one.
 * TargetAt finds the control under the pointer by descending the control tree. The first button
 * press captures the mouse for its target until every button is up, and hover and click candidates
 * are tracked alongside. Keys pass the form's preview, then dialog-key handling, then reach the
 * focused control; keys_delivered_ makes sure each release matches its press. ControlRemoving
 * clears every pointer into a control subtree that is going away, and a cleared delivering_ tells
 * a caller that its target vanished during its own handler.
 */
#include "platform/Forms.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/FlagScope.h"
#include "platform/Screen.h"
#include "platform/WindowHost.h"

namespace vexa {

namespace {

// `control` is `inner` or one of its ancestors.
bool Encloses(const TControl& control, const TControl* inner) {
  // Walks up from `inner` through the parents; a null `inner` gives false.
  for (const TControl* c = inner; c != nullptr; c = c->Parent()) {
    if (c == &control) return true;
  }
  return false;
}

// The controls of the form in tab order, depth first: a control, then what lies inside it.
void CollectTabOrder(const TWinControl& parent, std::vector<TWinControl*>& out) {
  // Recursion puts a container's contents right after it: panel P holding A and B, then button C,
  // gives P, A, B, C.
  for (TWinControl* c : parent.TabList()) {
    out.push_back(c);
    CollectTabOrder(*c, out);
  }
}

}  // namespace

TForm::TForm(TComponent* owner) : TCustomControl(owner) {
  // A form stays hidden until it is shown.
  TControl::SetVisible(false);
}

TForm::~TForm() {
  // The application is told before the window itself is destroyed.
  Application().FormDestroyed(*this);
  if (HandleAllocated()) Application().Host().DestroyWindow(*this);
}

void TForm::SetCaption(const std::string& value) {
  TCustomControl::SetCaption(value);
  if (HandleAllocated()) Application().Host().SetWindowCaption(*this, value);
}

void TForm::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  // The window is composed off screen, so it is never larger than a bitmap can be.
  const TSize size = LargestBitmapSize(width, height);
  TCustomControl::SetBounds(left, top, size.cx, size.cy);
  // While HostResize or HostMove runs, the host already has these bounds and is not told again.
  if (HandleAllocated() && !resizing_from_host_) Application().Host().SetWindowBounds(*this, BoundsRect());
}

void TForm::SetVisible(bool value) {
  // Without a change nothing happens, so OnShow and OnHide fire only on real transitions.
  if (value == Visible()) return;
  TWindowHost& host = Application().Host();
  if (!value) {
    // Capture and hover end before hiding, so no control is left pressed or hovered with no
    // release to come.
    CancelCapture();
    DropHover(*this);
    TControl::SetVisible(false);
    if (OnHide) OnHide(this);
    host.ShowWindow(*this, false);
    return;
  }
  // The setters skip the host while no handle exists, so the first show passes the caption, bounds
  // and minimum size to the new window.
  if (!HandleAllocated()) {
    host.CreateWindow(*this);
    HandleNeeded();
    host.SetWindowCaption(*this, Caption());
    host.SetWindowBounds(*this, BoundsRect());
    host.SetWindowMinSize(*this, Constraints().MinWidth(), Constraints().MinHeight());
  }
  TControl::SetVisible(true);
  if (OnShow) OnShow(this);
  host.ShowWindow(*this, true);
  FlushPaints();
}

void TForm::Show() { SetVisible(true); }

void TForm::Close() {
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  // Any other action hides the form.
  if (action == caNone || action == caMinimize) return;
  if (Application().MainForm() == this) Application().Terminate();
  Hide();
}

void TForm::SetActiveControl(TWinControl* control) {
  if (control == active_control_) return;
  TWinControl* old = active_control_;
  // The new value is stored before DoExit runs. If DoExit moves the focus again, the check below
  // skips this control's DoEnter.
  active_control_ = control;
  if (old != nullptr) old->DoExit();
  if (control != nullptr && active_control_ == control) control->DoEnter();
}

void TForm::SelectNext(bool forward) {
  std::vector<TWinControl*> order;
  CollectTabOrder(*this, order);
  // The current control is kept even if it cannot take the focus, so its position is still found;
  // every other control must be a tab stop that can focus.
  std::erase_if(order, [this](const TWinControl* c) { return c != active_control_ && !(c->TabStop() && c->CanFocus()); });
  if (order.empty()) return;
  auto it = std::ranges::find(order, active_control_);
  const auto n = static_cast<std::ptrdiff_t>(order.size());
  // When no control is current, stepping forward from -1 reaches index 0 and stepping back from 0
  // reaches the last entry.
  std::ptrdiff_t i = it == order.end() ? (forward ? -1 : 0) : it - order.begin();
  // Wraps in both directions: with n = 3, going back from i = 0 gives ((-1 % 3) + 3) % 3 = 2.
  i = ((forward ? i + 1 : i - 1) % n + n) % n;
  SetActiveControl(order[static_cast<size_t>(i)]);
}

// --- Mouse ----------------------------------------------------------------------------------

TControl* TForm::TargetAt(int32_t x, int32_t y) const {
  // Outside the client area gives null, not the form.
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return nullptr;
  TPoint p{x, y};
  const TWinControl* window = this;
  TControl* target = const_cast<TForm*>(this);
  // Descends while a child lies under the point; p is moved into each child's coordinates, and the
  // walk stops at a non-windowed child.
  while (TControl* c = window->ControlAtPos(p)) {
    target = c;
    p = {p.X - c->Left(), p.Y - c->Top()};
    window = dynamic_cast<const TWinControl*>(c);
    if (window == nullptr) break;
  }
  return target;
}

void TForm::UpdateHover(TControl* hit) {
  if (hit == hover_) return;
  TControl* old = hover_;
  hover_ = hit;
  if (old != nullptr) old->MouseLeave();
  // Same guard as SetActiveControl: if a leave handler changed hover_, the enter is skipped.
  if (hit != nullptr && hover_ == hit) hit->MouseEnter();
}

void TForm::DropHover(const TControl& control) {
  if (Encloses(control, hover_)) UpdateHover(nullptr);
}

void TForm::UpdateCursor(const TControl* hit) { Screen().SetControlCursor(hit != nullptr ? hit->Cursor() : crDefault); }

void TForm::HostMouseMove(TShiftState shift, int32_t x, int32_t y) {
  TControl* hit = TargetAt(x, y);
  // While the mouse is captured, the hover stays frozen.
  if (capture_ == nullptr) UpdateHover(hit);
  // The capture holder gets moves even when the pointer is outside it.
  delivering_ = capture_ != nullptr ? capture_ : hit;
  if (delivering_ != nullptr) {
    const TPoint p = delivering_->ScreenToClient({x, y});
    delivering_->WMMouseMove(shift, p.X, p.Y);
  }
  delivering_ = nullptr;
  UpdateCursor(capture_ != nullptr ? capture_ : hit);
  FlushPaints();
}

void TForm::HostMouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  DeliverPress(button, shift, x, y, false);
  FlushPaints();
}

void TForm::HostDblClick(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  DeliverPress(button, shift | ssDouble, x, y, true);
  FlushPaints();
}

void TForm::DeliverPress(TMouseButton button, TShiftState shift, int32_t x, int32_t y, bool dbl) {
  TControl* target = capture_ != nullptr ? capture_ : TargetAt(x, y);
  if (target == nullptr) return;
  // buttons_down_ follows the presses the form saw, independently of the shift state passed in.
  buttons_down_.include(ShiftFlagOf(button));
  // Only the first press captures; later presses while buttons are held go to the holder.
  if (capture_ == nullptr) {
    capture_ = target;
    Application().Host().SetCapture(*this);
  }
  // A press focuses a windowed tab-stop target, but never the form itself.
  if (auto* win = dynamic_cast<TWinControl*>(target); win != nullptr && win != this && win->TabStop()) win->SetFocus();
  // The left press of a double click makes no click candidate, so its release clicks nothing.
  if (button == mbLeft) click_candidate_ = dbl ? nullptr : target;
  const TPoint p = target->ScreenToClient({x, y});
  delivering_ = target;
  if (dbl && button == mbLeft) target->DblClick();
  // If DblClick removed the target, ControlRemoving has cleared delivering_ and MouseDown is
  // skipped.
  if (delivering_ == target) target->MouseDown(button, shift, p.X, p.Y);
  delivering_ = nullptr;
}

void TForm::HostMouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  TControl* target = capture_ != nullptr ? capture_ : TargetAt(x, y);
  buttons_down_.exclude(ShiftFlagOf(button));
  if (target != nullptr) {
    const TPoint p = target->ScreenToClient({x, y});
    // A click needs a left release on the control that took the press, inside its bounds, and a
    // control that clicks on release.
    const bool clicks = button == mbLeft && click_candidate_ == target && target->ClicksOnRelease() &&
                        p.X >= 0 && p.Y >= 0 && p.X < target->Width() && p.Y < target->Height();
    if (button == mbLeft) click_candidate_ = nullptr;
    delivering_ = target;
    if (clicks) target->Click();
    if (delivering_ == target) target->MouseUp(button, shift, p.X, p.Y);
    delivering_ = nullptr;
  }
  // The capture ends only with the last button: left down, right down, left up keeps the capture.
  if (buttons_down_.empty()) {
    ReleaseAllCapture();
    // Enter and leave wait while the mouse is held; catch up now, unless the press closed the form.
    TControl* hit = Visible() ? TargetAt(x, y) : nullptr;
    UpdateHover(hit);
    UpdateCursor(hit);
  }
  FlushPaints();
}

void TForm::ReleaseAllCapture() {
  capture_ = nullptr;
  // Also forgets any held buttons, since a cancelled capture gets no releases.
  buttons_down_ = {};
  if (HandleAllocated()) Application().Host().ReleaseCapture(*this);
}

void TForm::CancelCapture() {
  // Saved first, because ReleaseAllCapture clears it.
  TControl* holder = capture_;
  click_candidate_ = nullptr;
  ReleaseAllCapture();
  if (holder == nullptr) return;
  delivering_ = holder;
  holder->MouseCaptureLost();
  delivering_ = nullptr;
}

void TForm::HostMouseLeave() {
  if (capture_ == nullptr) UpdateHover(nullptr);
  FlushPaints();
}

void TForm::HostMouseWheel(TShiftState shift, int32_t wheel_delta, int32_t x, int32_t y) {
  // Up the parent chain until someone handles it.
  for (TControl* c = TargetAt(x, y); c != nullptr; c = c->Parent()) {
    delivering_ = c;
    const bool handled = c->DoMouseWheel(shift, wheel_delta, c->ScreenToClient({x, y}));
    // Also stops when the handler removed c, so a removed control's Parent is never read.
    if (handled || delivering_ != c) break;
  }
  delivering_ = nullptr;
  FlushPaints();
}

// --- Keys -----------------------------------------------------------------------------------

TWinControl* TForm::KeyTarget() { return active_control_ != nullptr ? active_control_ : this; }

TWinControl* TForm::DefaultButton() const {
  std::vector<TWinControl*> order;
  CollectTabOrder(*this, order);
  auto it = std::ranges::find_if(order, [](const TWinControl* c) {
    // The first control in tab order that is a default push button and can take the focus.
    return (c->DialogCode() & DLGC_DEFPUSHBUTTON) != 0 && c->CanFocus();
  });
  return it != order.end() ? *it : nullptr;
}

bool TForm::HandleDialogKey(uint16_t key, TShiftState shift) {
  const int32_t code = active_control_ != nullptr ? active_control_->DialogCode() : 0;
  // A control that wants every key gets Tab, arrows and Return unhandled.
  if ((code & DLGC_WANTALLKEYS) != 0) return false;
  switch (key) {
    case VK_TAB:
      // Ctrl+Tab and Alt+Tab do not navigate; Shift+Tab goes backwards.
      if ((code & DLGC_WANTTAB) != 0 || shift.contains(ssCtrl) || shift.contains(ssAlt)) return false;
      SelectNext(!shift.contains(ssShift));
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      // Arrows move the focus only from a focused control that does not want them.
      if ((code & DLGC_WANTARROWS) != 0 || active_control_ == nullptr) return false;
      SelectNext(key == VK_RIGHT || key == VK_DOWN);
      return true;
    case VK_RETURN: {
      // A focused push button of either kind takes Return itself; otherwise the form's default
      // button does.
      TWinControl* button = (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0 ? active_control_ : DefaultButton();
      if (button == nullptr) return false;
      button->Click();
      return true;
    }
    default:
      return false;
  }
}

bool TForm::PreviewKeyDown(uint16_t& key, TShiftState shift) {
  // The preview runs only when the key goes to another control; when the form is the target, it
  // gets the key itself anyway.
  if (key_preview_ && KeyTarget() != this) KeyDown(key, shift);
  return key != 0;
}

bool TForm::PreviewKeyPress(char& key) {
  if (key_preview_ && KeyTarget() != this) KeyPress(key);
  return key != '\0';
}

bool TForm::PreviewKeyUp(uint16_t& key, TShiftState shift) {
  if (key_preview_ && KeyTarget() != this) KeyUp(key, shift);
  return key != 0;
}

void TForm::HostKeyDown(uint16_t key, TShiftState shift) {
  const uint16_t code = key;
  // Short-circuits: a zeroed preview skips dialog handling.
  key_down_consumed_ = !PreviewKeyDown(key, shift) || HandleDialogKey(key, shift);
  if (!key_down_consumed_) {
    // The original code is recorded, since the preview may have changed `key`.
    NoteKeyDelivered(code, true);
    KeyTarget()->KeyDown(key, shift);
  }
  FlushPaints();
}

void TForm::HostKeyPress(char key) {
  // The character of a consumed key down is dropped.
  if (!key_down_consumed_ && PreviewKeyPress(key)) KeyTarget()->KeyPress(key);
  FlushPaints();
}

void TForm::HostKeyUp(uint16_t key, TShiftState shift) {
  const uint16_t code = key;
  // The release of a key whose press reached the control always follows it, so that nothing
  // stays pressed (a button held down by Space) whatever the preview does.
  if (PreviewKeyUp(key, shift)) {
    KeyTarget()->KeyUp(key, shift);
  } else if (KeyDelivered(code)) {
    // The release goes out with its original code, because the preview zeroed `key`.
    KeyTarget()->KeyUp(key = code, shift);
  }
  NoteKeyDelivered(code, false);
  key_down_consumed_ = false;
  FlushPaints();
}

void TForm::NoteKeyDelivered(uint16_t key, bool down) {
  // Codes of 256 and above are not tracked.
  if (key < keys_delivered_.size()) keys_delivered_[key] = down;
}

bool TForm::KeyDelivered(uint16_t key) const { return key < keys_delivered_.size() && keys_delivered_[key]; }

// --- Window ---------------------------------------------------------------------------------

void TForm::HostActivate(bool active) {
  if (active != active_) {
    active_ = active;
    if (active) {
      // A form that becomes active with no focused control focuses its first tab stop.
      if (active_control_ == nullptr) SelectNext(true);
      if (OnActivate) OnActivate(this);
    } else {
      // A window that loses the focus loses the mouse as well.
      CancelCapture();
      if (OnDeactivate) OnDeactivate(this);
    }
  }
  FlushPaints();
}

void TForm::HostResize(int32_t width, int32_t height) {
  {
    const TFlagScope from_host(resizing_from_host_);
    // SetBounds may apply the constraints, and the flag keeps it from telling the host.
    SetBounds(Left(), Top(), width, height);
  }
  // Below the minimum (or refused by OnCanResize) the window takes the form's size back.
  if (Width() != width || Height() != height) Application().Host().SetWindowBounds(*this, BoundsRect());
  FlushPaints();
}

void TForm::HostMove(int32_t left, int32_t top) {
  {
    const TFlagScope from_host(resizing_from_host_);
    SetBounds(left, top, Width(), Height());
  }
  FlushPaints();
}

void TForm::ConstraintsChanged() {
  TCustomControl::ConstraintsChanged();
  // Only sent once a window exists; the first show sends it then.
  if (HandleAllocated()) Application().Host().SetWindowMinSize(*this, Constraints().MinWidth(), Constraints().MinHeight());
}

const TBitmap& TForm::HostPaint() {
  // Paints are run first, so an expose gets the current picture.
  FlushPaints();
  return composed_;
}

void TForm::ControlRemoving(TControl& control) {
  // Each tracked pointer inside the removed subtree is cleared; a cleared delivering_ tells the
  // running dispatch that its target is gone.
  if (Encloses(control, capture_)) capture_ = nullptr;
  if (Encloses(control, hover_)) hover_ = nullptr;
  if (Encloses(control, click_candidate_)) click_candidate_ = nullptr;
  if (Encloses(control, delivering_)) delivering_ = nullptr;
  if (Encloses(control, active_control_)) active_control_ = nullptr;
}

void TForm::Paint() {
  Canvas().Target().Fill(ColorToPixel(Color()));
  if (OnPaint) OnPaint(this);
}

void TForm::FlushPaints() {
  // Without a window nothing is painted or composed.
  if (!HandleAllocated()) return;
  PaintInvalid();
  Compose();
  if (Visible()) Application().Host().Present(*this, composed_);
}

void TForm::Compose() {
  if (composed_.Width() != Width() || composed_.Height() != Height()) composed_.SetSize(Width(), Height());
  // After this, composed_'s ChangedRects report only what this compose writes.
  composed_.ForgetChanges();
  layout_.clear();
  // Gathers the surfaces in paint order, with later entries lying on top.
  CollectComposed({0, 0}, ClientRect(), layout_);
  if (layout_ != composed_layout_) {
    // Windows moved, came, went or changed places: the whole window is composed afresh.
    for (const TComposedSurface& s : layout_) s.CopyInto(composed_, s.Visible);
  } else {
    ComposeChanges();
  }
  for (const TComposedSurface& s : layout_) s.Surface->ForgetChanges();
  // The swap keeps this layout for the next comparison and reuses the old vector's storage.
  std::swap(layout_, composed_layout_);
}

// A surface covers all of its visible part, so where it changed only it and what lies above it
// (later in paint order) need copying.
void TForm::ComposeChanges() {
  for (size_t i = 0; i < layout_.size(); ++i) {
    for (const TRect& changed : layout_[i].Surface->ChangedRects()) {
      const TRect area = layout_[i].InWindow(changed);
      if (area.Width() <= 0 || area.Height() <= 0) continue;
      // Copies the area from surface i and every later one, so what lies on top is restored: a
      // change on surface 0 under surface 2 copies surfaces 0, 1 and 2.
      for (size_t above = i; above < layout_.size(); ++above) layout_[above].CopyInto(composed_, area);
    }
  }
}

}  // namespace vexa
