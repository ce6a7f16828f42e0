/*
 * Checks the rules that turn a stored skill value into a level, a price and a yes or no to another
 * upgrade, and the menu reminder built on them. The rules get prices and bounds from a skill
 * manager made from a small config, and stored values and steps from a fake upgrade manager whose
 * table the tests write directly. Stored values grow by the step of the skill, so value and level
 * differ wherever the step is not 1.
 */
#include "Varnhold/Manager/Upgrade/UpgradeRules.h"

#include <gtest/gtest.h>

#include "Engine/Strategy/Skill/DefaultSkillManager.h"

namespace Varnhold::Manager {
namespace {

using Engine::Entities::EntityType;
using Engine::Strategy::Skill::EntitySkill;
using Engine::Strategy::Skill::Skill;

// Stored values set by the test; steps as the game's: the Spear's first skills go by two.
class FixedUpgrades final : public UpgradeManager {
 public:
  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  [[nodiscard]] const SkillTable& GetSkills() const override { return table; }
  [[nodiscard]] SkillLevels GetStepSkill(EntityType type) const override {
    return type == EntityType::Spear ? SkillLevels{2, 2, 2, 1, 1} : SkillLevels{1, 1, 1, 1, 1};
  }
  // Adds one step, not 1, so a purchase of the Spear's first skill moves the stored value from 0
  // to 2. The index is not checked and must be within the five skills.
  void UpgradeSkill(EntityType type, std::int32_t index) override {
    table[type][static_cast<std::size_t>(index)] += GetStepSkill(type)[static_cast<std::size_t>(index)];
  }
  [[nodiscard]] std::int32_t GetTotalSkill(EntityType) const override { return 0; }
  SkillTable table;
};

// In each Skill the first number is the base price and the second the bound on the stored value.
// The Spear gets a single skill and the Giant none, which gives the table below its missing
// entries.
Engine::Strategy::Skill::DefaultSkillManager Skills() {
  Engine::Strategy::Skill::SkillConfig config;
  config.EntitySkills[EntityType::Statue] = EntitySkill{EntityType::Statue, {Skill{"a", "", 500, 10, {}}, Skill{"b", "", 600, 10, {}}}};
  config.EntitySkills[EntityType::Spear] = EntitySkill{EntityType::Spear, {Skill{"c", "", 600, 10, {}}}};
  return Engine::Strategy::Skill::DefaultSkillManager(config);
}

TEST(UpgradeRulesTest, CostLevelAndBoundPerKind) {
  const auto skills = Skills();
  FixedUpgrades upgrades;
  struct Case {
    EntityType kind;
    int index;
    int stored;
    int cost, level;
    bool canUpgrade;
  };
  // The price is the base plus 500 for each level reached. A Spear value of 8 with step 2 is level
  // 4, so it costs 600 + 4 * 500 = 2600. The price is still computed at the bound, so callers must
  // ask CanUpgrade and not read a price as permission.
  const Case cases[] = {
      {EntityType::Statue, 0, 0, 0, 0, true},       // free once
      {EntityType::Statue, 0, 1, 1000, 1, true},    // then priced like the rest
      {EntityType::Statue, 1, 0, 600, 0, true},
      {EntityType::Statue, 1, 9, 600 + 9 * 500, 9, true},
      {EntityType::Statue, 1, 10, 600 + 10 * 500, 10, false},
      {EntityType::Spear, 0, 0, 600, 0, true},
      {EntityType::Spear, 0, 8, 600 + 4 * 500, 4, true},  // step 2: level is value / 2
      {EntityType::Spear, 0, 10, 600 + 5 * 500, 5, false},
      {EntityType::Spear, 3, 0, 0, 0, false},       // beyond the table's skills
      {EntityType::Giant, 0, 0, 0, 0, false},       // a kind the table lacks
  };
  for (const Case& c : cases) {
    upgrades.table.clear();
    // A stored 0 leaves the kind without a row, so these cases also prove that a missing row reads
    // as level 0.
    if (c.stored > 0) upgrades.table[c.kind][static_cast<std::size_t>(c.index)] = c.stored;
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.kind) << "/" << c.index << " at " << c.stored);
    EXPECT_EQ(UpgradeRules::GetUpgradeCost(skills, upgrades, c.kind, c.index), c.cost);
    EXPECT_EQ(UpgradeRules::Level(upgrades, c.kind, c.index), c.level);
    EXPECT_EQ(UpgradeRules::CanUpgrade(skills, upgrades, c.kind, c.index), c.canUpgrade);
  }
}

TEST(UpgradeRulesTest, AStepTwoSkillWithMaxTenAllowsFiveUpgrades) {
  const auto skills = Skills();
  FixedUpgrades upgrades;
  int bought = 0;
  // The stored value runs 0, 2, 4, 6, 8 and stops at 10. The limit of 20 ends the loop if
  // CanUpgrade never turns false, so the test fails instead of hanging.
  while (UpgradeRules::CanUpgrade(skills, upgrades, EntityType::Spear, 0) && bought < 20) {
    upgrades.UpgradeSkill(EntityType::Spear, 0);
    ++bought;
  }
  EXPECT_EQ(bought, 5);
}

TEST(UpgradeRulesTest, OutOfRangeIndicesReadAsNothingStored) {
  FixedUpgrades upgrades;
  // The row is filled with 3 so that a 0 below can come only from the index check. The step falls
  // back to 1, which changes nothing when a value is divided by it.
  upgrades.table[EntityType::Miner] = {3, 3, 3, 3, 3};
  EXPECT_EQ(UpgradeRules::StoredValue(upgrades, EntityType::Miner, 5), 0);
  EXPECT_EQ(UpgradeRules::StoredValue(upgrades, EntityType::Miner, -1), 0);
  EXPECT_EQ(UpgradeRules::Step(upgrades, EntityType::Miner, 7), 1);
}

TEST(UpgradeRulesTest, TheMenuReminderCountsOnlyAffordableSkillsOfOpenKinds) {
  Engine::Strategy::Skill::SkillConfig config;
  config.EntitySkills[EntityType::Statue] = EntitySkill{EntityType::Statue, {Skill{"s", "", 900, 10, {}}}};
  // The skills named skill_buy_speed and defend_unit are the cheapest here, yet they must not
  // raise the reminder. Their price of 100 makes a wrongly counted one show up in the rows with
  // few coins.
  config.EntitySkills[EntityType::Sword] =
      EntitySkill{EntityType::Sword, {Skill{"skill_buy_speed", "", 100, 10, {}}, Skill{"w", "", 700, 10, {}}}};
  config.EntitySkills[EntityType::Spear] = EntitySkill{EntityType::Spear, {Skill{"defend_unit", "", 100, 10, {}}}};
  config.EntitySkills[EntityType::Archer] = EntitySkill{EntityType::Archer, {Skill{"a", "", 200, 10, {}}}};
  const Engine::Strategy::Skill::DefaultSkillManager skills(config);
  FixedUpgrades upgrades;
  upgrades.table[EntityType::Statue][0] = 1;  // past the free first upgrade: 900 + 500
  // The 3 is the Archer's threshold: a last level of 2 keeps it closed and 3 opens it, so the
  // bound is inclusive.
  const LevelStoreManager::UnlockLevels unlock{0, 0, 3, 5, 7, 9};
  struct Case {
    int points, coins, lastLevel;
    bool reminder;
  };
  // Prices are inclusive too: 700 coins buy the Sword's second skill at exactly 700, and 1400 the
  // statue's at 900 + 500.
  const Case cases[] = {
      {0, 5000, 9, false},  // no point
      {1, 650, 2, false},   // the Sword's training speed alone is cheap enough; the Archer is locked
      {1, 650, 3, true},    // the Archer opens
      {1, 150, 9, false},   // only training speed and the spear's defence are that cheap
      {1, 700, 1, true},    // the Sword's second skill
      {1, 1400, 0, true},   // the statue is always open
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpgradeRules::HasAffordableUpgrade(skills, upgrades, c.points, c.coins, c.lastLevel, unlock), c.reminder)
        << c.points << " " << c.coins << " " << c.lastLevel;
  }
  upgrades.table[EntityType::Statue][0] = 10;  // both at their bound
  upgrades.table[EntityType::Sword][1] = 10;
  // Coins are plentiful, so only the bounds can silence the reminder. Last level 2 matters, since
  // an open Archer would bring it back with its skill at 200.
  EXPECT_FALSE(UpgradeRules::HasAffordableUpgrade(skills, upgrades, 1, 99999, 2, unlock));
}

}  // namespace
}  // namespace Varnhold::Manager
