/*
 * Runs the offer of extra soldiers for a rewarded video, from picking a unit kind to handing over
 * the reward. One index selects the unit, its amount and its icon from parallel arrays, so what is
 * displayed and what is paid agree. A tap pauses the battle and starts the video; a reward resumes
 * it at once, while a missing or cancelled video resumes it after a notice.
 */
#include "Varnhold/UI/Battle/AdSoldiers.h"

#include "Engine/Manager/ILevelManager.h"
#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Manager/Ads/AdsContoller.h"
#include "Varnhold/Manager/Analytics/AnalyticsManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Battle/BattleNotice.h"
#include "stage/base/Format.h"
#include "stage/base/Random.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {

using Manager::ServiceLocator;

void AdSoldiers::Show(Engine::Manager::ILevelManager& levelManager, RewardAction onReward) {
  _levelManager = &levelManager;
  _adSoldierCallback = std::move(onReward);
  if (isEnable_) GetObject().SetActive(true);
}

void AdSoldiers::Show() {
  if (isEnable_ && !GetObject().ActiveSelf()) GetObject().SetActive(true);
}

void AdSoldiers::ShowMiner() {
  if (!isEnable_) return;
  ChooseMiner();
  GetObject().SetActive(true);
}

void AdSoldiers::ChooseMiner() { Choose(0); }

void AdSoldiers::RandomSoldier() {
  // With no level manager, or with 0 or 1 miners, the offer stays on miners; from 2 miners on,
  // index 0 is left out of the draw.
  if (_levelManager == nullptr || _levelManager->GetAllyTypeCount(EntityType::Miner) <= 1) {
    ChooseMiner();
    return;
  }
  Choose(stage::Random::Shared().Range(1, kOfferCount));
}

void AdSoldiers::Choose(int index) {
  _soldierIndex = index;
  offerChosen_ = true;
  const auto at = static_cast<std::size_t>(index);
  if (icon && !icons[at].empty()) icon->SetSprite(icons[at]);
  // Choose(1) shows "+4", the Sword entry of the reward table.
  if (amount) amount->SetText(stage::Format("+{0}", _soldierReward[at]));
}

void AdSoldiers::Hide() {
  if (GetObject().ActiveSelf()) GetObject().SetActive(false);
}

void AdSoldiers::WatchAdsForSoldiers() {
  if (waiting_) return;
  waiting_ = true;
  if (pauseBattle) pauseBattle(true);
  // The outcome can arrive after the widget has gone, so the callbacks test a handle.
  const stage::Handle<AdSoldiers> self(this);
  Manager::AdsContoller::GetInstance().ShowRewardedAd(
      canvasDialog.Get(), kCategory, [self] { if (self) self->ShowMessage("no_video"); },
      [self] { if (self) self->OnReward(); }, [self] { if (self) self->ShowMessage("cancel_video"); }, Life());
}

void AdSoldiers::OnReward() {
  if (ServiceLocator::HasService<Manager::AnalyticsManager>()) {
    ServiceLocator::Resolve<Manager::AnalyticsManager>().TrackConversion("conversion_reward_ad_hire_troop");
  }
  waiting_ = false;
  if (pauseBattle) pauseBattle(false);
  // Read before RandomSoldier below replaces the index with that of the next offer.
  const auto at = static_cast<std::size_t>(_soldierIndex);
  if (_adSoldierCallback) _adSoldierCallback(_entityList[at], _soldierReward[at]);
  Hide();
  RandomSoldier();
}

void AdSoldiers::ShowMessage(const char* key) {
  ShowBattleNotice(canvasDialog.Get(), key, [self = stage::Handle<AdSoldiers>(this)] {
    if (!self) return;
    self->waiting_ = false;
    if (self->pauseBattle) self->pauseBattle(false);
  });
}

}  // namespace Varnhold::UI
