/*
 * Keeps the summoned minions and a flag for the running spawn loop in step with each other. The
 * flag lets BeginSpawn through once per run, StopWhenFull clears it, and CountOffDead sets it
 * again through StartToSpawn.
 */
#include "Engine/Entities/MinionSummoning.h"

#include <algorithm>

#include "Engine/Entities/Entity.h"
#include "Engine/Strategy/Weapon/IWeapon.h"
#include "stage/core/Object.h"

namespace Engine::Entities {

void MinionSummoning::StartToSpawn(Strategy::Weapon::IWeapon& weapon) {
  if (spawHadBegan_) return;
  weapon.BeginSpawn();
  spawHadBegan_ = true;
}

bool MinionSummoning::StopWhenFull(Strategy::Weapon::IWeapon& weapon, bool armyFull) {
  if (!IsFullOfMinion(armyFull)) return false;
  weapon.EndSpawn();
  spawHadBegan_ = false;
  return true;
}

void MinionSummoning::Count(Entity* minion) {
  if (minion == nullptr) return;
  minionList_.push_back({stage::Handle<Entity>(minion), minion->GetObject().UseLife()});
}

void MinionSummoning::CountOffDead(Strategy::Weapon::IWeapon& weapon) {
  // The use check catches a pooled object that is alive again in another life, which the other two
  // tests would still count as this wizard's minion.
  const auto gone = std::remove_if(minionList_.begin(), minionList_.end(), [](const Summoned& summoned) {
    const Entity* minion = summoned.minion.Get();
    return minion == nullptr || !summoned.use.Alive() || !minion->IsAlive();
  });
  if (gone == minionList_.end()) return;
  minionList_.erase(gone, minionList_.end());
  // Only a death frees a place: the loop is not restarted on every step.
  StartToSpawn(weapon);
}

void MinionSummoning::Reset() {
  minionList_.clear();
  spawHadBegan_ = false;
}

}  // namespace Engine::Entities
