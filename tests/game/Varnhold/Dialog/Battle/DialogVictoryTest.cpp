/*
 * Checks the victory dialog from its star rating to the way the player leaves it. Won moves the
 * clock on by the battle's length, opens the dialog and hands it the coins and the start time;
 * from these come the stars, which go to the gift track at once, and the doubled amounts offered
 * for a video. Next and the video share one lock, so the tests tap both and then count the scene's
 * action, the ads shown and what was granted.
 */
#include "Varnhold/Dialog/Battle/DialogVictory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleDialogsWorld.h"
#include "stage/base/Clock.h"

namespace Varnhold::Dialog::Testing {
namespace {

using Manager::AdsResult;

class DialogVictoryTest : public BattleDialogsTest {
 protected:
  // The dialog shown after a battle of `seconds`, counting the scene's next actions.
  DialogVictory& Won(double seconds, std::int32_t coins = 100) {
    // The start must be read before the clock moves, because the battle's length is the gap
    // between this value and the time when UpdateInfo runs.
    const double start = stage::Clocks::Monotonic().NowSeconds();
    clock_.Clock().Advance(seconds);
    DialogVictory& victory = Open<DialogVictory>();
    victory.SetOnNextLevelCallback([this] { ++nexts_; });
    victory.UpdateInfo(coins, start);
    return victory;
  }

  int nexts_ = 0;
};

TEST_F(DialogVictoryTest, StarsFollowTheBattlesWholeMinutes) {
  struct Case {
    double seconds;
    std::int32_t stars;
  };
  // Only whole minutes count: 299 s is still four minutes and gives 30 stars, while 300 s is five
  // and gives 20.
  const std::vector<Case> cases{{0.0, 30}, {4 * 60 + 59.0, 30}, {5 * 60.0, 20}, {12 * 60.0, 20}};
  for (const Case& c : cases) {
    DialogVictory& victory = Won(c.seconds);
    EXPECT_EQ(victory.starScore, c.stars) << c.seconds;
    EXPECT_EQ(victory.StarsText->GetText(), std::to_string(c.stars));
    EXPECT_EQ(victory.AdsStarText->GetText(), std::to_string(2 * c.stars));
    EXPECT_EQ(victory.pointText->GetText(), "4");
    victory.HideImmediately();
    // One frame lets the hidden dialog go before the next case opens its own.
    Frame();
  }
}

TEST_F(DialogVictoryTest, TheStarsGoToTheGiftTrackAndTheCoinsAreShownDoubledForTheVideo) {
  track_->SetScoreSave(10);
  DialogVictory& victory = Won(60.0, 180);
  // The new stars are added to the saved score: 10 + 30 for a one-minute battle makes 40.
  EXPECT_EQ(track_->ScoreSave(), 40);
  EXPECT_EQ(victory.CoinsText->GetText(), "180");
  EXPECT_EQ(victory.AdsCoinText->GetText(), "360");
}

TEST_F(DialogVictoryTest, NextClosesTheDialogAndRunsTheScenesActionOnce) {
  DialogVictory& victory = Won(60.0);
  victory.OnNextLevelClicked();
  victory.OnNextLevelClicked();
  // Next has already taken the lock, so this tap must not start a video.
  victory.OnAdsButtonClicked();
  Frames(8);
  EXPECT_EQ(nexts_, 1);
  EXPECT_EQ(ads_->shows, 0) << "the video waits for the lock";
  EXPECT_FALSE(Showing<DialogVictory>());
}

TEST_F(DialogVictoryTest, AnOutsideTapLeavesTheResultOpen) {
  DialogVictory& victory = Won(60.0);
  victory.OnClickOutSide();
  Frames(8);
  EXPECT_TRUE(Showing<DialogVictory>());
  EXPECT_EQ(nexts_, 0);
}

TEST_F(DialogVictoryTest, TheVideoPaysTheCoinsAndStarsAgainThenGoesOnAsNextWould) {
  store_->SetCoins(500);
  track_->SetScoreSave(0);
  DialogVictory& victory = Won(60.0);
  // Read before the video is watched, so that the expected sum rests on the same level state as
  // the grant.
  const std::int32_t bonus = levels_->GetBonusCoins(true);
  victory.OnAdsButtonClicked();
  Frames(12);
  ads_->Answer(AdsResult::ShowSuccess);
  Frames(10);
  // Just the bonus is added to the 500; the 100 coins passed to Won are shown by the dialog but
  // not paid by it.
  EXPECT_EQ(store_->Coins(), 500 + bonus);
  // The 30 stars are credited twice, once when the result opens and once for the video, which
  // makes 60 from a start of 0.
  EXPECT_EQ(track_->ScoreSave(), 60);
  EXPECT_EQ(nexts_, 1);
  EXPECT_FALSE(Showing<DialogVictory>());
  EXPECT_TRUE(Logged("reason=complete_level_x2_soft_currency_by_ads"));
  EXPECT_TRUE(Logged("conversion conversion_watch_ad_soft_currency"));
}

TEST_F(DialogVictoryTest, AMissingOrCancelledVideoShowsWhyGrantsNothingAndUnlocksTheButtons) {
  struct Case {
    bool available;
    std::string message;
  };
  for (const Case& c : std::vector<Case>{{false, "No video available"}, {true, "Watch the whole video"}}) {
    store_->SetCoins(500);
    ads_->available = c.available;
    DialogVictory& victory = Won(60.0);
    victory.OnAdsButtonClicked();
    Frames(12);
    // With no video available there is nothing to answer; that case ends when the polling below
    // runs out.
    if (c.available) ads_->Answer(AdsResult::ShowCancel);
    Frames(170);  // the controller polls 150 frames for a video
    ASSERT_NE(Message(), nullptr) << c.available;
    EXPECT_NE(Message()->description->GetText().find(c.message), std::string::npos);
    EXPECT_TRUE(victory.LockButton) << "locked while the message shows";
    CloseMessage();
    // Closing the message releases the lock, so the player can try the video again or tap Next.
    EXPECT_FALSE(victory.LockButton);
    EXPECT_EQ(store_->Coins(), 500);
    EXPECT_EQ(nexts_, 0);
    victory.HideImmediately();
    Frame();
  }
}

}  // namespace
}  // namespace Varnhold::Dialog::Testing
