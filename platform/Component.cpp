/*
 * Keeps each component on its owner's list from construction until destruction, and has an owner's
 * destructor delete whatever is still listed. Design mode spreads down the whole owned tree. Owned
 * components are found by index or by a name compared without regard to case.
 */
#include "platform/Component.h"

#include <algorithm>
#include <cctype>

namespace vexa {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_ != nullptr) owner_->Insert(this);
}

TComponent::~TComponent() {
  // Newest first; each one takes itself off the list as it goes.
  while (!components_.empty()) delete components_.back();
  if (owner_ != nullptr) owner_->Remove(this);
}

void TComponent::Remove(TComponent* component) {
  auto it = std::ranges::find(components_, component);
  if (it != components_.end()) components_.erase(it);
  // The owner link is cleared even when the component was not on the list, so its own destructor
  // never calls back.
  component->owner_ = nullptr;
}

void TComponent::SetDesigning(bool value) {
  if (value) {
    state_.include(csDesigning);
  } else {
    state_.exclude(csDesigning);
  }
  for (TComponent* c : components_) c->SetDesigning(value);
}

// std::vector::at throws std::out_of_range for a bad index; a negative index becomes a huge size_t
// and throws too.
TComponent* TComponent::Components(int32_t index) const { return components_.at(static_cast<size_t>(index)); }

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  auto it = std::ranges::find_if(components_, [name](const TComponent* c) { return SameName(c->Name(), name); });
  return it != components_.end() ? *it : nullptr;
}

}  // namespace vexa
