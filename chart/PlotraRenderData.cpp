// Drawing the chart area's content: grid, display lists, text labels and frame.
#include "chart/Plotra.h"

namespace vexa {

void TCustomPlotra::RenderData(TCanvas&, int32_t, int32_t, bool, bool) {}

}  // namespace vexa
