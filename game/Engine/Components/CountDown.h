// Keeps the player's soldier count: one fewer when the unit is destroyed.
#pragma once

#include <functional>

#include "Engine/Components/KillTrigger.h"

namespace Engine::Components {

class CountDown final : public stage::ComponentOf<CountDown, KillTrigger> {
 public:
  static constexpr const char* kTypeName = "CountDown";

  [[nodiscard]] const std::function<void(int)>& SoldierCountCallback() const { return soldierCountCallback_; }
  void SetSoldierCountCallback(std::function<void(int)> callback) { soldierCountCallback_ = std::move(callback); }

  void Trigger() override {
    if (soldierCountCallback_) soldierCountCallback_(-1);
  }

 private:
  std::function<void(int)> soldierCountCallback_;
};

}  // namespace Engine::Components
