// A level manager that answers every question with nothing, for tests that need a world with a
// level manager but no level; override what a test watches.
#pragma once

#include "Engine/Manager/ILevelManager.h"

namespace Engine::testing {

// The game speed is the one thing it remembers. The other setters and commands have empty bodies,
// so what they are given is never seen again: after SetStatueFall(true), StatueFall still returns
// false.
class NullLevelManager : public Manager::ILevelManager {
 public:
  [[nodiscard]] int CurrentLevel() const override { return 0; }
  [[nodiscard]] int MaxSoldier() const override { return 0; }
  [[nodiscard]] float GameSpeed() const override { return speed_; }
  // Stores the value as it comes, without a range check; after SetGameSpeed(2) the getter gives 2
  // until the next call.
  void SetGameSpeed(float speed) override { speed_ = speed; }
  [[nodiscard]] bool StatueFall() const override { return false; }
  void SetStatueFall(bool /*fall*/) override {}
  // Null whatever the level number, so a caller has to check before it dereferences the strategy.
  [[nodiscard]] const Strategy::Level::EnemyStrategy* GetEnemyStrategy(int /*level*/) const override { return nullptr; }
  [[nodiscard]] Manager::MatchPoint GetMatchPoint() const override { return {}; }
  void SetEnemyPopulation() override {}
  [[nodiscard]] int GetEnemyCurrentPopulation() const override { return 0; }
  [[nodiscard]] bool GetAttackState() const override { return false; }
  void SetAttackState(bool /*attacking*/) override {}
  [[nodiscard]] Manager::PopulationCount GetPopulationCount() const override { return {}; }
  [[nodiscard]] int GetEnemyTypeCount(EntityType /*type*/) const override { return 0; }
  [[nodiscard]] int GetAllyTypeCount(EntityType /*type*/) const override { return 0; }
  void SetStatueImmortal(FactionType /*faction*/) override {}
  // Code that takes this as a share of full health sees a statue with none left, not an untouched
  // one; a test about a healthy statue has to override it.
  [[nodiscard]] float GetStatuePercentHealth(FactionType /*faction*/) const override { return 0.0F; }
  [[nodiscard]] bool NeedHealer() const override { return false; }
  [[nodiscard]] bool SwordIsFight() const override { return false; }
  [[nodiscard]] bool SpearIsFight() const override { return false; }
  [[nodiscard]] bool ArcherIsFight() const override { return false; }
  [[nodiscard]] bool ArcherTowerIsFight() const override { return false; }
  void UpdateProcess() override {}
  // False although MaxSoldier is 0: code that asks here finds room, while code that compares its
  // own count with MaxSoldier finds none, even at a count of 0.
  [[nodiscard]] bool IsFullOfSoldier() const override { return false; }
  void UpdateAllyTypeCount(EntityType /*type*/) override {}
  void UpdateEnemyTypeCount(EntityType /*type*/) override {}
  bool CreateNewAlly(EntityType /*type*/) override { return false; }
  bool CreateNewEnemy(EntityType /*type*/) override { return false; }
  // The two overloads differ in the enemyLimit flag and in where it stands before the position.
  // Both make nothing and return null, so a test whose code uses the new unit has to override the
  // one that is called.
  Entities::Entity* CreateInstantNewSoldier(EntityType /*type*/, FactionType /*faction*/, const std::string& /*label*/,
                                            std::optional<stage::Vector3> /*position*/, bool /*limited*/) override {
    return nullptr;
  }
  Entities::Entity* CreateInstantNewSoldier(EntityType /*type*/, FactionType /*faction*/, const std::string& /*label*/,
                                            bool /*enemyLimit*/, std::optional<stage::Vector3> /*position*/,
                                            bool /*limited*/) override {
    return nullptr;
  }
  void ApplyEnemyAmbush() override {}
  void ShowReinforcementsDialog() override {}
  // The delay is dropped along with the type: nothing is scheduled, so no unit turns up later.
  void CreateReinforcement(EntityType /*type*/, float /*delaySeconds*/) override {}
  void CreateEnemyDefenseMode(EntityType /*type*/, float /*delaySeconds*/) override {}
  void RemoveAlly(EntityType /*type*/) override {}
  void RemoveEnemy(EntityType /*type*/) override {}
  void EnemyRetreat() override {}
  void EnemyDefense() override {}
  void EnemyAttack() override {}
  Entities::Entity* CreateBoss(FactionType /*faction*/, const std::string& /*label*/) override { return nullptr; }
  void GiveStatueHealth(FactionType /*faction*/, int /*amount*/) override {}
  void LevelCompleted(bool /*win*/) override {}
  void DisableButtons() override {}
  void BlinkBlood() override {}
  void StartToFail(FactionType /*faction*/) override {}
  void ShowWave(int /*wave*/, int /*total*/) override {}

 private:
  // Starts at 1, unlike the zeros of the other numbers, so multiplying by the speed before it is
  // set changes nothing.
  float speed_ = 1.0F;
};

}  // namespace Engine::testing
