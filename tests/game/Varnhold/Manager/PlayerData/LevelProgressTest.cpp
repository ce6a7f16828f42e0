/*
 * Exercises the level progress service over an in-memory store and a virtual clock: what level,
 * points, unlocks, costs and backgrounds it reports, and when it writes its record. A test either
 * leaves the store empty or seeds a saved record, starts the service, then reads the getters and
 * the write count of the record's key. Starting again over the same store plays the part of an app
 * restart, which is how the tests tell saved state from state held in memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayerDataFixture.h"
#include "Varnhold/Manager/PlayerData/DefaultLevelStoreManager.h"

namespace Varnhold::Manager::Testing {
namespace {

using Engine::Entities::EntityType;
using Engine::Strategy::BoosterType;

constexpr const char* kKey = "level_manager";

class LevelProgressTest : public PlayerDataTest {
 protected:
  // Replaces the service held in levels_, so a reference returned by an earlier call dangles once
  // this runs again.
  DefaultLevelStoreManager& Start() { return StartService(levels_, second_, config_); }

  // A saved record at the level, written today.
  void SaveAtLevel(int level, int points) {
    // NowText reads the virtual clock, so the record carries the current day and the next start
    // has no new day to record.
    second_.SetString(kKey, R"({"LastLevel":)" + std::to_string(level) + R"(,"UpgradePoints":)" +
                                std::to_string(points) + R"(,"startTime":")" + NowText() +
                                R"(","viewCount":3,"speedCount":3,"enableDebug":false})");
    // The seeding itself counts as a write; clearing it leaves later counts to the service alone.
    second_.ClearWrites();
  }

  std::unique_ptr<DefaultLevelStoreManager> levels_;
};

TEST_F(LevelProgressTest, FirstRunStartsAtLevelOneAndWritesNothing) {
  const auto& levels = Start();
  EXPECT_EQ(levels.GetLastLevel(), 1);
  EXPECT_EQ(levels.UpgradePoints(), 2);
  EXPECT_EQ(levels.ViewCount(), 3);
  EXPECT_EQ(levels.SpeedCount(), 3);
  EXPECT_FALSE(levels.EnableDebug());
  EXPECT_EQ(levels.NewBoosterUnlock(), BoosterType::Unknown);
  EXPECT_EQ(second_.Writes(kKey), 0);
}

TEST_F(LevelProgressTest, MissingPointsAreRebuiltFromTheLevel) {
  SaveAtLevel(10, -1);
  // A saved -1 stands for missing points: level 10 gives 18, and the rebuilt number is not written
  // back during the start.
  EXPECT_EQ(Start().UpgradePoints(), 18);
  EXPECT_EQ(second_.Writes(kKey), 0);
}

TEST_F(LevelProgressTest, WinningAdvancesAndUnlocks) {
  struct Case {
    const char* name;
    int lastLevel;
    bool tutorial;
    int won;
    int expectedLevel;
    int expectedPoints;
    EntityType troop;
    BoosterType booster;
  };
  // Every case starts with 10 points. A first win adds 4 and moves up one level, a replay of level
  // 2 from level 5 adds nothing but still reports the unlocks of level 2, and level 120 pays the 4
  // points without moving on. In the tutorial nothing changes.
  const Case cases[] = {
      {"first win of level 1", 1, false, 1, 2, 14, EntityType::Unknown, BoosterType::SwordRage},
      {"first win of level 2", 2, false, 2, 3, 14, EntityType::Archer, BoosterType::RainArrow},
      {"replay of level 2", 5, false, 2, 5, 10, EntityType::Archer, BoosterType::RainArrow},
      {"first win of level 4", 4, false, 4, 5, 14, EntityType::Spear, BoosterType::SpearMadness},
      {"first win of level 6", 6, false, 6, 7, 14, EntityType::Wizard, BoosterType::Healer},
      {"first win of level 8", 8, false, 8, 9, 14, EntityType::Giant, BoosterType::Griffon},
      {"first win of level 9", 9, false, 9, 10, 14, EntityType::Unknown, BoosterType::GoldenSpear},
      {"first win of level 30", 30, false, 30, 31, 14, EntityType::Unknown, BoosterType::Unknown},
      {"the last level again", 120, false, 120, 120, 14, EntityType::Unknown, BoosterType::Unknown},
      {"in the tutorial", 1, true, 1, 1, 10, EntityType::Unknown, BoosterType::Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveAtLevel(c.lastLevel, 10);
    auto& levels = Start();
    levels.SetIsPlayingTutorial(c.tutorial);
    levels.FinishLevel(c.won);
    levels.SetIsPlayingTutorial(false);
    EXPECT_EQ(levels.GetLastLevel(), c.expectedLevel);
    EXPECT_EQ(levels.UpgradePoints(), c.expectedPoints);
    EXPECT_EQ(levels.NewTroopUnlock(), c.troop);
    EXPECT_EQ(levels.NewBoosterUnlock(), c.booster);
    EXPECT_EQ(levels.HadWiner(), !c.tutorial);
    // A fresh start reads the points back from the store, which proves they were saved. It
    // destroys the service behind levels, so it has to stay the last check of the loop.
    EXPECT_EQ(Start().UpgradePoints(), c.expectedPoints);
  }
}

TEST_F(LevelProgressTest, TheBuiltInCostTablePricesEveryLevel) {
  struct Range {
    int first;
    int last;
    int cost;
  };
  // Both ends are inclusive and the ranges join without a gap from 1 to 120, so each price step is
  // tested on both sides.
  const Range ranges[] = {{1, 5, 100}, {6, 10, 200}, {11, 20, 300}, {21, 30, 400}, {31, 120, 500}};
  auto& levels = Start();
  for (const Range& range : ranges) {
    for (int level = range.first; level <= range.last; ++level) {
      levels.Setlevel(level);
      EXPECT_EQ(levels.GetLevelCost(), range.cost) << "level " << level;
    }
  }
  // The loop leaves the service at level 120, where GetLevelCost gives 500; LevelCost still gives
  // 100, so it does not follow the level.
  EXPECT_EQ(levels.LevelCost(), 100);
}

TEST_F(LevelProgressTest, RemoteCostTables) {
  struct Case {
    const char* config;
    int level;
    int cost;
  };
  // A threshold belongs to its own band: level 40 costs 300, while 41 lies past the last threshold
  // and gets the first cost, 100. With two costs for three bands, level 30 takes the last one,
  // 200. When the costs are empty the remote thresholds still choose the band: level 15 falls in
  // the second one and pays the built-in 200, not the 300 of the built-in table.
  const Case cases[] = {
      {R"({"threshold_levels":[10,20,40],"levelcosts":[100,200,300]})", 41, 100},
      {R"({"threshold_levels":[10,20,40],"levelcosts":[100,200,300]})", 40, 300},
      {R"({"threshold_levels":[10,20,40],"levelcosts":[100,200]})", 30, 200},
      {R"({"threshold_levels":[],"levelcosts":[150]})", 7, 150},
      // No remote costs: the built-in ones, never a free level.
      {R"({"threshold_levels":[10],"levelcosts":[]})", 7, 100},
      {R"({"threshold_levels":[10,20],"levelcosts":[]})", 15, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    config_.SetDefaultString("general_config", c.config);
    auto& levels = Start();
    levels.Setlevel(c.level);
    EXPECT_EQ(levels.GetLevelCost(), c.cost);
  }
}

TEST_F(LevelProgressTest, ASavedLevelOutsideTheCampaignIsHeldToIt) {
  // The lower bound is 0, not the level 1 of a first run.
  for (const auto& [saved, held] : {std::pair{500, 120}, std::pair{-4, 0}, std::pair{37, 37}}) {
    SaveAtLevel(saved, 9);
    EXPECT_EQ(Start().GetLastLevel(), held) << saved;
  }
}

TEST_F(LevelProgressTest, WinCoinsAndBackgrounds) {
  auto& levels = Start();
  EXPECT_EQ(levels.GetBonusCoins(true), 2800);
  EXPECT_EQ(levels.GetBonusCoins(false), 0);
  EXPECT_EQ(levels.GetTutorialBonusGems(), 20);
  // Backgrounds repeat in a cycle of six: level 7 is back at 1 and level 12 at 6. Level 0 shares
  // background 1 with level 1.
  const std::pair<int, int> backgrounds[] = {{0, 1}, {1, 1}, {6, 6}, {7, 1}, {12, 6}, {120, 6}};
  for (const auto& [level, background] : backgrounds) {
    levels.Setlevel(level);
    EXPECT_EQ(levels.GetBackgroundIndex(), background) << "level " << level;
  }
}

TEST_F(LevelProgressTest, SetlevelKeepsWithinTheCampaign) {
  auto& levels = Start();
  levels.Setlevel(500);
  EXPECT_EQ(levels.GetLastLevel(), 120);
  levels.Setlevel(-3);
  EXPECT_EQ(levels.GetLastLevel(), 0);
  // The level is already 0 after the clamped -3, so setting 0 is no change and must not write.
  second_.ClearWrites();
  levels.Setlevel(0);
  EXPECT_EQ(second_.Writes(kKey), 0);
}

TEST_F(LevelProgressTest, PointsNeverGoBelowZeroAndTheAllowancesStayFull) {
  auto& levels = Start();
  levels.SetUpgradePoints(-7);
  EXPECT_EQ(levels.UpgradePoints(), 0);
  // The setters are called with smaller values, yet both allowances still read 3.
  levels.SetViewCount(0);
  levels.SetSpeedCount(1);
  EXPECT_EQ(levels.ViewCount(), 3);
  EXPECT_EQ(levels.SpeedCount(), 3);
}

TEST_F(LevelProgressTest, ANewCalendarDayWritesANewStart) {
  // A first start stores nothing, so a points change is needed to create the record whose start
  // time is compared below.
  Start().SetUpgradePoints(5);
  const std::string saved = second_.GetString(kKey, "");
  AdvanceHours(20);  // 21:00 local on the same day
  second_.ClearWrites();
  Start();
  EXPECT_EQ(second_.Writes(kKey), 0);

  // The clock began at 01:00 local, so 23 hours later it is 00:00 local but still 23:00 UTC on the
  // first date. The write therefore shows that days are counted in local time.
  AdvanceHours(3);  // past local midnight
  Start();
  EXPECT_EQ(second_.Writes(kKey), 1);
  EXPECT_NE(second_.GetString(kKey, ""), saved);
  EXPECT_NE(second_.GetString(kKey, "").find(NowText()), std::string::npos);
}

TEST_F(LevelProgressTest, TheDebugSwitchFollowsTheSetterRule) {
  auto& levels = Start();
  int calls = 0;
  levels.SetOnEnableDebugChanged([&] { ++calls; });
  // The switch is already off, so neither the callback nor the store may be touched.
  levels.SetEnableDebug(false);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(second_.Writes(kKey), 0);

  levels.SetEnableDebug(true);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(levels.LevelJsonTest());
  EXPECT_EQ(second_.Writes(kKey), 1);
  levels.SetEnableDebug(true);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Start().EnableDebug());
  // After the restart the reference in levels is gone, hence levels_. The debug switch was saved,
  // but the LevelJsonTest flag that was raised with it is not restored.
  EXPECT_FALSE(levels_->LevelJsonTest());
}

TEST_F(LevelProgressTest, TheRecordKeepsItsMemberOrder) {
  Start().SetUpgradePoints(9);
  // The whole text is compared, so a reordered member or an added space fails here. SaveAtLevel
  // writes the same layout by hand and has to change along with it.
  EXPECT_EQ(second_.GetString(kKey, ""), R"({"LastLevel":1,"UpgradePoints":9,"startTime":")" + NowText() +
                                              R"(","viewCount":3,"speedCount":3,"enableDebug":false})");
}

TEST_F(LevelProgressTest, BattleStampsUseEpochSeconds) {
  auto& levels = Start();
  // The win comes first so that there is a winner flag for StartGame to clear.
  levels.FinishLevel(1);
  levels.StartGame();
  EXPECT_FALSE(levels.HadWiner());
  // The virtual clock moves 42 seconds without waiting, and the stamps must differ by exactly that
  // many whole seconds.
  clock_.Advance(42.0);
  levels.EndGame();
  EXPECT_EQ(levels.TimeEnd() - levels.TimeBegin(), 42);
}

}  // namespace
}  // namespace Varnhold::Manager::Testing
