#pragma once
// Objects that copy their settings from one another. Assign first asks the source to assign
// itself to the destination (AssignTo), so either side may know how; when neither does, the
// copy fails with EConvertError "Cannot assign a <source> to a <destination>.".
#include "platform/Graphics.h"

namespace vexa {

class TPersistent : public TObject {
 public:
  const char* ClassName() const override { return "TPersistent"; }
  // Copies `source` into this object. A null source counts as "nil" in the message.
  virtual void Assign(const TPersistent* source);

 protected:
  // Copies this object into `dest`; the default knows no destination and raises.
  virtual void AssignTo(TPersistent& dest) const;

 private:
  [[noreturn]] void AssignError(const TPersistent* source) const;
};

}  // namespace vexa
