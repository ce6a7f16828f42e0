// The battle's level manager: the level record, each step's match points and population, unit
// counts by kind, the battle-state questions, and the requests passed on to the level view.
#pragma once

#include <map>
#include <string>

#include "Engine/Manager/ILevelManager.h"
#include "Engine/Manager/LevelCallback.h"
#include "Engine/Manager/LevelList.h"

namespace Engine::Entities {
// Only pointers to it appear here; the source file includes the full type, which its dynamic_cast
// needs.
class ISoldierCounter;
}

namespace Engine::Manager {

class IEntityManager;

// What the constructor needs, gathered in one value that it consumes by moving the callbacks out.
struct DefaultLevelManagerDef {
  // Outlives the manager (the world owns it).
  IEntityManager* EntityManager = nullptr;
  // Any of these may be left unset: each one is tested before it is called.
  LevelCallback Callback;
  int Level = 0;
  // Only reported back through MaxSoldier; whether the field is full is decided by the
  // IsFullOfSoldier callback.
  int MaxSoldier = 0;
  // The configured level list and the one shipped with the game (see LevelList).
  std::string LevelListText;
  std::string BuiltInLevelListText;
};

// Holds three kinds of state with different lifetimes: settings fixed at construction, a snapshot
// replaced by each UpdateProcess, and flags and counts that change only when a caller asks. The
// getters read this stored state, while the questions about statues, healers and fighting scan the
// world anew on each call.
class DefaultLevelManager final : public ILevelManager {
 public:
  explicit DefaultLevelManager(DefaultLevelManagerDef def);

  [[nodiscard]] int CurrentLevel() const override { return currentLevel_; }
  [[nodiscard]] int MaxSoldier() const override { return maxSoldier_; }
  [[nodiscard]] float GameSpeed() const override { return gameSpeed_; }
  // The speed is only stored for callers to read; nothing in this class scales time by it.
  void SetGameSpeed(float speed) override { gameSpeed_ = speed; }
  [[nodiscard]] bool StatueFall() const override { return statueFall_; }
  // While this is true, RemoveAlly and RemoveEnemy do nothing, so set it before removing units
  // whose loss must not be counted.
  void SetStatueFall(bool fall) override { statueFall_ = fall; }
  [[nodiscard]] const Strategy::Level::EnemyStrategy* GetEnemyStrategy(int level) const override;
  // Returns a copy as of the last UpdateProcess; units that died since then are still in it.
  [[nodiscard]] MatchPoint GetMatchPoint() const override { return matchPoint_; }
  // Copies the enemy count out of the snapshot, so call UpdateProcess first to get a fresh number.
  void SetEnemyPopulation() override { currentEnemyPopulation_ = populationCount_.EnemyCount; }
  [[nodiscard]] int GetEnemyCurrentPopulation() const override { return currentEnemyPopulation_; }
  [[nodiscard]] bool GetAttackState() const override { return isStartAttack_; }
  // A flag kept for callers; no other method of this class reads it, and EnemyAttack does not set
  // it.
  void SetAttackState(bool attacking) override { isStartAttack_ = attacking; }
  [[nodiscard]] PopulationCount GetPopulationCount() const override { return populationCount_; }
  [[nodiscard]] int GetEnemyTypeCount(EntityType type) const override { return CountOf(enemyTypeCount_, type); }
  [[nodiscard]] int GetAllyTypeCount(EntityType type) const override { return CountOf(allyTypeCount_, type); }
  void SetStatueImmortal(FactionType faction) override;
  [[nodiscard]] float GetStatuePercentHealth(FactionType faction) const override;
  [[nodiscard]] bool NeedHealer() const override;
  [[nodiscard]] bool SwordIsFight() const override;
  [[nodiscard]] bool SpearIsFight() const override;
  [[nodiscard]] bool ArcherIsFight() const override;
  [[nodiscard]] bool ArcherTowerIsFight() const override;
  void UpdateProcess() override;
  [[nodiscard]] bool IsFullOfSoldier() const override;
  // The index operator starts a new kind at 0, so the first call for a kind leaves it at 1. None
  // of the creating methods call this, so the caller must.
  void UpdateAllyTypeCount(EntityType type) override { ++allyTypeCount_[type]; }
  void UpdateEnemyTypeCount(EntityType type) override { ++enemyTypeCount_[type]; }
  bool CreateNewAlly(EntityType type) override;
  bool CreateNewEnemy(EntityType type) override;
  Entities::Entity* CreateInstantNewSoldier(EntityType type, FactionType faction, const std::string& label,
                                            std::optional<stage::Vector3> position, bool limited) override;
  Entities::Entity* CreateInstantNewSoldier(EntityType type, FactionType faction, const std::string& label,
                                            bool enemyLimit, std::optional<stage::Vector3> position,
                                            bool limited) override;
  void ApplyEnemyAmbush() override;
  void ShowReinforcementsDialog() override;
  void CreateReinforcement(EntityType type, float delaySeconds) override;
  void CreateEnemyDefenseMode(EntityType type, float delaySeconds) override;
  void RemoveAlly(EntityType type) override;
  void RemoveEnemy(EntityType type) override;
  void EnemyRetreat() override;
  void EnemyDefense() override;
  void EnemyAttack() override;
  Entities::Entity* CreateBoss(FactionType faction, const std::string& label) override;
  void GiveStatueHealth(FactionType faction, int amount) override;
  void LevelCompleted(bool win) override;
  void DisableButtons() override;
  void BlinkBlood() override;
  void StartToFail(FactionType faction) override;
  void ShowWave(int wave, int total) override;

 private:
  [[nodiscard]] static int CountOf(const std::map<EntityType, int>& counts, EntityType type);
  static void Lower(std::map<EntityType, int>& counts, EntityType type);
  // The computer opponent: the first registered entity that keeps the enemy's counts; null when
  // the battle has none.
  [[nodiscard]] Entities::ISoldierCounter* Opponent() const;
  // A live unit of that class of either side, in front of its base, that is fighting.
  [[nodiscard]] bool ClassIsFight(const char* className) const;

  // Not owned, and tested for null before each scan.
  IEntityManager* entityManager_;
  // This and populationCount_ are filled in the same pass of UpdateProcess, so they always
  // describe the same units.
  MatchPoint matchPoint_;
  PopulationCount populationCount_;
  LevelCallback levelCallback_;
  bool isStartAttack_ = false;
  // Kept apart from populationCount_, so it holds its value through later UpdateProcess calls
  // until SetEnemyPopulation is called again.
  int currentEnemyPopulation_ = 0;
  // Not the same record as the opponent's counter: RemoveEnemy lowers both, but creating an enemy
  // raises only the opponent's.
  std::map<EntityType, int> enemyTypeCount_;
  std::map<EntityType, int> allyTypeCount_;
  int currentLevel_;
  int maxSoldier_;
  float gameSpeed_ = 1.0F;
  // Starts false, so removals are counted from the beginning of the battle.
  bool statueFall_ = false;
  // Built once from the two texts of the definition; GetEnemyStrategy looks its levels up here.
  LevelList enemyConfig_;
};

}  // namespace Engine::Manager
