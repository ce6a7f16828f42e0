/*
 * Checks the gift track's rules without opening a dialog: which slots a score reaches, how claims
 * are saved, and when the track starts over. A GiftTrackProgress works on the save held by
 * VipDataManager, so tests build a second one on the same manager to act as a reopened dialog.
 * Load comes before claims, because it reads or creates the records and performs the twelve-hour
 * reset. The static functions need no loaded track and are tested with plain values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Varnhold/Dialog/Gift/GiftTrackProgress.h"
#include "game/Varnhold/Manager/PlayerData/PlayerDataFixture.h"
#include "stage/base/Log.h"

namespace Varnhold::Dialog {
namespace {

using Engine::Strategy::BoosterType;
using Engine::Strategy::Subscription::RewardType;

class GiftTrackProgressTest : public Manager::Testing::PlayerDataTest {
 protected:
  // The manager is started on first use and then kept, so each progress object in a test shares
  // one save.
  Manager::VipDataManager& Vip() {
    if (!vip_) StartService(vip_, first_);
    return *vip_;
  }

  stage::ScopedLogCapture log_;
  std::unique_ptr<Manager::VipDataManager> vip_;
};

// Six slots with a normal and a VIP record each, twelve in all. It is compared as text, so the
// order of records and keys and the lack of spaces matter.
constexpr const char* kFreshList =
    R"([{"index":0,"isVip":false,"claimed":false},{"index":0,"isVip":true,"claimed":false},)"
    R"({"index":1,"isVip":false,"claimed":false},{"index":1,"isVip":true,"claimed":false},)"
    R"({"index":2,"isVip":false,"claimed":false},{"index":2,"isVip":true,"claimed":false},)"
    R"({"index":3,"isVip":false,"claimed":false},{"index":3,"isVip":true,"claimed":false},)"
    R"({"index":4,"isVip":false,"claimed":false},{"index":4,"isVip":true,"claimed":false},)"
    R"({"index":5,"isVip":false,"claimed":false},{"index":5,"isVip":true,"claimed":false}])";

TEST_F(GiftTrackProgressTest, FirstOpeningSavesTwelveUnclaimedRecordsNormalBeforeVip) {
  GiftTrackProgress progress(Vip());
  progress.Load();
  EXPECT_EQ(Vip().GiftDataSave(), kFreshList);
  EXPECT_EQ(progress.Claims().size(), 12U);
}

TEST_F(GiftTrackProgressTest, StarsReadySlotsAtTheirCheckpointsOnBothRows) {
  const std::vector<float>& checkPoints = GiftTrackProgress::MenuCheckPoints();
  struct Case {
    std::int32_t score;
    std::size_t ready;
  };
  // The second number counts ready slots from the left. A score of 20 reaches none and 21 reaches
  // the first, 154 is enough for five, and 200 fills all six.
  for (const Case c : {Case{0, 0}, Case{20, 0}, Case{21, 1}, Case{54, 2}, Case{154, 5}, Case{200, 6}}) {
    SCOPED_TRACE(c.score);
    const auto states = GiftTrackProgress::SlotStates(checkPoints, c.score);
    for (std::size_t slot = 0; slot < states.size(); ++slot) {
      EXPECT_EQ(states[slot], slot < c.ready ? State::Ready : State::NotReady) << slot;
    }
  }
  // A score equal to a checkpoint reaches it.
  EXPECT_EQ(GiftTrackProgress::SlotStates({154.0F}, 154).front(), State::Ready);
}

TEST_F(GiftTrackProgressTest, BarIsExactlyFullAtTwoHundred) {
  EXPECT_FLOAT_EQ(GiftTrackProgress::BarWidth(600.0F, 0), 0.0F);
  // The width grows in proportion to the score: 600 * 100 / 200 = 300. Scores above 200 or below 0
  // are held at the ends of the bar.
  EXPECT_FLOAT_EQ(GiftTrackProgress::BarWidth(600.0F, 100), 300.0F);
  EXPECT_FLOAT_EQ(GiftTrackProgress::BarWidth(600.0F, 200), 600.0F);
  EXPECT_FLOAT_EQ(GiftTrackProgress::BarWidth(600.0F, 250), 600.0F);
  EXPECT_FLOAT_EQ(GiftTrackProgress::BarWidth(600.0F, -5), 0.0F);
}

TEST_F(GiftTrackProgressTest, NormalAndVipGiftsAreClaimedSeparatelyAndOnce) {
  Vip().SetScoreSave(60);
  GiftTrackProgress progress(Vip());
  progress.Load();
  // The VIP gift of slot 1 can be taken while the normal one stays unclaimed, because each row has
  // its own record.
  ASSERT_TRUE(progress.Claim(1, true));
  EXPECT_FALSE(progress.Claim(1, true));
  EXPECT_FALSE(progress.IsClaimed(1, false));
  // Claim writes the save at once; no separate save call is needed.
  EXPECT_NE(Vip().GiftDataSave().find(R"({"index":1,"isVip":true,"claimed":true})"), std::string::npos);

  // Reopened: the claim holds.
  GiftTrackProgress reopened(Vip());
  reopened.Load();
  EXPECT_TRUE(reopened.IsClaimed(1, true));
  EXPECT_FALSE(reopened.Claim(1, true));
  EXPECT_TRUE(reopened.Claim(1, false));
}

TEST_F(GiftTrackProgressTest, DamagedRecordsAreDroppedAndAMissingRecordIsAppendedOnClaim) {
  // Index 7 lies outside the slots 0 to 5 and "x" is no number, so both records are dropped. The
  // third is sound and keeps its claim.
  Vip().SetGiftDataSave(R"([{"index":7,"isVip":false,"claimed":true},{"index":"x"},{"index":2,"isVip":true,"claimed":true}])");
  GiftTrackProgress progress(Vip());
  progress.Load();
  // Dropped or absent records are not filled up to twelve again; a save with one usable record
  // stays at one.
  ASSERT_EQ(progress.Claims().size(), 1U);
  EXPECT_TRUE(progress.IsClaimed(2, true));
  // Slot 3 has no record, so claiming it adds one at the end, already marked as claimed. This test
  // sets no score, so Claim leaves it to the caller to check that the slot was reached.
  ASSERT_TRUE(progress.Claim(3, false));
  EXPECT_EQ(Vip().GiftDataSave(),
            R"([{"index":2,"isVip":true,"claimed":true},{"index":3,"isVip":false,"claimed":true}])");
  // Six slots make 5 the last index. Numbers on either side are refused rather than appended.
  EXPECT_FALSE(progress.Claim(6, false));
  EXPECT_FALSE(progress.Claim(-1, true));
}

TEST_F(GiftTrackProgressTest, TwelveHoursLaterTheScoreAndClaimsAreClearedAndTheCountdownRestarts) {
  Vip().SetScoreSave(120);
  GiftTrackProgress progress(Vip());
  // Load returns whether it reset the track, so a first opening gives false.
  EXPECT_FALSE(progress.Load());
  ASSERT_TRUE(progress.Claim(0, false));
  AdvanceHours(11.5);
  // After 11.5 of the 12 hours, 30 minutes are left.
  EXPECT_EQ(GiftTrackProgress::ResetCountdownText(Vip().LastResetTime(), stage::DateTime::Now()), "00:30:00");
  AdvanceHours(0.6);
  // At 12.1 hours the countdown stops at zero instead of going negative. Time alone clears
  // nothing; the reset waits for the next Load.
  EXPECT_EQ(GiftTrackProgress::ResetCountdownText(Vip().LastResetTime(), stage::DateTime::Now()), "00:00:00");

  GiftTrackProgress reopened(Vip());
  EXPECT_TRUE(reopened.Load());
  EXPECT_EQ(Vip().ScoreSave(), 0);
  EXPECT_EQ(Vip().GiftDataSave(), kFreshList);
  // The reset also stores a new start time, so the full twelve hours are shown again.
  EXPECT_EQ(GiftTrackProgress::ResetCountdownText(Vip().LastResetTime(), stage::DateTime::Now()), "12:00:00");
}

TEST_F(GiftTrackProgressTest, TheMenuCallsWhileEitherRowOfAReachedSlotIsUnclaimed) {
  // Asked before any Load, so this check does not depend on saved records.
  EXPECT_FALSE(GiftTrackProgress::HasAvailableGift(Vip())) << "no stars";
  // 25 stars reach the first slot and not the second, so claiming both gifts of slot 0 leaves
  // nothing to call for.
  Vip().SetScoreSave(25);
  EXPECT_TRUE(GiftTrackProgress::HasAvailableGift(Vip()));
  GiftTrackProgress progress(Vip());
  progress.Load();
  ASSERT_TRUE(progress.Claim(0, false));
  EXPECT_TRUE(GiftTrackProgress::HasAvailableGift(Vip())) << "the VIP gift is still there";
  ASSERT_TRUE(progress.Claim(0, true));
  EXPECT_FALSE(GiftTrackProgress::HasAvailableGift(Vip()));
  // Past the twelve hours the menu still judges by the old track until the dialog resets it.
  AdvanceHours(13.0);
  EXPECT_FALSE(GiftTrackProgress::HasAvailableGift(Vip()));
}

TEST_F(GiftTrackProgressTest, AClockSetBackResetsRatherThanFreezingTheTrack) {
  Vip().SetScoreSave(80);
  GiftTrackProgress progress(Vip());
  progress.Load();
  // The saved start now lies three hours in the future. Waiting for it to pass would stretch the
  // twelve hours to fifteen, so Load resets at once.
  AdvanceHours(-3.0);
  GiftTrackProgress reopened(Vip());
  EXPECT_TRUE(reopened.Load());
  EXPECT_EQ(Vip().ScoreSave(), 0);
}

TEST_F(GiftTrackProgressTest, AnUnreadableStartShowsAZeroCountdown) {
  // Text that cannot be parsed as a date gives a zero countdown, not an error.
  EXPECT_EQ(GiftTrackProgress::ResetCountdownText("not a date", stage::DateTime::Now()), "00:00:00");
  EXPECT_EQ(GiftTrackProgress::ResetCountdownText("", stage::DateTime::Now()), "00:00:00");
}

TEST_F(GiftTrackProgressTest, IconsFollowTheGiftTableWithAFallbackForBoostersWithoutOne) {
  struct Case {
    RewardType type;
    std::int32_t amount;
    BoosterType booster;
    std::int32_t icon;
  };
  // The amount picks the icon for currencies: gold changes at 1000 and gems at 50. For boosters
  // the kind decides, and those without a picture of their own, such as Ambush and Training, share
  // icon 12.
  const Case cases[] = {
      {RewardType::Gold, 999, BoosterType::MinerHarder, 0},  {RewardType::Gold, 1000, BoosterType::MinerHarder, 1},
      {RewardType::Gem, 49, BoosterType::MinerHarder, 2},    {RewardType::Gem, 50, BoosterType::MinerHarder, 3},
      {RewardType::Booster, 1, BoosterType::MinerHarder, 4}, {RewardType::Booster, 1, BoosterType::Griffon, 11},
      {RewardType::Booster, 1, BoosterType::Ambush, 12},     {RewardType::Booster, 1, BoosterType::Training, 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GiftTrackProgress::GetIcon(c.type, c.amount, c.booster), c.icon) << c.amount;
  }
}

}  // namespace
}  // namespace Varnhold::Dialog
