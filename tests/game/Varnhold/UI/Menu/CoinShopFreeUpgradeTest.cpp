/*
 * Covers the coin video tile of the upgrade screen: what a video pays, the prompt for another one,
 * and when the tile hides. It uses the shop fixture's store, saved video count and journal, and
 * MakeUpgradeTile() adds the canvas for the dialogs.
 */
#include "Varnhold/UI/Menu/CoinShopFreeUpgrade.h"

#include <gtest/gtest.h>

#include <string>

#include "Varnhold/Dialog/Common/DialogLockScreen.h"
#include "Varnhold/Dialog/Menu/DialogWatchMoreCoins.h"
#include "Varnhold/Manager/Ads/AdsResult.h"
#include "game/Varnhold/UI/Menu/ShopWorld.h"

namespace Varnhold::UI::Testing {
namespace {

using Manager::AdsResult;

class CoinShopFreeUpgradeTest : public ShopTest {
 protected:
  CoinShopFreeUpgrade& MakeUpgradeTile() {
    CoinShopFreeUpgrade& tile = MakeTile<CoinShopFreeUpgrade>();
    tile.canvasDialog = canvas_;
    return tile;
  }
};

TEST_F(CoinShopFreeUpgradeTest, AVideoGivesTheNextAmountAndOffersTheOneAfter) {
  store_->SetCoins(0);
  CoinShopFreeUpgrade& tile = MakeUpgradeTile();
  EXPECT_EQ(tile.amountText->GetText(), "1000");
  journal_.clear();
  tile.OnAdsButtonClicked();
  // The lock screen covers the wait for the video's answer and has to be gone again by the end of
  // the test.
  EXPECT_EQ(Shown<Dialog::DialogLockScreen>().size(), 1U);
  WatchVideo(AdsResult::ShowSuccess);
  Frames(2);
  EXPECT_EQ(store_->Coins(), 1000);
  EXPECT_EQ(freeData_->FreeCoinsAds(), 1);
  EXPECT_TRUE(HasLine("category=display_upgrade"));
  EXPECT_FALSE(HasLine("conversion_watch_ad_soft_currency_shop")) << "not the shop's tile";
  const auto prompts = Shown<Dialog::DialogWatchMoreCoins>();
  ASSERT_EQ(prompts.size(), 1U);
  // The first video paid 1000 and raised the count to 1, so the prompt already offers the second
  // amount.
  EXPECT_EQ(prompts[0]->amountText->GetText(), "+2000");
  EXPECT_TRUE(Shown<Dialog::DialogLockScreen>().empty());
}

TEST_F(CoinShopFreeUpgradeTest, OpeningTheUpgradeScreenNeverStartsANewPeriod) {
  freeData_->SetFreeCoinsAds(5);
  // Ten hours exceed the default three-hour coin period, after which a starting shop tile resets
  // the count. This tile leaves it at 5 and stays hidden.
  AdvanceHours(10.0);
  const CoinShopFreeUpgrade& tile = MakeUpgradeTile();
  EXPECT_EQ(freeData_->FreeCoinsAds(), 5);
  EXPECT_FALSE(tile.GetObject().ActiveSelf());
}

TEST_F(CoinShopFreeUpgradeTest, TheSwitchOffHidesTheTile) {
  // Set before the tile is built, since the tile is already inactive when MakeUpgradeTile()
  // returns.
  SetOptions(R"({"coins_ads_button_upgrade_dialog":0})");
  EXPECT_FALSE(MakeUpgradeTile().GetObject().ActiveSelf());
}

}  // namespace
}  // namespace Varnhold::UI::Testing
