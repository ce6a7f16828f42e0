/*
 * Runs a battle in which the enemy attacks in prepared waves. Initialize loads the waves and their
 * delay and sends the first at once. Tick then times the pause and raises isInAttackTime_, which
 * stops the timer until CreateNextAttackSoldier clears it and sends the next wave. The tasks added
 * in RegisterTasks let the behaviour tree send waves, order the counterattack and end the battle,
 * while wave_ counts the waves already sent.
 */
#include "Engine/Entities/EnemyControlDefense.h"

#include <numeric>

#include "Engine/Manager/ILevelManager.h"
#include "Engine/Strategy/Level/EnemyStrategy.h"
#include "stage/behavior/TreeTask.h"
#include "stage/behavior/TreeTaskRegistry.h"

namespace Engine::Entities {

void EnemyControlDefense::Initialize() {
  // Has to come first: it loads the settings and caps that SendWave reads below.
  EnemyControl::Initialize();
  const Manager::ILevelManager* level = LevelManager();
  const Strategy::Level::EnemyStrategy* record = level != nullptr ? level->GetEnemyStrategy(-1) : nullptr;
  wave_ = 0;
  attackTimeProgress_ = 0.0F;
  isInAttackTime_ = false;
  beAttacking_ = false;
  endgame_ = false;
  // Without a strategy record there are no waves, so SendWave returns false and
  // HadMoreCounterAttack is false from the start.
  maxAttackSoldiers_ = record != nullptr ? record->AttackWaves : std::vector<std::vector<std::int32_t>>{};
  maxAttackTime_ = static_cast<int>(maxAttackSoldiers_.size());
  attackDelay_ = record != nullptr ? record->AttackDelay : 0.0F;
  (void)SendWave();
}

void EnemyControlDefense::Tick(float deltaSeconds) {
  if (isInAttackTime_) return;
  if (attackTimeProgress_ < attackDelay_) attackTimeProgress_ += deltaSeconds;
  if (!(attackTimeProgress_ < attackDelay_)) {
    isInAttackTime_ = true;
    attackTimeProgress_ = 0.0F;
  }
}

bool EnemyControlDefense::SendWave() {
  Manager::ILevelManager* level = LevelManager();
  if (level == nullptr || wave_ >= maxAttackTime_) return false;
  const std::vector<std::int32_t>& entries = maxAttackSoldiers_[static_cast<std::size_t>(wave_)];
  const bool fromCaps = level->CurrentLevel() > Settings().lowLevel;
  // Slot 0, the miners, never goes out.
  for (std::size_t slot = 1; slot < entries.size(); ++slot) {
    const std::optional<EntityType> type = ConvertToEntityType(static_cast<int>(slot));
    if (!type) continue;
    // A cap of 35 sends 3 units, at 0, 0.5 and 1 second, and a cap below 10 sends none. The length
    // of the wave's entry still decides which slots are visited.
    const std::int32_t count = fromCaps ? At(MaxSoldiers(), slot) / kCapsPerWaveUnit : entries[slot];
    float delaySeconds = 0.0F;
    for (std::int32_t unit = 0; unit < count; ++unit) {
      level->CreateEnemyDefenseMode(*type, delaySeconds);
      delaySeconds += kWaveStaggerSeconds;
    }
  }
  // Raised before the display call, so the first wave is shown as number 1.
  ++wave_;
  level->ShowWave(wave_, maxAttackTime_);
  return true;
}

bool EnemyControlDefense::CreateNextAttackSoldier() {
  isInAttackTime_ = false;
  return SendWave();
}

bool EnemyControlDefense::CurrentSoldierEmpty() const {
  // Slot 0 is summed too, so a single living miner keeps this false.
  return std::accumulate(CurrentSoldier().begin(), CurrentSoldier().end(), std::int64_t{0}) <= 0;
}

void EnemyControlDefense::CounterAttack() {
  beAttacking_ = true;
  if (Manager::ILevelManager* level = LevelManager()) level->EnemyAttack();
}

void EnemyControlDefense::EndGame(stage::TreeTask& task) {
  Manager::ILevelManager* level = LevelManager();
  if (level == nullptr || level->StatueFall() || endgame_) return;
  // Set before the level is told, so a later run of the task cannot end the battle twice.
  endgame_ = true;
  level->StartToFail(FactionType::Enemy);
  level->LevelCompleted(true);
  task.Succeed();
}

void EnemyControlDefense::RegisterTasks(stage::TreeTaskRegistry& registry) {
  EnemyControl::RegisterTasks(registry);
  registry.Add("CreateNextAttackSoldier", [this] { return CreateNextAttackSoldier(); });
  registry.Add("IsInAttackTime", [this] { return IsInAttackTime(); });
  registry.Add("IsAttacking", [this] { return IsAttacking(); });
  registry.Add("CurrentSoldierEmpty", [this] { return CurrentSoldierEmpty(); });
  registry.Add("HadMoreCounterAttack", [this] { return HadMoreCounterAttack(); });
  registry.Add("CounterAttack", [this] { CounterAttack(); });
  registry.Add("EndGame", [this](stage::TreeTask& task) { EndGame(task); });
}

}  // namespace Engine::Entities
