/*
 * Checks how a level's enemy record is read from JSON and when it counts as having reinforcements.
 * FromJson fills the nested starters as well, and is tried with a full record, with odd key
 * spellings and with missing members. Keys are matched in any case while the texts of mode and
 * faction are not, a difference that is easy to lose in a change.
 */
#include <gtest/gtest.h>

#include "Engine/Strategy/Level/EnemyStrategy.h"

namespace Engine::Strategy::Level {
namespace {

using Manager::LevelMode;

// Takes literal JSON only: a text that is not valid JSON is not what these tests are about.
EnemyStrategy Parse(const char* text) { return EnemyStrategy::FromJson(stage::Json::parse(text)); }

TEST(EnemyStrategyTest, ReadsEveryMember) {
  // The lists have different lengths on purpose. Starter soldiers of two and three numbers, and
  // waves of two and three, must come back as written, without padding to a common length.
  const EnemyStrategy record = Parse(R"({
    "level": 7, "mode": "defense",
    "starters": [{"faction": "ally", "gold": 600, "mine": 2, "soldiers": [2, 1]},
                 {"faction": "enemy", "gold": 650, "mine": 3, "soldiers": [1, 0, 2]}],
    "soldiers": [3, 30, 10, 0, 0, 0, 1], "skills": [1, 2, 3, 4, 5, 6, 7],
    "reinforcements": [0, 2, 1], "attack_waves": [[0, 3], [0, 4, 1]], "attack_delay": 12.5})");
  EXPECT_EQ(record.Level, 7);
  EXPECT_EQ(record.Mode, LevelMode::Defense);
  ASSERT_EQ(record.Starters.size(), 2U);
  EXPECT_EQ(record.Starters[0].FactionType, Entities::FactionType::Ally);
  EXPECT_EQ(record.Starters[0].Gold, 600);
  EXPECT_EQ(record.Starters[0].Mine, 2);
  EXPECT_EQ(record.Starters[0].Soldiers, (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(record.Starters[1].FactionType, Entities::FactionType::Enemy);
  EXPECT_EQ(record.Starters[1].Soldiers, (std::vector<std::int32_t>{1, 0, 2}));
  EXPECT_EQ(record.Soldiers, (std::vector<std::int32_t>{3, 30, 10, 0, 0, 0, 1}));
  EXPECT_EQ(record.Skills, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(record.Reinforcements, (std::vector<std::int32_t>{0, 2, 1}));
  EXPECT_EQ(record.AttackWaves, (std::vector<std::vector<std::int32_t>>{{0, 3}, {0, 4, 1}}));
  EXPECT_FLOAT_EQ(record.AttackDelay, 12.5F);
}

TEST(EnemyStrategyTest, KeysMatchInAnyCaseAndUnknownMembersAreIgnored) {
  // The odd spellings appear at the top level and inside a starter, so the matching has to hold at
  // both depths. The delay is a whole number here and must still be read as a float, and "colour"
  // is skipped without failing the record.
  const EnemyStrategy record = Parse(R"({"MODE": "boss", "Soldiers": [1, 2], "Attack_Delay": 3,
    "Starters": [{"FACTION": "enemy", "Gold": 90}], "colour": "red"})");
  EXPECT_EQ(record.Mode, LevelMode::Boss);
  EXPECT_EQ(record.Soldiers, (std::vector<std::int32_t>{1, 2}));
  EXPECT_FLOAT_EQ(record.AttackDelay, 3.0F);
  ASSERT_EQ(record.Starters.size(), 1U);
  EXPECT_EQ(record.Starters[0].FactionType, Entities::FactionType::Enemy);
  EXPECT_EQ(record.Starters[0].Gold, 90);
}

TEST(EnemyStrategyTest, AbsentMembersReadAsZeroOrEmpty) {
  // The empty object still counts as a starter. It gets the faction Unknown, and so belongs to
  // neither side, while a missing mode reads as Dual.
  const EnemyStrategy record = Parse(R"({"starters": [{}]})");
  EXPECT_EQ(record.Level, 0);
  EXPECT_EQ(record.Mode, LevelMode::Dual);
  EXPECT_TRUE(record.Soldiers.empty());
  EXPECT_TRUE(record.Skills.empty());
  EXPECT_TRUE(record.Reinforcements.empty());
  EXPECT_TRUE(record.AttackWaves.empty());
  EXPECT_FLOAT_EQ(record.AttackDelay, 0.0F);
  ASSERT_EQ(record.Starters.size(), 1U);
  EXPECT_EQ(record.Starters[0].FactionType, Entities::FactionType::Unknown);
  EXPECT_EQ(record.Starters[0].Gold, 0);
  EXPECT_EQ(record.Starters[0].Mine, 0);
  EXPECT_TRUE(record.Starters[0].Soldiers.empty());
}

TEST(EnemyStrategyTest, ModeTextsAreCaseSensitive) {
  // A text that matches no mode exactly becomes Dual, so "BOSS" gives Dual and not Boss. "Dual"
  // therefore cannot tell a caller whether the mode was given, absent or misspelled.
  const std::pair<const char*, LevelMode> cases[] = {{"defense", LevelMode::Defense}, {"boss", LevelMode::Boss},
                                                     {"dual", LevelMode::Dual},       {"Defense", LevelMode::Dual},
                                                     {"BOSS", LevelMode::Dual},       {"", LevelMode::Dual}};
  for (const auto& [text, mode] : cases) {
    EXPECT_EQ(EnemyStrategy::FromJson(stage::Json{{"mode", text}}).Mode, mode) << text;
  }
}

TEST(EnemyStrategyTest, ReinforcementsCountOnlyWhenTheirSumIsPositive) {
  const std::pair<std::vector<std::int32_t>, bool> cases[] = {
      {{}, false}, {{0, 0, 0}, false}, {{0, 1}, true}, {{2, -2}, false}, {{2147483647, 1}, true}};
  for (const auto& [reinforcements, had] : cases) {
    EnemyStrategy record;
    record.Reinforcements = reinforcements;
    EXPECT_EQ(record.IsHadReinforcement(), had) << ::testing::PrintToString(reinforcements);
  }
}

}  // namespace
}  // namespace Engine::Strategy::Level
