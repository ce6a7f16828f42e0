// The wizard: a caster with two jobs on one weapon, summoning minions up to its cap and throwing
// blasts at its target, never both at once; a summoning wins when both are ready together.
#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Components/IBeatable.h"
#include "Engine/Entities/IMinionSummoner.h"
#include "Engine/Entities/MinionSummoning.h"
#include "Engine/Entities/Soldier.h"
#include "stage/core/Vector.h"

namespace Engine::Entities {

class Wizard final : public EntityOf<Wizard, Soldier>, public IMinionSummoner, public Components::IBeatable {
 public:
  static constexpr const char* kTypeName = "Wizard";

  Wizard() = default;
  // A copy keeps the summoning settings; it has no minions and no loop running.
  Wizard(const Wizard& other)
      : EntityOf(other), IMinionSummoner(other), IBeatable(other), DelayForMininon(other.DelayForMininon) {
    summoning_.SetMaxMinion(other.MaxMinion());
  }

  // Seconds between summonings, set by the level view from the summoning record.
  std::int32_t DelayForMininon = 0;
  [[nodiscard]] std::int32_t MaxMinion() const { return summoning_.MaxMinion(); }
  void SetMaxMinion(std::int32_t maxMinion) { summoning_.SetMaxMinion(maxMinion); }
  [[nodiscard]] std::int32_t CurrentMinion() const { return summoning_.CurrentMinion(); }
  [[nodiscard]] bool IsSpawning() const override { return isSpawning_; }
  [[nodiscard]] bool IsShooting() const { return isShooting_; }
  [[nodiscard]] bool SpawHadBegan() const { return summoning_.SpawHadBegan(); }

  void Init() override;
  void OnUpdate(float deltaSeconds) override;
  void AnimationMove() override;
  void AnimationRunning() override;
  void AnimationAttackRunning() override;
  void FightFromInformation(Entity& enemy, Components::ActionAnimation animation) override;
  void SetupWeapon() override;
  // Refused while summoning; no approach.
  void PrepareToFight(stage::TreeTask& task) override;

  // Called when the wizard leaves its base; nothing while the loop runs.
  void StartToSpawn() override;
  // The cap is reached, or the army is full.
  [[nodiscard]] bool IsFullOfMinion() const;
  void OnSpawn(std::function<Entity*()> spawn);
  void OnShoot(std::function<void()> shot);
  // A knock-back cuts the summoning or the blast short before its end: neither may stay under
  // way, or each would keep refusing the other.
  void BeBeaten() override;
  void EndBeaten() override {}
  // The online peer's summoning, replayed here.
  void OnSpawnFromServer();
  // 0.9 in front of it.
  [[nodiscard]] stage::Vector3 GetShootPosition();

 private:
  [[nodiscard]] Strategy::Weapon::IWeapon* Weapon() const;
  [[nodiscard]] bool IsArmyFull() const;

  MinionSummoning summoning_;
  bool isSpawning_ = false;
  bool isShooting_ = false;
};

}  // namespace Engine::Entities
