// The main menu built from its scene on a real offscreen screen, over the game's own services
// after a full start-up: its entries' reminders and what the player sees.
#include "Content/Menu/MainMenuScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Dialog/Gift/DialogHourlyReward.h"
#include "Varnhold/Dialog/Gift/GiftTrackProgress.h"
#include "Varnhold/Dialog/Menu/DialogWatchMore.h"
#include "Varnhold/Manager/PlayerData/HourlyDataManager.h"
#include "Varnhold/Manager/PlayerData/VipDataManager.h"
#include "Varnhold/Scene/Menu/MainMenu.h"
#include "Varnhold/Scene/Upgrade/UpgradeScene.h"
#include "Varnhold/UI/Menu/BlockUI.h"
#include "Varnhold/UI/Menu/GemShopFreeBooster.h"
#include "Varnhold/UI/Menu/HourlyGiftButton.h"
#include "Varnhold/UI/Menu/ShopBooster.h"
#include "Varnhold/UI/Menu/SubscriptionGiftButton.h"
#include "Varnhold/UI/Tutorial/WidgetTutorialUpgrade.h"
#include "game/Content/StartedScreenFixture.h"
#include "stage/base/Liveness.h"
#include "stage/locale/Localization.h"

namespace Content::Menu {
namespace {

using Varnhold::Manager::ServiceLocator;
using Varnhold::UI::ShopBooster;

class MainMenuSceneTest : public Testing::StartedScreenTest {
 protected:
  // Every entry open, coins and a point for an upgrade, two gifts of the track reached and the
  // hourly chain's first free gift waiting.
  void Arrange() {
    for (int level = 1; level <= 5; ++level) Levels().FinishLevel(level);
    Store().SetCoins(5000);
    Levels().SetUpgradePoints(2);
    Vip().SetScoreSave(60);
    Store().SetIsHadRating(true);  // no rating prompt over the menu
  }
  // The menu as the upgrade screen's back button opens it, so that no pop-up covers it.
  ShopBooster& OpenMenu() {
    auto load = stage::SceneManager::Main().LoadSceneAsync("MainMenu");
    load->Completed().Connect([] {
      if (auto* menu = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Scene::MainMenu>(true)) {
        menu->SetReturnFromOther(true);
      }
    });
    Frames(10);
    auto* menu = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Scene::MainMenu>();
    EXPECT_NE(menu, nullptr);
    return *menu->shopBooster;
  }
  static Varnhold::Manager::VipDataManager& Vip() { return ServiceLocator::Resolve<Varnhold::Manager::VipDataManager>(); }
  static Varnhold::Manager::HourlyDataManager& Hourly() {
    return ServiceLocator::Resolve<Varnhold::Manager::HourlyDataManager>();
  }
  static bool Dot(const stage::Handle<Varnhold::UI::MenuEntryButton>& entry) {
    return entry && entry->reminder && entry->reminder->ActiveSelf();
  }
  static const Varnhold::UI::SubscriptionGiftButton& GiftTrack(const ShopBooster& panel) {
    return *panel.subscriptionGiftButton->GetObject().GetComponent<Varnhold::UI::SubscriptionGiftButton>();
  }
  static const Varnhold::UI::HourlyGiftButton& HourlyGift(const ShopBooster& panel) {
    return *panel.hourlyGiftButton->GetObject().GetComponent<Varnhold::UI::HourlyGiftButton>();
  }
};

TEST_F(MainMenuSceneTest, EntriesCallWhileSomethingWaitsBehindThem) {
  for (const auto& size : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
    Start(size.first, size.second);
    Arrange();
    ShopBooster& panel = OpenMenu();
    EXPECT_TRUE(Dot(panel.upgradeButton));
    EXPECT_TRUE(Dot(panel.subscriptionGiftButton));
    EXPECT_TRUE(GiftTrack(panel).IsBouncing());
    EXPECT_TRUE(panel.HasAvailableSubscriptionGift());
    // A first reading finds no period yet and starts one; the next, a second later, opens its
    // first free gift.
    Frames(25);
    EXPECT_TRUE(Dot(panel.hourlyGiftButton));
    EXPECT_TRUE(HourlyGift(panel).IsBouncing());
    ShootSized("main_menu_reminders");
    TearDown();
  }
}

TEST_F(MainMenuSceneTest, RemindersFollowTheWalletTheTrackAndTheChain) {
  Start(1280, 720);
  Arrange();
  Upgrades().UpgradeSkill(Engine::Entities::EntityType::Statue, 0);  // no free upgrade left
  ShopBooster& panel = OpenMenu();
  ASSERT_TRUE(Dot(panel.upgradeButton));
  Store().SetCoins(0);
  Frames(2);
  EXPECT_FALSE(Dot(panel.upgradeButton));

  // Both rows' gifts of the two reached checkpoints claimed: nothing left to call for.
  std::vector<Varnhold::Dialog::RewardInfoSave> claims = Varnhold::Dialog::GiftTrackProgress::FreshList();
  for (auto& claim : claims) claim.claimed = claim.index < 2;
  Vip().SetGiftDataSave(Varnhold::Dialog::GiftTrackProgress::ListToText(claims));
  EXPECT_FALSE(Dot(panel.subscriptionGiftButton));
  EXPECT_FALSE(GiftTrack(panel).IsBouncing());
  EXPECT_FALSE(panel.HasAvailableSubscriptionGift());
  Vip().SetScoreSave(100);  // a third checkpoint reached
  EXPECT_TRUE(Dot(panel.subscriptionGiftButton));
  EXPECT_TRUE(GiftTrack(panel).IsBouncing());

  // Hidden, the button drops its own listener of the track and no other.
  int heard = 0;
  stage::LifeAnchor listenerLife;
  (void)Vip().AddOnVipInfoChanged([&heard] { ++heard; }, listenerLife.Watch());
  panel.subscriptionGiftButton->GetObject().SetActive(false);
  Vip().SetScoreSave(140);
  EXPECT_EQ(heard, 1);

  // The whole chain taken: the hourly entry falls quiet at its next check.
  Frames(25);
  ASSERT_TRUE(Dot(panel.hourlyGiftButton));
  auto& hourly = Hourly();
  for (int slot = 0; slot < static_cast<int>(hourly.rewardSaveDatas().size()); ++slot) hourly.Claim(slot);
  hourly.SaveCurrentSaveData();
  Frames(25);
  EXPECT_FALSE(Dot(panel.hourlyGiftButton));
  EXPECT_FALSE(HourlyGift(panel).IsBouncing());
}

TEST_F(MainMenuSceneTest, ATapOnALockedEntryRaisesTheBlockedLock) {
  for (const auto& size : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
    Start(size.first, size.second);
    Store().SetIsHadRating(true);
    ShopBooster& panel = OpenMenu();
    ASSERT_FALSE(panel.shopButton->Unlocked());
    EXPECT_EQ(panel.shopButton->lockedText->GetText(), "Complete level 2");
    auto* block = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::UI::BlockUI>();
    ASSERT_NE(block, nullptr);
    Tap(CentreOf(*panel.shopButton));
    EXPECT_TRUE(block->IsRunning());
    EXPECT_TRUE(block->blockSprite->Enabled());
    Frames(2);
    ShootSized("main_menu_blocked");
    Frames(12);
    EXPECT_FALSE(block->IsRunning());
    EXPECT_FALSE(block->blockSprite->Enabled());
    TearDown();
  }
}

TEST_F(MainMenuSceneTest, TheUpgradeLessonsPointerCoversTheUpgradeEntryAndStartsTheLesson) {
  for (const auto& size : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
    Start(size.first, size.second);
    Arrange();
    ShopBooster& panel = OpenMenu();
    panel.ShowTutorial();
    Frames(2);
    auto* lesson = panel.widgetTutorial->GetComponent<Varnhold::UI::WidgetTutorialUpgrade>();
    ASSERT_NE(lesson, nullptr);
    EXPECT_TRUE(SitsOver(lesson->buttonUpgrade, panel.upgradeButton->GetObject()));
    ShootSized("main_menu_upgrade_lesson");
    if (size.first == 1280) {
      Tap(CentreOf(*lesson->buttonUpgrade->GetComponent<stage::RectTransform>()));
      Frames(30);
      auto* scene = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Scene::UpgradeScene>();
      ASSERT_NE(scene, nullptr);
      EXPECT_TRUE(scene->widgetTutorialUpgradePoints->GetObject().ActiveSelf());
    }
    TearDown();
  }
}

// The videos of the menu through the whole stack, the local ad network answering.
TEST_F(MainMenuSceneTest, FreeGemsOnThePanelPayOncePerVideoAndOfferAnother) {
  AnswerVideos({stage::sdk::AdShowMode::AutoComplete, stage::sdk::AdShowMode::AutoComplete});
  Start(1280, 720);
  Arrange();
  (void)OpenMenu();
  Frames(60);  // the first video loads
  auto* tile = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::UI::GemShopFreeBooster>();
  ASSERT_NE(tile, nullptr);
  const int gems = Store().Gems();
  Tap(CentreOf(*tile->adsButton));
  Tap(CentreOf(*tile->adsButton));  // a second tap while the first video runs
  Frames(90);  // the video, then the gems' flight into the bar
  const int perVideo = Store().Gems() - gems;
  EXPECT_GT(perVideo, 0);
  EXPECT_EQ(tile->Allowance().Taken(), 1);
  auto* more = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Dialog::DialogWatchMore>();
  ASSERT_NE(more, nullptr);
  Frames(10);  // its offer can be taken once it has faded in
  ShootSized("main_menu_watch_more_gems");
  Tap(CentreOf(*more->buttonOK));
  Frames(80);
  EXPECT_EQ(Store().Gems(), gems + 2 * perVideo);
  EXPECT_EQ(tile->Allowance().Taken(), 2);
}

TEST_F(MainMenuSceneTest, AVideoClosedEarlyGivesNothingAndSaysSo) {
  AnswerVideos({stage::sdk::AdShowMode::AutoCancel});
  Start(1280, 720);
  Arrange();
  (void)OpenMenu();
  Frames(60);
  auto* tile = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::UI::GemShopFreeBooster>();
  ASSERT_NE(tile, nullptr);
  const int gems = Store().Gems();
  tile->OnAdsButtonClicked();
  Frames(60);
  EXPECT_EQ(Store().Gems(), gems);
  EXPECT_EQ(tile->Allowance().Taken(), 0);
  auto* message = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Dialog::DialogNotEnough>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->description->GetText(), stage::Localization::Main().Translate("cancel_video"));
}

TEST_F(MainMenuSceneTest, TheHourlyChainsVideoGiftComesFromTheMenusHourlyEntry) {
  using SlotState = Varnhold::Manager::HourlyRewardSaveData::State;
  AnswerVideos({stage::sdk::AdShowMode::AutoComplete});
  Start(1280, 720);
  Arrange();
  ShopBooster& panel = OpenMenu();
  Frames(60);
  Tap(CentreOf(*panel.hourlyGiftButton));
  Frames(10);
  auto* dialog = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Dialog::DialogHourlyReward>();
  ASSERT_NE(dialog, nullptr);
  auto& first = *dialog->rewardTabs[0];
  ASSERT_EQ(first.CurrentState(), SlotState::FreeClaim);
  const int coins = Store().Coins();
  Tap(CentreOf(*first.freeButton));
  const auto& info = Hourly().GetRewardInfos()[0];
  EXPECT_EQ(Store().Coins(), coins + info.amountFreeClaim);
  Tap(CentreOf(*dialog->rewardNotifyClose));
  Frames(22);  // the built-in wait of no minutes: the video gift is on offer within a second
  ASSERT_EQ(first.CurrentState(), SlotState::Ready);
  Tap(CentreOf(*first.videoButton));
  Tap(CentreOf(*first.videoButton));  // ignored while the video runs
  Frames(60);
  EXPECT_EQ(Store().Coins(), coins + info.amountFreeClaim + info.amountFixed);
  EXPECT_EQ(first.CurrentState(), SlotState::Claimed);
  EXPECT_EQ(dialog->rewardTabs[1]->CurrentState(), SlotState::FreeClaim);
  Hourly().GetDataFromSaved();
  EXPECT_EQ(Hourly().rewardSaveDatas()[1].state, SlotState::FreeClaim) << "saved";
}

}  // namespace
}  // namespace Content::Menu
