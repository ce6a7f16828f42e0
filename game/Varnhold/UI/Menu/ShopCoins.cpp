/*
 * Sells coin packs for gems and pays out coins for watched videos. Init fills the tiles from the
 * catalogue and routes their taps here. A purchase moves the wallet at once and then flies coins
 * to the bar, while a shortage opens a notice that leads to the gem section. A video goes through
 * the base class, which calls GetReward; while videos remain, that leads to a prompt whose
 * acceptance requests the next one. The isClicked_ flag covers purchases only.
 */
#include "Varnhold/UI/Menu/ShopCoins.h"

#include <cmath>
#include <string>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Dialog/Menu/DialogWatchMoreCoins.h"
#include "Varnhold/Manager/Ads/AdsContoller.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Menu/CoinShopFree.h"
#include "stage/base/Log.h"
#include "stage/locale/Localization.h"

namespace Varnhold::UI {

namespace {

constexpr const char* kCategory = "display_shop";

Manager::StoreManager& Wallet() { return Manager::ServiceLocator::Resolve<Manager::StoreManager>(); }
Analytics::AnalyticsController& Events() { return Analytics::AnalyticsController::GetInstance(); }

const char* Word(bool value) { return value ? "True" : "False"; }

}  // namespace

void ShopCoins::Init() {
  for (const auto& tile : Coins) {
    if (!tile) continue;
    // The tile's own item picks the row, so the amount and price shown come from the same row that
    // OnBuyClicked later charges.
    const Manager::ElementShop& row = Wallet().GetCoinsPackage(ConvertToIndex(tile->GetStoreItem()));
    tile->UpdateAmount(row.Amount);
    tile->UpdatePrice(row.Price);
    tile->SetOnBuyClicked([this](StoreItem item) { OnBuyClicked(item); });
    tile->SetOnAdsClicked([this](StoreItem item) { OnAdsClicked(item); });
  }
}

CoinShopFree* ShopCoins::FreeTile() const {
  // The cast yields null when the tile in this slot is of another kind, so callers treat a wrong
  // tile like a missing one.
  const auto& tile = Coins[static_cast<std::size_t>(ConvertToIndex(StoreItem::FreeCoinsAds))];
  return tile ? dynamic_cast<CoinShopFree*>(tile.Get()) : nullptr;
}

void ShopCoins::OnBuyClicked(StoreItem item) {
  if (isClicked_) return;
  // Taken before the wallet is touched. A purchase gives it back when the coins land, or at once
  // when there is nothing to animate.
  isClicked_ = true;
  Manager::StoreManager& wallet = Wallet();
  const Manager::ElementShop& row = wallet.GetCoinsPackage(ConvertToIndex(item));
  // The catalogue holds whole, non-negative prices only, so the price charged is the price shown.
  const auto price = static_cast<std::int32_t>(row.Price);
  // A price equal to the balance is enough: with 100 gems, a pack costing 100 is sold and leaves
  // 0.
  if (row.Price <= static_cast<float>(wallet.Gems())) {
    Events().TrackEventGemsBuyCoins(kCategory, row.Package, price, row.Amount);
    wallet.SetGems(wallet.Gems() - price);
    wallet.SetCoins(wallet.Coins() + row.Amount);
    const auto& tile = Coins[static_cast<std::size_t>(ConvertToIndex(item))];
    stage::Canvas* canvas = Canvas();
    if (gemBar && tile && canvas != nullptr) {
      // The pack can be bought again once its coins have landed: a quick second tap buys nothing.
      const stage::Handle<ShopCoins> self(this);
      // The wallet already holds the coins here; the flight is display only. The callback holds a
      // handle because the section may be gone before the coins land.
      gemBar->DoFlyObject(FlyObject::flyCoins, *tile->GetObject().GetComponent<stage::RectTransform>(),
                          canvas->GetObject(), [self] {
                            if (self) self->isClicked_ = false;
                          });
    } else {
      isClicked_ = false;
    }
    return;
  }
  Dialog::DialogNotEnough* notice = Dialog::DialogNotEnough::Create();
  if (notice == nullptr) {
    isClicked_ = false;
    return;
  }
  const stage::Handle<ShopCoins> self(this);
  notice->OnDidHide([self] {
    if (self) self->isClicked_ = false;
  });
  Events().TrackEventNotEnoughGems(kCategory, row.Package);
  notice->SetDescription(stage::Localization::Main().Translate("not_enough_gems"));
  notice->OnDidHide([self] {
    if (self && self->_onScrollToGemsCallback) self->_onScrollToGemsCallback();
  });
  if (stage::Canvas* canvas = Canvas()) notice->Show(*canvas);
}

// There is a single free tile, so the item is dropped and the request goes to the base overload
// under the shop category.
void ShopCoins::OnAdsClicked(StoreItem /*item*/) { OnAdsClicked(kCategory); }

void ShopCoins::GetReward() {
  CoinShopFree* tile = FreeTile();
  stage::Log::Debug(std::string("FailCallback ") + Word(tile != nullptr) + " " +
                    Word(tile != nullptr && tile->IsAvailable()) + " " +
                    Word(Manager::AdsContoller::GetInstance().IsRewardedVideoAvailableForShowWatchMore()));
  if (tile == nullptr) {
    // Without the tile there is no allowance to count against: grant nothing rather than guess.
    CloseLockScreen();
    return;
  }
  // Read before the video is counted, so the payout is the amount the tile offered, whatever the
  // counting does to the tile.
  const std::int32_t amount = tile->Amount();
  // The video is counted (and saved) before the coins are given, so a crash in between cannot
  // hand out a second reward for the same video.
  tile->OnReceiveReward();
  Manager::StoreManager& wallet = Wallet();
  wallet.SetCoins(wallet.Coins() + amount);
  Events().TrackEventCointRewarded(kCategory, amount);
  std::function<void()> then;
  // Asked after this video was counted, so it tells whether another one remains. If so, the lock
  // screen stays up until ThenOpen closes it; otherwise it is closed here.
  if (tile->IsAvailable()) {
    const stage::Handle<ShopCoins> self(this);
    const stage::Handle<CoinShopFree> free(tile);
    then = [self, free] {
      if (self && free) self->ShowWatchMoreGems(free->Amount());
    };
  } else {
    CloseLockScreen();
  }
  stage::Canvas* canvas = Canvas();
  if (gemBar && canvas != nullptr) {
    gemBar->DoFlyObject(FlyObject::flyCoins, *tile->GetObject().GetComponent<stage::RectTransform>(),
                        canvas->GetObject(), std::move(then));
  } else if (then) {
    // Without a bar or canvas there is no flight to wait for, so the follow-up offer runs
    // immediately.
    then();
  }
}

void ShopCoins::ShowWatchMoreGems(std::int32_t amount) {
  stage::Log::Debug("ShowWatchMoreGems");
  ThenOpen([this, amount] {
    Dialog::DialogWatchMoreCoins* prompt = Dialog::DialogWatchMoreCoins::Create();
    if (prompt == nullptr) return;
    prompt->Initialize(amount);
    const stage::Handle<ShopCoins> self(this);
    prompt->OnMoreWatchOK.Connect([self] {
      // Acceptance goes straight to the category overload, so this video is requested under its
      // own category and again ends in GetReward.
      if (self) self->OnAdsClicked("display_watch_more_coin");
    });
    if (stage::Canvas* canvas = Canvas()) prompt->Show(*canvas);
  });
}

}  // namespace Varnhold::UI
