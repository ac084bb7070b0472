#pragma once
// A chart that counts the paints asked of it, suppressed or not.
#include "chart/Plotra.h"

namespace vexa {

class TCountingPlotra : public TCustomPlotra {
 public:
  using TCustomPlotra::TCustomPlotra;
  int paints = 0;

 protected:
  void Paint() override { ++paints; }
};

}  // namespace vexa
