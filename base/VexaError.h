#pragma once
// The exception base of the controls; the chart's own error class derives from it.
#include "platform/Exceptions.h"

namespace vexa {

class EVexaError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace vexa
