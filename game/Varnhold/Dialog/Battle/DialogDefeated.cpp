/*
 * Runs the troop offers and the exits of the defeat dialog. OnCreate wires the exit buttons;
 * OnStart fills the texts, hooks up the offers and lowers the VIP score. A tap on an offer comes
 * back through its callback into the gem or the video path, and both end in GetReward. Each offer
 * has its own click flag, while _lockButton is shared by retry, upgrade and home; a path that
 * fails must release the lock it took, or the button stays dead.
 */
#include "Varnhold/Dialog/Battle/DialogDefeated.h"

#include <utility>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Analytics/ConvertTotName.h"
#include "Varnhold/Analytics/Time.h"
#include "Varnhold/Dialog/Battle/BattleMessage.h"
#include "Varnhold/Dialog/Battle/DefeatBonusTable.h"
#include "Varnhold/Manager/Ads/AdsContoller.h"
#include "Varnhold/Manager/PlayerData/BonusManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/PlayerData/VipDataManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/PlayerRecord/ModuleTracking.h"
#include "Varnhold/Manager/PlayerRecord/ModuleUser.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Menu/GemBar.h"
#include "stage/core/Object.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Dialog {
namespace {

using Manager::ServiceLocator;

Analytics::AnalyticsController& Analytics() { return Analytics::AnalyticsController::GetInstance(); }
Manager::StoreManager& Store() { return ServiceLocator::Resolve<Manager::StoreManager>(); }

// The table's texts end in a space. For MinerArmy the video click is tracked as "+10 Miner Ads
// Button", while the gem click gets a second space from " PayGem". A bonus without a row gives an
// empty start.
std::string ClickText(Engine::Strategy::DefeatBonus bonus) {
  const DefeatBonusInfo* info = FindDefeatBonus(bonus);
  return info != nullptr ? info->clickText : "";
}

void ConnectClick(const stage::Handle<stage::Object>& object, std::function<void()> action, stage::Liveness life) {
  if (!object) return;
  if (auto* button = object->GetComponent<stage::Button>()) button->onClick.Connect(std::move(action), std::move(life));
}

}  // namespace

void DialogDefeated::OnCreate() {
  Dialog::OnCreate();
  if (buttonRetry) buttonRetry->onClick.Connect([this] { OnRetryButtonClicked(); }, Life());
  ConnectClick(buttonUpgrade, [this] { OnUpgradeButtonClicked(); }, Life());
  ConnectClick(buttonHome, [this] { OnHomeButtonClicked(); }, Life());
}

void DialogDefeated::OnStart() {
  Init();
  if (ServiceLocator::HasService<Manager::VipDataManager>()) {
    // Takes 5 points off as the dialog starts, whatever the player chooses next. Without the VIP
    // service the step is skipped.
    ServiceLocator::Resolve<Manager::VipDataManager>().AddScore(-MinusStar);
  }
}

void DialogDefeated::Init() {
  auto& locale = stage::Localization::Main();
  if (tryAgain) tryAgain->SetText(locale.Translate("try_again"));
  if (retry) retry->SetText(locale.Translate("retry"));
  if (upgradeText) upgradeText->SetText(locale.Translate("upgrade"));
  for (const auto& offer : defeatedButtons) {
    if (!offer) continue;
    offer->SetOnClickedCallback([this](DefeatedButton& button) { OnPayButtonClicked(button); },
                                [this](DefeatedButton& button) { OnAdsButtonClicked(button); });
  }
}

void DialogDefeated::SetButtonHome(std::int32_t level) {
  if (buttonHome) buttonHome->SetActive(level == 1);
  if (buttonUpgrade) buttonUpgrade->SetActive(level != 1);
}

void DialogDefeated::OnPayButtonClicked(DefeatedButton& button) {
  auto& store = Store();
  // A handle, not the reference, goes into the callback below, because the offer may be gone by
  // the time the message has hidden.
  const stage::Handle<DefeatedButton> offer(&button);
  // Exactly 15 gems are enough; with 14 the message appears, then the gem shop, and the offer is
  // released so the player can try again.
  if (store.Gems() < kOfferGems) {
    ShowBattleMessage(Canvas(), "not_enough_gems", [offer, canvas = stage::Handle<stage::Canvas>(Canvas())] {
      if (canvas) UI::GemBar::OpenShopGems(kScreen, *canvas, nullptr);
      if (offer) offer->ReleaseButtonClicked();
    });
    return;
  }
  const std::string name = Analytics::ConvertTotName::ConvertToBoosterName(button.BonusType());
  const auto& tracking = Manager::Module::Tracking();
  auto& user = Manager::Module::User();
  Analytics().TrackEventGemsBuyBooster(kScreen, name, kOfferGems, 1, "booster_by_hard_currency");
  Analytics().TrackEventSoftCurrency(kScreen, std::to_string(Analytics::Time::Milliseconds()), "sink_gem",
                                     "source_booster", 1, "fail_level_booster_by_hard_currency");
  tracking.TrackConversionBuyBooster(name);
  tracking.TrackConversionPurchaseBoosterByGems();
  tracking.TrackConversionPurchaseFirstBooster();
  // The count is raised before the n-times conversion is tracked, so anything that reads the
  // stored count there finds this purchase included. The video path keeps the same order.
  user.SetPurchaseBoosterByGemCount(user.PurchaseBoosterByGemCount() + 1);
  tracking.TrackConversionPurchaseBoosterByGemsNTimes();
  // The price is taken before the reward is granted: 40 gems become 25. GetReward itself charges
  // nothing.
  store.SetGems(store.Gems() - kOfferGems);
  Analytics().TrackEventClick(kScreen, ClickText(button.BonusType()) + " PayGem");
  GetReward(button);
}

// The click is tracked before the video is asked for, so it counts even when no reward follows;
// the gem path tracks its click only once the purchase goes through.
void DialogDefeated::OnAdsButtonClicked(DefeatedButton& button) {
  Analytics().TrackEventClick(kScreen, ClickText(button.BonusType()) + "Ads Button");
  const stage::Handle<DefeatedButton> offer(&button);
  // Shared by the no-video and the cancelled callbacks, which run it once their message has
  // hidden. The reward callback doesn't use it, so a rewarded offer stays locked.
  const auto release = [offer] {
    if (offer) offer->ReleaseButtonClicked();
  };
  Manager::AdsContoller::GetInstance().ShowRewardedAd(
      Canvas(), kScreen, [this, release] { ShowNoVideoDialog("no_video", release); },
      [this, offer] {
        if (!offer) return;
        const std::string name = Analytics::ConvertTotName::ConvertToBoosterName(offer->BonusType());
        const auto& tracking = Manager::Module::Tracking();
        auto& user = Manager::Module::User();
        Analytics().TrackEventBoosterRewarded(kScreen, name, 1);
        Analytics().TrackEventSoftCurrency(kScreen, std::to_string(Analytics::Time::Milliseconds()),
                                           "sink_rewarded_ad", "source_booster", 1, "fail_level_booster_by_ads");
        tracking.TrackConversionRewardAdPlayAgainWithSupport();
        tracking.TrackConversionPurchaseBoosterByAd();
        user.SetPurchaseBoosterByAdsCount(user.PurchaseBoosterByAdsCount() + 1);
        tracking.TrackConversionPurchaseBoosterByAdNTimes();
        GetReward(*offer);
      },
      [this, release] { ShowNoVideoDialog("cancel_video", release); }, Life());
}

// The offer's click flag stays set, which together with the hidden buttons keeps a bought offer
// from being bought twice.
void DialogDefeated::GetReward(DefeatedButton& button) {
  GrantDefeatBonus(ServiceLocator::Resolve<Manager::BonusManager>(), button.BonusType());
  button.SetBought();
}

void DialogDefeated::OnRetryButtonClicked() {
  if (_lockButton) return;
  _lockButton = true;
  Analytics().TrackEventClick(kScreen, "Retry Button");
  // The coins are only compared with the level's cost here, not spent. A balance equal to the cost
  // is enough.
  if (Store().Coins() >= ServiceLocator::Resolve<Manager::LevelStoreManager>().GetLevelCost()) {
    Leave(_retryCallback);
    return;
  }
  ShowBattleMessage(Canvas(), "not_enough_coins",
                    [self = stage::Handle<DialogDefeated>(this), canvas = stage::Handle<stage::Canvas>(Canvas())] {
                      if (canvas) UI::GemBar::OpenShopCoins(kScreen, *canvas, nullptr);
                      // The exits open again only after the message has hidden and the coin shop
                      // has been asked for. When the player does leave, the lock stays set, so a
                      // second tap during the hide can't start another exit.
                      if (self) self->_lockButton = false;
                    });
}

void DialogDefeated::OnUpgradeButtonClicked() {
  if (_lockButton) return;
  _lockButton = true;
  Leave(_upgradeCallback);
}

void DialogDefeated::OnHomeButtonClicked() {
  if (_lockButton) return;
  _lockButton = true;
  Leave(_homeCallback);
}

// The callback is copied at the tap, so it must be set before then; one set while the dialog is
// hiding has no effect. It is added before Hide so that it is in the list when hiding ends.
void DialogDefeated::Leave(const std::function<void()>& callback) {
  OnDidHide([callback] {
    if (callback) callback();
  });
  Hide();
}

void DialogDefeated::ShowNoVideoDialog(const std::string& textId, std::function<void()> didHide) {
  ShowBattleMessage(Canvas(), textId, std::move(didHide));
}

}  // namespace Varnhold::Dialog
