#pragma once
// Components: objects with an owner, a name and a lifetime tied to that owner. An owner deletes
// the components it owns when it is destroyed, newest first; a component deleted earlier takes
// itself off its owner's list, so nothing is freed twice.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Persistent.h"
#include "platform/Sets.h"

namespace vexa {

enum TComponentStateFlag : uint8_t { csLoading, csDesigning };
using TComponentState = TSet<TComponentStateFlag>;

class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  const char* ClassName() const override { return "TComponent"; }

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& value) { name_ = value; }
  // Free for the program's own use; copied by some Assign implementations.
  int32_t Tag() const { return tag_; }
  void SetTag(int32_t value) { tag_ = value; }

  TComponentState ComponentState() const { return state_; }
  // Design mode, for this component and every component it owns.
  void SetDesigning(bool value);
  // Marks the start of reading a stored layout; Loaded ends it.
  void BeginLoading() { state_.include(csLoading); }
  // Called once the stored layout has been applied; overrides call the base first.
  virtual void Loaded() { state_.exclude(csLoading); }

  int32_t ComponentCount() const { return static_cast<int32_t>(components_.size()); }
  TComponent* Components(int32_t index) const;
  // The owned component of that name (case-insensitive, as the stored layouts spell names), or null.
  TComponent* FindComponent(std::string_view name) const;

 private:
  void Insert(TComponent* component) { components_.push_back(component); }
  void Remove(TComponent* component);

  TComponent* owner_;
  std::string name_;
  int32_t tag_ = 0;
  TComponentState state_;
  std::vector<TComponent*> components_;
};

}  // namespace vexa
