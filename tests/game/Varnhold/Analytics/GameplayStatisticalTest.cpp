/*
 * Checks the per-battle spawn statistics: counts of unit kind and reason pairs, gathered between
 * Create and OnGameOver and then sent as analytics events. The statistics live behind a static
 * instance, so a test starts a battle with Create, feeds it through OnSpawn and reads the result
 * either from Values or from the recording analytics service. Ending the battle sends the reports
 * and removes the instance. The conversion of unit kinds to reported names is tested apart,
 * without the fixture.
 */
#include "Varnhold/Analytics/GameplayStatistical.h"

#include <gtest/gtest.h>

#include "AnalyticsFixture.h"

namespace Varnhold::Analytics::Testing {
namespace {

using Engine::Entities::EntityType;

class GameplayStatisticalTest : public AnalyticsFixture {
 protected:
  // A level other than the fake's default 0 shows that the reported level really comes from the
  // level store.
  GameplayStatisticalTest() { levels_->lastLevel = 3; }
  // Runs before the base destructor resets the services. Without it, a battle left open by a test
  // would carry its static instance into the next one.
  ~GameplayStatisticalTest() override { GameplayStatistical::Release(); }

  [[nodiscard]] std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : analytics_->events) names.push_back(event.name);
    return names;
  }
};

TEST_F(GameplayStatisticalTest, CountsPairsInFirstSeenOrderAndReportsThemAfterThePlay) {
  GameplayStatistical::Create();
  GameplayStatistical::OnSpawn(EntityType::Miner, "class_buy_done");
  GameplayStatistical::OnSpawn(EntityType::Miner, "class_used_booster");
  GameplayStatistical::OnSpawn(EntityType::Miner, "class_buy_done");
  GameplayStatistical::OnSpawn(EntityType::Miner, "class_buy_done");

  using Value = GameplayStatistical::GameplayStatisticalValue;
  // Four spawns make two entries: the repeated pair rises to 3 in its first place, and the booster
  // pair stays at 1. Comparing vectors checks the order as well as the counts.
  EXPECT_EQ(GameplayStatistical::Instance()->Values(),
            (std::vector<Value>{{EntityType::Miner, "class_buy_done", 3}, {EntityType::Miner, "class_used_booster", 1}}));

  GameplayStatistical::OnGameOver("display_playing", "play_completed");
  // One event for the play comes first, then one statistic for each of the two pairs.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"track_play", "track_statistic_play", "track_statistic_play"}));
  const AnalyticParameters expected{{"level", AnalyticParameter(3)},
                                    {"result", AnalyticParameter(std::string("play_completed"))},
                                    {"class_name", AnalyticParameter(std::string("miner"))},
                                    {"class_result", AnalyticParameter(std::string("class_buy_done"))},
                                    {"value", AnalyticParameter(3)}};
  // Index 0 is the play itself, so index 1 is the first pair's report. Its two 3s have different
  // sources: the level set by the fixture and the number of spawns.
  EXPECT_EQ(analytics_->events[1].parameters, expected);
  EXPECT_EQ(GameplayStatistical::Instance(), nullptr);
}

TEST_F(GameplayStatisticalTest, NothingIsCountedOrReportedWithoutABattle) {
  // No Create came before, so there is no instance to count into, and the end of the game has
  // nothing to send.
  GameplayStatistical::OnSpawn(EntityType::Sword, "class_recruited");
  GameplayStatistical::OnGameOver("display_playing", "play_fail");
  EXPECT_TRUE(analytics_->events.empty());
}

TEST_F(GameplayStatisticalTest, AnEmptyBattleSendsOnlyThePlayAndASecondEndNothing) {
  GameplayStatistical::Create();
  GameplayStatistical::OnGameOver("display_playing", "play_fail");
  // The first call already removed the instance, so this one must not add a second track_play.
  GameplayStatistical::OnGameOver("display_playing", "play_fail");
  EXPECT_EQ(EventNames(), std::vector<std::string>{"track_play"});
}

TEST_F(GameplayStatisticalTest, ANewBattleDropsTheLastOnesCounts) {
  GameplayStatistical::Create();
  GameplayStatistical::OnSpawn(EntityType::Giant, "class_reinforced");
  GameplayStatistical::Create();
  EXPECT_TRUE(GameplayStatistical::Instance()->Values().empty());
}

TEST(GameplayStatisticalConvertTest, ClassNamesOfEveryUnitKind) {
  // Kinds without a reported class name, here Statue and Unknown, convert to an empty string.
  const std::vector<std::pair<EntityType, std::string>> cases{
      {EntityType::Miner, "miner"},   {EntityType::Sword, "sword"},   {EntityType::Archer, "archer"},
      {EntityType::Spear, "spear"},   {EntityType::Wizard, "wizard"}, {EntityType::Giant, "giant"},
      {EntityType::ArcherTower, "archer_tower"}, {EntityType::Minion, "minion"}, {EntityType::Boss, "boss"},
      {EntityType::SpearLegend, "spear_legend"}, {EntityType::Healer, "healer"}, {EntityType::Catapult, "catapult"},
      {EntityType::Statue, ""},       {EntityType::Unknown, ""},
  };
  stage::ScopedLogCapture log;
  for (const auto& [type, name] : cases) EXPECT_EQ(GameplayStatistical::Convert(type), name);
}

}  // namespace
}  // namespace Varnhold::Analytics::Testing
