/*
 * Runs the free-coins tile outside the shop: a click requests a video, the reward is counted and
 * paid, coins fly to the currency bar, and a prompt offers another video, whose acceptance leads
 * back to ShowRewarded. GetReward decides whether the loop goes on by checking the allowance after
 * counting. Callbacks handed to other objects hold a handle or are passed along with Life(), as
 * the tile may be gone when they run.
 */
#include "Varnhold/UI/Menu/CoinShopFreeUpgrade.h"

#include <functional>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Dialog/Menu/DialogWatchMoreCoins.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/PlayerData/FreeDataManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/core/Object.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::UI {

using Manager::ServiceLocator;

void CoinShopFreeUpgrade::OnStart() {
  ApplyVisibility();
  const stage::Handle<CoinShopFreeUpgrade> self(this);
  // Another tile can use up the shared allowance, so this one also listens for changes made
  // elsewhere.
  ServiceLocator::Resolve<Manager::FreeDataManager>().SetOnFreeCoinsAdsChanged([self] {
    if (self) self->ApplyVisibility();
  });
  UpdateAmountText();
}

void CoinShopFreeUpgrade::OnDestroy() {
  // The service may already be gone at shutdown, when resolving it would not be possible.
  if (ServiceLocator::HasService<Manager::FreeDataManager>()) {
    ServiceLocator::Resolve<Manager::FreeDataManager>().RemoveFreeCoinsAdsChanged();
  }
}

// It never shows itself again: the screen is rebuilt when it opens next.
void CoinShopFreeUpgrade::ApplyVisibility() {
  const bool on = ServiceLocator::Resolve<Manager::ConfigManager>().GetIntFromKeyConfig(
                      "option_config_v2", "coins_ads_button_upgrade_dialog") == 1;
  if (!on || !IsAvailable()) GetObject().SetActive(false);
}

void CoinShopFreeUpgrade::ShowRewarded(const std::string& category) {
  video_.Request(canvasDialog.Get(), category, [this] { GetReward(); }, Life());
}

void CoinShopFreeUpgrade::GetReward() {
  // Read before counting, because counting moves Amount on: with amounts 1000 and 2000 and none
  // taken, this pays 1000, while a later read would give 2000.
  const std::int32_t amount = Amount();
  // Counted (and saved) first, so one video never pays twice.
  OnReceiveReward();
  auto& wallet = ServiceLocator::Resolve<Manager::StoreManager>();
  wallet.SetCoins(wallet.Coins() + amount);
  Analytics::AnalyticsController::GetInstance().TrackEventCointRewarded("display_upgrade", amount);
  std::function<void()> then;
  // Tested after counting, so the last video of the period closes the flow instead of offering one
  // more.
  if (IsAvailable()) {
    const stage::Handle<CoinShopFreeUpgrade> self(this);
    then = [self] {
      if (self) self->ShowWatchMoreCoins();
    };
  } else {
    video_.Close();
  }
  auto* from = GetObject().GetComponent<stage::RectTransform>();
  if (gemBar && canvasDialog && from != nullptr) {
    gemBar->DoFlyObject(FlyObject::flyCoins, *from, canvasDialog->GetObject(), std::move(then));
  } else if (then) {
    // With no bar, canvas or rect to animate, the offer opens at once rather than being lost with
    // the animation.
    then();
  }
}

void CoinShopFreeUpgrade::ShowWatchMoreCoins() {
  video_.ThenOpen(
      [this] {
        Dialog::DialogWatchMoreCoins* prompt = Dialog::DialogWatchMoreCoins::Create();
        if (prompt == nullptr) return;
        // The count has already advanced, so the prompt names what the next video pays, not what
        // was just received.
        prompt->Initialize(Amount());
        const stage::Handle<CoinShopFreeUpgrade> self(this);
        prompt->OnMoreWatchOK.Connect([self] {
          if (self) self->ShowRewarded("display_watch_more_coin");
        });
        if (canvasDialog) prompt->Show(*canvasDialog);
      },
      Life());
}

}  // namespace Varnhold::UI
