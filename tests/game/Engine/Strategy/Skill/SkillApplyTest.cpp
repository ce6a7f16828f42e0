/*
 * Checks what each skill effect does to a unit's components once a side's list is applied. The
 * manager is built from the table and the ally levels, and each test makes a unit with base
 * values, applies the list for its kind and reads the components back. Effects differ in how
 * repeats combine: some replace, some add and some multiply. Base values and components must
 * therefore be in place before the skills are applied.
 */
#include <gtest/gtest.h>

#include "Engine/Components/GoldSpawnable.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/Mining.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Entities/Wizard.h"
#include "Engine/Strategy/Reloader/AutoReloader.h"
#include "Engine/Strategy/Skill/DefaultSkillManager.h"
#include "Engine/Strategy/Weapon/GoldSpawner.h"
#include "game/Engine/WorldFixture.h"
#include "stage/base/Random.h"

namespace Engine::Strategy::Skill {
namespace {

using Entities::EntityType;

// Effects are repeated within and across skills to show how they combine. The rows leave out
// "max", and the levels given below still take effect.
constexpr std::string_view kTable = R"({"entities":[{"type":"Sword","skills":[
  {"name":"a","elements":[{"id":"damage","amount":2},{"id":"speed_move","amount":10},{"id":"defense","amount":3}]},
  {"name":"b","elements":[{"id":"damage","amount":5},{"id":"speed_move","amount":20},{"id":"speed_attack","amount":50}]},
  {"name":"c","elements":[{"id":"range","amount":9},{"id":"health","amount":15},{"id":"health","amount":5}]}]},
  {"type":"Miner","skills":[{"name":"dig","elements":[{"id":"speed_attack","amount":50},{"id":"bag","amount":4}]}]},
  {"type":"Statue","skills":[{"name":"gold","elements":[{"id":"gold","amount":3}]}]},
  {"type":"Wizard","skills":[{"name":"summon","elements":[{"id":"minion","amount":1},{"id":"minion","amount":2}]}]}]})";

class SkillApplyTest : public testing::WorldTest {
 protected:
  // The class is the test's Sword whatever the kind; the type passed in is what selects the skill
  // list.
  Entities::Entity& Unit(EntityType type) {
    Entities::Entity& entity = Make<testing::Sword>("Unit", Entities::FactionType::Ally, type);
    entity.GetObject().AddComponent<Components::Move>();
    entity.GetObject().AddComponent<Components::Shootable>();
    entity.GetObject().AddComponent<Components::Health>().SetMaxHealth(100.0F);
    return entity;
  }

  // Must stay above manager_, because members are initialised in declaration order and manager_
  // uses it.
  stage::Random random_{3};
  // A skill's level covers all of its elements. The empty points list leaves the enemy side
  // without skills.
  DefaultSkillManager manager_{SkillConfig::Parse(kTable).Value(),
                               {{EntityType::Sword, {1, 1, 1, 0, 0}},
                                {EntityType::Miner, {1, 0, 0, 0, 0}},
                                {EntityType::Statue, {2, 0, 0, 0, 0}},
                                {EntityType::Wizard, {2, 0, 0, 0, 0}}},
                               {},
                               random_};
};

TEST_F(SkillApplyTest, ReplacingEffectsKeepTheLastAndSpeedsCompound) {
  Entities::Entity& sword = Unit(EntityType::Sword);
  manager_.ApplyAllySkill(sword);
  const auto& shootable = *sword.GetObject().GetComponent<Components::Shootable>();
  // Damage 2 is followed by 5 and the last one stays; adding would give 7.
  EXPECT_EQ(shootable.SkillDamage, 5.0F);
  EXPECT_EQ(shootable.SkillDefense, 3);
  EXPECT_FLOAT_EQ(shootable.SkillSpeed, 1.5F);
  // Speeds are percentages that multiply: 1.10 * 1.20 = 1.32, where adding them would give 1.30.
  EXPECT_FLOAT_EQ(sword.GetObject().GetComponent<Components::Move>()->SkillSpeed, 1.32F);
  // Health amounts add up: 100 + 15 + 5 = 120. Compounding them as percentages would give 120.75.
  EXPECT_EQ(sword.GetObject().GetComponent<Components::Health>()->MaxHealth(), 120.0F);
}

// The sword has skills on the ally side only, and the giant has none at all. Both keep the neutral
// values, 0 for added damage and 1 for the speed factor.
TEST_F(SkillApplyTest, ASideWithoutAListForTheKindChangesNothing) {
  Entities::Entity& sword = Unit(EntityType::Sword);
  manager_.ApplyEnemySkill(sword);
  Entities::Entity& giant = Unit(EntityType::Giant);
  manager_.ApplyAllySkill(giant);
  EXPECT_EQ(sword.GetObject().GetComponent<Components::Shootable>()->SkillDamage, 0.0F);
  EXPECT_EQ(giant.GetObject().GetComponent<Components::Move>()->SkillSpeed, 1.0F);
}

TEST_F(SkillApplyTest, AMinersAttackSpeedIsItsDiggingSpeedAndItsBagGrows) {
  Entities::Entity& miner = Unit(EntityType::Miner);
  auto& mining = miner.GetObject().AddComponent<Components::Mining>();
  mining.SetBagGolds(10);
  manager_.ApplyAllySkill(miner);
  // The 50 percent goes to digging, 1.0 to 1.5, and the attack factor stays neutral. The bag
  // amount is added to the base: 10 + 4 = 14.
  EXPECT_EQ(miner.GetObject().GetComponent<Components::Shootable>()->SkillSpeed, 1.0F);
  EXPECT_FLOAT_EQ(mining.SkillDig, 1.5F);
  EXPECT_EQ(mining.BagGolds(), 14);
}

TEST_F(SkillApplyTest, AGoldSkillSetsTheStatuesIncomeAndStartsItsSpawner) {
  Entities::Entity& statue = Make<testing::Sword>("Statue", Entities::FactionType::Ally, EntityType::Statue);
  auto& spawnable = statue.GetObject().AddComponent<Components::GoldSpawnable>();
  spawnable.SetSkillAmount(1);
  // The spawner has to be attached first, since applying the gold skill is what starts it.
  spawnable.SetSpawner(std::make_unique<Weapon::GoldSpawner>(Weapon::WeaponType::Spawn,
                                                             std::make_unique<Reloader::AutoReloader>(20.0F)));
  manager_.ApplyAllySkill(statue);
  // Level 2 times amount 3 gives 6; adding to the earlier 1 would give 7. BeginSpawn then returns
  // false because the spawner is already running.
  EXPECT_EQ(spawnable.SkillAmount(), 6) << "replaced, not added";
  EXPECT_FALSE(spawnable.Spawner()->BeginSpawn()) << "already spawning";
}

TEST_F(SkillApplyTest, MinionLevelsRaiseAWizardsCapAndAddUp) {
  // A real Wizard is needed here, as the minion cap is kept in that class and not in a component.
  auto& wizard = Make<Entities::Wizard>("Wizard", Entities::FactionType::Ally, EntityType::Wizard);
  wizard.SetMaxMinion(2);
  manager_.ApplyAllySkill(wizard);
  EXPECT_EQ(wizard.MaxMinion(), 2 + 2 * 1 + 2 * 2);
}

}  // namespace
}  // namespace Engine::Strategy::Skill
