#pragma once
// A Qt widget that shows one form's composed window and delivers the Qt input to the form's
// entry points. As a top-level widget it is the form's window (caption, close button,
// activation); inside another widget it takes part in that window, activated by the keyboard
// focus.
#include <cstdint>
#include <exception>

#include <QWidget>

#include "platform/Controls.h"

namespace vexa {

class TBitmap;
class TForm;

class TFormWindow : public QWidget {
 public:
  explicit TFormWindow(TForm& form, QWidget* parent = nullptr);
  ~TFormWindow() override;

  TForm* Form() const { return form_; }
  // Shows `surface` (owned by the form, valid until the form's next call on the host), repainting
  // its ChangedRects.
  void Present(const TBitmap& surface);
  // The window system's paints so far; a test or a screenshot waits for the first.
  int32_t PaintCount() const { return paint_count_; }
  // True while an input event is being handed to the form; the window must not be deleted then.
  bool Dispatching() const { return dispatch_depth_ > 0; }
  // Forgets the form, which is going away; the widget shows nothing further.
  void DetachForm();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Tab belongs to the form's own focus order.
  bool focusNextPrevChild(bool next) override;

 private:
  // Runs `deliver(form)` unless the form has gone, keeping the widget alive meanwhile; an error
  // it raises goes to the application's HandleException.
  template <typename F>
  void Deliver(F&& deliver);
  void ReportLater(std::exception_ptr failure);
  // A press, double click or release of a button the platform knows, handed to that entry point.
  using ButtonEntry = void (TForm::*)(TMouseButton, TShiftState, int32_t, int32_t);
  void Button(QMouseEvent& event, ButtonEntry entry);

  TForm* form_;
  const TBitmap* presented_ = nullptr;
  int32_t paint_count_ = 0;
  int32_t dispatch_depth_ = 0;
};

}  // namespace vexa
