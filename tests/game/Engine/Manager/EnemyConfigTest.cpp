/*
 * Checks how level text becomes a list of records, and that the shipped campaign keeps to its
 * pattern. Parse gives a result that tests as false on failure, and Find then returns the record
 * at a position or null. The last test reads the real configuration through the resource loader,
 * so it depends on that data as well as on the parser.
 */
#include "Engine/Manager/EnemyConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "stage/res/Resources.h"

namespace Engine::Manager {
namespace {

TEST(EnemyConfigTest, TheRecordOfALevelIsItsPositionNotItsLevelMember) {
  // The key is written with a capital here and in lower case in the next test; both are accepted.
  const auto config = EnemyConfig::Parse(R"({"Levels": [{"level": 5, "attack_delay": 1}, {"level": 0, "attack_delay": 2}]})");
  ASSERT_TRUE(config);
  ASSERT_NE(config.Value().Find(0), nullptr);
  EXPECT_FLOAT_EQ(config.Value().Find(0)->AttackDelay, 1.0F);
  EXPECT_FLOAT_EQ(config.Value().Find(1)->AttackDelay, 2.0F);
}

TEST(EnemyConfigTest, FindIsNullOutsideTheListAndForAMalformedEntry) {
  // The malformed entries keep their positions. If they were dropped, the last record would move
  // from level 3 to level 1.
  const auto config = EnemyConfig::Parse(R"({"levels": [{}, 7, null, {}]})");
  ASSERT_TRUE(config);
  const std::pair<int, bool> cases[] = {{-2, false}, {-1, false}, {0, true}, {1, false},
                                        {2, false},  {3, true},   {4, false}, {1000, false}};
  for (const auto& [level, found] : cases) EXPECT_EQ(config.Value().Find(level) != nullptr, found) << level;
}

TEST(EnemyConfigTest, ParseFailsOnlyForATextThatIsNotAJsonObject) {
  EXPECT_FALSE(EnemyConfig::Parse("{\"levels\": ["));
  EXPECT_FALSE(EnemyConfig::Parse("[1, 2]"));
  EXPECT_FALSE(EnemyConfig::Parse(""));
  // A member of the wrong type counts as having no levels; it does not make the parse fail.
  const auto noLevels = EnemyConfig::Parse(R"({"levels": "many"})");
  ASSERT_TRUE(noLevels);
  EXPECT_TRUE(noLevels.Value().LevelEnenyStrategys.empty());
}

// The shipped campaign: the tutorial duel, a boss every tenth level, a defence every fifth, and an
// opponent whose skill points and starting gold never drop from one level of a mode to the next.
TEST(EnemyConfigTest, TheShippedCampaignGetsHarderLevelByLevelInEachMode) {
  const auto config = EnemyConfig::Parse(stage::Resources::LoadText("Configs/pve_level_v2").ValueOr(""));
  ASSERT_TRUE(config) << config.Error();
  std::map<LevelMode, std::pair<int, int>> last;
  for (int level = 0; level <= 120; ++level) {
    const Strategy::Level::EnemyStrategy* record = config.Value().Find(level);
    ASSERT_NE(record, nullptr) << level;
    // Ten is tested before five because a multiple of ten is also one of five: 20 is a boss level
    // and 15 a defence. Level 0 divides by both, so it needs the check for being above zero to
    // stay a duel.
    const LevelMode mode = level > 0 && level % 10 == 0 ? LevelMode::Boss
                           : level > 0 && level % 5 == 0 ? LevelMode::Defense
                                                          : LevelMode::Dual;
    EXPECT_EQ(record->Mode, mode) << level;
    ASSERT_EQ(record->Starters.size(), 2U) << level;
    const int skills = std::accumulate(record->Skills.begin(), record->Skills.end(), 0);
    const int gold = record->Starters[1].Gold;
    // Compares with the last level of the same mode, so 15 is held against 5 and not against the
    // boss at 10. The first level of a mode has nothing to be compared with.
    if (const auto previous = last.find(mode); previous != last.end()) {
      EXPECT_GE(skills, previous->second.first) << level;
      EXPECT_GE(gold, previous->second.second) << level;
    }
    last[mode] = {skills, gold};
  }
}

}  // namespace
}  // namespace Engine::Manager
