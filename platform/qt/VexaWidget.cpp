#include "platform/qt/VexaWidget.h"

#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/qt/QtHost.h"

namespace vexa {

namespace {

TQtHost& ApplicationQtHost() {
  auto* host = dynamic_cast<TQtHost*>(&Application().Host());
  if (host == nullptr) throw Exception("TVexaWidget needs a TQtHost as the application's window host");
  return *host;
}

// The root is made before the widget's base, which needs it.
std::unique_ptr<TForm> MakeRoot() {
  ApplicationQtHost();
  return std::make_unique<TForm>(nullptr);
}

}  // namespace

TVexaWidget::TVexaWidget(QWidget* parent) : TVexaWidget(MakeRoot(), parent) {}

TVexaWidget::TVexaWidget(std::unique_ptr<TForm> root, QWidget* parent) : TFormWindow(*root, parent), root_(std::move(root)) {
  ApplicationQtHost().Embed(*root_, *this);
  root_->SetBounds(0, 0, width(), height());
  root_->Show();
}

TVexaWidget::~TVexaWidget() {
  // The controls go with the root; the host forgets this widget as the root goes.
  root_.reset();
}

void TVexaWidget::SetControl(TControl* control) {
  if (control == control_) return;
  delete control_;
  control_ = control;
  if (control_ == nullptr) return;
  control_->SetParent(root_.get());
  control_->SetBounds(0, 0, root_->Width(), root_->Height());
  Refresh();
}

void TVexaWidget::Refresh() { root_->FlushPaints(); }

void TVexaWidget::resizeEvent(QResizeEvent* event) {
  TFormWindow::resizeEvent(event);
  if (control_ != nullptr) control_->SetBounds(0, 0, width(), height());
  Refresh();
}

}  // namespace vexa
