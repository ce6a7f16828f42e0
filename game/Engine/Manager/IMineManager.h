// Chooses a mine for a miner: the nearest of its side that still has gold and room.
#pragma once

namespace Engine::Entities {
class Entity;
class Mine;
}  // namespace Engine::Entities

namespace Engine::Manager {

class IMineManager {
 public:
  virtual ~IMineManager() = default;

  // Null when no mine of the miner's side has gold and room.
  [[nodiscard]] virtual Entities::Mine* GetAvailableMine(const Entities::Entity& miner) = 0;
};

}  // namespace Engine::Manager
