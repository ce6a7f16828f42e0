// The wizard's summoned minion: a small slasher that neither stops nor turns to strike, and
// that lets its summoning pose finish before it walks or idles.
#pragma once

#include "Engine/Entities/Soldier.h"

namespace Engine::Entities {

class Minion final : public EntityOf<Minion, Soldier> {
 public:
  static constexpr const char* kTypeName = "Minion";
  // Seconds of tween time before a walk or an idle starts.
  static constexpr double kPoseSeconds = 0.2;

  Minion() = default;
  Minion(const Minion& other) : EntityOf(other) {}

  void AnimationMove() override;
  void AnimationMoveSlowly() override;
  void AnimationIdle() override;
  void FightFromInformation(Entity& enemy, Components::ActionAnimation animation) override;
  void SetupWeapon() override;

  void OnShoot();
  void TakeDamageMelee();

 private:
  // Plays looped after the pose, for this use of the object only.
  void PlayAfterPose(Components::ActionAnimation action);
};

}  // namespace Engine::Entities
