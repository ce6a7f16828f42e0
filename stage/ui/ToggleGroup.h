// Keeps at most one of its toggles on. Unless switching off is allowed, tapping the toggle that
// is on leaves it on.
#pragma once

#include <vector>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"

namespace stage {

class Toggle;

class ToggleGroup final : public ComponentOf<ToggleGroup> {
 public:
  [[nodiscard]] bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
  [[nodiscard]] bool AnyTogglesOn() const;
  [[nodiscard]] std::vector<Toggle*> Toggles() const;

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void Unregister(const Toggle& toggle);
  // `toggle` went on: every other member goes off, with or without its event.
  void SwitchedOn(const Toggle& toggle, bool notify);

  std::vector<Handle<Toggle>> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace stage
