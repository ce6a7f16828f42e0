/*
 * Runs the booster panel's free-gems offer from tap to payment. A tap asks for a rewarded video; a
 * granted one is paid into the wallet first, then icons fly to the bar, and the prompt for another
 * video follows if one remains. Accepting the prompt enters ShowAd again, so the round repeats
 * until the allowance is used up. A missing or cancelled video ends in a notice instead.
 */
#include "Varnhold/UI/Menu/GemShopFreeBooster.h"

#include <functional>

#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Dialog/Menu/DialogWatchMore.h"
#include "Varnhold/Manager/Ads/AdsContoller.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/PlayerData/FreeDataManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Format.h"
#include "stage/core/Object.h"
#include "stage/locale/Localization.h"

namespace Varnhold::UI {

using Manager::ServiceLocator;

void GemShopFreeBooster::OnStart() {
  // The base goes first because it may start a new period, and ApplyVisibility below must judge
  // the renewed allowance.
  GemShopFree::OnStart();
  if (amountText) amountText->SetText(stage::Format("+{0}", FreeGemsRow().Amount));
  ApplyVisibility();
  // The listener is kept by the manager, not by the tile, so it holds a handle and tests it before
  // each use.
  const stage::Handle<GemShopFreeBooster> self(this);
  ServiceLocator::Resolve<Manager::FreeDataManager>().SetOnFreeGemsAdsChanged([self] {
    if (self) self->ApplyVisibility();
  });
}

void GemShopFreeBooster::OnDestroy() {
  if (ServiceLocator::HasService<Manager::FreeDataManager>()) {
    ServiceLocator::Resolve<Manager::FreeDataManager>().RemoveFreeGemsAdsChanged();
  }
}

// It never shows itself again: the panel is rebuilt for the next period.
void GemShopFreeBooster::ApplyVisibility() {
  const bool on =
      ServiceLocator::Resolve<Manager::ConfigManager>().GetIntFromKeyConfig("option_config_v2",
                                                                            "gems_ads_button_booster_dialog") == 1;
  if (!on || !IsAvailable()) GetObject().SetActive(false);
}

// Replaces the base's tap entirely: neither the red flash nor the owner's callback runs here.
void GemShopFreeBooster::OnAdsButtonClicked() { ShowAd("display_menu"); }

void GemShopFreeBooster::ShowAd(const std::string& category) {
  if (!IsAvailable()) return;
  // Life() goes along because the three callbacks capture this.
  Manager::AdsContoller::GetInstance().ShowRewardedAd(
      CanvasDialog(), category, [this] { ShowNotice("no_video"); }, [this, category] { GetReward(category); },
      [this] { ShowNotice("cancel_video"); }, Life());
}

void GemShopFreeBooster::GetReward(const std::string& category) {
  // Paid before the flight starts, so the gems do not depend on the animation finishing.
  PayReward(category);
  std::function<void()> then;
  // Asked after PayReward has counted this video, so the last one of a period brings no further
  // offer.
  if (IsAvailable()) {
    const stage::Handle<GemShopFreeBooster> self(this);
    then = [self] {
      if (self) self->ShowWatchMoreGems();
    };
  }
  stage::Canvas* canvas = CanvasDialog();
  if (gemBar && center && canvas != nullptr) {
    gemBar->DoFlyObject(FlyObject::FlyGems, *center, canvas->GetObject(), std::move(then));
  } else if (then) {
    then();
  }
}

void GemShopFreeBooster::ShowWatchMoreGems() {
  Dialog::DialogWatchMore* prompt = Dialog::DialogWatchMore::Create();
  if (prompt == nullptr) return;
  const stage::Handle<GemShopFreeBooster> self(this);
  prompt->OnMoreWatchOK.Connect([self] {
    if (self) self->ShowAd("display_watch_more_gem");
  });
  if (stage::Canvas* canvas = CanvasDialog()) prompt->Show(*canvas);
}

void GemShopFreeBooster::ShowNotice(const char* key) const {
  Dialog::DialogNotEnough* notice = Dialog::DialogNotEnough::Create();
  if (notice == nullptr) return;
  notice->SetDescription(stage::Localization::Main().Translate(key));
  if (stage::Canvas* canvas = CanvasDialog()) notice->Show(*canvas);
}

}  // namespace Varnhold::UI
