/*
 * Draws one gift slot and guards its claim. Init stores the gift and resets the slot to NotReady;
 * from then on UpdateState moves it between looks, starting the icon's bob on Ready and stopping
 * it on NotReady and Claimed. A click reaches the owner's callback only in Ready, and the state
 * changes only when UpdateState is called. OnCreate must run before Init, because stopping the bob
 * puts the icon back at the position recorded there.
 */
#include "Varnhold/Dialog/Gift/SubscriptionGiftTab.h"

#include <stdexcept>

#include "stage/base/Format.h"
#include "stage/tween/TweenManager.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/UiTweens.h"

namespace Varnhold::Dialog {

namespace {

using Engine::Strategy::Subscription::RewardType;

constexpr float kGlowLow = 0.8F;

void Show(const stage::Handle<stage::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void SubscriptionGiftTab::OnCreate() {
  if (!myButton) myButton = GetObject().GetComponent<stage::Button>();
  if (myButton) myButton->onClick.Connect([this] { ReceiveGift(); }, Life());
  if (icon) iconRest_ = icon->GetObject().GetComponent<stage::RectTransform>()->AnchoredPosition();
}

void SubscriptionGiftTab::Init(const RewardInfo& info) {
  if (background) background->SetSprite(info.isVip ? vipBG : normalBG);
  // An index outside the icon table leaves the present sprite in place.
  if (icon && info.icon >= 0 && static_cast<std::size_t>(info.icon) < icons.size()) {
    icon->SetSprite(icons[static_cast<std::size_t>(info.icon)]);
  }
  if (amountText) amountText->SetText(stage::Format("{0}", info.amount));
  currentInfo = info;
  const bool booster = info.rewardType == RewardType::Booster;
  Show(stand, booster);
  if (light) {
    light->GetObject().SetActive(booster);
    // Ends the glow of an earlier Init, so that two tweens never drive the same alpha and a slot
    // that is no longer a booster stops glowing.
    glow_.Kill();
    if (booster) {
      glow_ = stage::TweenAlpha(*light, kGlowLow, kBobSeconds).SetLoops(-1, stage::LoopType::Yoyo).SetLink(Life());
    }
  }
  // Set directly because UpdateState returns at once while the state is Claimed; a reused slot
  // could not be reset through it.
  currentState = State::NotReady;
  UpdateState(State::NotReady);
  UpdateVipState();
}

void SubscriptionGiftTab::UpdateVipState() {
  if (currentInfo.isVip) {
    Show(lockImage, false);
    Show(notReadyImage, false);
    if (myButton) myButton->SetInteractable(true);
  }
  UpdateState(currentState);
}

void SubscriptionGiftTab::UpdateState(State state) {
  if (currentState == State::Claimed) return;
  switch (state) {
    case State::Ready:
      Show(notReadyImage, false);
      if (myButton) myButton->SetInteractable(true);
      StartBob();
      break;
    case State::NotReady:
      Show(notReadyImage, true);
      if (myButton) myButton->SetInteractable(false);
      StopBob();
      break;
    // Changes no visuals; only the stored state moves on.
    case State::Counting:
      break;
    case State::Claimed:
      Show(claimedImage, true);
      Show(notReadyImage, false);
      if (myButton) myButton->SetInteractable(false);
      StopBob();
      break;
    default:
      // Thrown before the assignment below, so a refused value leaves the old state standing.
      throw std::out_of_range("state");
  }
  currentState = state;
}

void SubscriptionGiftTab::ReceiveGift() {
  // Only a ready slot pays out, whatever the button's look says.
  if (currentState == State::Ready && onReceiveGift) onReceiveGift();
}

void SubscriptionGiftTab::StartBob() {
  if (!icon || bob_.IsActive()) return;
  // Bobbing gifts keep moving over a paused game.
  stage::TweenManager::Main().SetDefaultIgnoreTimeScale(true);
  auto& rect = *icon->GetObject().GetComponent<stage::RectTransform>();
  // The goal is absolute, measured from the recorded rest position: a rest y of 30 swings between
  // 30 and 40.
  bob_ = stage::TweenAnchorPosY(rect, iconRest_.y + kBobHeight, kBobSeconds)
             .SetEase(stage::Ease::OutSine)
             .SetLoops(-1, stage::LoopType::Yoyo)
             .SetLink(icon->GetObject().Life());
}

void SubscriptionGiftTab::StopBob() {
  bob_.Kill();
  bob_ = {};
  // A killed tween leaves the icon wherever it was in its swing, so it is put back for the next
  // bob to start from rest.
  if (icon) icon->GetObject().GetComponent<stage::RectTransform>()->SetAnchoredPosition(iconRest_);
}

}  // namespace Varnhold::Dialog
