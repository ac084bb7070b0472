// Reads arbitrary text as the stored layout of the program's main window, which may hold charts,
// stand-alone axes and readouts next to buttons and check boxes. A layout either reads, or fails
// with ELayoutError "Line N: ..." and leaves no component and no field pointing at one behind.
// One that reads is shown on the headless host (every control painted and composed), and its
// written layout must read back and write out the same again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "axis/Scale.h"
#include "chart/Plotra.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/Forms.h"
#include "platform/HeadlessHost.h"
#include "platform/LayoutReader.h"
#include "platform/LayoutWriter.h"
#include "platform/Properties.h"
#include "platform/StdCtrls.h"
#include "readout/Digibox.h"

namespace {

// Painting costs time in proportion to the pixels; larger windows are read and written only.
constexpr int64_t kMaxPaintedPixels = 4'000'000;

// The program's main window with its fields and handlers, whose handlers do nothing: the
// program's own handlers expect its own layout, and this reads any.
class TFuzzMainForm : public vexa::TForm {
 public:
  TFuzzMainForm() : TForm(nullptr) {}
  const char* ClassName() const override { return "TForm1"; }
  void Notify(vexa::TObject*) {}
  void MouseMoved(vexa::TObject*, vexa::TShiftState, int32_t, int32_t) {}
  void KeyHandled(vexa::TObject*, uint16_t&, vexa::TShiftState) {}
  void MovedInChart(vexa::TObject*, bool, vexa::TShiftState, double, double) {}
  bool NoFieldSet() const {
    return Plotra1 == nullptr && ButDone == nullptr && CBMX == nullptr && CBMY == nullptr && Digibox1 == nullptr &&
           Digibox2 == nullptr && Scale1 == nullptr;
  }

  vexa::TPlotra* Plotra1 = nullptr;
  vexa::TButton* ButDone = nullptr;
  vexa::TCheckBox* CBMX = nullptr;
  vexa::TCheckBox* CBMY = nullptr;
  vexa::TDigibox* Digibox1 = nullptr;
  vexa::TDigibox* Digibox2 = nullptr;
  vexa::TScale* Scale1 = nullptr;
};

void RegisterFuzzMainForm() {
  vexa::RegisterPlatformClasses();
  vexa::TPlotra::RegisterProperties();
  vexa::TScale::RegisterProperties();
  vexa::TDigibox::RegisterProperties();
  vexa::PropertyRegistry().Class<TFuzzMainForm, vexa::TForm>("TForm1", [](auto& r) {
    r.Field("Plotra1", &TFuzzMainForm::Plotra1);
    r.Field("ButDone", &TFuzzMainForm::ButDone);
    r.Field("CBMX", &TFuzzMainForm::CBMX);
    r.Field("CBMY", &TFuzzMainForm::CBMY);
    r.Field("Digibox1", &TFuzzMainForm::Digibox1);
    r.Field("Digibox2", &TFuzzMainForm::Digibox2);
    r.Field("Scale1", &TFuzzMainForm::Scale1);
    for (const char* name : {"FormActivate", "FormShow", "ButDoneClick", "CBMXClick", "CBMYClick"}) {
      r.Method(name, &TFuzzMainForm::Notify);
    }
    r.Method("FormMouseMove", &TFuzzMainForm::MouseMoved);
    r.Method("FormKeyDown", &TFuzzMainForm::KeyHandled);
    r.Method("Plotra1MouseMoveInChart", &TFuzzMainForm::MovedInChart);
  });
}

int64_t PixelsOf(const vexa::TControl& control) {
  int64_t pixels = int64_t{control.Width()} * control.Height();
  if (const auto* parent = dynamic_cast<const vexa::TWinControl*>(&control)) {
    for (int32_t i = 0; i < parent->ControlCount(); ++i) pixels += PixelsOf(*parent->Controls(i));
  }
  return pixels;
}

// The fuzzer reads no files: a chart's background picture is forgotten before it paints.
void ForgetBackgroundFiles(const vexa::TWinControl& parent) {
  for (int32_t i = 0; i < parent.ControlCount(); ++i) {
    vexa::TControl* control = parent.Controls(i);
    if (auto* chart = dynamic_cast<vexa::TPlotra*>(control)) chart->BackGroundImg().SetName("");
    if (auto* inner = dynamic_cast<vexa::TWinControl*>(control)) ForgetBackgroundFiles(*inner);
  }
}

// Showing and hiding the window paints it and changes nothing its layout stores.
void Paint(vexa::THeadlessHost& host, TFuzzMainForm& form) {
  if (PixelsOf(form) > kMaxPaintedPixels) return;
  ForgetBackgroundFiles(form);
  const std::string before = vexa::WriteLayout(form);
  form.Show();
  (void)host.Surface(form);
  form.Hide();
  host.ClearMessages();
  if (vexa::WriteLayout(form) != before) std::abort();
}

// Reads `text` into a fresh window and returns its written layout, painting the window when
// asked; false when the layout was refused.
bool ReadAndWrite(vexa::THeadlessHost& host, std::string_view text, bool paint, std::string& written) {
  TFuzzMainForm form;
  try {
    vexa::ReadLayout(form, text);
  } catch (const vexa::ELayoutError& e) {
    if (std::string_view(e.what()).substr(0, 5) != "Line " || form.ComponentCount() != 0 || !form.NoFieldSet()) {
      std::abort();
    }
    return false;
  }
  written = vexa::WriteLayout(form);
  if (paint) Paint(host, form);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (RegisterFuzzMainForm(), true);
  (void)registered;
  static vexa::THeadlessHost host;
  vexa::Application().SetHost(&host);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string first;
  if (!ReadAndWrite(host, text, true, first)) return 0;
  std::string second;
  if (!ReadAndWrite(host, first, false, second) || second != first) std::abort();
  return 0;
}
