// The healer: it picks the nearest wounded ally within its reach as its target, heals it from
// where it stands at its animation's hit event, and ends its fight after every heal so that its
// tree chooses again.
#pragma once

#include <functional>

#include "Engine/Entities/Soldier.h"
#include "stage/core/Vector.h"

namespace Engine::Entities {

class Healer final : public EntityOf<Healer, Soldier> {
 public:
  static constexpr const char* kTypeName = "Healer";

  Healer() = default;
  Healer(const Healer& other) : EntityOf(other) {}

  void AnimationMove() override;
  void AnimationMoveSlowly() override;
  void SetupWeapon() override;
  // No approach: the heal begins where it stands.
  void PrepareToFight(stage::TreeTask& task) override;

  // Tree task: the nearest wounded ally in reach becomes the target; false when there is none
  // or the healer stands behind its base.
  bool FindNearestAlly();
  void OnShoot(std::function<void()> shot);
  // 0.9 in front of it.
  [[nodiscard]] stage::Vector3 GetShootPosition();

  void RegisterTasks(stage::TreeTaskRegistry& registry) override;
};

}  // namespace Engine::Entities
