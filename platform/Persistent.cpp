/*
 * Assign passes the copy to the source's AssignTo, and the base AssignTo raises through
 * AssignError, which names the source's class, or "nil" for a null source.
 */
#include "platform/Persistent.h"

#include <string>

#include "platform/Exceptions.h"

namespace vexa {

void TPersistent::Assign(const TPersistent* source) {
  // AssignError always throws, so the next line runs only with a non-null source.
  if (source == nullptr) AssignError(nullptr);
  source->AssignTo(*this);
}

void TPersistent::AssignTo(TPersistent& dest) const { dest.AssignError(this); }

void TPersistent::AssignError(const TPersistent* source) const {
  const std::string source_name = source != nullptr ? source->ClassName() : "nil";
  throw EConvertError("Cannot assign a " + source_name + " to a " + ClassName() + ".");
}

}  // namespace vexa
