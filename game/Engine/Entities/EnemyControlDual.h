// The duel opponent: trains the enemy army by the level's caps, judges when to attack, defend or
// retreat, and calls reinforcements and ambushes.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Entities/EnemyControl.h"

namespace Engine::Entities {

class EnemyControlDual final : public EntityOf<EnemyControlDual, EnemyControl> {
 public:
  static constexpr const char* kTypeName = "EnemyControlDual";
  static constexpr float kWaitToAttackSeconds = 120.0F;
  static constexpr float kWaitToAmBushSeconds = 60.0F;
  // Below this level each reinforcement of a slot arrives this much after the one before.
  static constexpr int kStaggeredReinforcementsBelowLevel = 20;
  static constexpr float kReinforcementStaggerSeconds = 0.2F;
  static constexpr int kAmbushAboveLevel = 9;

  EnemyControlDual() = default;
  EnemyControlDual(const EnemyControlDual& other) = default;

  // One creation cycle; the task always succeeds.
  void CheckToCreateEnemy();
  [[nodiscard]] bool IsHadReinforcement() const { return isHadReinforcement_; }
  [[nodiscard]] bool CreateReinforcements();
  [[nodiscard]] bool CanAttack() const;
  [[nodiscard]] bool IsStrongerForAttack() const;
  [[nodiscard]] bool IsWeakerForRetreat() const;
  [[nodiscard]] bool CallAmbush();
  [[nodiscard]] bool IsWeekerForDefense() const;
  [[nodiscard]] bool IsStatueWeekerForDefense() const;

  [[nodiscard]] const std::vector<std::int32_t>& MaxExtraSoldiers() const { return maxExtraSoldiers_; }
  [[nodiscard]] const std::vector<std::int32_t>& TutorialSoldier() const { return tutorialSoldier_; }

  void RegisterTasks(stage::TreeTaskRegistry& registry) override;

 protected:
  void Initialize() override;
  void Tick(float deltaSeconds) override;

 private:
  void LowLevelCreation();
  void HighLevelCreation();
  void MinerStep();
  void ExtraSoldierStep();
  void RaiseExtraCaps();
  // Orders the slot's unit; false for a slot without a type or a refused order.
  [[nodiscard]] bool Order(int slot);
  [[nodiscard]] float StatueThreshold() const;

  bool isHadReinforcement_ = false;
  std::vector<std::int32_t> reinforcements_;
  std::vector<int> lotery_;
  float counterWaitToStartAttack_ = 0.0F;
  float counterWaitToAmBush_ = 0.0F;
  std::vector<std::int32_t> tutorialSoldier_ = std::vector<std::int32_t>(1, 0);
  std::int32_t increase_ = 0;
  bool noMoreSoldierToCreate_ = false;
  std::vector<std::int32_t> maxExtraSoldiers_ = std::vector<std::int32_t>(1, 0);
};

}  // namespace Engine::Entities
