// Published properties of the platform's own classes.
#include "platform/Graphics.h"
#include "platform/Properties.h"

namespace vexa {

void RegisterPlatformClasses() {
  TPropertyRegistry& reg = PropertyRegistry();
  // Height is what layouts keep; Size is accepted as another way of saying it.
  reg.Class<TFont>("TFont", [](auto& r) {
    r.Int("Height", &TFont::Height, &TFont::SetHeight, -11);
    r.Int("Size", &TFont::Size, &TFont::SetSize).NotStored();
    r.String("Name", &TFont::Name, &TFont::SetName, std::string("MS Sans Serif"));
    r.Set("Style", &TFont::Style, &TFont::SetStyle, FontStyleInfo());
    r.Color("Color", &TFont::Color, &TFont::SetColor, clWindowText);
    r.Ignored("Charset");
  });
}

}  // namespace vexa
