/*
 * Watches an allied Health through chained callbacks, raises a pulsing button when it is weak, and
 * turns a click into one reinforcement call paid with gems or a video. A click opens the choice
 * dialog or goes straight to the video; both payments end in CallReinforcement, which hands
 * reforcementInfos to the level's callback and marks the caller as used. The flag busy_ and the
 * battle pause travel together: each path sets both, and Release undoes both once the dialog,
 * video or notice has ended. InitReforcement has to run first, since it supplies the health and
 * the callbacks.
 */
#include "Varnhold/UI/Battle/ReforcementButton.h"

#include <string>

#include "Engine/Components/Health.h"
#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Dialog/Battle/DialogBuyReinforcements.h"
#include "Varnhold/Manager/Ads/AdsContoller.h"
#include "Varnhold/Manager/Analytics/AnalyticsManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Battle/BattleConfig.h"
#include "Varnhold/UI/Battle/BattleNotice.h"
#include "stage/base/Clock.h"
#include "stage/core/Object.h"
#include "stage/tween/Sequence.h"
#include "stage/tween/TransformTweens.h"

namespace Varnhold::UI {

using Manager::ServiceLocator;

namespace {

// Does nothing when no AnalyticsManager is registered, so a call for help does not depend on that
// service.
void Conversion(const char* name) {
  if (ServiceLocator::HasService<Manager::AnalyticsManager>()) {
    ServiceLocator::Resolve<Manager::AnalyticsManager>().TrackConversion(name);
  }
}

// The calendar clock's Unix time in milliseconds, as decimal text, for the two reinforcement
// events.
std::string NowId() { return std::to_string(stage::Clocks::Calendar().UnixMs()); }

}  // namespace

void ReforcementButton::InitReforcement(Engine::Components::Health& allyHealth, ReinforcementCallback callback) {
  reinForcementCallback_ = std::move(callback);
  allyHeath_ = &allyHealth;
  // The callbacks stay in the Health, which may outlive this button, so they hold a checked handle
  // instead of a bare this.
  const stage::Handle<ReforcementButton> self(this);
  // Chained: the statue's own listeners keep hearing its blows.
  allyHealth.onTakeDame = [self, before = std::move(allyHealth.onTakeDame)] {
    if (before) before();
    if (self) self->CheckHealth();
  };
  allyHealth.onIncapacitated = [self, before = std::move(allyHealth.onIncapacitated)] {
    if (before) before();
    if (self) self->HideButton();
  };
}

void ReforcementButton::CheckHealth() {
  const Engine::Components::Health* health = allyHeath_.Get();
  // A fallen statue calls for nothing: its fall has taken the button away.
  if (health == nullptr || health->GetMaxHealth() <= 0.0F || health->GetCurrentHealth() <= 0.0F) return;
  // Strictly below half: 50 of 100 shows nothing, 49 of 100 does. Later weak blows come here again
  // and are stopped by the checks in ShowButton.
  if (health->GetCurrentHealth() / health->GetMaxHealth() < kWeakStatue) ShowButton(WhomShowButton::Status);
}

void ReforcementButton::ShowButton(WhomShowButton whom) {
  if (Activated(whom) || IsShowing() || !button) return;
  // Remembered until CallReinforcement, which uses it to choose the activated_ entry to set.
  whomCall_ = whom;
  if (reinForcementCallback_.HideAdsButton) reinForcementCallback_.HideAdsButton();
  button->SetActive(true);
  stage::Transform& transform = button->GetTransform();
  stage::Sequence pulse = stage::Sequence::Create();
  // Five steps of 0.2 s make a round of one second. It ends at scale 1.0, so the next round starts
  // from the normal size.
  for (float scale : {1.1F, 0.9F, 1.05F, 0.95F, 1.0F}) pulse.Append(stage::TweenScale(transform, scale, kPulseStepSeconds));
  pulse_ = pulse.SetLoops(-1).SetLink(Life()).AsTween();
}

// Leaves activated_ and busy_ alone: hiding alone does not use up the call, and a dialog or video
// already open still has to release the pause itself.
void ReforcementButton::HideButton() {
  pulse_.Kill();
  if (button) button->SetActive(false);
}

// A configured 5 gives 5, while 0 or -3 gives kDefaultPrice, 12.
std::int32_t ReforcementButton::Price() {
  const std::int32_t price = BattleConfigInt("general_config", "gems_for_reinforcements");
  return price > 0 ? price : kDefaultPrice;
}

void ReforcementButton::OnReinforcementsClicked() {
  if (busy_) return;
  Dialog::DialogBuyReinforcements* dialog =
      FunctionSwitchOn("reinforcement_popup") && canvasDialog ? Dialog::DialogBuyReinforcements::Create() : nullptr;
  // Switched off (or without its template) the call goes straight to the video.
  if (dialog == nullptr) {
    WatchAdsToCallReinforcement();
    return;
  }
  busy_ = true;
  if (pauseBattle) pauseBattle(true);
  if (gameplayBanner) gameplayBanner->SetEnabled(false);
  const stage::Handle<ReforcementButton> self(this);
  // The choice ends in methods that return at once while busy_ is set, so it takes effect only
  // because the hide handler below has called Release by then.
  dialog->SetOnDialogBuyCallback([self](bool gems) {
    if (self) self->OnDialogBuyClicked(gems);
  });
  // Added first, so the battle resumes before the choice runs.
  dialog->OnDidHide([self] {
    if (!self) return;
    if (self->gameplayBanner) self->gameplayBanner->SetEnabled(true);
    self->Release();
  });
  dialog->Show(*canvasDialog);
}

void ReforcementButton::OnDialogBuyClicked(bool gems) {
  if (gems) {
    CallReinforcementsBuyGems();
  } else {
    WatchAdsToCallReinforcement();
  }
}

void ReforcementButton::WatchAdsToCallReinforcement() {
  if (busy_) return;
  busy_ = true;
  if (pauseBattle) pauseBattle(true);
  const stage::Handle<ReforcementButton> self(this);
  // Each of the three outcomes leads to Release: no video and a cancelled one through the notice's
  // closing, a watched one through CallReinforcementsAd.
  Manager::AdsContoller::GetInstance().ShowRewardedAd(
      canvasDialog.Get(), "call_reinforcement", [self] { if (self) self->ShowNoVideoDialog("no_video"); },
      [self] { if (self) self->CallReinforcementsAd(); }, [self] { if (self) self->ShowNoVideoDialog("cancel_video"); },
      Life());
}

void ReforcementButton::CallReinforcementsBuyGems() {
  if (busy_ || !ServiceLocator::HasService<Manager::StoreManager>()) return;
  auto& wallet = ServiceLocator::Resolve<Manager::StoreManager>();
  const std::int32_t price = Price();
  // A balance equal to the price is enough: at a price of 12, 12 gems buy the call and leave 0,
  // while 11 lead to the notice.
  if (wallet.Gems() < price) {
    Analytics::AnalyticsController::GetInstance().TrackEventNotEnoughGems(kCategory, "Reinforcements");
    // Set before the notice opens, because Release, run when it closes, resumes the battle only
    // while busy_ is set.
    busy_ = true;
    if (pauseBattle) pauseBattle(true);
    ShowNoVideoDialog("not_enough_gems");
    return;
  }
  Analytics::AnalyticsController::GetInstance().TrackEventGemsBuyReinforcements(kCategory, NowId(), price,
                                                                                "reinforcements_by_hard_currency");
  wallet.SetGems(wallet.Gems() - price);
  busy_ = true;
  if (pauseBattle) pauseBattle(true);
  CallReinforcement();
}

void ReforcementButton::CallReinforcementsAd() {
  Analytics::AnalyticsController::GetInstance().TrackEventSoftCurrency(kCategory, NowId(), "sink_rewarded_ad",
                                                                       "source_reinforcements", 1,
                                                                       "reinforcements_by_ads");
  Conversion("conversion_reward_ad_reinforcement");
  // Arrives with busy_ still set by WatchAdsToCallReinforcement; CallReinforcement clears it.
  CallReinforcement();
}

void ReforcementButton::CallReinforcement() {
  // Ends the pause first, so the level's callback runs with the battle already resumed.
  Release();
  if (reinForcementCallback_.CallReinforments) reinForcementCallback_.CallReinforments(reforcementInfos);
  // From here ShowButton refuses this caller for the rest of the component's life; the other
  // caller's entry is untouched.
  activated_[static_cast<std::size_t>(whomCall_)] = true;
  HideButton();
}

void ReforcementButton::Release() {
  // Without this check a second Release would send pauseBattle(false) for a pause this button does
  // not hold.
  if (!busy_) return;
  busy_ = false;
  if (pauseBattle) pauseBattle(false);
}

void ReforcementButton::ShowNoVideoDialog(const char* key) {
  // Compared as a string, since comparing two const char pointers would compare addresses, not
  // text.
  const bool gemsShort = std::string(key) == "not_enough_gems";
  const stage::Handle<ReforcementButton> self(this);
  ShowBattleNotice(canvasDialog.Get(), key, [self, gemsShort] {
    if (!self) return;
    // The pause is given back before the shop opens, so the shop does not start under this
    // button's pause.
    self->Release();
    if (gemsShort && self->openGemShop) self->openGemShop();
  });
}

}  // namespace Varnhold::UI
