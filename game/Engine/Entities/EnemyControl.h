// The computer opponent of a campaign battle: an entity on the battlefield that keeps per-slot
// counts of the enemy's units, orders the enemy army through the level manager, and offers the
// tasks its behaviour tree calls. The duel and defence opponents derive from it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Entities/EnemyControlSettings.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Entities/ISoldierCounter.h"
#include "Engine/Manager/ControlCommand.h"
#include "stage/behavior/ITreeTaskProvider.h"

namespace stage {
class TreeTask;
}
namespace Engine::Manager {
class ILevelManager;
}

namespace Engine::Entities {

class EnemyControl : public EntityOf<EnemyControl>, public ISoldierCounter, public stage::ITreeTaskProvider {
 public:
  static constexpr const char* kTypeName = "EnemyControl";
  // Unit slots: Miner, Sword, Archer, Spear, Wizard, Giant, Minion.
  static constexpr int kSlotCount = 7;
  // Attacks locked by SetCanAttack(false) unlock by themselves after this much calendar time.
  static constexpr std::int64_t kAttackLockSeconds = 9 * 60;

  EnemyControl() = default;
  EnemyControl(const EnemyControl& other) = default;

  [[nodiscard]] static std::optional<int> ConvertToIndex(EntityType type);
  [[nodiscard]] static bool TryConvertToIndex(EntityType type, int& index);
  [[nodiscard]] static std::optional<EntityType> ConvertToEntityType(int slot);

  // Used in place of the services' readings at the next initialisation.
  void SetSettings(EnemyControlSettings settings) { injectedSettings_ = std::move(settings); }
  [[nodiscard]] const EnemyControlSettings& Settings() const { return settings_; }

  [[nodiscard]] const std::vector<std::int32_t>& MaxSoldiers() const { return maxSoldiers_; }
  [[nodiscard]] const std::vector<std::int32_t>& CurrentSoldier() const { return currentSoldier_; }
  [[nodiscard]] bool IsReadyToCreateNewEntity() const { return isReadyToCreateNewEntity_; }

  // A unit whose slot lies beyond the counts is not counted, but readiness comes back all the same.
  void AddSoldier(EntityType type) override;
  // A count never goes below 0.
  void RemoveSoldier(EntityType type) override;
  void SetCanAttack(bool allowed);
  // A lock taken by a scripted lesson: no calendar time lifts it, only SetCanAttack(true).
  void HoldAttackLock();

  [[nodiscard]] bool IsEnemyAttack(stage::TreeTask& task) const;
  [[nodiscard]] bool IsAttack() const;
  [[nodiscard]] bool IsDefense() const;
  [[nodiscard]] bool IsRetreat() const;
  void Attack();
  void Defense();
  void Retreat();

  void RegisterTasks(stage::TreeTaskRegistry& registry) override;

 protected:
  void OnCreate() override;
  // When the world registers the opponent: the settings and the current level's caps.
  virtual void Initialize();
  // Once per world step, with the step's battle time.
  virtual void Tick(float /*deltaSeconds*/) {}

  [[nodiscard]] Manager::ILevelManager* LevelManager() const;
  [[nodiscard]] int Level() const;
  [[nodiscard]] Manager::ControlCommand PlayerCommand() const;
  [[nodiscard]] Manager::ControlCommand EnemyCommand() const;
  // Entry `slot` of a count array, 0 outside it.
  [[nodiscard]] static std::int32_t At(const std::vector<std::int32_t>& counts, std::size_t slot);
  void SetIsReadyToCreateNewEntity(bool ready) { isReadyToCreateNewEntity_ = ready; }

 private:
  EnemyControlSettings settings_;
  std::optional<EnemyControlSettings> injectedSettings_;
  std::vector<std::int32_t> maxSoldiers_;
  std::vector<std::int32_t> currentSoldier_ = std::vector<std::int32_t>(1, 0);
  bool isReadyToCreateNewEntity_ = true;
  bool canAttack_ = true;
  bool lockHeld_ = false;
  std::int64_t startTimeUtcTicks_ = 0;
};

}  // namespace Engine::Entities
