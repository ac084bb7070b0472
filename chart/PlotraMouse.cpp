// The mouse handling of the chart.
#include "chart/Plotra.h"

namespace vexa {

void TCustomPlotra::ResetMouseState() {}

void TCustomPlotra::CopyMouseState(const TCustomPlotra&) {}

}  // namespace vexa
