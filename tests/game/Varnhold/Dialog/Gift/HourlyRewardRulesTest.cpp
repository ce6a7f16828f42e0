/*
 * Checks the hourly reward rules as plain functions of a reward slot, a roll and a time span, so
 * no dialog is built. Slot fills the same amount and booster tables for the gift tests, which
 * choose a branch through the reward type and the fixed amount. The roll is passed in as a number,
 * so a draw has one known result.
 */
#include <gtest/gtest.h>

#include "Varnhold/Dialog/Gift/HourlyRewardRules.h"

namespace Varnhold::Dialog {
namespace {

using Engine::Strategy::BoosterType;
using Engine::Strategy::Subscription::RewardType;
using stage::TimeSpan;

TEST(HourlyRewardRulesTest, WeightedPickTakesTheFirstSumThatReachesTheRoll) {
  const std::vector<float> percents{30.0F, 30.0F, 40.0F};
  struct Case {
    float roll;
    std::size_t index;
  };
  // The running sums are 30, 60 and 100. A roll equal to a sum still takes that entry, so 30 gives
  // index 0 and 30.5 gives index 1. Rolls past the total, such as 100.5, fall back to index 0, not
  // to the last entry.
  for (const Case c : {Case{0.0F, 0}, Case{30.0F, 0}, Case{30.5F, 1}, Case{60.0F, 1}, Case{99.9F, 2}, Case{100.5F, 0},
                       Case{101.0F, 0}}) {
    EXPECT_EQ(HourlyRewardRules::PickIndex(percents, c.roll), c.index) << c.roll;
  }
}

Manager::HourlyRewardInfo Slot(RewardType type, std::int32_t amountFixed) {
  Manager::HourlyRewardInfo info;
  info.type = type;
  info.amountFixed = amountFixed;
  info.amountFreeClaim = 3;
  info.randomAmountInfo = {{10, 30.0F}, {20, 30.0F}, {40, 40.0F}};
  info.randomBoosterInfo = {{BoosterType::Griffon, 50.0F}, {BoosterType::RainArrow, 50.0F}};
  return info;
}

TEST(HourlyRewardRulesTest, VideoGiftRollsOnlyWithoutAFixedAmount) {
  // 45 passes the sum 30 and stops at 60, which gives 20; 70 passes 60 and stops at 100, which
  // gives 40.
  EXPECT_EQ(HourlyRewardRules::VideoGift(Slot(RewardType::Gem, 0), 45.0F).amount, 20);
  EXPECT_EQ(HourlyRewardRules::VideoGift(Slot(RewardType::Gold, 0), 70.0F).amount, 40);
  for (const float roll : {0.0F, 45.0F, 101.0F}) {
    EXPECT_EQ(HourlyRewardRules::VideoGift(Slot(RewardType::Gold, 150), roll).amount, 150);
  }
}

TEST(HourlyRewardRulesTest, BoosterSlotGivesItsFirstBoosterFreeAndOneDrawnBoosterByVideo) {
  const auto slot = Slot(RewardType::Booster, 0);
  const HourlyGift free = HourlyRewardRules::FreeGift(slot);
  EXPECT_EQ(free.booster, BoosterType::Griffon);
  EXPECT_EQ(free.amount, 3);
  // 80 passes the first booster's 50 and stops at 100. The amount is 1, not the slot's free claim
  // of 3.
  const HourlyGift video = HourlyRewardRules::VideoGift(slot, 80.0F);
  EXPECT_EQ(video.booster, BoosterType::RainArrow);
  EXPECT_EQ(video.amount, 1);
}

TEST(HourlyRewardRulesTest, EmptyTablesGiveNothingRatherThanFailing) {
  Manager::HourlyRewardInfo info;
  info.type = RewardType::Gem;
  EXPECT_EQ(HourlyRewardRules::VideoGift(info, 50.0F).amount, 0);
  info.type = RewardType::Booster;
  EXPECT_EQ(HourlyRewardRules::FreeGift(info).booster, BoosterType::MinerHarder);
}

TEST(HourlyRewardRulesTest, CountdownTexts) {
  const TimeSpan sevenFiftyNine = TimeSpan::FromHours(7) + TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(55);
  EXPECT_EQ(HourlyRewardRules::PeriodText(sevenFiftyNine), "07:59:55");
  // Whole days drop out of the clock text, and a negative span shows as zero.
  EXPECT_EQ(HourlyRewardRules::PeriodText(TimeSpan::FromHours(24) + TimeSpan::FromSeconds(10)), "00:00:10");
  EXPECT_EQ(HourlyRewardRules::PeriodText(TimeSpan::FromSeconds(-3)), "00:00:00");
  EXPECT_EQ(HourlyRewardRules::WaitText(TimeSpan::FromMinutes(5)), "5:0s");
  EXPECT_EQ(HourlyRewardRules::WaitText(TimeSpan::FromSeconds(65)), "1:5s");
  EXPECT_EQ(HourlyRewardRules::WaitText(TimeSpan::FromSeconds(42)), "42s");
  EXPECT_EQ(HourlyRewardRules::CounterText(TimeSpan::FromSeconds(3725)), "01:02:05s");
}

}  // namespace
}  // namespace Varnhold::Dialog
