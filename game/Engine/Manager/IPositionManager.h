// A side's defence formation or tower garrison: every unit's place is recomputed whenever one
// joins or leaves, and each unit is sent to its place (a dying soldier or miner leaves it).
#pragma once

namespace Engine::Entities {
class Entity;
}

namespace Engine::Manager {

class IPositionManager {
 public:
  virtual ~IPositionManager() = default;

  virtual void AddNewSoldier(Entities::Entity& unit) = 0;
  virtual void RemoveSoldier(Entities::Entity& unit) = 0;
  virtual void RePosition() = 0;
};

}  // namespace Engine::Manager
