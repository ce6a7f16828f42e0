// The battle's level manager: the level record, match points and population per step, unit
// counts by kind, statue and battle-state questions, the game speed that animations follow, and
// the requests that battle code passes on to the level view.
#pragma once

#include <optional>
#include <string>

#include "Engine/Entities/EntityType.h"
#include "Engine/Entities/FactionType.h"
#include "Engine/Manager/MatchPoint.h"
#include "Engine/Manager/PopulationCount.h"
#include "stage/core/Vector.h"

namespace Engine::Entities {
class Entity;
}
namespace Engine::Strategy::Level {
struct EnemyStrategy;
}

namespace Engine::Manager {

class ILevelManager {
 public:
  using EntityType = Entities::EntityType;
  using FactionType = Entities::FactionType;

  virtual ~ILevelManager() = default;

  [[nodiscard]] virtual int CurrentLevel() const = 0;
  [[nodiscard]] virtual int MaxSoldier() const = 0;
  // 0 while paused, else the speed factor.
  [[nodiscard]] virtual float GameSpeed() const = 0;
  virtual void SetGameSpeed(float speed) = 0;
  // Set once a statue has started to fall; deaths no longer lower the counts from then on.
  [[nodiscard]] virtual bool StatueFall() const = 0;
  virtual void SetStatueFall(bool fall) = 0;
  // -1 is the current level. Null when the level has no record at all (the battle cannot be built).
  [[nodiscard]] virtual const Strategy::Level::EnemyStrategy* GetEnemyStrategy(int level) const = 0;
  [[nodiscard]] virtual MatchPoint GetMatchPoint() const = 0;
  virtual void SetEnemyPopulation() = 0;
  [[nodiscard]] virtual int GetEnemyCurrentPopulation() const = 0;
  [[nodiscard]] virtual bool GetAttackState() const = 0;
  virtual void SetAttackState(bool attacking) = 0;
  [[nodiscard]] virtual PopulationCount GetPopulationCount() const = 0;
  [[nodiscard]] virtual int GetEnemyTypeCount(EntityType type) const = 0;
  [[nodiscard]] virtual int GetAllyTypeCount(EntityType type) const = 0;
  virtual void SetStatueImmortal(FactionType faction) = 0;
  [[nodiscard]] virtual float GetStatuePercentHealth(FactionType faction) const = 0;
  [[nodiscard]] virtual bool NeedHealer() const = 0;
  [[nodiscard]] virtual bool SwordIsFight() const = 0;
  [[nodiscard]] virtual bool SpearIsFight() const = 0;
  [[nodiscard]] virtual bool ArcherIsFight() const = 0;
  [[nodiscard]] virtual bool ArcherTowerIsFight() const = 0;
  // At the start of every step: match points and population from the live point components.
  virtual void UpdateProcess() = 0;
  [[nodiscard]] virtual bool IsFullOfSoldier() const = 0;
  virtual void UpdateAllyTypeCount(EntityType type) = 0;
  virtual void UpdateEnemyTypeCount(EntityType type) = 0;
  virtual bool CreateNewAlly(EntityType type) = 0;
  virtual bool CreateNewEnemy(EntityType type) = 0;
  virtual Entities::Entity* CreateInstantNewSoldier(EntityType type, FactionType faction, const std::string& label,
                                                    std::optional<stage::Vector3> position, bool limited) = 0;
  // Refuses also for the enemy when enemyLimit and limited are set and the ally army is full.
  virtual Entities::Entity* CreateInstantNewSoldier(EntityType type, FactionType faction, const std::string& label,
                                                    bool enemyLimit, std::optional<stage::Vector3> position,
                                                    bool limited) = 0;
  virtual void ApplyEnemyAmbush() = 0;
  virtual void ShowReinforcementsDialog() = 0;
  virtual void CreateReinforcement(EntityType type, float delaySeconds) = 0;
  virtual void CreateEnemyDefenseMode(EntityType type, float delaySeconds) = 0;
  virtual void RemoveAlly(EntityType type) = 0;
  virtual void RemoveEnemy(EntityType type) = 0;
  virtual void EnemyRetreat() = 0;
  virtual void EnemyDefense() = 0;
  virtual void EnemyAttack() = 0;
  virtual Entities::Entity* CreateBoss(FactionType faction, const std::string& label) = 0;
  virtual void GiveStatueHealth(FactionType faction, int amount) = 0;
  virtual void LevelCompleted(bool win) = 0;
  virtual void DisableButtons() = 0;
  virtual void BlinkBlood() = 0;
  virtual void StartToFail(FactionType faction) = 0;
  virtual void ShowWave(int wave, int total) = 0;
};

}  // namespace Engine::Manager
