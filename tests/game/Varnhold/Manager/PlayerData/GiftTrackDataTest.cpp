/*
 * Checks a score track with a claim text and a start time, saved as one JSON record and begun anew
 * once more than twelve hours have passed. Start builds the manager over first_ and attaches a
 * counting listener before Initialize, so that start-up changes count too. Changes through the
 * setters, AddScore and CheckToResetData are then followed through the saved record and the number
 * of calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlayerDataFixture.h"
#include "Varnhold/Manager/PlayerData/VipDataManager.h"
#include "stage/base/Liveness.h"

namespace Varnhold::Manager::Testing {
namespace {

constexpr const char* kKey = "vip_manager";

class GiftTrackDataTest : public PlayerDataTest {
 protected:
  VipDataManager& Start() {
    vip_ = std::make_unique<VipDataManager>(first_);
    (void)vip_->AddOnVipInfoChanged([this] { ++changes_; }, life_.Watch());
    EXPECT_TRUE(vip_->Initialize().Result());
    return *vip_;
  }

  // Declared before vip_ and so destroyed after it: the owner of the counting listener lives as
  // long as the manager.
  stage::LifeAnchor life_;
  std::unique_ptr<VipDataManager> vip_;
  int changes_ = 0;
};

TEST_F(GiftTrackDataTest, FirstRunStartsATrackNowAndSavesIt) {
  const std::string now = NowText();
  const auto& vip = Start();
  EXPECT_EQ(vip.GiftDataSave(), "");
  EXPECT_EQ(vip.LastResetTime(), now);
  EXPECT_EQ(vip.ScoreSave(), 0);
  EXPECT_EQ(first_.GetString(kKey, ""), R"({"giftDataSave":"","lastResetTime":")" + now + R"(","scoreSave":0})");
  EXPECT_EQ(changes_, 1);
}

TEST_F(GiftTrackDataTest, AddScoreStaysWithinTheTrack) {
  struct Case {
    std::int32_t score;
    std::int32_t stars;
    std::int32_t expected;
    int writes;
  };
  // 190 + 30 is held to 200 and 3 - 5 to 0. Rows that leave the score as it was write nothing. The
  // last sum does not fit 32 bits and must still end at 200, not wrap to a negative score.
  const Case cases[] = {{190, 30, 200, 1}, {3, -5, 0, 1}, {50, 0, 50, 0}, {200, 1, 200, 0}, {10, 2'147'483'647, 200, 1}};
  auto& vip = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.score) + " + " + std::to_string(c.stars));
    vip.SetScoreSave(c.score);
    // Setting the starting score can write as well, so the count is cleared to leave what AddScore
    // does.
    first_.ClearWrites();
    vip.AddScore(c.stars);
    EXPECT_EQ(vip.ScoreSave(), c.expected);
    EXPECT_EQ(first_.Writes(kKey), c.writes);
  }
}

TEST_F(GiftTrackDataTest, TheTrackResetsOnlyAfterTwelveHours) {
  auto& vip = Start();
  vip.SetScoreSave(120);
  vip.SetGiftDataSave(R"([{"index":0,"isVip":false,"claimed":true}])");
  const std::string started = vip.LastResetTime();

  AdvanceHours(11);
  first_.ClearWrites();
  EXPECT_FALSE(vip.CheckToResetData());
  EXPECT_EQ(vip.ScoreSave(), 120);
  EXPECT_EQ(vip.LastResetTime(), started);
  EXPECT_EQ(first_.Writes(kKey), 0);

  // Thirteen hours in total. Score, claim text and start time all change, and each is saved and
  // announced separately, hence three writes and three calls.
  AdvanceHours(2);
  changes_ = 0;
  EXPECT_TRUE(vip.CheckToResetData());
  EXPECT_EQ(vip.ScoreSave(), 0);
  EXPECT_EQ(vip.GiftDataSave(), "");
  EXPECT_EQ(vip.LastResetTime(), NowText());
  EXPECT_EQ(changes_, 3);
  EXPECT_EQ(first_.Writes(kKey), 3);
}

TEST_F(GiftTrackDataTest, ExactlyTwelveHoursIsNotYetDue) {
  auto& vip = Start();
  // The limit is exclusive: twelve hours to the second still keeps the track, one second more ends
  // it.
  AdvanceHours(12);
  EXPECT_FALSE(vip.CheckToResetData());
  clock_.Advance(1.0);
  EXPECT_TRUE(vip.CheckToResetData());
}

TEST_F(GiftTrackDataTest, AResetTimeInTheFutureIsDue) {
  auto& vip = Start();
  vip.SetScoreSave(80);
  // With the clock five hours back the elapsed time is negative; waiting it out would take over
  // seventeen hours, so the track restarts at once.
  AdvanceHours(-5);
  EXPECT_TRUE(vip.CheckToResetData());
  EXPECT_EQ(vip.ScoreSave(), 0);
  EXPECT_EQ(vip.LastResetTime(), NowText());
}

TEST_F(GiftTrackDataTest, AStartDropsTheOlderLayoutAndKeepsTheRecord) {
  // The start time is now, so no reset is due and the record must come through unchanged,
  // character for character.
  const std::string record = R"({"giftDataSave":"[]","lastResetTime":")" + NowText() + R"(","scoreSave":37})";
  first_.SetString(kKey, record);
  for (const char* key : {"subscription_gift_save", "last_reset_time_subscription_gift", "subscription_gift_score_save"}) {
    PlayerPrefs::Primary().SetString(key, "old");
  }
  const auto& vip = Start();
  for (const char* key : {"subscription_gift_save", "last_reset_time_subscription_gift", "subscription_gift_score_save"}) {
    EXPECT_FALSE(PlayerPrefs::Primary().HasKey(key)) << key;
  }
  EXPECT_EQ(vip.ScoreSave(), 37);
  EXPECT_EQ(first_.GetString(kKey, ""), record);
}

TEST_F(GiftTrackDataTest, ClearedListenersAreNotCalled) {
  auto& vip = Start();
  vip.ClearOnVipInfoChanged();
  changes_ = 0;
  vip.SetScoreSave(5);
  EXPECT_EQ(changes_, 0);
}

TEST_F(GiftTrackDataTest, AListenerGoesAloneByItsConnectionOrWithItsOwner) {
  auto& vip = Start();
  int kept = 0;
  int disconnected = 0;
  int ownerless = 0;
  const stage::LifeAnchor keeper;
  (void)vip.AddOnVipInfoChanged([&kept] { ++kept; }, keeper.Watch());
  // The connection returned for the first listener is dropped, yet that listener must still be
  // called: only an explicit Disconnect cuts one off.
  stage::Connection connection = vip.AddOnVipInfoChanged([&disconnected] { ++disconnected; }, keeper.Watch());
  auto widget = std::make_unique<stage::LifeAnchor>();
  (void)vip.AddOnVipInfoChanged([&ownerless] { ++ownerless; }, widget->Watch());
  connection.Disconnect();
  // Destroying the anchor silences its listener without any call to the manager.
  widget.reset();
  vip.SetScoreSave(5);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(disconnected, 0);
  EXPECT_EQ(ownerless, 0);
}

}  // namespace
}  // namespace Varnhold::Manager::Testing
