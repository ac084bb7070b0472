#include "platform/qt/FormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Forms.h"
#include "platform/qt/QtConversions.h"

namespace vexa {

TFormWindow::TFormWindow(TForm& form, QWidget* parent) : QWidget(parent), form_(&form) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Every pixel comes from the form: Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Whether the program ends is the form's decision (closing the main form), not Qt's.
  setAttribute(Qt::WA_QuitOnClose, false);
}

TFormWindow::~TFormWindow() = default;

// Only what the last compose rewrote needs painting again; nothing when nothing changed. Qt
// repaints the rest itself when the window is shown, exposed or resized.
void TFormWindow::Present(const TBitmap& surface) {
  presented_ = &surface;
  for (const TRect& r : surface.ChangedRects()) update(r.Left, r.Top, r.Width(), r.Height());
}

void TFormWindow::DetachForm() {
  form_ = nullptr;
  presented_ = nullptr;
}

template <typename F>
void TFormWindow::Deliver(F&& deliver) {
  if (form_ == nullptr) return;
  ++dispatch_depth_;
  struct TDepthGuard {
    int32_t& Depth;
    ~TDepthGuard() { --Depth; }
  } guard{dispatch_depth_};
  // An error must not unwind through Qt's event handling: the application reports it and the
  // window goes on taking input.
  try {
    deliver(*form_);
  } catch (const std::exception& error) {
    Application().HandleException(error);
  }
}

bool TFormWindow::event(QEvent* event) {
  if (isWindow() && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)) {
    const bool active = event->type() == QEvent::WindowActivate;
    Deliver([active](TForm& form) { form.HostActivate(active); });
  }
  return QWidget::event(event);
}

void TFormWindow::paintEvent(QPaintEvent*) {
  ++paint_count_;
  QPainter painter(this);
  if (form_ == nullptr) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  // Exposed before the form presented anything: compose it now.
  if (presented_ == nullptr) {
    try {
      presented_ = &form_->HostPaint();
    } catch (const std::exception&) {
      painter.fillRect(rect(), Qt::white);
      ReportLater(std::current_exception());
      return;
    }
  }
  painter.drawImage(QPoint(0, 0), ImageView(*presented_));
}

// A message box cannot open inside a paint: the error is reported once the paint is over.
void TFormWindow::ReportLater(std::exception_ptr failure) {
  QTimer::singleShot(0, this, [failure] {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      Application().HandleException(error);
    }
  });
}

void TFormWindow::resizeEvent(QResizeEvent*) {
  const int32_t w = width();
  const int32_t h = height();
  Deliver([w, h](TForm& form) {
    if (form.Width() != w || form.Height() != h) form.HostResize(w, h);
  });
}

// Only a window's own moves are the form's: inside another widget the form keeps its place.
void TFormWindow::moveEvent(QMoveEvent*) {
  if (!isWindow()) return;
  const int32_t left = x();
  const int32_t top = y();
  Deliver([left, top](TForm& form) {
    if (form.Left() != left || form.Top() != top) form.HostMove(left, top);
  });
}

void TFormWindow::Button(QMouseEvent& event, ButtonEntry entry) {
  TMouseButton button;
  if (!MouseButtonOf(event.button(), button)) return;
  const TShiftState shift = ShiftStateOf(event.modifiers(), event.buttons());
  const QPoint p = PixelOf(event.position());
  Deliver([&](TForm& form) { (form.*entry)(button, shift, p.x(), p.y()); });
}

void TFormWindow::mousePressEvent(QMouseEvent* event) { Button(*event, &TForm::HostMouseDown); }

// Qt delivers the second press of a double click as this event alone, as the form expects.
void TFormWindow::mouseDoubleClickEvent(QMouseEvent* event) { Button(*event, &TForm::HostDblClick); }

void TFormWindow::mouseReleaseEvent(QMouseEvent* event) { Button(*event, &TForm::HostMouseUp); }

void TFormWindow::mouseMoveEvent(QMouseEvent* event) {
  const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
  const QPoint p = PixelOf(event->position());
  Deliver([&](TForm& form) { form.HostMouseMove(shift, p.x(), p.y()); });
}

void TFormWindow::leaveEvent(QEvent*) {
  Deliver([](TForm& form) { form.HostMouseLeave(); });
}

void TFormWindow::wheelEvent(QWheelEvent* event) {
  // Qt reports eighths of a degree, 120 per notch, as the platform's wheel delta does.
  const int32_t delta = event->angleDelta().y();
  if (delta == 0) return;
  const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
  const QPoint p = PixelOf(event->position());
  Deliver([&](TForm& form) { form.HostMouseWheel(shift, delta, p.x(), p.y()); });
}

void TFormWindow::keyPressEvent(QKeyEvent* event) {
  const uint16_t key = VirtualKeyOf(event->key(), event->modifiers());
  const TShiftState shift = ShiftStateOf(event->modifiers(), {});
  const char typed = TypedChar(event->text());
  Deliver([&](TForm& form) {
    if (key != 0) form.HostKeyDown(key, shift);
    if (typed != '\0') form.HostKeyPress(typed);
  });
}

void TFormWindow::keyReleaseEvent(QKeyEvent* event) {
  // A held key repeats its down (and character) only, as the platform's keyboard does.
  if (event->isAutoRepeat()) return;
  const uint16_t key = VirtualKeyOf(event->key(), event->modifiers());
  if (key == 0) return;
  const TShiftState shift = ShiftStateOf(event->modifiers(), {});
  Deliver([&](TForm& form) { form.HostKeyUp(key, shift); });
}

void TFormWindow::focusInEvent(QFocusEvent* event) {
  if (!isWindow()) Deliver([](TForm& form) { form.HostActivate(true); });
  QWidget::focusInEvent(event);
}

void TFormWindow::focusOutEvent(QFocusEvent* event) {
  if (!isWindow()) Deliver([](TForm& form) { form.HostActivate(false); });
  QWidget::focusOutEvent(event);
}

void TFormWindow::closeEvent(QCloseEvent* event) {
  if (!isWindow()) {
    QWidget::closeEvent(event);
    return;
  }
  // The form decides: it hides the window through the host, or stays open.
  event->ignore();
  Deliver([](TForm& form) { form.HostClose(); });
}

bool TFormWindow::focusNextPrevChild(bool) { return false; }

}  // namespace vexa
