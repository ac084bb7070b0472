// The published properties of the chart and its settings objects, for stored layouts.
#include "chart/Plotra.h"
#include "platform/Properties.h"

namespace vexa {

void TPlotra::RegisterProperties() {
  RegisterPlatformClasses();
  TScale::RegisterProperties();
  PropertyRegistry().Component<TPlotra, TCustomControl>("TPlotra", [](auto&) {});
}

}  // namespace vexa
