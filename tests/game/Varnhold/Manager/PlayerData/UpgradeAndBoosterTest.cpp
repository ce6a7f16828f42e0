/*
 * Checks how upgrade levels and booster stock change, what is written to the store and what is
 * read back from it. Both fixtures build their manager over second_, the key-value store that
 * outlives it, so a second Start() within one test stands for an app restart and what it reports
 * has to come from the saved JSON. A test that needs a particular saved record puts the text into
 * second_ before Start(), since the record is loaded there. Saved text is compared as a whole
 * string, so member names and their order are part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayerDataFixture.h"
#include "Varnhold/Manager/PlayerData/DefaultBoosterStoreManager.h"
#include "Varnhold/Manager/PlayerData/DefaultUpgradeManager.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager::Testing {
namespace {

using Engine::Entities::EntityType;
using Engine::Strategy::BoosterType;

class UpgradeTest : public PlayerDataTest {
 protected:
  // Passing the owning pointer lets one test start the manager repeatedly over the same store.
  // Tests go on with the reference from the latest call, because an earlier one belongs to the
  // manager before the restart.
  DefaultUpgradeManager& Start() { return StartService(upgrades_, second_); }

  std::unique_ptr<DefaultUpgradeManager> upgrades_;
};

// A step is the amount one upgrade adds to the stored level, so equal numbers of upgrades store
// different levels: two on Spear's first skill give 4, two on Archer's give 2. Unknown has a row
// of ones as well.
TEST_F(UpgradeTest, StepsPerKind) {
  struct Case {
    EntityType type;
    SkillLevels steps;
  };
  const Case cases[] = {
      {EntityType::Miner, {1, 2, 2, 1, 1}},   {EntityType::Sword, {1, 2, 1, 1, 1}},
      {EntityType::Archer, {1, 1, 1, 1, 1}},  {EntityType::Spear, {2, 2, 2, 1, 1}},
      {EntityType::Wizard, {1, 1, 1, 1, 1}},  {EntityType::Catapult, {1, 1, 1, 1, 1}},
      {EntityType::Giant, {2, 2, 1, 1, 1}},   {EntityType::Statue, {1, 1, 1, 1, 1}},
      {EntityType::Healer, {1, 1, 1, 1, 1}},  {EntityType::Unknown, {1, 1, 1, 1, 1}},
  };
  const auto& upgrades = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::Entities::EntityTypeNames().Name(c.type));
    EXPECT_EQ(upgrades.GetStepSkill(c.type), c.steps);
  }
}

TEST_F(UpgradeTest, FirstRunHasNoUpgradesAndWritesNothing) {
  const auto& upgrades = Start();
  EXPECT_TRUE(upgrades.GetSkills().empty());
  // A kind without a stored row totals 0.
  EXPECT_EQ(upgrades.GetTotalSkill(EntityType::Sword), 0);
  EXPECT_EQ(second_.Writes("upgrade_manager"), 0);
}

// The total counts upgrades, not stored points: each level is divided by its step, and the skill
// at index 3 is left out. Miner stores {0,2,2,0,1} with steps {1,2,2,1,1}, which gives 1 + 1 + 1 =
// 3. Sword has only index 3 raised, so its total stays 0.
TEST_F(UpgradeTest, UpgradesAddStepsAndTheTotalCountsFourSkills) {
  struct Case {
    EntityType type;
    std::vector<int> skills;  // one upgrade per entry
    SkillLevels stored;
    std::int32_t total;
  };
  const Case cases[] = {
      {EntityType::Spear, {0, 0}, {4, 0, 0, 0, 0}, 2},
      {EntityType::Miner, {1, 2, 4}, {0, 2, 2, 0, 1}, 3},
      {EntityType::Sword, {3, 3, 3}, {0, 0, 0, 3, 0}, 0},
      {EntityType::Giant, {0, 1, 2, 3, 4}, {2, 2, 1, 1, 1}, 4},
  };
  stage::ScopedLogCapture log;
  auto& upgrades = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::Entities::EntityTypeNames().Name(c.type));
    for (const int skill : c.skills) upgrades.UpgradeSkill(c.type, skill);
    EXPECT_EQ(upgrades.GetSkills().at(c.type), c.stored);
    EXPECT_EQ(upgrades.GetTotalSkill(c.type), c.total);
    // The row is compared again because computing the total must not alter the stored levels.
    EXPECT_EQ(upgrades.GetSkills().at(c.type), c.stored);
  }
  // One line is logged for each upgrade: 2 + 3 + 3 + 5 = 13.
  EXPECT_EQ(log.Sink().Count("base"), 13u);
}

TEST_F(UpgradeTest, LevelsAreSavedUnderKindNamesAndSurviveARestart) {
  auto& upgrades = Start();
  upgrades.UpgradeSkill(EntityType::Spear, 0);
  upgrades.UpgradeSkill(EntityType::Spear, 0);
  upgrades.UpgradeSkill(EntityType::Sword, 1);
  // Index 7 is outside the five skills, so this call must leave the Sword row as it was.
  upgrades.UpgradeSkill(EntityType::Sword, 7);
  // Sword comes first although Spear was upgraded first, so the saved order does not follow the
  // order of the upgrades.
  EXPECT_EQ(second_.GetString("upgrade_manager", ""), R"({"SkillList":{"Sword":[0,2,0,0,0],"Spear":[4,0,0,0,0]}})");
  const auto& restarted = Start();
  EXPECT_EQ(restarted.GetSkills().at(EntityType::Spear), (SkillLevels{4, 0, 0, 0, 0}));
  EXPECT_EQ(restarted.GetTotalSkill(EntityType::Sword), 1);
}

TEST_F(UpgradeTest, UnknownKindsAndShortRowsLoad) {
  // A kind name that is not known is skipped without losing the rest of the record, and a row with
  // fewer than five levels is filled up with zeros.
  second_.SetString("upgrade_manager", R"({"SkillList":{"Dragon":[9,9,9,9,9],"Archer":[3,1]}})");
  const auto& upgrades = Start();
  EXPECT_EQ(upgrades.GetSkills().size(), 1u);
  EXPECT_EQ(upgrades.GetSkills().at(EntityType::Archer), (SkillLevels{3, 1, 0, 0, 0}));
}

class BoosterStockTest : public PlayerDataTest {
 protected:
  DefaultBoosterStoreManager& Start() { return StartService(boosters_, second_); }

  std::unique_ptr<DefaultBoosterStoreManager> boosters_;
};

TEST_F(BoosterStockTest, AddTakeAndTakeBack) {
  // The steps share one manager and run in order, so each count is the stock left by the steps
  // before it as well. The writes are those of that step alone.
  struct Step {
    const char* action;
    BoosterType type;
    std::int32_t count;
    int writes;
  };
  const Step steps[] = {
      {"take never added", BoosterType::Griffon, 0, 0},     {"add creates", BoosterType::MinerHarder, 1, 1},
      {"add again", BoosterType::MinerHarder, 2, 1},         {"take", BoosterType::MinerHarder, 1, 1},
      {"take last", BoosterType::MinerHarder, 0, 1},         {"take back after spent", BoosterType::MinerHarder, 0, 0},
  };
  auto& boosters = Start();
  EXPECT_FALSE(boosters.EnableRecommend());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.action);
    second_.ClearWrites();
    // The label also selects the call: text starting with "add" adds, any other text takes.
    // Rewording a label can therefore change what the step does.
    if (std::string(step.action).starts_with("add")) {
      boosters.AddBooster(step.type);
    } else {
      boosters.TakeBooster(step.type);
    }
    EXPECT_EQ(boosters.GetBoosterValue(step.type), step.count);
    EXPECT_EQ(second_.Writes("booster_manager"), step.writes);
  }
  // Taking from a type that was never added creates no entry, while a type that has been used up
  // keeps its entry at zero.
  EXPECT_FALSE(boosters.GetBoosters().contains(BoosterType::Griffon));
  EXPECT_EQ(boosters.GetBoosters().at(BoosterType::MinerHarder), 0);
}

TEST_F(BoosterStockTest, StockAndTipsSurviveARestartUnderTypeNames) {
  auto& boosters = Start();
  boosters.AddBooster(BoosterType::SwordRage);
  boosters.AddBooster(BoosterType::MinerHarder);
  boosters.SetEnableRecommend(true);
  // Clearing the counter first shows that setting the flag to the value it already has causes no
  // write.
  second_.ClearWrites();
  boosters.SetEnableRecommend(true);
  EXPECT_EQ(second_.Writes("booster_manager"), 0);
  EXPECT_EQ(second_.GetString("booster_manager", ""),
            R"({"BoosterList":{"MinerHarder":1,"SwordRage":1},"EnableRecommend":true})");

  const auto& restarted = Start();
  EXPECT_EQ(restarted.GetBoosterValue(BoosterType::SwordRage), 1);
  EXPECT_EQ(restarted.GetBoosterValue(BoosterType::MinerHarder), 1);
  EXPECT_TRUE(restarted.EnableRecommend());
}

TEST_F(BoosterStockTest, AStockSavedBelowZeroReadsZeroAndUnknownTypesAreSkipped) {
  second_.SetString("booster_manager", R"({"BoosterList":{"MinerHarder":-1,"Meteor":4}})");
  auto& boosters = Start();
  EXPECT_EQ(boosters.GetBoosterValue(BoosterType::MinerHarder), 0);
  EXPECT_EQ(boosters.GetBoosters().size(), 1u);
  // Adding one must give 1. If the saved -1 were only hidden when read, the sum would still be 0.
  boosters.AddBooster(BoosterType::MinerHarder);
  EXPECT_EQ(boosters.GetBoosterValue(BoosterType::MinerHarder), 1);
}

}  // namespace
}  // namespace Varnhold::Manager::Testing
