// The computer opponent's per-slot counts of its own units, kept in step by the level manager
// whenever an enemy unit is ordered, created or dies.
#pragma once

#include "Engine/Entities/EntityType.h"

namespace Engine::Entities {

class ISoldierCounter {
 public:
  virtual ~ISoldierCounter() = default;
  virtual void AddSoldier(EntityType type) = 0;
  virtual void RemoveSoldier(EntityType type) = 0;

 protected:
  ISoldierCounter() = default;
  ISoldierCounter(const ISoldierCounter&) = default;
  ISoldierCounter& operator=(const ISoldierCounter&) = default;
};

}  // namespace Engine::Entities
