/*
 * Checks the wallet's balances, flags, launch counter, change listeners and shop catalogue.
 * Start() builds the manager over second_, which holds the saved record, and config_, which
 * supplies the remote catalogue, so both have to be filled in before it is called. Starting is
 * itself a write, because the launch counter goes up and the record is saved at once. Tests that
 * count writes therefore call ClearWrites() after Start(), and further Start() calls in one test
 * act as app restarts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerDataFixture.h"
#include "Varnhold/Manager/PlayerData/DefaultStoreManager.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager::Testing {
namespace {

constexpr const char* kKey = "store_manager";

class WalletTest : public PlayerDataTest {
 protected:
  DefaultStoreManager& Start() { return StartService(wallet_, second_, config_); }

  std::unique_ptr<DefaultStoreManager> wallet_;
};

TEST_F(WalletTest, FirstRunTakesTheBeginningBalanceAndWritesTheRecordAtOnce) {
  const auto& wallet = Start();
  EXPECT_EQ(wallet.Coins(), 5000);
  EXPECT_EQ(wallet.Gems(), 0);
  EXPECT_EQ(wallet.Session(), 1);
  EXPECT_FALSE(wallet.IsHadRating() || wallet.IsHadLike() || wallet.IsHadShowHand() || wallet.IsHadDefeated() ||
               wallet.IsHadTutorialUpgrade() || wallet.IsHadBuyBooster());
  // A single write covers both creating the record and counting the first launch.
  EXPECT_EQ(second_.Writes(kKey), 1);
  EXPECT_EQ(second_.GetString(kKey, ""),
            R"({"Coins":5000,"Gems":0,"Session":1,"IsHadRating":false,"IsHadLike":false,"IsHadShowHandOnPlay":false,)"
            R"("IsHadDefeated":false,"IsHadTutorialUpgrade":false,"IsHadBuyBooster":false})");
}

TEST_F(WalletTest, EveryStartCountsALaunchUpToOneThousand) {
  // Two launches reach the limit, 998 to 999 to 1000, and the third shows that the counter stays
  // there instead of going on or wrapping.
  second_.SetString(kKey, R"({"Coins":10,"Session":998})");
  EXPECT_EQ(Start().Session(), 999);
  EXPECT_EQ(Start().Session(), 1000);
  EXPECT_EQ(Start().Session(), 1000);
  // Read through wallet_ because each Start() above replaced the manager. Members missing from the
  // saved text do not stop the coins from loading.
  EXPECT_EQ(wallet_->Coins(), 10);
}

TEST_F(WalletTest, UnknownMembersLoadAndAreDroppedAtTheNextSave) {
  second_.SetString(kKey, R"({"Coins":42,"Gems":7,"Session":3,"IsHadLike":true,"LegacyMember":[1,2]})");
  auto& wallet = Start();
  EXPECT_EQ(wallet.Coins(), 42);
  EXPECT_EQ(wallet.Gems(), 7);
  EXPECT_TRUE(wallet.IsHadLike());
  // No setter is needed to drop the member: counting the launch in Start() has already rewritten
  // the record.
  EXPECT_EQ(second_.GetString(kKey, "").find("LegacyMember"), std::string::npos);
}

TEST_F(WalletTest, ACorruptedRecordStartsAfreshAndKeepsItsText) {
  second_.SetString(kKey, "{\"Coins\":");
  // The capture has to exist before Start(), since the message is logged while the record loads.
  stage::ScopedLogCapture log;
  EXPECT_EQ(Start().Coins(), 5000);
  EXPECT_TRUE(log.Sink().Contains("store_manager"));
  // The unreadable text is kept under a separate key, because the fresh record is saved over the
  // original one.
  EXPECT_EQ(second_.GetString("store_manager_backup", ""), "{\"Coins\":");
}

TEST_F(WalletTest, AnUnchangedBalanceCallsNoListenerAndWritesNothing) {
  auto& wallet = Start();
  int calls = 0;
  wallet.SetOnCoinsChanged(StoreDialog::DialogCoins, [&](std::int32_t) { ++calls; });
  second_.ClearWrites();
  // 5000 is the beginning balance and false the initial flag value, so neither setter changes
  // anything.
  wallet.SetCoins(5000);
  wallet.SetIsHadRating(false);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(second_.Writes(kKey), 0);
}

TEST_F(WalletTest, ListenersHearTheNewBalanceBeforeItIsSaved) {
  auto& wallet = Start();
  std::vector<std::string> seen;
  wallet.SetOnGemChanged(StoreDialog::DialogShop, [&](std::int32_t gems) {
    // The listener notes the write count at the moment it runs. With the counter cleared,
    // "saved:0" proves that it is called before the save, so code in a listener cannot expect the
    // new balance in the store yet.
    seen.push_back(std::to_string(gems) + " saved:" + std::to_string(second_.Writes(kKey)));
  });
  second_.ClearWrites();
  wallet.SetGems(12);
  EXPECT_EQ(seen, std::vector<std::string>{"12 saved:0"});
  EXPECT_EQ(second_.Writes(kKey), 1);
  EXPECT_NE(second_.GetString(kKey, "").find("\"Gems\":12"), std::string::npos);
}

// Listeners are held per dialog key, one for each, so registering again replaces the earlier one.
TEST_F(WalletTest, AKeyKeepsOnlyItsLastListenerAndAnEmptyOneRemovesIt) {
  auto& wallet = Start();
  std::vector<std::string> calls;
  wallet.SetOnCoinsChanged(StoreDialog::UpgradeScene, [&](std::int32_t) { calls.push_back("first"); });
  wallet.SetOnCoinsChanged(StoreDialog::UpgradeScene, [&](std::int32_t) { calls.push_back("second"); });
  wallet.SetOnCoinsChanged(StoreDialog::DialogCoins, [&](std::int32_t) { calls.push_back("coins"); });
  wallet.SetCoins(1);
  // The DialogCoins listener is called first although it was registered last, so calls do not
  // follow the order of registration.
  EXPECT_EQ(calls, (std::vector<std::string>{"coins", "second"}));

  calls.clear();
  // Passing an empty function has the same effect as the remove call on the next line.
  wallet.SetOnCoinsChanged(StoreDialog::UpgradeScene, nullptr);
  wallet.RemoveOnCoinsChanged(StoreDialog::DialogCoins);
  wallet.SetCoins(2);
  EXPECT_TRUE(calls.empty());
}

TEST_F(WalletTest, AListenerMayRemoveListenersWhileItIsCalled) {
  auto& wallet = Start();
  int later = 0;
  wallet.SetOnGemChanged(StoreDialog::DialogGems, [&](std::int32_t) {
    // The listener removes itself and then still uses its captured wallet, so the manager has to
    // keep the callable alive until it returns and must not lose its place among the listeners.
    wallet.RemoveOnGemsChanged(StoreDialog::DialogGems);
    wallet.RemoveOnGemsChanged(StoreDialog::DialogShop);
  });
  wallet.SetOnGemChanged(StoreDialog::DialogShop, [&](std::int32_t) { ++later; });
  wallet.SetGems(3);
  wallet.SetGems(4);
  // The shop listener hears the change to 3 and no longer the change to 4, whatever the removal
  // did in between.
  EXPECT_EQ(later, 1);
}

TEST_F(WalletTest, FlagsAreSavedAndSurviveARestart) {
  auto& wallet = Start();
  wallet.SetIsHadShowHand(true);
  wallet.SetIsHadBuyBooster(true);
  wallet.SetIsThisSessionHadShowRating(true);
  const auto& restarted = Start();
  EXPECT_TRUE(restarted.IsHadShowHand());
  EXPECT_TRUE(restarted.IsHadBuyBooster());
  EXPECT_FALSE(restarted.IsHadDefeated());
  // This flag belongs to the running session: it was set to true above but is not part of the
  // saved record, so a restart clears it.
  EXPECT_FALSE(restarted.IsThisSessionHadShowRating());
  // The saved member is named IsHadShowHandOnPlay, unlike its accessor. Changing that text would
  // orphan the value in existing records.
  EXPECT_NE(second_.GetString(kKey, "").find("\"IsHadShowHandOnPlay\":true"), std::string::npos);
}

TEST_F(WalletTest, TheBuiltInCatalogueGivesCoinAndGemRows) {
  const auto& wallet = Start();
  EXPECT_EQ(wallet.GetCoinsPackage(0).Package, "free_coins");
  EXPECT_EQ(wallet.GetCoinsPackage(2).Amount, 5000);
  EXPECT_EQ(wallet.GetCoinsPackage(2).Price, 20.0f);
  EXPECT_EQ(wallet.GetGemsPackage(1).Amount, 5);
  // An index past the last row or below zero gives an empty element instead of failing.
  for (const ElementShop& none : {wallet.GetCoinsPackage(6), wallet.GetGemsPackage(-1)}) {
    EXPECT_EQ(none.Package, "");
    EXPECT_EQ(none.Amount, 0);
  }
}

TEST_F(WalletTest, ARemoteCatalogueTheShopCannotUseGivesWayToTheBuiltInOne) {
  // Too few rows for the shop's tiles, then no JSON at all.
  for (const char* remote : {R"({"shops":[{"type":"coins","elements":[{"package":"only","amount":7}]}]})", "{oops"}) {
    config_.SetDefaultString("iap_config_v5", remote);
    // A new capture for each pass keeps the message of the first catalogue from satisfying the
    // check for the second.
    stage::ScopedLogCapture log;
    const auto& wallet = Start();
    EXPECT_EQ(wallet.GetCoinsPackage(0).Package, "free_coins") << remote;
    // The remote text has a coins row only, yet gems are checked too: the catalogue is replaced as
    // a whole and not merged.
    EXPECT_EQ(wallet.GetGemsPackage(1).Amount, 5) << remote;
    EXPECT_TRUE(log.Sink().Contains("the built-in one is used instead")) << remote;
  }
}

}  // namespace
}  // namespace Varnhold::Manager::Testing
