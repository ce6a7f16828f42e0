// What the computer opponent reads from the long-lived services when a battle starts: the level
// store's tuning, the remote "enemy_control" thresholds and the player's lose streak.
#pragma once

#include <cstdint>
#include <functional>

namespace Engine::Entities {

struct EnemyControlSettings {
  std::int32_t lowLevel = 25;
  bool isTutorial = false;
  float strongerForAttack = 0.3F;
  float weakerForDefense = 0.5F;
  float statueWeakerForDefense = 0.3F;
  bool createExtraSoldier = true;
  // Read whenever the statue is judged, so a streak recorded mid-battle counts; null reads 0.
  std::function<std::int32_t()> loseChain;

  [[nodiscard]] std::int32_t LoseChain() const { return loseChain ? loseChain() : 0; }

  // From the registry; a service that is not registered leaves its fields at these defaults.
  [[nodiscard]] static EnemyControlSettings FromServices();
};

}  // namespace Engine::Entities
