/*
 * Tests how skill lists are built for both sides and how their values are totalled. Helpers make a
 * skill table in code, a builder turns it into elements grouped by target kind, and the tests
 * compare ids, values and amounts. Ally values come from stored levels; enemy values come from
 * points spread by a random generator, so those tests choose a seed, check a sum, or compare two
 * runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Strategy/Skill/SkillLists.h"
#include "stage/base/Log.h"
#include "stage/base/Random.h"

namespace Engine::Strategy::Skill {
namespace {

using Entities::EntityType;

// A kind with one one-element skill per id; skill k has the effect ids[k] on its own kind, amount k + 1.
EntitySkill KindWithSkills(EntityType type, const std::vector<std::string>& ids) {
  EntitySkill entity{type, {}};
  for (std::size_t k = 0; k < ids.size(); ++k) {
    // The amounts differ from skill to skill, so a resulting element shows which skill it came
    // from even when two share an effect id.
    entity.Skills.push_back({"skill" + std::to_string(k), "", 0, 10, {{ids[k], "", static_cast<std::int32_t>(k + 1)}}});
  }
  return entity;
}

SkillConfig ConfigOf(std::vector<EntitySkill> entities) {
  SkillConfig config;
  for (EntitySkill& entity : entities) config.EntitySkills.emplace(entity.Type, std::move(entity));
  return config;
}

// A seed whose first coin flip is `flip`: tests of one spread search for a seed that takes it.
std::uint64_t SeedWhereFirstFlipIs(int flip) {
  // There is no upper bound: flip must be a value that Range(0, 2) can return, or the search never
  // ends.
  for (std::uint64_t seed = 1;; ++seed) {
    stage::Random random(seed);
    if (random.Range(0, 2) == flip) return seed;
  }
}

std::vector<std::int32_t> Values(const std::vector<SkillElement>& elements) {
  std::vector<std::int32_t> values;
  for (const SkillElement& element : elements) values.push_back(element.Value);
  return values;
}

TEST(SkillListsTest, AllyLevelsGiveOneElementPerSkillInOrderUnderTheirTargets) {
  EntitySkill statue = KindWithSkills(EntityType::Statue, {"health", "gold", "damage", "defense", "damage"});
  // The last skill aims at another kind, so its element must land in that kind's list, with level
  // 2 and amount 5. Skills at level 0 stay listed.
  statue.Skills[4].Elements[0].Target = "ArcherTower";
  const SkillList list = BuildAllySkillList(ConfigOf({statue}), {{EntityType::Statue, {3, 0, 1, 0, 2}}});
  EXPECT_EQ(list.at(EntityType::Statue),
            (std::vector<SkillElement>{{IDSkill::Health, 3, 1}, {IDSkill::Gold, 0, 2}, {IDSkill::Damage, 1, 3},
                                       {IDSkill::Defense, 0, 4}}));
  EXPECT_EQ(list.at(EntityType::ArcherTower), (std::vector<SkillElement>{{IDSkill::Damage, 2, 5}}));
}

TEST(SkillListsTest, AllySkillsPastTheFiveStoredLevelsReadTheFirstLevel) {
  const SkillConfig config =
      ConfigOf({KindWithSkills(EntityType::Sword, {"damage", "health", "bag", "defense", "gold", "speed_move"})});
  // Six skills meet five levels: the sixth takes 4 again, from the first level.
  const SkillList list = BuildAllySkillList(config, {{EntityType::Sword, {4, 1, 0, 0, 2}}});
  EXPECT_EQ(Values(list.at(EntityType::Sword)), (std::vector<std::int32_t>{4, 1, 0, 0, 2, 4}));
}

TEST(SkillListsTest, AllyKindsMissingFromTheTableAreSkippedWithALogLine) {
  stage::ScopedLogCapture capture;
  const SkillList list = BuildAllySkillList(ConfigOf({}), {{EntityType::Catapult, {1, 1, 1, 1, 1}}});
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(capture.Sink().Contains("Catapult"));
}

TEST(SkillListsTest, EnemyEqualSpreadGivesNothingToTheLastSkill) {
  struct Case {
    std::vector<std::string> skills;
    std::int32_t points;
    std::vector<std::int32_t> values;
  };
  // The last skill gets no element and the others share evenly, the remainder going to the front:
  // 7 points over three skills make 3, 2, 2. With 0 points the elements remain at value 0, and a
  // lone skill leaves nobody to receive anything.
  const Case cases[] = {
      {{"damage", "health", "defense", "speed_buy"}, 7, {3, 2, 2}},
      {{"damage", "health", "speed_buy"}, 0, {0, 0}},
      {{"damage"}, 2, {}},
  };
  const std::uint64_t seed = SeedWhereFirstFlipIs(1);
  for (const Case& c : cases) {
    // Each case needs a fresh generator, since earlier draws would have moved it past the chosen
    // first flip.
    stage::Random random(seed);
    const std::int32_t points[] = {c.points};
    const SkillList list = BuildEnemySkillList(ConfigOf({KindWithSkills(EntityType::Miner, c.skills)}), points, random);
    const auto found = list.find(EntityType::Miner);
    EXPECT_EQ(found == list.end() ? std::vector<std::int32_t>{} : Values(found->second), c.values) << c.points;
  }
}

TEST(SkillListsTest, EnemyRandomSpreadMergesPointsOnTheSameEffect) {
  stage::Random random(SeedWhereFirstFlipIs(0));
  const std::int32_t points[] = {2};
  const SkillList list = BuildEnemySkillList(ConfigOf({KindWithSkills(EntityType::Miner, {"bag"})}), points, random);
  // Two points on one effect become one element of value 2. Unlike in the equal spread, a lone
  // skill does receive points.
  EXPECT_EQ(list.at(EntityType::Miner), (std::vector<SkillElement>{{IDSkill::Bag, 2, 1}}));
}

TEST(SkillListsTest, EnemyRandomSpreadNeverDrawsTheLastSkill) {
  stage::Random random(SeedWhereFirstFlipIs(0));
  // With 40 points a drawable last skill would almost surely turn up; the sum shows that no point
  // is lost.
  const std::int32_t points[] = {40};
  const SkillList list =
      BuildEnemySkillList(ConfigOf({KindWithSkills(EntityType::Miner, {"bag", "health", "speed_buy"})}), points, random);
  std::int32_t total = 0;
  for (const SkillElement& element : list.at(EntityType::Miner)) {
    EXPECT_NE(element.Id, IDSkill::SpeedBuy);
    total += element.Value;
  }
  EXPECT_EQ(total, 40);
}

TEST(SkillListsTest, EnemyPositionsAreTheKindsInPlanOrderAndAFixedSeedRepeats) {
  std::vector<EntitySkill> kinds;
  for (EntityType type : {EntityType::Miner, EntityType::Sword, EntityType::Archer, EntityType::Spear,
                          EntityType::Wizard, EntityType::Giant, EntityType::Statue}) {
    kinds.push_back(KindWithSkills(type, {"damage", "health", "speed_buy"}));
  }
  const SkillConfig config = ConfigOf(kinds);
  // The 5 stands at index 6, the Statue's position. The sum is checked because the split between
  // its skills may vary with the seed.
  const std::int32_t points[] = {0, 0, 0, 0, 0, 0, 5};
  stage::Random first(42);
  stage::Random second(42);
  const SkillList list = BuildEnemySkillList(config, points, first);
  EXPECT_EQ(list, BuildEnemySkillList(config, points, second));
  std::int32_t statuePoints = 0;
  for (const SkillElement& element : list.at(EntityType::Statue)) statuePoints += element.Value;
  EXPECT_EQ(statuePoints, 5);
}

TEST(SkillListsTest, EnemyPointsForKindsWithoutSkillsAreDroppedWithALogLine) {
  stage::ScopedLogCapture capture;
  stage::Random random(7);
  // Index 1 is the Sword, which is in the table but has no skills; index 7 lies past the seven
  // kinds. Both amounts are dropped.
  const std::int32_t points[] = {0, 3, 0, 0, 0, 0, 0, 9};
  const SkillList list = BuildEnemySkillList(ConfigOf({EntitySkill{EntityType::Sword, {}}}), points, random);
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(capture.Sink().Contains("Sword"));
  EXPECT_TRUE(capture.Sink().Contains("extra"));
}

TEST(SkillListsTest, TotalSkillDividesEachValueByItsPositionsStep) {
  // Fractions are cut off: 4 by step 5 adds nothing to the total.
  const std::vector<SkillElement> elements{{IDSkill::Health, 6, 1}, {IDSkill::Gold, 5, 1}, {IDSkill::Damage, 9, 1},
                                           {IDSkill::Bag, 4, 1},    {IDSkill::Minion, 8, 1}, {IDSkill::Range, 3, 1}};
  const std::int32_t steps[] = {2, 0, 3, 5, 4};
  // 3 + 0 (zero step) + 3 + 0 + 2 + 3 (no step: counted by 1)
  EXPECT_EQ(TotalSkill(elements, steps), 11);
  EXPECT_EQ(TotalSkill({}, steps), 0);
}

}  // namespace
}  // namespace Engine::Strategy::Skill
