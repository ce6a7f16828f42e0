/*
 * Runs healing through the soldier's fight machinery by storing the wounded ally as the healer's
 * enemy. FindNearestAlly sets that target, PrepareToFight starts the fight without an approach,
 * and the weapon calls OnShoot with the heal to perform. The end of the animation stops the fight,
 * so a new search comes before the next heal.
 */
#include "Engine/Entities/Healer.h"

#include "Engine/Components/DamageDealer.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Entities/UnitAttack.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/IFactionManager.h"
#include "Engine/Strategy/Weapon/UnitWeapons.h"
#include "stage/behavior/TreeTask.h"
#include "stage/behavior/TreeTaskRegistry.h"
#include "stage/core/Object.h"

namespace Engine::Entities {

using Components::ActionAnimation;

void Healer::AnimationMove() { UnitAttack::Play(*this, ActionAnimation::Walk, true); }

void Healer::AnimationMoveSlowly() { AnimationMove(); }

stage::Vector3 Healer::GetShootPosition() {
  stage::Vector3 position = GetTransform().LocalPosition();
  // A healer without a Move part counts as facing forward. Standing at x = 5, it shoots from 5.9,
  // or from 4.1 when it faces back.
  position.x += Move() != nullptr && !Move()->IsFaceToForward() ? -0.9F : 0.9F;
  return position;
}

void Healer::SetupWeapon() {
  Components::Shootable* staff = shootable();
  if (staff == nullptr) return;
  Strategy::Weapon::SetupHealerWeapon(*staff, [this](std::function<void()> shot) { OnShoot(std::move(shot)); });
  staff->SetShootPosition([this] { return GetShootPosition(); });
}

bool Healer::FindNearestAlly() {
  if (IsBehindBase()) return false;
  const Manager::IEntityManager* world = EntityManager();
  if (world == nullptr || dealer() == nullptr) return false;
  // The healer searches its own side's manager, unlike a fighter looking for a foe.
  const Manager::IFactionManager* own = IsAlly() ? world->AllyManager() : world->EnemyManager();
  if (own == nullptr) return false;
  Entity* wounded = own->GetNearestInRange(GetTransform().LocalPosition(), dealer()->Range());
  // Set even when nothing was found, so a finished search clears the old target; the early returns
  // above leave it in place.
  SetEnemy(wounded);
  return wounded != nullptr;
}

void Healer::PrepareToFight(stage::TreeTask& task) {
  if (!HasLiveEnemy() || dealer() == nullptr || !IsAlive()) {
    task.Fail();
    return;
  }
  MoveToEnemyForFight(task, UnitAttack::kNoApproach);
}

void Healer::OnShoot(std::function<void()> shot) {
  if (UnitAttack::StopWithoutTarget(*this)) return;
  if (Move() != nullptr) Move()->FaceToPoint(Enemy()->GetTransform().LocalPosition());
  if (skeletonAnimation() == nullptr) return;
  // Every heal ends the fight: the tree looks for the most wounded ally again.
  skeletonAnimation()->SetAnimation(
      ActionAnimation::Healing, false, std::move(shot), [this] { UnitAttack::StopFight(*this); }, 0.0F);
}

void Healer::RegisterTasks(stage::TreeTaskRegistry& registry) {
  // The soldier's tasks are registered too, since the healer's tree task is an addition to them.
  Soldier::RegisterTasks(registry);
  registry.Add("FindNearestAlly", [this] { return FindNearestAlly(); });
}

}  // namespace Engine::Entities
