// Reads arbitrary text as the stored layout of a small form with buttons, check boxes and links
// (components that refer to a control by name). A layout either reads, or fails with
// ELayoutError "Line N: ..." and leaves no component and no reference to one behind; one that
// reads must write out as text that reads back and writes out the same again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Exceptions.h"
#include "platform/Forms.h"
#include "platform/LayoutReader.h"
#include "platform/LayoutWriter.h"
#include "platform/Properties.h"
#include "platform/StdCtrls.h"

namespace {

class TFuzzForm : public vexa::TForm {
 public:
  TFuzzForm() : TForm(nullptr) {}
  const char* ClassName() const override { return "TFuzzForm"; }
  void Clicked(vexa::TObject*) {}
  void Moved(vexa::TObject*, vexa::TShiftState, int32_t, int32_t) {}
  vexa::TButton* Chosen() const { return chosen_; }
  void SetChosen(vexa::TButton* value) { chosen_ = value; }
  vexa::TButton* Button1 = nullptr;

 private:
  vexa::TButton* chosen_ = nullptr;
};

// A component that is no control, referring to one.
class TFuzzLink : public vexa::TComponent {
 public:
  explicit TFuzzLink(vexa::TComponent* owner) : TComponent(owner) {}
  const char* ClassName() const override { return "TFuzzLink"; }
  vexa::TControl* Target() const { return target_; }
  void SetTarget(vexa::TControl* value) { target_ = value; }

 private:
  vexa::TControl* target_ = nullptr;
};

void RegisterFuzzForm() {
  vexa::RegisterPlatformClasses();
  vexa::PropertyRegistry().Class<TFuzzForm, vexa::TForm>("TFuzzForm", [](auto& r) {
    r.Method("Clicked", &TFuzzForm::Clicked);
    r.Method("Moved", &TFuzzForm::Moved);
    r.Field("Button1", &TFuzzForm::Button1);
    r.Reference("Chosen", &TFuzzForm::Chosen, &TFuzzForm::SetChosen);
  });
  vexa::PropertyRegistry().Component<TFuzzLink, vexa::TComponent>("TFuzzLink", [](auto& r) {
    r.Reference("Target", &TFuzzLink::Target, &TFuzzLink::SetTarget);
  });
}

// Reads `text` into a fresh form and returns its written layout; false when the layout was refused.
bool ReadAndWrite(std::string_view text, std::string& written) {
  TFuzzForm form;
  try {
    vexa::ReadLayout(form, text);
  } catch (const vexa::ELayoutError& e) {
    if (std::string_view(e.what()).substr(0, 5) != "Line " || form.ComponentCount() != 0 || form.Button1 != nullptr ||
        form.Chosen() != nullptr) {
      std::abort();
    }
    return false;
  }
  written = vexa::WriteLayout(form);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (RegisterFuzzForm(), true);
  (void)registered;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string first;
  if (!ReadAndWrite(text, first)) return 0;
  std::string second;
  if (!ReadAndWrite(first, second) || second != first) std::abort();
  return 0;
}
