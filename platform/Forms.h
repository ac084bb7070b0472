#pragma once
// The form: a top-level window with its child controls. The window host delivers input through
// the Host* entry points; the form routes it to the control under the pointer (or to the control
// holding the mouse capture, or to the focused control for keys), runs the pending paints and
// hands the composed window to the host.
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Controls.h"

namespace vexa {

enum TCloseAction : uint8_t { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TForm : public TCustomControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;
  const char* ClassName() const override { return "TForm"; }

  // The window title; passed on to the host.
  void SetCaption(const std::string& value) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void SetVisible(bool value) override;

  // Creates the window (CreateWnd on the form and its windowed controls) when needed, fires
  // OnShow the first time and whenever it becomes visible again, and shows it.
  void Show();
  void Hide() { SetVisible(false); }
  // Asks OnClose what to do (caHide by default); closing the main form ends the program.
  void Close();
  bool Active() const { return active_; }
  TWinControl* ActiveControl() const { return active_control_; }
  void SetActiveControl(TWinControl* control);
  // Moves the focus to the next (or previous) control in tab order that can take it.
  void SelectNext(bool forward);
  // When true the form's own key events see every key first, before tab and dialog keys and
  // before the focused control; a handler that sets Key to 0 keeps it from going further.
  bool KeyPreview() const { return key_preview_; }
  void SetKeyPreview(bool value) { key_preview_ = value; }

  // --- Entry points for the window host. Coordinates are the form's client coordinates; Shift
  // holds the keyboard modifiers and the mouse buttons down during the event as the window
  // system reports them (a press includes its own button, a release no longer does). Each entry
  // point ends by running the pending paints and presenting the window.
  void HostMouseMove(TShiftState shift, int32_t x, int32_t y);
  void HostMouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  // The second press of a double click, in place of its HostMouseDown: the control gets DblClick
  // (left button) and then MouseDown with ssDouble.
  void HostDblClick(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  void HostMouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  // The pointer left the window.
  void HostMouseLeave();
  void HostMouseWheel(TShiftState shift, int32_t wheel_delta, int32_t x, int32_t y);
  void HostKeyDown(uint16_t key, TShiftState shift);
  void HostKeyPress(char key);
  void HostKeyUp(uint16_t key, TShiftState shift);
  void HostActivate(bool active);
  // The window system's close command.
  void HostClose() { Close(); FlushPaints(); }
  // The user resized the window's client area: the form takes the size (at least its
  // Constraints' minimum, which the window is then told), its children follow their Align and
  // Anchors and the window is composed at the new size.
  void HostResize(int32_t width, int32_t height);
  // The user moved the window; the position is the desktop's.
  void HostMove(int32_t left, int32_t top);
  // Runs the pending paints and returns the composed window (for expose events).
  const TBitmap& HostPaint();

  // Paints what is marked for repainting, composes the window and presents it.
  void FlushPaints();
  // The window as last composed: the form's surface with its windowed controls on top. Composing
  // copies only what changed since the last time; its ChangedRects are what the last compose
  // rewrote, none when nothing changed.
  const TBitmap& ComposedSurface() const { return composed_; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnPaint;
  TCloseEvent OnClose;

 protected:
  void Paint() override;
  void ControlRemoving(TControl& control) override;
  // The window keeps the form's minimum size.
  void ConstraintsChanged() override;

 private:
  friend class TControl;
  TControl* TargetAt(int32_t x, int32_t y) const;
  void UpdateHover(TControl* hit);
  // The pointer no longer rests on `control` (it is being hidden or disabled): the hovered
  // control inside it gets its leave now.
  void DropHover(const TControl& control);
  void UpdateCursor(const TControl* hit);
  void DeliverPress(TMouseButton button, TShiftState shift, int32_t x, int32_t y, bool dbl);
  void ReleaseAllCapture();
  // Ends the capture without the release (deactivation, hiding) and tells its holder.
  void CancelCapture();
  bool HandleDialogKey(uint16_t key, TShiftState shift);
  // The form's preview of a key meant for another control; false once a handler zeroed it.
  bool PreviewKeyDown(uint16_t& key, TShiftState shift);
  bool PreviewKeyPress(char& key);
  bool PreviewKeyUp(uint16_t& key, TShiftState shift);
  // Which keys' presses reached the focused control and are not yet released.
  void NoteKeyDelivered(uint16_t key, bool down);
  bool KeyDelivered(uint16_t key) const;
  TWinControl* KeyTarget();
  TWinControl* DefaultButton() const;
  void Compose();
  void ComposeChanges();

  bool active_ = false;
  bool shown_ = false;
  TWinControl* active_control_ = nullptr;
  TControl* capture_ = nullptr;
  TControl* hover_ = nullptr;
  // The control a left press made a click candidate of; cleared when it goes away.
  TControl* click_candidate_ = nullptr;
  // The control being notified, cleared when it goes away meanwhile.
  TControl* delivering_ = nullptr;
  TShiftState buttons_down_;
  bool resizing_from_host_ = false;
  bool key_preview_ = false;
  // The last key down went no further than the form (a dialog key or a zeroed preview): its
  // character goes nowhere either.
  bool key_down_consumed_ = false;
  std::bitset<256> keys_delivered_;
  TBitmap composed_;
  // The surfaces composed_ was made of, and the list being gathered for the next compose.
  std::vector<TComposedSurface> composed_layout_;
  std::vector<TComposedSurface> layout_;
};

// The form a control sits on, or null.
TForm* GetParentForm(const TControl& control);

}  // namespace vexa
