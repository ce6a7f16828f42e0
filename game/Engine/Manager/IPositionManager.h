// A side's defence formation as the world uses it: a dying soldier or miner leaves it.
#pragma once

namespace Engine::Entities {
class Entity;
}

namespace Engine::Manager {

class IPositionManager {
 public:
  virtual ~IPositionManager() = default;

  virtual void RemoveSoldier(Entities::Entity& unit) = 0;
};

}  // namespace Engine::Manager
