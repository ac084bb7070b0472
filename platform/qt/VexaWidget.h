#pragma once
// A Qt widget that hosts one of our controls (with whatever lies on it), so that a Qt program can
// embed the controls in its own windows. The control sits on a frameless root form that fills
// the widget; the widget shows it, delivers the mouse and, while it has the keyboard focus, the
// keys. The application's window host must be a TQtHost.
#include <memory>

#include "platform/Forms.h"

#include "platform/qt/FormWindow.h"

namespace vexa {

class TVexaWidget : public TFormWindow {
 public:
  // Raises Exception when the application's window host is not a TQtHost.
  explicit TVexaWidget(QWidget* parent = nullptr);
  ~TVexaWidget() override;

  // Hosts `control`, taking it over (null hosts nothing); it follows the widget's size.
  void SetControl(TControl* control);
  TControl* Control() const { return control_; }
  // The form the control sits on, for what concerns the whole tree (focus, colour, paints).
  TForm& Root() { return *root_; }
  // Runs the paints that changes made outside the widget's own input (timers, Qt signals) left
  // pending, and shows the result.
  void Refresh();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  TVexaWidget(std::unique_ptr<TForm> root, QWidget* parent);

  std::unique_ptr<TForm> root_;
  TControl* control_ = nullptr;
};

}  // namespace vexa
