/*
 * Tracks member toggles by handle and, when one goes on, switches the others off through their own
 * Set.
 */
#include "stage/ui/ToggleGroup.h"

#include <algorithm>

#include "stage/ui/Toggle.h"

namespace stage {

bool ToggleGroup::AnyTogglesOn() const {
  const auto toggles = Toggles();
  return std::any_of(toggles.begin(), toggles.end(), [](const Toggle* toggle) { return toggle->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> live;
  for (const auto& toggle : toggles_) {
    if (toggle) live.push_back(toggle.Get());
  }
  return live;
}

void ToggleGroup::Register(Toggle& toggle) {
  // Removing first keeps a toggle listed once; Unregister also drops handles that have gone empty.
  Unregister(toggle);
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(const Toggle& toggle) {
  std::erase_if(toggles_, [&toggle](const Handle<Toggle>& member) { return !member || member.Get() == &toggle; });
}

void ToggleGroup::SwitchedOn(const Toggle& toggle, bool notify) {
  // Toggles() returns a separate list, so an event handler that changes the membership does not
  // disturb this loop.
  for (Toggle* member : Toggles()) {
    if (member != &toggle && member->IsOn()) member->Set(false, notify);
  }
}

}  // namespace stage
