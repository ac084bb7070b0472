#pragma once
// Controls that write every notification they receive into one shared log, and a fixture that
// puts them on a form shown on a headless host of the test's own.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/HeadlessHost.h"

namespace vexa {

using TEventLog = std::vector<std::string>;

// "LD" for the left button with ssDouble, "-" for none.
inline std::string ShiftText(TShiftState shift) {
  static constexpr std::pair<TShiftStateFlag, char> kLetters[] = {
      {ssShift, 'S'}, {ssAlt, 'A'}, {ssCtrl, 'C'}, {ssLeft, 'L'}, {ssRight, 'R'}, {ssMiddle, 'M'}, {ssDouble, 'D'}};
  std::string s;
  for (const auto& [flag, letter] : kLetters) {
    if (shift.contains(flag)) s += letter;
  }
  return s.empty() ? "-" : s;
}

inline const char* ButtonText(TMouseButton button) {
  return button == mbLeft ? "left" : button == mbRight ? "right" : "middle";
}

// Mixes the logging into any control class: "<Name> <event> x,y <shift>".
template <class Base>
class TProbe : public Base {
 public:
  TProbe(TComponent* owner, TEventLog& log, const std::string& name) : Base(owner), log_(log) { this->SetName(name); }
  bool handles_wheel = false;

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override {
    Note("down " + std::string(ButtonText(button)), shift, x, y);
    Base::MouseDown(button, shift, x, y);
  }
  void MouseMove(TShiftState shift, int32_t x, int32_t y) override { Note("move", shift, x, y); }
  void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override {
    Note("up " + std::string(ButtonText(button)), shift, x, y);
    Base::MouseUp(button, shift, x, y);
  }
  void Click() override { Note("click"); }
  void DblClick() override { Note("dblclick"); }
  void MouseEnter() override { Note("enter"); }
  void MouseLeave() override { Note("leave"); }
  void MouseCaptureLost() override { Note("capture lost"); }
  bool DoMouseWheel(TShiftState shift, int32_t delta, TPoint pos) override {
    Note("wheel " + std::to_string(delta), shift, pos.X, pos.Y);
    return handles_wheel;
  }

  void Note(const std::string& what) { log_.push_back(this->Name() + " " + what); }
  void Note(const std::string& what, TShiftState shift, int32_t x, int32_t y) {
    Note(what + " " + std::to_string(x) + "," + std::to_string(y) + " " + ShiftText(shift));
  }

 private:
  TEventLog& log_;
};

using TWindowProbe = TProbe<TCustomControl>;
using TGraphicProbe = TProbe<TGraphicControl>;

// A form on a headless host that only this test uses; the form goes before the host.
class HostedFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application().SetHost(&host);
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 100, 60);
  }
  void TearDown() override {
    form.reset();
    Application().SetHost(nullptr);
  }

  template <class C>
  C& Add(const std::string& name, TWinControl& parent, TRect bounds) {
    auto* c = new C(form.get(), log, name);
    c->SetParent(&parent);
    c->SetBoundsRect(bounds);
    return *c;
  }

  // The log since the last call.
  TEventLog Take() { return std::exchange(log, {}); }

  THeadlessHost host;
  TEventLog log;
  std::unique_ptr<TForm> form;
};

}  // namespace vexa
