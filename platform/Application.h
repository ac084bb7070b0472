#pragma once
// The application: title, the forms it owns, the main form, the run loop and the modal message
// box. Windows, input and the loop itself are the window host's (platform/WindowHost.h).
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace vexa {

class TForm;
class TWindowHost;

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

// Message box buttons, icons and answers.
constexpr uint32_t MB_OK = 0x0000;
constexpr uint32_t MB_OKCANCEL = 0x0001;
constexpr uint32_t MB_ICONERROR = 0x0010;
constexpr uint32_t MB_ICONWARNING = 0x0030;
constexpr uint32_t MB_ICONINFORMATION = 0x0040;
constexpr int32_t IDOK = 1;
constexpr int32_t IDCANCEL = 2;

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;
  const char* ClassName() const override { return "TApplication"; }

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& value) { title_ = value; }

  // The host that shows the windows; null restores the built-in headless host. A host set here
  // must outlive the forms shown on it, or be replaced before it goes.
  TWindowHost& Host() const { return *host_; }
  void SetHost(TWindowHost* host);

  // Registers the stored layout of a form class (by its ClassName); CreateForm reads it. A layout
  // that fails to read makes CreateForm raise and leaves no form behind.
  void RegisterFormLayout(const std::string& class_name, std::string_view layout);
  // Creates a form owned by the application, reads its stored layout when one is registered for
  // its class, fires OnCreate; the first form created is the main form.
  template <typename T>
  void CreateForm(T*& ref) {
    T* form = new T(this);
    try {
      FormCreated(*form);
    } catch (...) {
      delete form;
      throw;
    }
    ref = form;
  }
  TForm* MainForm() const { return main_form_; }

  // Shows the main form and runs the host's event loop until Terminate.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The modal message box; returns the button chosen (IDOK ...).
  int32_t MessageBox(const std::string& text, const std::string& caption, uint32_t flags);

  // An error a handler raised while a window host with an event loop delivered input or painted:
  // OnException takes it when set, otherwise its message is shown in an error box. Either way the
  // loop goes on, as a desktop program should after a failed action.
  void HandleException(const std::exception& error);
  TExceptionEvent OnException;

 private:
  friend class TForm;
  void FormCreated(TForm& form);
  void FormDestroyed(const TForm& form);

  std::string title_;
  std::unique_ptr<TWindowHost> headless_;
  TWindowHost* host_;
  TForm* main_form_ = nullptr;
  bool terminated_ = false;
  std::map<std::string, std::string, std::less<>> layouts_;
};

TApplication& Application();

// The modal information message box with an OK button, captioned with the application title.
void ShowMessage(const std::string& text);

}  // namespace vexa
