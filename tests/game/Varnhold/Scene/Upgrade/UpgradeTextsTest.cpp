/*
 * Checks the description arguments and the bonus lines that the upgrade screen shows for a skill.
 * The stored value, the step and the training time come from fixed functions, so each text can be
 * worked out by hand: descriptions multiply an element's amount by the value 3, bonuses by the
 * step 2. What varies is the kind, the skill index and the amounts.
 */
#include "Varnhold/Scene/Upgrade/UpgradeTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace Varnhold::Scene {
namespace {

using Engine::Entities::EntityType;
using Engine::Strategy::Skill::ElementSkill;
using Engine::Strategy::Skill::EntitySkill;
using Engine::Strategy::Skill::Skill;

// Every skill of a kind with the given element amounts, four skills long.
EntitySkill Kind(EntityType type, std::vector<std::vector<int>> amounts) {
  EntitySkill entity{type, {}};
  for (const auto& skillAmounts : amounts) {
    Skill skill;
    // The skill gets exactly as many elements as numbers given, so a record that is too short can
    // be made on purpose.
    for (const int amount : skillAmounts) skill.Elements.push_back(ElementSkill{"", "", amount});
    entity.Skills.push_back(skill);
  }
  return entity;
}

// Stored value 3 and step 2 everywhere; training time 4.7 s.
const UpgradeTexts::Skill kSkill{[](std::int32_t) { return 3; }, [](std::int32_t) { return 2; },
                                 [](std::int32_t) { return 4.7F; }};

// Runs both steps, arguments and then template. The three placeholders reveal how many arguments
// came back, since one without a value is left standing.
std::string Description(const EntitySkill& kind, int index) {
  return UpgradeTexts::FormatDescription("{0}|{1}|{2}", UpgradeTexts::DescriptionArguments(kind, index, kSkill));
}

// Sword amounts {2, 3} give 6 and 9. The wizard's {4, 1, 10} reads 12|30|3, so its third element
// comes before its second. The skills with -100 show the training time 4.7 instead of a product.
TEST(UpgradeTextsTest, DescriptionsByKindAndSkill) {
  const EntitySkill sword = Kind(EntityType::Sword, {{2, 3}, {15}, {-100}});
  const EntitySkill wizard = Kind(EntityType::Wizard, {{4, 1, 10}, {15}, {-100}});
  const EntitySkill miner = Kind(EntityType::Miner, {{5}, {5}, {5}, {-100}});
  const EntitySkill statue = Kind(EntityType::Statue, {{200}, {5}, {5}, {2}});
  struct Case {
    const EntitySkill* kind;
    int index;
    const char* text;
  };
  const Case cases[] = {
      {&sword, 0, "6|9|{2}"},  {&sword, 1, "45|{1}|{2}"},  {&sword, 2, "4.7|{1}|{2}"},
      {&wizard, 0, "12|30|3"}, {&wizard, 2, "4.7|{1}|{2}"}, {&miner, 0, "15|{1}|{2}"},
      {&miner, 3, "4.7|{1}|{2}"}, {&statue, 3, "6|{1}|{2}"},
  };
  // Placeholders without an argument stay as they are.
  for (const Case& c : cases) {
    EXPECT_EQ(Description(*c.kind, c.index), c.text) << static_cast<int>(c.kind->Type) << "/" << c.index;
  }
  // This kind yields no arguments at all, although it has a skill with an element.
  EXPECT_TRUE(UpgradeTexts::DescriptionArguments(Kind(EntityType::Catapult, {{1}}), 0, kSkill).empty());
}

// The unit depends on kind and index, not on the amount: the miner's 5 reads +10 at index 0 and
// +10% at index 1, while -100 becomes -200ms. The wizard again lists its first, third and second
// element.
TEST(UpgradeTextsTest, BonusesByKindAndSkill) {
  struct Case {
    EntitySkill kind;
    int index;
    const char* text;
  };
  const Case cases[] = {
      {Kind(EntityType::Miner, {{5}, {5}, {5}, {-100}}), 0, " +10"},
      {Kind(EntityType::Miner, {{5}, {5}, {5}, {-100}}), 1, " +10%"},
      {Kind(EntityType::Miner, {{5}, {5}, {5}, {-100}}), 3, " -200ms"},
      {Kind(EntityType::Sword, {{2, 3}, {15}, {-100}}), 0, " +4\n +6%"},
      {Kind(EntityType::Sword, {{2, 3}, {15}, {-100}}), 1, " +30"},
      {Kind(EntityType::Archer, {{2}, {-100}}), 1, " -200ms"},
      {Kind(EntityType::Spear, {{3}, {5}, {2}, {-100}}), 1, " +10%"},
      {Kind(EntityType::Spear, {{3}, {5}, {2}, {-100}}), 2, " +4"},
      {Kind(EntityType::Wizard, {{4, 1, 10}, {15}, {-100}}), 0, " +8\n +20\n +2"},
      {Kind(EntityType::Giant, {{8}, {100}, {-100}}), 2, " -200ms"},
      {Kind(EntityType::Statue, {{200}, {5}}), 1, " +10"},
      {Kind(EntityType::Catapult, {{1}}), 0, ""},
      {Kind(EntityType::Sword, {{2}}), 0, " +4\n +0%"},  // a short remote record reads its missing element as 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpgradeTexts::Bonus(c.kind, c.index, kSkill), c.text) << static_cast<int>(c.kind.Type) << "/" << c.index;
  }
}

// A float holds 4.7 as about 4.6999998. Rounded to seven significant digits that is 4.700000 and
// prints as 4.7; more digits would bring the tail onto the screen.
TEST(UpgradeTextsTest, TrainingTimesShowAtMostSevenDigits) {
  const UpgradeTexts::Skill drifting{[](std::int32_t) { return 3; }, [](std::int32_t) { return 1; },
                                     [](std::int32_t) { return 5.0F + 3.0F * -0.1F; }};
  EXPECT_EQ(UpgradeTexts::FormatDescription(
                "{0} s", UpgradeTexts::DescriptionArguments(Kind(EntityType::Archer, {{2}, {-100}}), 1, drifting)),
            "4.7 s");
}

}  // namespace
}  // namespace Varnhold::Scene
