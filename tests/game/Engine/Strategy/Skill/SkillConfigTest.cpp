/*
 * Checks how the skill table is parsed, what happens to texts it cannot use, and how an element's
 * texts become a skill id and a target kind. Parse reports failure in its result, while Read
 * always gives back a table, using the built-in default when the configured text fails.
 */
#include <gtest/gtest.h>

#include "Engine/Strategy/Skill/SkillConfig.h"
#include "game/Engine/Strategy/RemoteConfigFixture.h"
#include "stage/base/Log.h"

namespace Engine::Strategy::Skill {
namespace {

using Entities::EntityType;

TEST(SkillConfigTest, ReadsEveryMemberWithAbsentOnesAsZeroOrEmpty) {
  const auto config = SkillConfig::Parse(R"({"entities":[{"type":"Wizard","skills":[
    {"name":"skill_wizard_magic","description":"d","price":700,"max":10,
     "elements":[{"id":"damage","target":"Wizard","amount":4},{"id":"minion"}]},{}]}]})");
  ASSERT_TRUE(config);
  const EntitySkill* wizard = config.Value().Find(EntityType::Wizard);
  ASSERT_NE(wizard, nullptr);
  // The empty object still counts as a skill. Keeping its place matters because stored levels are
  // matched to skills by position.
  ASSERT_EQ(wizard->Skills.size(), 2U);
  EXPECT_EQ(wizard->Skills[0].Name, "skill_wizard_magic");
  EXPECT_EQ(wizard->Skills[0].Price, 700);
  EXPECT_EQ(wizard->Skills[0].Max, 10);
  EXPECT_EQ(wizard->Skills[0].Elements[1].Amount, 0);
  EXPECT_EQ(wizard->Skills[1].Max, 0);
  EXPECT_EQ(config.Value().Find(EntityType::Giant), nullptr);
}

TEST(SkillConfigTest, UnusableTextsFallBackToTheBuiltInDefaultWithALogLine) {
  const auto shipped = SkillConfig::Parse(testing::AssetText("Configs/entity_skills_lang"));
  ASSERT_TRUE(shipped);
  // An unfinished object, valid JSON that is not an object, a kind that may not have skills, and a
  // row without a type. The last two fail the whole table instead of being skipped.
  const std::string broken[] = {"{", "7", R"({"entities":[{"type":"Minion","skills":[]}]})",
                                R"({"entities":[{"skills":[]}]})"};
  for (const std::string& text : broken) {
    const testing::ScopedRemoteText remote(SkillConfig::kConfigKey, text);
    stage::ScopedLogCapture capture;
    const SkillConfig config = SkillConfig::Read();
    // The row count stands for the default table; the log check below confirms that the configured
    // text was refused.
    EXPECT_EQ(config.EntitySkills.size(), shipped.Value().EntitySkills.size()) << text;
    EXPECT_TRUE(capture.Sink().Contains("\"entity_skills_v4\"")) << text;
  }
}

TEST(SkillConfigTest, TargetsOutsideTheTableMeanTheOwningKind) {
  struct Case {
    std::string target;
    EntityType expected;
  };
  // Minion and Catapult are real kinds, yet as targets they fall back to the owner just like the
  // unknown "Dragon". ArcherTower and Statue are accepted although the owner is Spear.
  const Case cases[] = {{"ArcherTower", EntityType::ArcherTower}, {"Statue", EntityType::Statue},
                        {"", EntityType::Spear},                  {"Minion", EntityType::Spear},
                        {"Catapult", EntityType::Spear},          {"Dragon", EntityType::Spear}};
  for (const Case& c : cases) EXPECT_EQ(SkillTarget({"damage", c.target, 1}, EntityType::Spear), c.expected) << c.target;
  EXPECT_EQ(SkillId({"speed_move", "", 1}), IDSkill::SpeedMove);
  // An unknown id does not fail; it becomes Unknown.
  EXPECT_EQ(SkillId({"fly", "", 1}), IDSkill::Unknown);
}

}  // namespace
}  // namespace Engine::Strategy::Skill
