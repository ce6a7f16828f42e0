/*
 * Tests the dialog shown after a lost battle, with its bonus offers and its retry, upgrade and
 * home buttons. Lost opens the dialog and makes its three callbacks write to the journal, so a
 * test can tell which way out was taken. Offers are paid for with gems or a video the test
 * answers, and the result is read from the wallet, the bonus service and the offer's own state.
 */
#include "Varnhold/Dialog/Battle/DialogDefeated.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleDialogsWorld.h"
#include "Varnhold/Dialog/Battle/DefeatBonusTable.h"
#include "Varnhold/Dialog/Menu/DialogShop.h"

namespace Varnhold::Dialog::Testing {
namespace {

using Engine::Strategy::DefeatBonus;
using Manager::AdsResult;

class DialogDefeatedTest : public BattleDialogsTest {
 protected:
  // Sets the stored level before the dialog opens and passes the same level to its button choice.
  // The default of 5 gives the usual layout, with the upgrade button instead of the home button.
  DialogDefeated& Lost(std::int32_t level = 5) {
    levels_->Setlevel(level);
    DialogDefeated& defeat = Open<DialogDefeated>();
    defeat.SetButtonHome(level);
    defeat.SetOnRetryCallback([this] { journal_.push_back("retry"); });
    defeat.SetUpgradeCallback([this] { journal_.push_back("upgrade"); });
    defeat.SetHomeCallback([this] { journal_.push_back("home"); });
    return defeat;
  }
  [[nodiscard]] static DefeatedButton& OfferOf(DialogDefeated& defeat, DefeatBonus bonus) {
    for (const auto& offer : defeat.defeatedButtons) {
      if (offer->BonusType() == bonus) return *offer;
    }
    // A missing offer ends the test through the exception, which GoogleTest reports as a failure,
    // so callers can use the reference without a check.
    throw std::logic_error("no such offer");
  }
  [[nodiscard]] bool Bought(const DefeatedButton& offer) const { return offer.bought->ActiveSelf(); }
};

TEST_F(DialogDefeatedTest, ADefeatTakesFiveGiftTrackStarsNeverBelowZero) {
  track_->SetScoreSave(3);
  Lost();
  // Three stars less five would be -2, so the result has to stop at 0.
  EXPECT_EQ(track_->ScoreSave(), 0);
}

TEST_F(DialogDefeatedTest, TheHomeButtonShowsAtLevelOneAndTheUpgradeButtonElsewhere) {
  for (const std::int32_t level : {1, 2, 17}) {
    DialogDefeated& defeat = Lost(level);
    EXPECT_EQ(defeat.buttonHome->ActiveSelf(), level == 1) << level;
    EXPECT_EQ(defeat.buttonUpgrade->ActiveSelf(), level != 1) << level;
    // Removes this dialog before the next level opens its own; the extra frame lets the removal
    // take effect.
    defeat.HideImmediately();
    Frame();
  }
}

TEST_F(DialogDefeatedTest, EachBonusGrantsItsTroopsToTheNextBattle) {
  struct Case {
    DefeatBonus bonus;
    std::int32_t miner, swordman, healer, spearman, giant;
  };
  const std::vector<Case> cases{{DefeatBonus::MinerArmy, 10, 0, 0, 0, 0},
                                {DefeatBonus::Reinforcement, 0, 10, 2, 0, 0},
                                {DefeatBonus::SpearMen, 0, 0, 0, 10, 0},
                                {DefeatBonus::Giant, 0, 0, 0, 0, 1}};
  for (const Case& c : cases) {
    Manager::BonusManager bonuses(data_);
    ASSERT_TRUE(bonuses.Initialize().Result());
    // The setters share one signature, so a list of member pointers can clear all five counts.
    // Starting from zero, the numbers below are exactly what one grant adds.
    for (const auto& clear : {&Manager::BonusManager::SetBonusMiner, &Manager::BonusManager::SetBonusSwordman,
                              &Manager::BonusManager::SetBonusHealer, &Manager::BonusManager::SetBonusSpearman,
                              &Manager::BonusManager::SetBonusGiant}) {
      (bonuses.*clear)(0);
    }
    GrantDefeatBonus(bonuses, c.bonus);
    EXPECT_EQ(bonuses.BonusMiner(), c.miner);
    EXPECT_EQ(bonuses.BonusSwordman(), c.swordman);
    EXPECT_EQ(bonuses.BonusHealer(), c.healer);
    EXPECT_EQ(bonuses.BonusSpearman(), c.spearman);
    EXPECT_EQ(bonuses.BonusGiant(), c.giant);
    EXPECT_NE(FindDefeatBonus(c.bonus), nullptr);
  }
  // The value 9 is cast in to stand for a bonus outside the table, and the lookup answers null for
  // it.
  EXPECT_EQ(FindDefeatBonus(static_cast<DefeatBonus>(9)), nullptr);
}

TEST_F(DialogDefeatedTest, FourteenGemsBuyNothingAndTheOfferStaysOpen) {
  // One gem below the price of 15.
  store_->SetGems(14);
  DialogDefeated& defeat = Lost();
  DefeatedButton& offer = OfferOf(defeat, DefeatBonus::Giant);
  offer.OnPayButtonClicked();
  Frames(6);
  ASSERT_NE(Message(), nullptr);
  EXPECT_NE(Message()->description->GetText().find("gems"), std::string::npos);
  CloseMessage();
  EXPECT_EQ(bonuses_->BonusGiant(), 0);
  EXPECT_EQ(store_->Gems(), 14);
  EXPECT_FALSE(Bought(offer));
  store_->SetGems(15);
  offer.OnPayButtonClicked();
  // The refused purchase must not lock the offer: with exactly 15 gems the same button now
  // succeeds.
  EXPECT_EQ(bonuses_->BonusGiant(), 1) << "the offer was reopened";
}

TEST_F(DialogDefeatedTest, FifteenGemsBuyTheBonusOnce) {
  store_->SetGems(30);
  DialogDefeated& defeat = Lost();
  DefeatedButton& offer = OfferOf(defeat, DefeatBonus::Reinforcement);
  offer.OnPayButtonClicked();
  // Only the first call may count. Of 30 gems 15 remain; a second charge would leave 0, and the
  // video button must not start a show.
  offer.OnPayButtonClicked();
  offer.OnAdsButtonClicked();
  EXPECT_EQ(store_->Gems(), 15);
  EXPECT_EQ(bonuses_->BonusSwordman(), 10);
  EXPECT_EQ(bonuses_->BonusHealer(), 2);
  EXPECT_TRUE(Bought(offer));
  EXPECT_FALSE(offer.buttons->ActiveSelf());
  EXPECT_EQ(ads_->shows, 0);
  // The two spaces before PayGem belong to the logged text, and the match is exact.
  EXPECT_TRUE(Logged("button_name=+10 sword +2 healer  PayGem"));
  EXPECT_TRUE(Logged("conversion conversion_buy_booster_by_gems"));
}

TEST_F(DialogDefeatedTest, AWatchedVideoGrantsTheBonusAndACancelledOneReopensTheOffer) {
  DialogDefeated& defeat = Lost();
  DefeatedButton& spear = OfferOf(defeat, DefeatBonus::SpearMen);
  spear.OnAdsButtonClicked();
  Frames(12);
  // Answers the pending video request as cancelled. The dialog then shows a message, which has to
  // be closed before the offer is tried again.
  ads_->Answer(AdsResult::ShowCancel);
  Frames(12);
  CloseMessage();
  EXPECT_EQ(bonuses_->BonusSpearman(), 0);
  EXPECT_FALSE(Bought(spear));
  spear.OnAdsButtonClicked();
  Frames(12);
  ads_->Answer(AdsResult::ShowSuccess);
  Frames(12);
  EXPECT_EQ(bonuses_->BonusSpearman(), 10);
  EXPECT_TRUE(Bought(spear));
  EXPECT_TRUE(Logged("button_name=+10 Spearmen Ads Button"));
  EXPECT_TRUE(Logged("reason=fail_level_booster_by_ads"));
}

TEST_F(DialogDefeatedTest, RetryWithCoinsEqualToTheCostHidesThenRuns) {
  DialogDefeated& defeat = Lost();
  // Coins equal to the cost are enough; the test below has one coin less and is refused.
  store_->SetCoins(levels_->GetLevelCost());
  defeat.OnRetryButtonClicked();
  // The accepted retry has already decided the outcome, so a second button pressed while the
  // dialog hides must not run its callback.
  defeat.OnHomeButtonClicked();
  Frames(8);
  EXPECT_TRUE(Logged("retry"));
  EXPECT_FALSE(Logged("home"));
  EXPECT_FALSE(Showing<DialogDefeated>());
}

TEST_F(DialogDefeatedTest, RetryWithoutCoinsShowsWhyThenTheCoinShopAndTheDialogStaysUsable) {
  DialogDefeated& defeat = Lost();
  store_->SetCoins(levels_->GetLevelCost() - 1);
  defeat.OnRetryButtonClicked();
  Frames(6);
  ASSERT_NE(Message(), nullptr);
  EXPECT_NE(Message()->description->GetText().find("coins"), std::string::npos);
  // Closing the explanation is what brings up the coin shop, with the defeat dialog still open
  // beneath it.
  CloseMessage();
  EXPECT_TRUE(Showing<DialogShop>());
  EXPECT_TRUE(Showing<DialogDefeated>());
  EXPECT_FALSE(Logged("retry"));
  // Shows that a refused retry does not use up the dialog's single choice.
  defeat.OnUpgradeButtonClicked();
  Frames(8);
  EXPECT_TRUE(Logged("upgrade"));
}

TEST_F(DialogDefeatedTest, AnOutsideTapLeavesTheResultOpen) {
  DialogDefeated& defeat = Lost();
  defeat.OnClickOutSide();
  Frames(8);
  EXPECT_TRUE(Showing<DialogDefeated>());
}

}  // namespace
}  // namespace Varnhold::Dialog::Testing
