// A battle world with a scripted level manager for the computer opponent: the test sets the
// level, its record, the armies' orders and what the level view answers, and reads back every
// order the opponent gave.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Behavior/CommonBehavior.h"
#include "Engine/Components/HasBehavior.h"
#include "Engine/Entities/EnemyControl.h"
#include "Engine/Entities/ISoldierCounter.h"
#include "Engine/Strategy/Level/EnemyStrategy.h"
#include "Varnhold/Manager/Battle/DefaultControlManager.h"
#include "game/Engine/WorldFixture.h"
#include "stage/behavior/BehaviorTreeRunner.h"

namespace Engine::testing {

using Entities::EntityType;

// A unit ordered with a delay. The defaulted comparison lets a test match a whole list of orders,
// types and delays together.
struct TimedUnit {
  EntityType type;
  float delaySeconds;
  bool operator==(const TimedUnit&) const = default;
};

// Answers the opponent's questions from public fields that the test sets, and writes its orders
// into lists. The figures do not follow the orders: a granted unit leaves both population values
// as they were until the test changes them.
class OpponentLevelManager final : public NullLevelManager {
 public:
  [[nodiscard]] int CurrentLevel() const override { return level; }
  [[nodiscard]] int MaxSoldier() const override { return maxSoldier; }
  [[nodiscard]] bool StatueFall() const override { return statueFall; }
  // The level asked for is ignored, so one record serves them all. The pointer leads to the member
  // itself, so later edits to record show through it; with hasRecord off the answer is null.
  [[nodiscard]] const Strategy::Level::EnemyStrategy* GetEnemyStrategy(int /*level*/) const override {
    return hasRecord ? &record : nullptr;
  }
  [[nodiscard]] Manager::MatchPoint GetMatchPoint() const override { return points; }
  [[nodiscard]] int GetEnemyCurrentPopulation() const override { return enemyPopulationSnapshot; }
  [[nodiscard]] Manager::PopulationCount GetPopulationCount() const override { return population; }
  // The enemy statue's health can be set; the other side's statue is reported as full.
  [[nodiscard]] float GetStatuePercentHealth(FactionType faction) const override {
    return faction == FactionType::Enemy ? enemyStatueHealth : 1.0F;
  }
  // Like the real level manager: a granted order is counted by the opponent at once.
  bool CreateNewEnemy(EntityType type) override {
    // A refused order returns before it is recorded or counted, so ordered lists granted units
    // alone.
    if (accept && !accept(type)) return false;
    ordered.push_back(type);
    if (opponent != nullptr) opponent->AddSoldier(type);
    return true;
  }
  // Wave units cannot be refused: accept is not asked. They are counted at once, whatever their
  // delay.
  void CreateEnemyDefenseMode(EntityType type, float delaySeconds) override {
    waveUnits.push_back({type, delaySeconds});
    if (opponent != nullptr) opponent->AddSoldier(type);
  }
  // Reinforcements are written down but, unlike orders and wave units, not added to the opponent's
  // count.
  void CreateReinforcement(EntityType type, float delaySeconds) override {
    reinforcements.push_back({type, delaySeconds});
  }
  void SetStatueImmortal(FactionType faction) override { calls.push_back("immortal " + Side(faction)); }
  void ShowReinforcementsDialog() override { calls.push_back("dialog"); }
  void ApplyEnemyAmbush() override { calls.push_back("ambush"); }
  void EnemyAttack() override { Command("attack", Manager::ControlCommand::Attack); }
  void EnemyDefense() override { Command("defense", Manager::ControlCommand::Defense); }
  void EnemyRetreat() override { Command("retreat", Manager::ControlCommand::Retreat); }
  // Wave 2 of 5 is recorded as "wave 2/5".
  void ShowWave(int wave, int total) override {
    calls.push_back("wave " + std::to_string(wave) + "/" + std::to_string(total));
  }
  void StartToFail(FactionType faction) override { calls.push_back("fail " + Side(faction)); }
  void LevelCompleted(bool win) override { calls.push_back(win ? "won" : "lost"); }

  int level = 1;
  int maxSoldier = 100;
  bool statueFall = false;
  bool hasRecord = true;
  // Fill this before calling Opponent(), because adding the opponent to the world reads it.
  Strategy::Level::EnemyStrategy record;
  Manager::MatchPoint points;
  Manager::PopulationCount population;
  int enemyPopulationSnapshot = 0;
  float enemyStatueHealth = 1.0F;
  // Null grants every order.
  std::function<bool(EntityType)> accept;
  // Not owned, and null until Opponent() sets it; until then orders are recorded without being
  // counted.
  Entities::ISoldierCounter* opponent = nullptr;
  // The enemy army's order, which the army commands change as the level view would.
  Varnhold::Manager::IControlManager* enemyControl = nullptr;

  std::vector<EntityType> ordered;
  std::vector<TimedUnit> waveUnits;
  std::vector<TimedUnit> reinforcements;
  // Commands, dialogs and results share this one list, so their order relative to each other can
  // be checked too.
  std::vector<std::string> calls;

 private:
  // Records the command and passes it on to the enemy army's control, so an opponent that reads
  // the army's order back sees what it just gave. Without a control the command is just recorded.
  void Command(const char* name, Manager::ControlCommand command) {
    calls.emplace_back(name);
    if (enemyControl != nullptr) enemyControl->SetCommand(command);
  }
  static std::string Side(FactionType faction) { return faction == FactionType::Enemy ? "Enemy" : "Ally"; }
};

class OpponentTest : public WorldTest {
 protected:
  OpponentTest() {
    world_->SetLevelManager(level_);
    world_->SetControlManager(player_);
    world_->SetEnemyControlManager(enemy_);
    // Ties the enemy commands to the same control object the world uses for that army.
    level_->enemyControl = enemy_.get();
  }

  // Registers an opponent of class T in the world, which initialises it from the level record;
  // with a script it also carries the behaviour tree that calls its tasks.
  template <typename T>
  T& Opponent(Entities::EnemyControlSettings settings = {}, const std::string& script = {}) {
    stage::Object& object = stage::Object::Create("Opponent");
    object.AddComponent<Components::Updater>();
    T& opponent = object.AddComponent<T>();
    // Without a script no tree is added, and the test calls the opponent's tasks itself.
    if (!script.empty()) {
      object.AddComponent<stage::BehaviorTreeRunner>(script);
      object.AddComponent<Components::HasBehavior>();
      object.AddComponent<Behavior::CommonBehavior>();
    }
    // Settings and the counter link must be in place before AddEntity, which initialises the
    // opponent: settings given later would miss that step, and units ordered during it would go
    // uncounted.
    opponent.SetSettings(std::move(settings));
    level_->opponent = &opponent;
    world_->AddEntity(opponent);
    return opponent;
  }

  [[nodiscard]] static Entities::EnemyControlSettings Tutorial() {
    Entities::EnemyControlSettings settings;
    settings.isTutorial = true;
    return settings;
  }

  // Looks at granted orders alone; wave units and reinforcements are kept in their own lists.
  [[nodiscard]] std::size_t CountOrdered(EntityType type) const {
    return static_cast<std::size_t>(std::count(level_->ordered.begin(), level_->ordered.end(), type));
  }

  std::shared_ptr<OpponentLevelManager> level_ = std::make_shared<OpponentLevelManager>();
  std::shared_ptr<Varnhold::Manager::DefaultControlManager> player_ =
      std::make_shared<Varnhold::Manager::DefaultControlManager>();
  std::shared_ptr<Varnhold::Manager::DefaultControlManager> enemy_ =
      std::make_shared<Varnhold::Manager::DefaultControlManager>();
};

}  // namespace Engine::testing
