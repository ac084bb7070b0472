// Published properties of the platform's own classes.
#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Graphics.h"
#include "platform/Properties.h"
#include "platform/StdCtrls.h"

namespace vexa {

namespace {

// Height and Name are always written, because controls construct their fonts differently.
void RegisterFont(TPropertyRegistry& reg) {
  reg.Class<TFont>("TFont", [](auto& r) {
    // Charset is accepted when reading but never written.
    r.Ignored("Charset");
    r.Color("Color", &TFont::Color, &TFont::SetColor, clWindowText);
    r.Int("Height", &TFont::Height, &TFont::SetHeight);
    r.String("Name", &TFont::Name, &TFont::SetName, std::nullopt);
    // Size can be read from a layout but is never written; only Height records the font's size.
    r.Int("Size", &TFont::Size, &TFont::SetSize).NotStored();
    r.Set("Style", &TFont::Style, &TFont::SetStyle, FontStyleInfo());
  });
}

// Position and size are always written; the font only where the control does not follow its
// parent's (reading a font property clears ParentFont again).
void RegisterControl(TPropertyRegistry& reg) {
  // Only the two minimums are registered, so no other constraint is read or written.
  reg.Class<TSizeConstraints>("TSizeConstraints", [](auto& r) {
    r.Int("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth, 0);
    r.Int("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight, 0);
  });
  // Tag is written only when it is nonzero.
  reg.Class<TComponent>("TComponent", [](auto& r) { r.Int("Tag", &TComponent::Tag, &TComponent::SetTag, 0); });
  // The second template argument is the parent class, whose properties the writer emits before
  // these. These are written in the order they are registered.
  reg.Class<TControl, TComponent>("TControl", [](auto& r) {
    r.Int("Left", &TControl::Left, &TControl::SetLeft);
    r.Int("Top", &TControl::Top, &TControl::SetTop);
    r.Int("Width", &TControl::Width, &TControl::SetWidth);
    r.Int("Height", &TControl::Height, &TControl::SetHeight);
    r.String("Caption", &TControl::Caption, &TControl::SetCaption);
    r.Color("Color", &TControl::Color, &TControl::SetColor);
    r.Int("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault);
    // Font's properties become "Font.*" lines. ParentFont comes after Font and defaults to true,
    // so a control with its own font writes its Font lines and then "ParentFont = False".
    r.Object("Font", &TControl::Font).StoredWhen([](const TControl& c) { return !c.ParentFont(); });
    r.Bool("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true);
    r.String("Hint", &TControl::Hint, &TControl::SetHint);
    r.Bool("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, false);
    r.Bool("Enabled", &TControl::Enabled, &TControl::SetEnabled, true);
    r.Bool("Visible", &TControl::Visible, &TControl::SetVisible, true);
    // Anchors are written only when they differ from left plus top.
    r.Set("Anchors", &TControl::Anchors, &TControl::SetAnchors, AnchorKindInfo(), TAnchors{akLeft, akTop});
    r.Enum("Align", &TControl::Align, &TControl::SetAlign, AlignInfo(), alNone);
    r.Object("Constraints", &TControl::Constraints);
    // Each event is written as the name of the root's published method bound to it, or left out
    // when there is none.
    r.Event("OnClick", &TControl::OnClick);
    r.Event("OnDblClick", &TControl::OnDblClick);
    r.Event("OnMouseDown", &TControl::OnMouseDown);
    r.Event("OnMouseMove", &TControl::OnMouseMove);
    r.Event("OnMouseUp", &TControl::OnMouseUp);
    r.Event("OnMouseEnter", &TControl::OnMouseEnter);
    r.Event("OnMouseLeave", &TControl::OnMouseLeave);
    r.Event("OnMouseWheel", &TControl::OnMouseWheel);
    r.Event("OnMouseWheelUp", &TControl::OnMouseWheelUp);
    r.Event("OnMouseWheelDown", &TControl::OnMouseWheelDown);
    r.Event("OnCanResize", &TControl::OnCanResize);
    r.Event("OnResize", &TControl::OnResize);
  });
  reg.Class<TWinControl, TControl>("TWinControl", [](auto& r) {
    r.Int("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder);
    // TButtonControl declares TabStop again with default true, so buttons and check boxes write
    // "TabStop = False" rather than "TabStop = True".
    r.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, false);
    r.Event("OnKeyDown", &TWinControl::OnKeyDown);
    r.Event("OnKeyPress", &TWinControl::OnKeyPress);
    r.Event("OnKeyUp", &TWinControl::OnKeyUp);
    r.Event("OnEnter", &TWinControl::OnEnter);
    r.Event("OnExit", &TWinControl::OnExit);
  });
  // These registrations add nothing of their own but keep the class chain unbroken, for example
  // TForm through TCustomControl to TWinControl.
  reg.Class<TCustomControl, TWinControl>("TCustomControl", [](auto&) {});
  reg.Class<TGraphicControl, TControl>("TGraphicControl", [](auto&) {});
}

// A form starts hidden; its layout may carry the design resolution, which this platform does
// not scale by.
void RegisterForm(TPropertyRegistry& reg) {
  reg.Component<TForm, TCustomControl>("TForm", [](auto& r) {
    // Declaring Visible again with default false means a hidden form writes nothing and a shown
    // one writes "Visible = True"; TControl's Visible entry is skipped for forms.
    r.Bool("Visible", &TForm::Visible, &TForm::SetVisible, false);
    r.Bool("KeyPreview", &TForm::KeyPreview, &TForm::SetKeyPreview, false);
    // Design resolution values are read and then dropped, and they are never written.
    r.Ignored("PixelsPerInch");
    r.Ignored("TextHeight");
    r.Event("OnCreate", &TForm::OnCreate);
    r.Event("OnShow", &TForm::OnShow);
    r.Event("OnHide", &TForm::OnHide);
    r.Event("OnActivate", &TForm::OnActivate);
    r.Event("OnDeactivate", &TForm::OnDeactivate);
    r.Event("OnPaint", &TForm::OnPaint);
    r.Event("OnClose", &TForm::OnClose);
  });
}

void RegisterButtons(TPropertyRegistry& reg) {
  reg.Class<TButtonControl, TCustomControl>("TButtonControl", [](auto& r) {
    r.Bool("TabStop", &TButtonControl::TabStop, &TButtonControl::SetTabStop, true);
  });
  reg.Component<TButton, TButtonControl>("TButton", [](auto& r) {
    r.Bool("Default", &TButton::Default, &TButton::SetDefault, false);
  });
  reg.Component<TCheckBox, TButtonControl>("TCheckBox", [](auto& r) {
    // Check boxes store Alignment only when it differs from taRightJustify.
    r.Enum("Alignment", &TCheckBox::Alignment, &TCheckBox::SetAlignment, AlignmentInfo(), taRightJustify);
    r.Bool("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked, false);
  });
}

}  // namespace

// Every layout read and write calls this; the registrations run on the first call only.
void RegisterPlatformClasses() {
  // A function-local static's initializer runs once, even when the first calls come at the same
  // time. If it throws, the static stays uninitialised and the next call tries again.
  static const bool registered = [] {
    TPropertyRegistry& reg = PropertyRegistry();
    RegisterFont(reg);
    RegisterControl(reg);
    RegisterForm(reg);
    RegisterButtons(reg);
    return true;
  }();
  (void)registered;
}

}  // namespace vexa
