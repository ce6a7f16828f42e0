/*
 * Runs the shop dialog through purchases, scrolling and rewarded videos, using the fixture's
 * store, ads and free-offer counters. Balances change as soon as a purchase or a video succeeds,
 * while flying coins, fades and scrolls need frames, so the tests check the store first and the
 * screen after a counted wait. Two guards stop repeated taps: the coin list's clicked flag during
 * a purchase, and the lock screen during a video.
 */
#include "Varnhold/Dialog/Menu/DialogShop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Varnhold/Dialog/Common/DialogLockScreen.h"
#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Dialog/Menu/DialogWatchMore.h"
#include "Varnhold/Dialog/Menu/DialogWatchMoreCoins.h"
#include "Varnhold/Manager/Ads/AdsResult.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/PlayerRecord/ModuleTracking.h"
#include "Varnhold/UI/Menu/CoinShopFree.h"
#include "Varnhold/UI/Menu/ShopCoins.h"
#include "Varnhold/UI/Menu/ShopGems.h"
#include "game/Varnhold/UI/Menu/ShopWorld.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Dialog::Testing {
namespace {

using Manager::AdsResult;
using UI::StoreItem;
using ::testing::HasSubstr;

class DialogShopTest : public UI::Testing::ShopTest {
 protected:
  DialogShop& OpenShop() {
    DialogShop& shop = Open<DialogShop>();
    Frame();
    return shop;
  }
  // Lets the coins or gems fly into the bar and the next dialog fade in.
  void Settle() { Frames(60); }
};

TEST_F(DialogShopTest, APackIsBoughtWithExactlyItsPriceAndTheCoinsFlyIntoTheBar) {
  // The pack costs 20 gems and gives 5000 coins, so this balance is the exact price: 20 - 20
  // leaves 0 gems, and 100 + 5000 makes 5100 coins.
  store_->SetGems(20);
  store_->SetCoins(100);
  DialogShop& shop = OpenShop();
  journal_.clear();
  shop.coins->OnBuyClicked(StoreItem::CoinsPack2);
  EXPECT_EQ(store_->Gems(), 0);
  EXPECT_EQ(store_->Coins(), 5100);
  EXPECT_TRUE(HasLine("coins_pack_2")) << "the purchase is reported";
  Settle();
  EXPECT_EQ(shop.gemBar->Coins(), 5100);
  // The clicked flag must clear after the flight, or the next purchase would be ignored.
  EXPECT_FALSE(shop.coins->IsClicked());
}

TEST_F(DialogShopTest, ASecondTapBeforeTheCoinsHaveFlownBuysNothing) {
  store_->SetGems(100);
  DialogShop& shop = OpenShop();
  shop.coins->OnBuyClicked(StoreItem::CoinsPack1);
  shop.coins->OnBuyClicked(StoreItem::CoinsPack1);
  // One pack costs 10 gems: 100 falls to 90 although two taps were made, and the tap after the
  // flight brings it to 80.
  EXPECT_EQ(store_->Gems(), 90);
  Settle();
  shop.coins->OnBuyClicked(StoreItem::CoinsPack1);
  EXPECT_EQ(store_->Gems(), 80);
}

TEST_F(DialogShopTest, TooFewGemsShowTheNoticeThenScrollToTheGemsOnceItCloses) {
  // One gem short of the price of 20, so the refusal is tested right at its limit.
  store_->SetGems(19);
  DialogShop& shop = OpenShop();
  shop.JumpToCoins();
  const float coinsX = shop.content->AnchoredPosition().x;
  shop.coins->OnBuyClicked(StoreItem::CoinsPack2);
  EXPECT_EQ(store_->Gems(), 19);
  Frames(6);
  const auto notices = Shown<DialogNotEnough>();
  ASSERT_EQ(notices.size(), 1U);
  EXPECT_EQ(notices[0]->description->GetText(), "Not enough gems!");
  // The flag stays set while the notice is open, so no other pack can be bought behind it, and
  // clears once the notice has hidden.
  EXPECT_TRUE(shop.coins->IsClicked());
  notices[0]->OnOkButtonClicked();
  Frames(6);
  EXPECT_FALSE(shop.coins->IsClicked());
  Frames(22);
  // A changed position rules out a scroll that never started; the next check then compares the
  // place reached with the gems' target.
  EXPECT_NE(shop.content->AnchoredPosition().x, coinsX);
  EXPECT_FLOAT_EQ(shop.content->AnchoredPosition().x, shop.GetAnchoredPosition(*shop.gemsTarget).x);
}

TEST_F(DialogShopTest, JumpPlacesAtOnceAndScrollReachesTheSamePlaceInOneSecond) {
  DialogShop& shop = OpenShop();
  const float y = shop.content->AnchoredPosition().y;
  shop.JumpToCoins();
  const float coinsX = shop.content->AnchoredPosition().x;
  EXPECT_LT(coinsX, 0.0F);
  EXPECT_FLOAT_EQ(shop.content->AnchoredPosition().y, y);
  shop.JumpToGems();
  const float gemsX = shop.content->AnchoredPosition().x;
  shop.ScrollToCoins();
  // Ten frames of 0.05 s are half of the one-second scroll, so the content must lie strictly
  // between both places. Eleven more make 1.05 s, just past the end.
  Frames(10);
  const float halfway = shop.content->AnchoredPosition().x;
  EXPECT_LT(halfway, gemsX);
  EXPECT_GT(halfway, coinsX);
  Frames(11);
  EXPECT_FLOAT_EQ(shop.content->AnchoredPosition().x, coinsX);
  EXPECT_FLOAT_EQ(shop.content->AnchoredPosition().y, y);
}

TEST_F(DialogShopTest, FreeCoinsAreGrantedThenTheNextAmountIsOfferedAndAcceptingAsksAgain) {
  store_->SetCoins(0);
  DialogShop& shop = OpenShop();
  journal_.clear();
  shop.coins->Coins[0]->OnAdsButtonClicked();
  ASSERT_EQ(Shown<DialogLockScreen>().size(), 1U);
  // This tap lands while the lock screen is up and must not ask for a second video.
  shop.coins->Coins[0]->OnAdsButtonClicked();
  WatchVideo(AdsResult::ShowSuccess);
  EXPECT_EQ(ads_->shows, 1) << "a tap under the lock screen asks for nothing";
  EXPECT_EQ(store_->Coins(), 1000);
  EXPECT_EQ(freeData_->FreeCoinsAds(), 1);
  EXPECT_TRUE(HasLine("soft_currency_by_ads")) << "the reward is reported";
  Settle();
  const auto prompts = Shown<DialogWatchMoreCoins>();
  ASSERT_EQ(prompts.size(), 1U);
  // With one video counted, the offer shows the second amount. Accepting it later brings the coins
  // from 0 + 1000 to 3000.
  EXPECT_EQ(prompts[0]->amountText->GetText(), "+2000");
  EXPECT_TRUE(Shown<DialogLockScreen>().empty());
  journal_.clear();
  prompts[0]->OnOkButtonClicked();
  Frames(8);
  EXPECT_TRUE(HasLine("display_watch_more_coin")) << "the next video is asked for under the prompt's category";
  WatchVideo(AdsResult::ShowSuccess);
  EXPECT_EQ(store_->Coins(), 3000);
}

TEST_F(DialogShopTest, TheLastFreeCoinsOfAPeriodCloseTheLockScreenWithoutAnOffer) {
  DialogShop& shop = OpenShop();
  // The count is set after the shop has opened, so the reward must follow the current count, not
  // the one at opening. The fifth video gives 10000 on top of the starting 5000 coins and leaves
  // nothing further to offer.
  freeData_->SetFreeCoinsAds(4);
  shop.coins->Coins[0]->OnAdsButtonClicked();
  WatchVideo(AdsResult::ShowSuccess);
  EXPECT_EQ(store_->Coins(), 5000 + 10000);
  Settle();
  EXPECT_TRUE(Shown<DialogLockScreen>().empty());
  EXPECT_TRUE(Shown<DialogWatchMoreCoins>().empty());
}

TEST_F(DialogShopTest, NoVideoOrACancelledOneGrantsNothingAndSaysWhy) {
  struct Case {
    bool available;
    AdsResult result;
    const char* key;
  };
  for (const Case& c : {Case{false, AdsResult::NotLoaded, "no_video"}, Case{true, AdsResult::ShowCancel, "cancel_video"}}) {
    ads_->available = c.available;
    DialogShop& shop = OpenShop();
    const std::int32_t coins = store_->Coins();
    shop.coins->Coins[0]->OnAdsButtonClicked();
    Frames(c.available ? 30 : 170);  // the controller gives up on a missing video after 150 polls
    ads_->Answer(c.result);
    Frames(8);
    EXPECT_EQ(store_->Coins(), coins) << c.key;
    EXPECT_EQ(freeData_->FreeCoinsAds(), 0) << c.key;
    EXPECT_TRUE(Shown<DialogLockScreen>().empty()) << c.key;
    const auto notices = Shown<DialogNotEnough>();
    ASSERT_EQ(notices.size(), 1U) << c.key;
    EXPECT_EQ(notices[0]->description->GetText(), stage::Localization::Main().Translate(c.key));
    // The notice and the shop are removed by hand so that the next case finds one notice, its own.
    notices[0]->HideImmediately();
    shop.HideImmediately();
    Frames(2);
  }
}

TEST_F(DialogShopTest, FreeGemsAreGrantedAndTheGemOfferFollows) {
  store_->SetGems(0);
  DialogShop& shop = OpenShop();
  shop.gems->freeGems->OnAdsButtonClicked();
  WatchVideo(AdsResult::ShowSuccess);
  EXPECT_EQ(store_->Gems(), 5);
  EXPECT_EQ(freeData_->FreeGemsAds(), 1);
  Settle();
  const auto prompts = Shown<DialogWatchMore>();
  ASSERT_EQ(prompts.size(), 1U);
  EXPECT_EQ(prompts[0]->amountText->GetText(), "+5");
}

// The lock screen leaves the analytics screen stack before the notice that replaces it arrives,
// so the stack names the notice, not a lock screen that is already gone.
TEST_F(DialogShopTest, TheNoticeThatReplacesTheLockScreenIsTheScreenOnTopOfTheShop) {
  (void)Manager::Module::Tracking().InitializeAsync(std::make_shared<ScreenJournal>(journal_));
  ads_->available = true;
  OpenShop();
  journal_.clear();
  Shown<DialogShop>().front()->coins->Coins[0]->OnAdsButtonClicked();
  Frames(30);
  ads_->Answer(AdsResult::ShowCancel);
  Frames(8);
  // Replays the pushes and pops on a stack that starts with the shop, whose own push was cleared
  // from the journal. The order decides the result: push lock, pop, push notice leaves the notice
  // on top, while push lock, push notice, pop would leave the lock screen's name there.
  std::vector<std::string> stack{"display_shop"};
  for (const std::string& line : journal_) {
    if (line.starts_with("push ")) stack.push_back(line.substr(5));
    if (line == "pop" && !stack.empty()) stack.pop_back();
  }
  EXPECT_THAT(stack, ::testing::ElementsAre("display_shop", "display_not_enough"));
}

}  // namespace
}  // namespace Varnhold::Dialog::Testing
