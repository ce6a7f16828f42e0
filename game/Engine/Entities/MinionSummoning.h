// The wizard's summoning loop over its weapon's spawn channel: started once (when the wizard
// leaves its base), it summons on the spawn timer until the wizard keeps its cap of minions alive
// or its army is full, and then stops; the death of one of its minions starts it again.
#pragma once

#include <cstdint>
#include <vector>

#include "stage/base/Liveness.h"
#include "stage/core/Handle.h"

namespace Engine::Strategy::Weapon {
class IWeapon;
}

namespace Engine::Entities {

class Entity;

class MinionSummoning final {
 public:
  [[nodiscard]] std::int32_t MaxMinion() const { return maxMinion_; }
  void SetMaxMinion(std::int32_t maxMinion) { maxMinion_ = maxMinion; }
  [[nodiscard]] std::int32_t CurrentMinion() const { return static_cast<std::int32_t>(minionList_.size()); }
  [[nodiscard]] bool SpawHadBegan() const { return spawHadBegan_; }

  [[nodiscard]] bool IsFullOfMinion(bool armyFull) const { return armyFull || CurrentMinion() >= maxMinion_; }
  // Nothing while the loop runs already.
  void StartToSpawn(Strategy::Weapon::IWeapon& weapon);
  // Stops the loop when the cap or the army is full; true then.
  bool StopWhenFull(Strategy::Weapon::IWeapon& weapon, bool armyFull);
  // A summoning's result; nothing is counted when no minion was made.
  void Count(Entity* minion);
  // Forgets the minions that died (or went back to their pool) since the last call; when any did,
  // the loop starts again.
  void CountOffDead(Strategy::Weapon::IWeapon& weapon);
  // A new life of the wizard: no minions, the loop stopped.
  void Reset();

 private:
  struct Summoned {
    stage::Handle<Entity> minion;
    // The minion's use of its object: a pooled minion handed out again is somebody else's.
    stage::Liveness use;
  };

  std::int32_t maxMinion_ = 0;
  std::vector<Summoned> minionList_;
  bool spawHadBegan_ = false;
};

}  // namespace Engine::Entities
