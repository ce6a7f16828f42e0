#include <gtest/gtest.h>

#include "Engine/Manager/EnemyConfig.h"

namespace Engine::Manager {
namespace {

TEST(EnemyConfigTest, TheRecordOfALevelIsItsPositionNotItsLevelMember) {
  const auto config = EnemyConfig::Parse(R"({"Levels": [{"level": 5, "attack_delay": 1}, {"level": 0, "attack_delay": 2}]})");
  ASSERT_TRUE(config);
  ASSERT_NE(config.Value().Find(0), nullptr);
  EXPECT_FLOAT_EQ(config.Value().Find(0)->AttackDelay, 1.0F);
  EXPECT_FLOAT_EQ(config.Value().Find(1)->AttackDelay, 2.0F);
}

TEST(EnemyConfigTest, FindIsNullOutsideTheListAndForAMalformedEntry) {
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
  const auto noLevels = EnemyConfig::Parse(R"({"levels": "many"})");
  ASSERT_TRUE(noLevels);
  EXPECT_TRUE(noLevels.Value().LevelEnenyStrategys.empty());
}

}  // namespace
}  // namespace Engine::Manager
