// The bowman: it shoots from where it stands at a target found within its reach, Shot then Aim2,
// and on a strike releases its arrow half a second into a running shot.
#pragma once

#include "Engine/Entities/Soldier.h"
#include "stage/core/Vector.h"

namespace Engine::Strategy::Weapon {
class ShootWeapon;
}

namespace Engine::Entities {

class Archer final : public EntityOf<Archer, Soldier> {
 public:
  static constexpr const char* kTypeName = "Archer";
  // Real seconds between the start of a strike and its arrow.
  static constexpr float kStrikeShotDelaySeconds = 0.5F;

  Archer() = default;
  // A copy builds its own bow when it joins a world.
  Archer(const Archer& other) : EntityOf(other) {}

  void AnimationMove() override;
  void AnimationRunning() override;
  void AnimationAttackRunning() override;
  void AnimationMoveSlowly() override;
  void FightFromInformation(Entity& enemy, Components::ActionAnimation animation) override;
  void SetupWeapon() override;
  // No approach: the fight begins where it stands.
  void PrepareToFight(stage::TreeTask& task) override;
  // Developer command: thrown from where it stands.
  void ForceThrow() override { ThrowMe(GetTransform().LocalPosition()); }

  void OnShoot();
  // Half a unit towards the enemy's side and one up.
  [[nodiscard]] stage::Vector3 GetShootPosition() const;

 private:
  void SetShotDelay(float seconds) const;
  void AimThenStop();

  Strategy::Weapon::ShootWeapon* shootWeapon_ = nullptr;
};

}  // namespace Engine::Entities
