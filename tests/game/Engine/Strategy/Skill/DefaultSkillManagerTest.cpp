/*
 * Checks how the skill manager combines the skill table, the player's stored levels and the
 * enemy's points into one skill list per side. Battle passes these in directly, while the world
 * constructor collects them from the service locator, so services must be registered before it
 * runs. GetTotalSkill then weighs a side's list with the steps of the registered UpgradeManager.
 * The locator is shared by the whole process, so the fixture clears it before and after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Manager/DefaultEntityManager.h"
#include "Engine/Strategy/Skill/DefaultSkillManager.h"
#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Random.h"

namespace Engine::Strategy::Skill {
namespace {

using Entities::EntityType;
using Entities::FactionType;
using Varnhold::Manager::ServiceLocator;
using Varnhold::Manager::SkillLevels;
using Varnhold::Manager::SkillTable;
using Varnhold::Manager::UpgradeManager;

// Stands in for the upgrade service with fixed steps and a level table that a test can fill.
class FixedSteps final : public UpgradeManager {
 public:
  stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  const SkillTable& GetSkills() const override { return skills; }
  // The second step is 2 while the others are 1, so a total that ignores the steps or mixes up
  // their order comes out wrong.
  SkillLevels GetStepSkill(EntityType) const override { return {1, 2, 1, 1, 1}; }
  void UpgradeSkill(EntityType, std::int32_t) override {}
  std::int32_t GetTotalSkill(EntityType) const override { return 0; }
  SkillTable skills;
};

// Levels match skills by position: the first level belongs to "power", the second to "health", the
// third to "skill_buy_speed".
constexpr std::string_view kTable = R"({"entities":[{"type":"Sword","skills":[
  {"name":"power","max":10,"elements":[{"id":"damage","amount":2}]},
  {"name":"health","max":10,"elements":[{"id":"health","amount":15}]},
  {"name":"skill_buy_speed","max":10,"elements":[{"id":"speed_buy","amount":-100}]}]}]})";

class DefaultSkillManagerTest : public ::testing::Test {
 protected:
  DefaultSkillManagerTest() {
    ServiceLocator::Reset();
    // The locator refers to the fixture's own object, so levels a test sets later are seen. The
    // destructor's Reset runs before that member is destroyed, leaving no dangling entry.
    ServiceLocator::Register<UpgradeManager>(steps, {});
  }
  ~DefaultSkillManagerTest() override { ServiceLocator::Reset(); }

  DefaultSkillManager Battle(const std::vector<std::int32_t>& enemyPoints) {
    return DefaultSkillManager(SkillConfig::Parse(kTable).Value(), {{EntityType::Sword, {2, 4, 3, 0, 0}}}, enemyPoints,
                               random);
  }

  FixedSteps steps;
  stage::Random random{11};
};

TEST_F(DefaultSkillManagerTest, ABattleBuildsBothSidesListsFromLevelsAndPoints) {
  const DefaultSkillManager manager = Battle({0, 4});
  // Each element pairs a level with the table's amount, so levels {2, 4, 3} give Damage 2, Health
  // 4 and SpeedBuy 3. The two trailing zero levels have no skill and add nothing.
  EXPECT_EQ(manager.AllySkillList().at(EntityType::Sword),
            (std::vector<SkillElement>{{IDSkill::Damage, 2, 2}, {IDSkill::Health, 4, 15}, {IDSkill::SpeedBuy, 3, -100}}));
  std::int32_t enemyPoints = 0;
  // The sum is checked rather than the share of each skill: all 4 points must be spent, and none
  // on SpeedBuy.
  for (const SkillElement& element : manager.EnemySkillList().at(EntityType::Sword)) {
    EXPECT_NE(element.Id, IDSkill::SpeedBuy);
    enemyPoints += element.Value;
  }
  EXPECT_EQ(enemyPoints, 4);
}

TEST_F(DefaultSkillManagerTest, TotalSkillUsesTheSidesListAndTheUpgradeSteps) {
  const DefaultSkillManager manager = Battle({});
  // 2/1 + 4/2 + 3/1
  EXPECT_EQ(manager.GetTotalSkill(EntityType::Sword, FactionType::Ally), 7);
  // With no enemy points the enemy has no list, and Giant has no row in the table; both give 0
  // instead of failing.
  EXPECT_EQ(manager.GetTotalSkill(EntityType::Sword, FactionType::Enemy), 0);
  EXPECT_EQ(manager.GetTotalSkill(EntityType::Giant, FactionType::Ally), 0);
}

TEST_F(DefaultSkillManagerTest, TheShopsManagerHasTheTableAndNoLists) {
  // This constructor takes the table alone, so it needs neither levels nor a random source.
  const DefaultSkillManager manager(SkillConfig::Parse(kTable).Value());
  ASSERT_NE(manager.GetEntitySkill(EntityType::Sword), nullptr);
  EXPECT_EQ(manager.GetEntitySkill(EntityType::Sword)->Skills.size(), 3U);
  EXPECT_TRUE(manager.AllySkillList().empty());
}

TEST_F(DefaultSkillManagerTest, ABattleWorldReadsTheConfiguredTableAndTheStoredLevels) {
  auto config = std::make_unique<Varnhold::Manager::NullConfigManager>();
  config->SetDefaultString(std::string(SkillConfig::kConfigKey), std::string(kTable));
  ServiceLocator::Register<Varnhold::Manager::ConfigManager>(std::move(config));
  // Levels have to be stored before the manager is built, as it makes its lists then. They give
  // 1/1 + 0/2 + 2/1 = 3.
  steps.skills = {{EntityType::Sword, {1, 0, 2, 0, 0}}};
  const Manager::DefaultEntityManager world(Manager::EntityManagerDef{});
  const DefaultSkillManager manager(world);
  EXPECT_EQ(manager.GetTotalSkill(EntityType::Sword, FactionType::Ally), 3);
  EXPECT_TRUE(manager.EnemySkillList().empty());
}

TEST_F(DefaultSkillManagerTest, EachSideHasItsOwnStatistics) {
  DefaultSkillManager manager = Battle({});
  // Raises the enemy's value alone; the ally's must stay 0, which would fail if both sides shared
  // one statistics object.
  manager.EnemyStats().Increase(StatLevel::EmpireTalent, StatId::TrainingTime, 2.0F);
  EXPECT_EQ(manager.EnemyStats().GetValue(StatId::TrainingTime), 2.0F);
  EXPECT_EQ(manager.AllyStats().GetValue(StatId::TrainingTime), 0.0F);
}

}  // namespace
}  // namespace Engine::Strategy::Skill
