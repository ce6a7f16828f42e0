// The battle scene as battle objects call it: the fall of a statue or boss, and the destruction
// that ends the battle's input. The scene installs itself while it lives.
#pragma once

#include "Engine/Entities/FactionType.h"
#include "stage/base/Liveness.h"

namespace Engine::Manager {

class ILevelScene {
 public:
  virtual ~ILevelScene() = default;

  // The scene of the battle now running; null outside a battle.
  [[nodiscard]] static ILevelScene* Current();
  // The scene reads as absent once `life` has died.
  static void Use(ILevelScene* scene, stage::Liveness life);

  // Remembers the fallen side and gives the other side its victory pose.
  virtual void OnStatueStartToFall(Entities::FactionType faction) = 0;
  // Blocks the battle's input from now on.
  virtual void OnStatueDestroy() = 0;

 protected:
  ILevelScene() = default;
  ILevelScene(const ILevelScene&) = default;
  ILevelScene& operator=(const ILevelScene&) = default;
};

}  // namespace Engine::Manager
