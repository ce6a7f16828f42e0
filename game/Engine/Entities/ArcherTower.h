// A garrison tower of the battlefield; its archer's work is the Towering component's. It waits
// unmanned until the level view activates it.
#pragma once

#include "Engine/Entities/Entity.h"

namespace Engine::Entities {

class ArcherTower final : public EntityOf<ArcherTower> {
 public:
  static constexpr const char* kTypeName = "ArcherTower";

  ArcherTower() = default;
  ArcherTower(const ArcherTower& other) = default;

  [[nodiscard]] stage::Vector3 DefensePosition() const { return defensePosition_; }
  void MoveToDefensePosition(stage::Vector3 position) override { defensePosition_ = position; }
  [[nodiscard]] bool IsWait() const { return isWait_; }
  void SetIsWait(bool wait) { isWait_ = wait; }

 private:
  stage::Vector3 defensePosition_{};
  bool isWait_ = true;
};

}  // namespace Engine::Entities
