// The battle's level manager as the world and its entities use it: the per-step recomputation,
// the unit counts that deaths lower, and the game speed that animations follow.
#pragma once

#include "Engine/Entities/EntityType.h"

namespace Engine::Manager {

class ILevelManager {
 public:
  virtual ~ILevelManager() = default;

  virtual void UpdateProcess() = 0;
  virtual void RemoveAlly(Entities::EntityType type) = 0;
  virtual void RemoveEnemy(Entities::EntityType type) = 0;
  // 0 while paused, else the speed factor.
  [[nodiscard]] virtual float GameSpeed() const = 0;
  virtual void SetGameSpeed(float speed) = 0;
};

}  // namespace Engine::Manager
