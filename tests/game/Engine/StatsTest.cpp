/*
 * Checks that a stat reads zero before any increase and that increases on one level add up, 2 and
 * 3 giving 5.
 */
#include <gtest/gtest.h>

#include "Engine/Stats.h"

namespace Engine {
namespace {

TEST(StatsTest, LayerContributionsAddUp) {
  Stats stats;
  EXPECT_EQ(stats.GetValue(StatId::TrainingTime), 0.0F);
  stats.Increase(StatLevel::EmpireTalent, StatId::TrainingTime, 2.0F);
  stats.Increase(StatLevel::EmpireTalent, StatId::TrainingTime, 3.0F);
  EXPECT_EQ(stats.GetValue(StatId::TrainingTime), 5.0F);
}

}  // namespace
}  // namespace Engine
