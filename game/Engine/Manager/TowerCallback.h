// The two level-view actions that retreating units and towers call through the world.
#pragma once

#include <functional>

#include "Engine/Entities/FactionType.h"

namespace Engine::Entities {
class Entity;
}

namespace Engine::Manager {

struct TowerCallback {
  std::function<void(Entities::FactionType faction)> DeactiveArcherTower;
  std::function<void(Entities::Entity& entity, Entities::FactionType faction)> ByPassTheBaseWhenRetreat;
};

}  // namespace Engine::Manager
