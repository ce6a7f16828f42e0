/*
 * Covers the shop tiles that give coins or gems for watched videos, mostly by calling
 * OnReceiveReward() directly, so that no video has to be played. Allowance and amounts come from
 * the remote options, while the number of videos used is kept in freeData_ and outlives a single
 * tile. Tests therefore set options and count first and build the tile afterwards. The last test
 * turns to the sale badge of a gem tile.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopWorld.h"
#include "Varnhold/UI/Menu/CoinShopFree.h"
#include "Varnhold/UI/Menu/GemShopFree.h"
#include "stage/core/Transform.h"

namespace Varnhold::UI::Testing {
namespace {

using ::testing::ElementsAre;

class FreeTilesTest : public ShopTest {
 protected:
  [[nodiscard]] std::vector<std::string> Conversions() const {
    std::vector<std::string> conversions;
    for (const auto& line : journal_) {
      // "conversion " is 11 characters long, so the line "conversion conversion_x" is kept as
      // "conversion_x".
      if (line.starts_with("conversion ")) conversions.push_back(line.substr(11));
    }
    return conversions;
  }
};

TEST_F(FreeTilesTest, DefaultCoinVideosGrowFromOneThousandToTenThousandAndTheTileHidesAfterTheFifth) {
  CoinShopFree& tile = MakeTile<CoinShopFree>();
  EXPECT_EQ(tile.remainText->GetText(), "(0/5)");
  EXPECT_EQ(tile.amountText->GetText(), "1000");
  std::vector<std::int32_t> amounts;
  while (tile.IsAvailable()) {
    // The amount is read before the reward, because receiving it moves the tile on to the next
    // amount.
    amounts.push_back(tile.Amount());
    tile.OnReceiveReward();
  }
  EXPECT_THAT(amounts, ElementsAre(1000, 2000, 4000, 6000, 10000));
  EXPECT_EQ(tile.remainText->GetText(), "(5/5)");
  EXPECT_FALSE(tile.GetObject().ActiveSelf());
  EXPECT_EQ(freeData_->FreeCoinsAds(), 5) << "each video is saved as it is counted";
}

TEST_F(FreeTilesTest, TheAmountsListDecidesWhatEachVideoGives) {
  struct Case {
    const char* options;
    std::vector<std::int32_t> expected;
  };
  // The last amount repeats once the list runs out, so videos three to five give 70. An empty list
  // gives 0 but still uses up the allowance. The third row leaves the amounts out, so the built-in
  // list applies, cut after three videos.
  for (const Case& c : {Case{R"({"free_coins_amounts":[50,70]})", {50, 70, 70, 70, 70}},
                        Case{R"({"free_coins_amounts":[]})", {0, 0, 0, 0, 0}},
                        Case{R"({"total_free_coins":3})", {1000, 2000, 4000}}}) {
    SetOptions(c.options);
    // The row before used up its allowance, and the saved count would make the new tile
    // unavailable from the start.
    freeData_->SetFreeCoinsAds(0);
    CoinShopFree& tile = MakeTile<CoinShopFree>();
    std::vector<std::int32_t> amounts;
    while (tile.IsAvailable()) {
      amounts.push_back(tile.Amount());
      tile.OnReceiveReward();
    }
    EXPECT_EQ(amounts, c.expected) << c.options;
  }
}

// A remote text without the allowance (or with nonsense in it) must not open unlimited videos or
// hide the tile for good.
TEST_F(FreeTilesTest, AMissingOrNonPositiveAllowanceTakesTheBuiltInValues) {
  // The rows are a missing value, zero, a negative value and text that can't be parsed. Coins and
  // gems share the built-in five videos but differ in the period, 3 hours against 12.
  for (const char* options : {"{}", R"({"total_free_coins":0,"reset_free_coins_hour":0})",
                              R"({"total_free_coins":-2,"reset_free_coins_hour":-1})", "not json"}) {
    SetOptions(options);
    const CoinShopFree& coins = MakeTile<CoinShopFree>();
    EXPECT_EQ(coins.Allowance().TotalFreeAds(), 5) << options;
    EXPECT_EQ(coins.Allowance().ResetHours(), 3) << options;
    const GemShopFree& gems = MakeTile<GemShopFree>();
    EXPECT_EQ(gems.Allowance().TotalFreeAds(), 5) << options;
    EXPECT_EQ(gems.Allowance().ResetHours(), 12) << options;
  }
}

TEST_F(FreeTilesTest, TheFifthVideoSendsTheMilestoneOnceAndShopTilesTheirShopConversion) {
  CoinShopFree& coins = MakeTile<CoinShopFree>();
  // Leaves out whatever building the tile recorded, so that the counts below belong to the five
  // rewards.
  journal_.clear();
  for (int video = 0; video < 5; ++video) coins.OnReceiveReward();
  const auto conversions = Conversions();
  EXPECT_EQ(std::count(conversions.begin(), conversions.end(), "conversion_coins_reward_ad_5_times"), 1);
  // The milestone is the very last entry, so the fifth video sends its shop conversion first.
  EXPECT_EQ(conversions.back(), "conversion_coins_reward_ad_5_times");
  EXPECT_EQ(std::count(conversions.begin(), conversions.end(), "conversion_watch_ad_soft_currency_shop"), 5);

  GemShopFree& gems = MakeTile<GemShopFree>();
  journal_.clear();
  gems.OnReceiveReward();
  EXPECT_THAT(Conversions(),
              ElementsAre("conversion_watch_ad_hard_currency", "conversion_watch_ad_hard_currency_shop"));
}

TEST_F(FreeTilesTest, APeriodEndsOnlyAfterMoreThanItsHoursAndOnlyWhenATileStarts) {
  CoinShopFree& first = MakeTile<CoinShopFree>();
  for (int video = 0; video < 5; ++video) first.OnReceiveReward();
  // 2.98 h is just inside the period and 3.02 h just outside. The tile built in between must not
  // restart the clock, or the extra 0.04 h would not be enough.
  AdvanceHours(2.98);
  EXPECT_FALSE(MakeTile<CoinShopFree>().IsAvailable()) << "the 3 h period is not over yet";
  AdvanceHours(0.04);
  EXPECT_EQ(freeData_->FreeCoinsAds(), 5) << "nothing resets until a tile starts";
  const CoinShopFree& later = MakeTile<CoinShopFree>();
  EXPECT_TRUE(later.IsAvailable());
  EXPECT_EQ(later.remainText->GetText(), "(0/5)");
}

TEST_F(FreeTilesTest, GemTilesShareOneAllowance) {
  GemShopFree& shop = MakeTile<GemShopFree>("Shop");
  GemShopFree& elsewhere = MakeTile<GemShopFree>("Elsewhere");
  // Three videos here and one on the other tile make 4. The next one reaches the limit of 5 and
  // closes both tiles, though neither has given five itself.
  for (int video = 0; video < 3; ++video) shop.OnReceiveReward();
  elsewhere.OnReceiveReward();
  EXPECT_EQ(freeData_->FreeGemsAds(), 4);
  EXPECT_TRUE(shop.IsAvailable());
  elsewhere.OnReceiveReward();
  EXPECT_FALSE(shop.IsAvailable());
  EXPECT_FALSE(elsewhere.IsAvailable());
}

TEST_F(FreeTilesTest, AnExhaustedTileFlashesItsCountInsteadOfAskingForAVideo) {
  CoinShopFree& tile = MakeTile<CoinShopFree>();
  int asked = 0;
  tile.SetOnAdsClicked([&asked](StoreItem) { ++asked; });
  tile.OnAdsButtonClicked();
  EXPECT_EQ(asked, 1);
  for (int video = 0; video < 5; ++video) tile.OnReceiveReward();
  // The tile hid itself after the fifth video, so it is switched on again to be tapped.
  tile.GetObject().SetActive(true);
  tile.OnAdsButtonClicked();
  EXPECT_EQ(asked, 1);
  Frames(1, 0.05);
  // White has green at 1 and red has it at 0, so a value between them means the colour is
  // changing. The flashes are over after at most 0.55 s.
  EXPECT_GT(tile.remainText->GetColor().g, 0.0F);
  EXPECT_LT(tile.remainText->GetColor().g, 1.0F) << "on its way to red";
  Frames(10, 0.05);
  EXPECT_FLOAT_EQ(tile.remainText->GetColor().g, 1.0F) << "white again after two flashes";
}

TEST_F(FreeTilesTest, ASaleLabelShowsATurningBadgeAndNoLabelHidesIt) {
  stage::Object& object = stage::Object::Create("Gem");
  auto& tile = object.AddComponent<GemShop>();
  tile.sale = &object.AddChild("Sale");
  tile.saleImage = &tile.sale->AddChild("Image").AddComponent<stage::RectTransform>();
  tile.saleText = &tile.sale->AddChild("Text").AddComponent<stage::Text>();
  tile.UpdateSale("-50%");
  EXPECT_TRUE(tile.sale->ActiveSelf());
  EXPECT_EQ(tile.saleText->GetText(), "-50%");
  // 25 steps of 0.1 s are 2.5 s, which at 36 degrees a second makes a quarter turn.
  Frames(25, 0.1);
  EXPECT_NEAR(tile.saleImage->GetTransform().LocalEulerAngles().z, 90.0F, 1.0F) << "half of 180 degrees in 2.5 s";
  tile.UpdateSale("");
  EXPECT_FALSE(tile.sale->ActiveSelf());
}

}  // namespace
}  // namespace Varnhold::UI::Testing
