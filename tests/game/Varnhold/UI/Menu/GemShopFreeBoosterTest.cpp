/*
 * A tap followed by a successful video must add the gems shown on the tile and use up one free
 * video. The tile must also hide when its config switch is off or when the shared count of watched
 * videos reaches the limit.
 */
#include "Varnhold/UI/Menu/GemShopFreeBooster.h"

#include <gtest/gtest.h>

#include "Varnhold/Manager/Ads/AdsResult.h"
#include "game/Varnhold/UI/Menu/ShopWorld.h"

namespace Varnhold::UI::Testing {
namespace {

using Manager::AdsResult;

using GemShopFreeBoosterTest = ShopTest;

TEST_F(GemShopFreeBoosterTest, AVideoGivesTheCataloguesFreeGemsUnderThePanelsCategory) {
  store_->SetGems(0);
  GemShopFreeBooster& tile = MakeTile<GemShopFreeBooster>();
  EXPECT_EQ(tile.amountText->GetText(), "+5");
  journal_.clear();
  tile.OnAdsButtonClicked();
  WatchVideo(AdsResult::ShowSuccess);
  EXPECT_EQ(store_->Gems(), 5);
  EXPECT_EQ(freeData_->FreeGemsAds(), 1) << "counted against the allowance the shop's tile shares";
  EXPECT_TRUE(HasLine("category=display_menu"));
}

TEST_F(GemShopFreeBoosterTest, TheTileHidesWhenSwitchedOffOrWhenTheAllowanceIsSpent) {
  SetOptions(R"({"gems_ads_button_booster_dialog":0})");
  EXPECT_FALSE(MakeTile<GemShopFreeBooster>().GetObject().ActiveSelf());
  SetOptions(R"({"gems_ads_button_booster_dialog":1})");
  GemShopFreeBooster& tile = MakeTile<GemShopFreeBooster>();
  ASSERT_TRUE(tile.GetObject().ActiveSelf());
  freeData_->SetFreeGemsAds(5);
  EXPECT_FALSE(tile.GetObject().ActiveSelf()) << "the allowance listener hides it at once";
  // The handler is called directly because hiding the tile does not stop such a call: it must
  // refuse by itself, and no show may start.
  tile.OnAdsButtonClicked();
  Frames(3);
  EXPECT_EQ(ads_->shows, 0);
}

}  // namespace
}  // namespace Varnhold::UI::Testing
