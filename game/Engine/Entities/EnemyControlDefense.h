// The defence opponent: sends the level's attack waves one after another on a timer, and ends
// the battle, a win for the player, once they are spent.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Entities/EnemyControl.h"

namespace stage {
class TreeTask;
}

namespace Engine::Entities {

class EnemyControlDefense final : public EntityOf<EnemyControlDefense, EnemyControl> {
 public:
  static constexpr const char* kTypeName = "EnemyControlDefense";
  static constexpr float kWaveStaggerSeconds = 0.5F;
  // Above the level store's low level a wave is the caps divided by this, whatever it holds.
  static constexpr std::int32_t kCapsPerWaveUnit = 10;

  EnemyControlDefense() = default;
  EnemyControlDefense(const EnemyControlDefense& other) = default;

  // False when no wave is left to send.
  [[nodiscard]] bool CreateNextAttackSoldier();
  [[nodiscard]] bool IsInAttackTime() const { return isInAttackTime_; }
  [[nodiscard]] bool IsAttacking() const { return beAttacking_; }
  [[nodiscard]] bool CurrentSoldierEmpty() const;
  [[nodiscard]] bool HadMoreCounterAttack() const { return wave_ < maxAttackTime_; }
  void CounterAttack();
  // Stays running while a statue is falling or once the battle has been ended.
  void EndGame(stage::TreeTask& task);

  [[nodiscard]] int Wave() const { return wave_; }

  void RegisterTasks(stage::TreeTaskRegistry& registry) override;

 protected:
  void Initialize() override;
  void Tick(float deltaSeconds) override;

 private:
  [[nodiscard]] bool SendWave();

  std::vector<std::vector<std::int32_t>> maxAttackSoldiers_;
  int maxAttackTime_ = 0;
  int wave_ = 0;
  float attackDelay_ = 0.0F;
  float attackTimeProgress_ = 0.0F;
  bool isInAttackTime_ = false;
  bool beAttacking_ = false;
  bool endgame_ = false;
};

}  // namespace Engine::Entities
