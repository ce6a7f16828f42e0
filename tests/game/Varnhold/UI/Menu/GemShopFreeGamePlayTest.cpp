/*
 * Follows the battle's free-gem tile from the tap to the last effect of a video. The tile reports
 * pausing and resuming through a callback, which the fixture records in order, and the scripted
 * ads hold each show until the test answers it. After a reward the battle resumes while the gem
 * bar slides down and back, and then the prompt for another video pauses it again. Failed videos,
 * the last allowed video and a hidden tile take shorter paths.
 */
#include "Varnhold/UI/Menu/GemShopFreeGamePlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Varnhold/Dialog/Common/DialogLockScreen.h"
#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Dialog/Menu/DialogWatchMore.h"
#include "Varnhold/Manager/Ads/AdsResult.h"
#include "game/Varnhold/UI/Menu/ShopWorld.h"
#include "stage/core/Object.h"
#include "stage/locale/Localization.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::UI::Testing {
namespace {

using Manager::AdsResult;
using ::testing::ElementsAre;

constexpr float kBarHeight = 60.0F;
constexpr float kBarRestY = 40.0F;

class GemShopFreeGamePlayTest : public ShopTest {
 protected:
  // Builds the gem bar before the tile because the tile needs a pointer to it. The fields are
  // filled in before the frame runs, so the tile starts with its texts, canvas, bar and pause
  // callback in place.
  GemShopFreeGamePlay& MakeBattleTile() {
    stage::RectTransform& bar = stage::RectTransform::Create("GemBar", canvas_->GetObject());
    bar.SetAnchors({0.5F, 1.0F}, {0.5F, 1.0F});
    bar.SetSizeDelta({400.0F, kBarHeight});
    bar.SetAnchoredPosition({0.0F, kBarRestY});
    auto& gemBar = bar.GetObject().AddComponent<GemBar>();
    gemBar.gemsText = &bar.GetObject().AddChild("Gems").AddComponent<stage::Text>();
    bar_ = &bar;
    stage::Object& object = stage::Object::Create("Tile");
    auto& tile = object.AddComponent<GemShopFreeGamePlay>();
    tile.remainText = &object.AddChild("Remain").AddComponent<stage::Text>();
    tile.amountText = &object.AddChild("Amount").AddComponent<stage::Text>();
    tile.canvasDialog = canvas_;
    tile.gemBar = &gemBar;
    // Only the order of the calls is kept, so a pause repeated without a resume in between would
    // show up as an extra entry.
    tile.pauseBattle = [this](bool pause) { battle_.push_back(pause ? "pause" : "resume"); };
    Frame();
    return tile;
  }
  [[nodiscard]] float BarY() const { return bar_->AnchoredPosition().y; }
  // Frames of 0.05 s for that many seconds.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }

  stage::RectTransform* bar_ = nullptr;
  std::vector<std::string> battle_;
};

TEST_F(GemShopFreeGamePlayTest, AVideoPausesTheBattleSlidesTheBarAndThenOffersOneMoreWithTheBattlePaused) {
  store_->SetGems(10);
  GemShopFreeGamePlay& tile = MakeBattleTile();
  EXPECT_EQ(tile.amountText->GetText(), "+5");
  EXPECT_FALSE(bar_->GetObject().ActiveSelf()) << "hidden until it shows a reward";
  // Setting the gems and building the tile may already have written lines; clearing the journal
  // ties the checks below to this tap.
  journal_.clear();
  tile.OnAdsButtonClicked();
  EXPECT_THAT(battle_, ElementsAre("pause"));
  EXPECT_EQ(Shown<Dialog::DialogLockScreen>().size(), 1U);
  WatchVideo(AdsResult::ShowSuccess);
  EXPECT_EQ(store_->Gems(), 15);
  EXPECT_EQ(freeData_->FreeGemsAds(), 1) << "the allowance the shop and the booster panel share";
  EXPECT_TRUE(HasLine("category=reward_gem_gameplay_scene"));
  EXPECT_FALSE(HasLine("conversion_watch_ad_hard_currency_shop")) << "not the shop's tile";
  EXPECT_THAT(battle_, ElementsAre("pause", "resume"));
  ASSERT_TRUE(bar_->GetObject().ActiveSelf());
  Seconds(GemShopFreeGamePlay::kSlideSeconds + 0.5);
  // The rest height is 40 and the bar is 60 high, so it must stop at 40 - 1.5 * 60 = -50.
  EXPECT_FLOAT_EQ(BarY(), kBarRestY - 1.5F * kBarHeight) << "down by one and a half heights";
  EXPECT_EQ(Shown<Dialog::DialogLockScreen>().size(), 1U) << "kept while another video may follow";
  EXPECT_TRUE(Shown<Dialog::DialogWatchMore>().empty());
  Seconds(1.5);
  const auto prompts = Shown<Dialog::DialogWatchMore>();
  ASSERT_EQ(prompts.size(), 1U) << "after 2.5 s of sliding";
  EXPECT_FALSE(bar_->GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(BarY(), kBarRestY);
  EXPECT_TRUE(Shown<Dialog::DialogLockScreen>().empty());
  // The battle runs while the bar slides and stops again as soon as the prompt opens, so the
  // player is not in a live battle while deciding.
  EXPECT_THAT(battle_, ElementsAre("pause", "resume", "pause"));
  Frames(6);
  // The category line of the first video must go, or the last check would pass without a second
  // video.
  journal_.clear();
  prompts[0]->OnOkButtonClicked();
  Frames(30);
  // Accepting closes the prompt, which resumes the battle, and the next video then pauses it,
  // hence two new entries.
  EXPECT_THAT(battle_, ElementsAre("pause", "resume", "pause", "resume", "pause"))
      << "paused again for the next video";
  EXPECT_EQ(ads_->shows, 2);
  EXPECT_TRUE(HasLine("category=reward_gem_gameplay_scene"));
}

TEST_F(GemShopFreeGamePlayTest, AMissingOrCancelledVideoGrantsNothingAndTheBattleResumesWhenTheNoticeCloses) {
  struct Case {
    bool available;
    AdsResult result;
    const char* key;
  };
  for (const Case& c : {Case{false, AdsResult::NotLoaded, "no_video"}, Case{true, AdsResult::ShowCancel, "cancel_video"}}) {
    SCOPED_TRACE(c.key);
    ads_->available = c.available;
    store_->SetGems(10);
    battle_.clear();
    GemShopFreeGamePlay& tile = MakeBattleTile();
    tile.OnAdsButtonClicked();
    Frames(c.available ? 30 : 170);  // the controller gives up on a missing video after 150 polls
    // Answer does nothing when no show is waiting, so the same line serves both rows.
    ads_->Answer(c.result);
    Frames(8);
    EXPECT_EQ(store_->Gems(), 10);
    EXPECT_EQ(freeData_->FreeGemsAds(), 0);
    EXPECT_TRUE(Shown<Dialog::DialogLockScreen>().empty());
    const auto notices = Shown<Dialog::DialogNotEnough>();
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0]->description->GetText(), stage::Localization::Main().Translate(c.key));
    EXPECT_THAT(battle_, ElementsAre("pause")) << "paused while the notice is open";
    notices[0]->OnOkButtonClicked();
    Frames(10);
    EXPECT_THAT(battle_, ElementsAre("pause", "resume"));
    EXPECT_TRUE(tile.GetObject().ActiveSelf()) << "still available";
    // The next row makes its own tile and bar. The old pair is removed and given a frame to go, so
    // that it cannot react to the next row's changes.
    tile.GetObject().Destroy();
    bar_->GetObject().Destroy();
    Frame();
  }
}

TEST_F(GemShopFreeGamePlayTest, TheLastVideoClosesTheLockScreenWithoutAnOfferAndHidesTheTile) {
  // Four videos are used and the tile hides at five, so this one is the last: 4 + 1 = 5.
  freeData_->SetFreeGemsAds(4);
  GemShopFreeGamePlay& tile = MakeBattleTile();
  ASSERT_TRUE(tile.GetObject().ActiveSelf());
  tile.OnAdsButtonClicked();
  WatchVideo(AdsResult::ShowSuccess);
  EXPECT_FALSE(tile.GetObject().ActiveSelf());
  EXPECT_TRUE(Shown<Dialog::DialogLockScreen>().empty());
  Seconds(3.0);
  EXPECT_TRUE(Shown<Dialog::DialogWatchMore>().empty());
  EXPECT_FALSE(bar_->GetObject().ActiveSelf()) << "the bar has slid back";
  EXPECT_THAT(battle_, ElementsAre("pause", "resume"));
}

TEST_F(GemShopFreeGamePlayTest, SwitchedOffOrSpentTheTileNeverShowsAndATapDoesNothing) {
  // Spent under the built-in switch first, then switched off with videos left.
  for (const bool switchedOff : {false, true}) {
    SCOPED_TRACE(switchedOff ? "switched off" : "spent");
    if (switchedOff) remoteConfig_->SetDefaultString("function_config", R"({"gem_free_in_game":0})");
    // In the second row the count goes back to 0, so only the switch can be what hides the tile.
    freeData_->SetFreeGemsAds(switchedOff ? 0 : 5);
    GemShopFreeGamePlay& tile = MakeBattleTile();
    EXPECT_FALSE(tile.GetObject().ActiveSelf());
    tile.OnAdsButtonClicked();
    Frames(3);
    EXPECT_EQ(ads_->shows, 0);
    // The list is not cleared between the rows, so it also shows that the first row left the
    // battle alone.
    EXPECT_TRUE(battle_.empty());
  }
}

}  // namespace
}  // namespace Varnhold::UI::Testing
