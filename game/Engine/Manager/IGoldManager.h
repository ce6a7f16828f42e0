// The two sides' gold in a battle: position 0 the Ally side's, position 1 the Enemy side's.
#pragma once

#include <array>

#include "Engine/Entities/FactionType.h"

namespace Engine::Manager {

class IGoldManager {
 public:
  virtual ~IGoldManager() = default;

  [[nodiscard]] virtual std::array<int, 2>& Golds() = 0;
  virtual void SetGolds(const std::array<int, 2>& golds) = 0;
  // Gold earned by a side; the level view's callback decides where it goes and who hears of it.
  virtual void Spawn(Entities::FactionType faction, int amount) = 0;
};

}  // namespace Engine::Manager
