/*
 * Passes the tile's taps on with its booster type, fills its labels, and switches between a
 * floating and a fading look. Highlight begins both looks by calling StopTweens, so at most one
 * loop runs and each starts from the resting state. SetLock stores the flag that Highlight reads,
 * so a locked tile keeps whatever look it had.
 */
#include "Varnhold/UI/Menu/ShopBoosterButton.h"

#include "Varnhold/Manager/Audio/Audio.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Format.h"
#include "stage/core/Object.h"
#include "stage/tween/Ease.h"
#include "stage/tween/Sequence.h"
#include "stage/tween/TransformTweens.h"
#include "stage/ui/UiTweens.h"

namespace Varnhold::UI {

using Manager::ServiceLocator;

void ShopBoosterButton::OnDestroy() { StopTweens(); }

void ShopBoosterButton::SetOnClicked(ClickAction onClick, BuyAction onBuy) {
  onClick_ = std::move(onClick);
  onBuy_ = std::move(onBuy);
}

void ShopBoosterButton::OnClicked() {
  if (ServiceLocator::HasService<Manager::AudioManager>()) {
    // The sound is optional: without an audio service the tap still reaches the action below.
    ServiceLocator::Resolve<Manager::AudioManager>().PlaySound(Manager::Audio::Tap, nullptr);
  }
  if (onClick_) onClick_(boosterType, icon ? icon->Sprite() : std::string());
}

void ShopBoosterButton::OnBuyClicked() {
  if (onBuy_) onBuy_(boosterType);
}

void ShopBoosterButton::SetValue(std::int32_t value) {
  const std::string text = stage::Format("{0}", value);
  if (valueText) valueText->SetText(text);
  if (lockValueText) lockValueText->SetText(text);
}

void ShopBoosterButton::SetCost(std::int32_t price) {
  if (costText) costText->SetText(stage::FormatGrouped(price));
}

void ShopBoosterButton::SetLock(bool locked) {
  locked_ = locked;
  if (lockObject) lockObject->SetActive(locked);
  if (ball) ball->GetObject().SetActive(!locked);
  if (valueText) valueText->GetObject().SetActive(!locked);
  if (buyButton) buyButton->SetInteractable(!locked);
}

void ShopBoosterButton::StopTweens() {
  // Both loops end before the position and alpha are reset, or a running one would write over the
  // restored values.
  float_.Kill();
  idle_.Kill();
  // Until the first highlight no rest position has been measured, so the icon is left where the
  // template put it.
  if (icon && restKnown_) icon->GetTransform().SetLocalPosition(iconRest_);
  if (ball) {
    stage::Color color = ball->GetColor();
    color.a = 1.0F;
    ball->SetColor(color);
  }
}

void ShopBoosterButton::Highlight(bool on) {
  if (locked_) return;
  StopTweens();
  highlighted_ = on;
  if (highlight) highlight->SetActive(on);
  if (on) {
    if (ServiceLocator::HasService<Manager::LevelStoreManager>()) {
      ServiceLocator::Resolve<Manager::LevelStoreManager>().SetNewBoosterUnlock(boosterType);
    }
    if (!icon) return;
    stage::Transform& transform = icon->GetTransform();
    // Measured after StopTweens has put the icon back. Otherwise a re-highlight in mid-float would
    // take the raised position as rest and the icon would creep upwards.
    iconRest_ = transform.LocalPosition();
    restKnown_ = true;
    stage::Sequence bob = stage::Sequence::Create();
    // With a rest height of 100 the icon rises to 120 in half a second and sinks back to 100 in
    // the next, endlessly.
    bob.Append(
           stage::TweenLocalMoveY(transform, iconRest_.y + kFloatHeight, kFloatSeconds).SetEase(stage::Ease::OutSine))
        .Append(stage::TweenLocalMoveY(transform, iconRest_.y, kFloatSeconds).SetEase(stage::Ease::InSine))
        .SetLoops(-1)
        .SetLink(Life());
    float_ = bob.AsTween();
    return;
  }
  if (ball) {
    // StopTweens left the alpha at 1, so the ball swings between 1 and 0.8.
    idle_ = stage::TweenAlpha(*ball, kIdleAlpha, kIdleFadeSeconds).SetLoops(-1, stage::LoopType::Yoyo).SetLink(Life());
  }
}

}  // namespace Varnhold::UI
