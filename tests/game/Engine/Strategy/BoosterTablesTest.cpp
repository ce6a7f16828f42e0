/*
 * Pins two fixed tables: the level at which each booster is unlocked, and the texts that name
 * booster effects in configurations.
 */
#include <gtest/gtest.h>

#include "Engine/Strategy/IDBooster.h"
#include "Engine/Strategy/LevelButtons.h"

namespace Engine::Strategy {
namespace {

TEST(LevelButtonsTest, EveryBoosterButTrainingHasItsUnlockLevel) {
  struct Case {
    BoosterType type;
    std::optional<std::int32_t> level;
  };
  // Training and Unknown have no level and give an empty optional, which a caller must tell apart
  // from a number. No booster listed here unlocks at level 4.
  const Case cases[] = {{BoosterType::MinerHarder, 1},  {BoosterType::SwordRage, 2},    {BoosterType::Healer, 7},
                        {BoosterType::RainArrow, 3},    {BoosterType::SpearMadness, 5}, {BoosterType::GoldenSpear, 10},
                        {BoosterType::StatueTurret, 6}, {BoosterType::Griffon, 9},      {BoosterType::Ambush, 8},
                        {BoosterType::Training, std::nullopt}, {BoosterType::Unknown, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(UnlockLevel(c.type), c.level) << BoosterTypeNames().Name(c.type);
  // The ends of the table are its lowest and highest levels, 1 and 10.
  EXPECT_EQ(LevelButtons.front().first, BoosterType::MinerHarder);
  EXPECT_EQ(LevelButtons.back().first, BoosterType::GoldenSpear);
}

TEST(IDBoosterTest, EffectTextsAndTheUnknownFallback) {
  EXPECT_EQ(IDBoosterTexts().ParseOr("speed_dig", IDBooster::Unknown), IDBooster::SpeedDig);
  EXPECT_EQ(IDBoosterTexts().ParseOr("speed_training", IDBooster::Unknown), IDBooster::SpeedTraining);
  EXPECT_EQ(IDBoosterTexts().ParseOr("ambush", IDBooster::Unknown), IDBooster::Ambush);
  EXPECT_EQ(IDBoosterTexts().ParseOr("teleport", IDBooster::Unknown), IDBooster::Unknown);
  // Fixes the number behind the enumerator, so inserting one ahead of LaserAttack without an
  // explicit value fails here.
  EXPECT_EQ(static_cast<int>(IDBooster::LaserAttack), 7);
}

}  // namespace
}  // namespace Engine::Strategy
