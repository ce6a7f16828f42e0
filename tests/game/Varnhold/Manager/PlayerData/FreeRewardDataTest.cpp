/*
 * Checks two counters, for gems and for coins, each with the start time of its period, all saved
 * in one JSON record. A setter that changes a count saves the record and then calls that count's
 * own listener; an equal value does neither. Start runs the service over first_, and a second
 * Start reads the record back.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayerDataFixture.h"
#include "Varnhold/Manager/PlayerData/FreeDataManager.h"

namespace Varnhold::Manager::Testing {
namespace {

constexpr const char* kKey = "free_manager";

class FreeRewardDataTest : public PlayerDataTest {
 protected:
  FreeDataManager& Start() { return StartService(free_, first_); }

  std::unique_ptr<FreeDataManager> free_;
};

TEST_F(FreeRewardDataTest, FirstRunStartsBothPeriodsNowAndWritesNothing) {
  const auto& free = Start();
  EXPECT_EQ(free.FreeGemsAds(), 0);
  EXPECT_EQ(free.FreeCoinsAds(), 0);
  EXPECT_EQ(free.LastGemsAdsResetTime(), NowText());
  EXPECT_EQ(free.LastCoinsAdsResetTime(), NowText());
  // The start times exist in memory only, so another start without a change in between would find
  // no record and begin again.
  EXPECT_EQ(first_.Writes(kKey), 0);
}

TEST_F(FreeRewardDataTest, CountsAreSavedBeforeTheirListenerRuns) {
  auto& free = Start();
  int gemCalls = 0;
  int coinCalls = 0;
  free.SetOnFreeGemsAdsChanged([&] {
    ++gemCalls;
    // Looking at the store from inside the listener proves the order: the new count is already
    // saved when the call arrives.
    EXPECT_NE(first_.GetString(kKey, "").find("\"FreeGemsAds\":2"), std::string::npos);
  });
  free.SetOnFreeCoinsAdsChanged([&] { ++coinCalls; });
  free.SetFreeGemsAds(2);
  free.SetFreeGemsAds(2);
  EXPECT_EQ(gemCalls, 1);
  EXPECT_EQ(coinCalls, 0);
  EXPECT_EQ(first_.Writes(kKey), 1);

  // Without this the set to 3 would call the gems listener, whose check expects 2. The coins
  // listener stays in place.
  free.RemoveFreeGemsAdsChanged();
  free.SetFreeGemsAds(3);
  free.SetFreeCoinsAds(1);
  EXPECT_EQ(gemCalls, 1);
  EXPECT_EQ(coinCalls, 1);
}

TEST_F(FreeRewardDataTest, AllowancesAndPeriodsSurviveARestartInRecordOrder) {
  auto& free = Start();
  const std::string gemsStart = free.LastGemsAdsResetTime();
  // Moving the clock gives the two periods different start times, so swapped fields would show in
  // the record.
  AdvanceHours(3);
  free.SetFreeCoinsAds(4);
  free.SetLastCoinsAdsResetTime(NowText());
  free.SetLastCoinsAdsResetTime(NowText());
  EXPECT_EQ(first_.Writes(kKey), 2);
  EXPECT_EQ(first_.GetString(kKey, ""), R"({"FreeGemsAds":0,"LastGemsAdsResetTime":")" + gemsStart +
                                            R"(","FreeCoinsAds":4,"LastCoinsAdsResetTime":")" + NowText() + R"("})");

  const auto& restarted = Start();
  EXPECT_EQ(restarted.FreeCoinsAds(), 4);
  EXPECT_EQ(restarted.LastGemsAdsResetTime(), gemsStart);
  EXPECT_EQ(restarted.LastCoinsAdsResetTime(), NowText());
}

}  // namespace
}  // namespace Varnhold::Manager::Testing
