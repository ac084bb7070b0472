/*
 * Keeps the single application object, which owns the forms as components and sends its windows,
 * loop and message boxes to a host. The host is its own headless one unless another is set. A
 * created form first reads the layout registered under its class name, and the first form created
 * becomes the main form, which Run shows before starting the host's loop.
 */
#include "platform/Application.h"

#include "platform/Forms.h"
#include "platform/HeadlessHost.h"
#include "platform/LayoutReader.h"
#include "platform/Screen.h"

namespace vexa {

TApplication::TApplication() : TComponent(nullptr), headless_(std::make_unique<THeadlessHost>()), host_(headless_.get()) {}

TApplication::~TApplication() {
  // The forms go while the host is still there to close their windows.
  while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
}

void TApplication::SetHost(TWindowHost* host) {
  // A null host falls back to the headless one, and the screen is updated so it follows the
  // current host.
  host_ = host != nullptr ? host : headless_.get();
  Screen().UpdateHost();
}

void TApplication::RegisterFormLayout(const std::string& class_name, std::string_view layout) {
  layouts_[class_name] = std::string(layout);
}

void TApplication::FormCreated(TForm& form) {
  // The layout is read before the form can become the main form and before OnCreate runs, so
  // OnCreate sees the components the layout made.
  if (auto it = layouts_.find(form.ClassName()); it != layouts_.end()) ReadLayout(form, it->second);
  if (main_form_ == nullptr) main_form_ = &form;
  if (form.OnCreate) form.OnCreate(&form);
}

void TApplication::FormDestroyed(const TForm& form) {
  if (main_form_ == &form) main_form_ = nullptr;
}

void TApplication::Run() {
  if (main_form_ != nullptr) main_form_->Show();
  // A Terminate called before Run skips the loop.
  if (!terminated_) host_->RunLoop();
}

void TApplication::Terminate() {
  terminated_ = true;
  host_->Quit();
}

int32_t TApplication::MessageBox(const std::string& text, const std::string& caption, uint32_t flags) {
  return host_->MessageBox(text, caption, flags);
}

void TApplication::HandleException(const std::exception& error) {
  // A set OnException takes the place of the message box.
  if (OnException) {
    OnException(this, error);
    return;
  }
  MessageBox(error.what(), title_, MB_OK | MB_ICONERROR);
}

TApplication& Application() {
  // Created on first use and shared by every caller.
  static TApplication application;
  return application;
}

void ShowMessage(const std::string& text) {
  Application().MessageBox(text, Application().Title(), MB_OK | MB_ICONINFORMATION);
}

}  // namespace vexa
