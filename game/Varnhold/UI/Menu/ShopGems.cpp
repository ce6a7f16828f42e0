/*
 * Pays free gems for watched videos and offers another while some remain. A tap on the tile goes
 * to the base class's video request, which ends in GetReward; that counts the video, credits the
 * wallet, and then either closes the lock screen or leaves it to ShowWatchMoreGems.
 */
#include "Varnhold/UI/Menu/ShopGems.h"

#include <functional>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Dialog/Menu/DialogWatchMore.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"

namespace Varnhold::UI {

namespace {

constexpr const char* kCategory = "display_shop";
Manager::StoreManager& Wallet() { return Manager::ServiceLocator::Resolve<Manager::StoreManager>(); }

}  // namespace

void ShopGems::Init() {
  if (!freeGems) return;
  const Manager::ElementShop& row = GemShopFree::FreeGemsRow();
  freeGems->UpdateAmount(row.Amount);
  freeGems->UpdateSale(row.Sale);
  freeGems->SetOnAdsClicked([this] { OnAdsClicked(kCategory); });
}

void ShopGems::GetReward() {
  Manager::StoreManager& wallet = Wallet();
  // The amount comes from the catalogue row, not from the tile, so the grant itself does not need
  // the tile.
  const Manager::ElementShop& row = GemShopFree::FreeGemsRow();
  // Counted (and saved) first, so one video never pays twice.
  if (freeGems) freeGems->OnReceiveReward();
  wallet.SetGems(wallet.Gems() + row.Amount);
  Analytics::AnalyticsController::GetInstance().TrackEventGemsRewarded(kCategory, row.Package, row.Amount);
  std::function<void()> then;
  // Checked after the count, so the video just watched no longer counts as available.
  if (freeGems && freeGems->IsAvailable()) {
    const stage::Handle<ShopGems> self(this);
    then = [self] {
      if (self) self->ShowWatchMoreGems();
    };
  } else {
    CloseLockScreen();
  }
  stage::Canvas* canvas = Canvas();
  if (gemBar && freeGems && canvas != nullptr) {
    // The offer waits for the gems to land; without a flight it opens directly below.
    gemBar->DoFlyObject(FlyObject::FlyGems, *freeGems->GetObject().GetComponent<stage::RectTransform>(),
                        canvas->GetObject(), std::move(then));
  } else if (then) {
    then();
  }
}

void ShopGems::ShowWatchMoreGems() {
  ThenOpen([this] {
    Dialog::DialogWatchMore* prompt = Dialog::DialogWatchMore::Create();
    if (prompt == nullptr) return;
    const stage::Handle<ShopGems> self(this);
    prompt->OnMoreWatchOK.Connect([self] {
      // Another accepted video returns to GetReward, so the offers repeat until IsAvailable turns
      // false.
      if (self) self->OnAdsClicked("display_watch_more_gem");
    });
    if (stage::Canvas* canvas = Canvas()) prompt->Show(*canvas);
  });
}

}  // namespace Varnhold::UI
