/*
 * Checks how runs of wins and losses become an enemy power multiplier and a permission to attack,
 * and how both streaks are saved as JSON. A manager is initialized before its streaks are used;
 * OnVictory and OnDefeated then move the streaks and save them. The primary preferences are the
 * link between one manager and the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayerDataFixture.h"
#include "Varnhold/Manager/PlayerData/GameDifficultManager.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"

namespace Varnhold::Manager::Testing {
namespace {

class DifficultyTest : public PlayerDataTest {
 protected:
  [[nodiscard]] static std::string Saved() {
    // The fallback text tells a missing record from one saved with zeros.
    return PlayerPrefs::Primary().GetString(SaveKeys::kDifficultSave, "<none>");
  }
};

TEST_F(DifficultyTest, FirstRunIsNeutralAndWritesNothing) {
  GameDifficultManager difficulty;
  EXPECT_TRUE(difficulty.Initialize().Result());
  EXPECT_EQ(difficulty.WinChain(), 0);
  EXPECT_EQ(difficulty.LoseChain(), 0);
  EXPECT_FLOAT_EQ(difficulty.GetEnemyPowerBooster(), 1.0f);
  EXPECT_TRUE(difficulty.CanEnemyAttack());
  EXPECT_EQ(Saved(), "<none>");
}

TEST_F(DifficultyTest, TheMultiplierFollowsTheStreaks) {
  struct Step {
    bool won;
    float multiplier;
    bool canAttack;
    const char* saved;
  };
  // The rows build on each other. Wins one and two stay at 1.0, the third gives 1.2, the fifth
  // 1.4, and the sixth adds nothing. One loss clears the win streak and gives 0.8; the second
  // gives 0.5 and stops attacks until a win restores 1.0.
  const Step steps[] = {
      {true, 1.0f, true, R"({"winChain":1,"loseChain":0})"},  {true, 1.0f, true, R"({"winChain":2,"loseChain":0})"},
      {true, 1.2f, true, R"({"winChain":3,"loseChain":0})"},  {true, 1.3f, true, R"({"winChain":4,"loseChain":0})"},
      {true, 1.4f, true, R"({"winChain":5,"loseChain":0})"},  {true, 1.4f, true, R"({"winChain":6,"loseChain":0})"},
      {false, 0.8f, true, R"({"winChain":0,"loseChain":1})"}, {false, 0.5f, false, R"({"winChain":0,"loseChain":2})"},
      {false, 0.5f, false, R"({"winChain":0,"loseChain":3})"}, {true, 1.0f, true, R"({"winChain":1,"loseChain":0})"},
  };
  GameDifficultManager difficulty;
  (void)difficulty.Initialize();
  int index = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(index++);
    if (step.won) {
      difficulty.OnVictory();
    } else {
      difficulty.OnDefeated();
    }
    EXPECT_FLOAT_EQ(difficulty.GetEnemyPowerBooster(), step.multiplier);
    EXPECT_EQ(difficulty.CanEnemyAttack(), step.canAttack);
    EXPECT_EQ(Saved(), step.saved);
  }
}

TEST_F(DifficultyTest, TheStreaksSurviveARestart) {
  {
    // The first manager is gone before the next is built, so the three wins can come back through
    // the store alone.
    GameDifficultManager difficulty;
    (void)difficulty.Initialize();
    for (int i = 0; i < 3; ++i) difficulty.OnVictory();
  }
  GameDifficultManager restarted;
  (void)restarted.Initialize();
  EXPECT_EQ(restarted.WinChain(), 3);
  EXPECT_FLOAT_EQ(restarted.GetEnemyPowerBooster(), 1.2f);
}

TEST_F(DifficultyTest, InitializeReadsTheStoreAgainAndSurvivesABadText) {
  GameDifficultManager difficulty;
  PlayerPrefs::Primary().SetString(SaveKeys::kDifficultSave, R"({"winChain":0,"loseChain":2})");
  (void)difficulty.Initialize();
  EXPECT_FALSE(difficulty.CanEnemyAttack());
  // The same object still holds two losses here, so unreadable text must set the streaks back to
  // zero rather than leave them as they were.
  PlayerPrefs::Primary().SetString(SaveKeys::kDifficultSave, "not json");
  (void)difficulty.Initialize();
  EXPECT_EQ(difficulty.LoseChain(), 0);
  EXPECT_TRUE(difficulty.CanEnemyAttack());
}

}  // namespace
}  // namespace Varnhold::Manager::Testing
