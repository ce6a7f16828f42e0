/*
 * Runs the sliding booster bar and decides what a tap on one of its buttons does. Counts come from
 * the booster store, while the battle is reached through callbacks set from outside, so an
 * unlinked bar spends nothing. A tap leads to the shop when the stock is empty; otherwise it
 * passes the checks, takes one from the stock, and then applies the booster. Opening and closing
 * share one tween and one flag, which changes as the slide begins.
 */
#include "Varnhold/UI/Battle/BoosterContainer.h"

#include <string>

#include "Engine/Components/Creating.h"
#include "Engine/Strategy/IDBooster.h"
#include "Engine/Strategy/LevelButtons.h"
#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Analytics/ConvertTotName.h"
#include "Varnhold/Manager/Audio/Audio.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Battle/IControlManager.h"
#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/core/SceneManager.h"
#include "stage/tween/Ease.h"
#include "stage/tween/Sequence.h"
#include "stage/ui/UiTweens.h"

namespace Varnhold::UI {

using Manager::ServiceLocator;

namespace {

Manager::BoosterStoreManager* Stock() {
  return ServiceLocator::HasService<Manager::BoosterStoreManager>()
             ? &ServiceLocator::Resolve<Manager::BoosterStoreManager>()
             : nullptr;
}

// A missing store counts as owning none, which sends taps to the shop.
std::int32_t Owned(Engine::Strategy::BoosterType type) {
  const Manager::BoosterStoreManager* stock = Stock();
  return stock ? stock->GetBoosterValue(type) : 0;
}

stage::Tween Slide(stage::Tween tween) {
  return tween.SetEase(stage::Ease::InOutSine);
}

}  // namespace

void BoosterContainer::OnStart() {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    BoosterBattleButton* button = buttons[i].Get();
    if (!button) continue;
    // The click handler turns this index into a booster type, so the buttons must be listed in the
    // order of the BoosterType values; otherwise a tap would spend a different type from the one
    // whose count is shown.
    button->index = static_cast<int>(i);
    button->SetValue(Owned(button->Type()));
    button->SetOnClick([this](int index) { OnButtonClicked(index); });
  }
  isOpen_ = false;
  if (Container) {
    Container->SetSizeDelta({0.0F, 0.0F});
    Container->GetObject().SetActive(false);
  }
  if (buttonShop) {
    buttonShop->SetSizeDelta({0.0F, 0.0F});
    buttonShop->SetAnchoredPosition({0.0F, 0.0F});
  }
}

void BoosterContainer::SetButtonsWithLevel(std::int32_t level) {
  int shown = 0;
  for (const auto& handle : buttons) {
    BoosterBattleButton* button = handle.Get();
    if (!button) continue;
    const auto unlock = Engine::Strategy::UnlockLevel(button->Type());
    if (!unlock) {
      // Training is spent from its own place, never from this bar.
      stage::Log::Info("BoosterContainer: no unlock level for " +
                       std::string(Engine::Strategy::BoosterTypeNames().Name(button->Type())) + ", button hidden");
    }
    // A button appears from its unlock level on: an unlock level of 3 shows it at level 3 but not
    // at level 2.
    const bool show = unlock && *unlock <= level;
    button->GetObject().SetActive(show);
    if (show) ++shown;
  }
  // Hidden buttons take no room: three shown give kWidthEmpty plus three times kWidthPerButton.
  // The width is used by the next opening, so an already open bar keeps its size.
  containerLength_ = kWidthEmpty + kWidthPerButton * static_cast<float>(shown);
}

void BoosterContainer::UpdateBoosterValue() {
  for (const auto& handle : buttons) {
    if (BoosterBattleButton* button = handle.Get()) button->SetValue(Owned(button->Type()));
  }
}

void BoosterContainer::UpdateProcess(BoosterType type, float value) {
  if (BoosterBattleButton* button = ButtonOf(type)) button->SetProcess(value);
}

BoosterBattleButton* BoosterContainer::ButtonOf(BoosterType type) const {
  for (const auto& handle : buttons) {
    if (BoosterBattleButton* button = handle.Get(); button && button->Type() == type) return button;
  }
  return nullptr;
}

// Without a linked battle or its control manager this is false, so training does not count as
// running.
bool BoosterContainer::TrainingRunning() const {
  const Manager::IControlManager* control = battle_.allyControl ? battle_.allyControl() : nullptr;
  return control &&
         control->IsBoosterEnable(Engine::Entities::EntityType::Miner, Engine::Strategy::IDBooster::SpeedTraining);
}

void BoosterContainer::OnButtonClicked(int index) {
  if (onRecommendCallback_) onRecommendCallback_();
  const auto type = static_cast<BoosterType>(index);
  // The order of checks matters: stock comes first, so an empty training booster opens the shop
  // even while training runs.
  if (Owned(type) <= 0) {
    ShowShopBooster(type);
    return;
  }
  // The booster's own state decides, not the look of its button.
  if (type == BoosterType::Training && TrainingRunning()) return;
  // Checked before anything is taken, so a booster the battle cannot apply costs the player
  // nothing.
  if (!battle_.canApply || !battle_.canApply(type)) {
    stage::Log::Warning("BoosterContainer: the booster table has no " +
                        std::string(Engine::Strategy::BoosterTypeNames().Name(type)) + ", nothing spent");
    return;
  }
  // The store needs no null test here, because a count above zero can come only from an existing
  // store.
  Stock()->TakeBooster(type);
  UpdateBoosterValue();
  if (onBoosterCallback_) onBoosterCallback_(type);
  Analytics::AnalyticsController::GetInstance().TrackEventBooster(
      kCategory, Analytics::ConvertTotName::ConvertToBoosterName(type), "booster_used", 1);
  // Follows the callback, since the cut is read from the control manager's booster state, which
  // applying the booster is expected to have set.
  if (type == BoosterType::Training) CutTraining();
}

void BoosterContainer::CutTraining() const {
  const Manager::IControlManager* control = battle_.allyControl ? battle_.allyControl() : nullptr;
  if (!control) return;
  // The amount is a percentage: 30 becomes a reduction of 0.3.
  const float reduce = static_cast<float>(control->GetBoosterAmount(Engine::Entities::EntityType::Miner,
                                                                    Engine::Strategy::IDBooster::SpeedTraining)) /
                       100.0F;
  // The player's queues only: the opponent's training is not the player's booster to speed up.
  std::string names;
  // The search covers the scene's objects at this moment, so a queue created later is not changed
  // by this call.
  for (Engine::Components::Creating* creating : stage::SceneManager::Main().FindObjectsOfType<Engine::Components::Creating>()) {
    if (!creating->IsAlly) continue;
    creating->Reduce = reduce;
    names += " " + creating->GetObject().Name();
  }
  stage::Log::Info("BoosterContainer: training cut " + std::to_string(reduce) + " for" + names);
}

void BoosterContainer::PlayTap() const {
  if (ServiceLocator::HasService<Manager::AudioManager>()) {
    ServiceLocator::Resolve<Manager::AudioManager>().PlaySound(Manager::Audio::Tap, nullptr);
  }
}

void BoosterContainer::ShowShopBooster(BoosterType type) {
  Analytics::AnalyticsController::GetInstance().TrackEventClick(kCategory, "Shop Button");
  PlayTap();
  if (onShopCallback_) onShopCallback_(type);
}

// Unknown stands for a request without a particular booster.
void BoosterContainer::OnShopButtonClicked() { ShowShopBooster(BoosterType::Unknown); }

void BoosterContainer::OnBoosterContainerClicked() {
  PlayTap();
  if (isOpen_) {
    CloseContainer();
  } else {
    // Only an opening is tracked as a click; closing the bar is not.
    Analytics::AnalyticsController::GetInstance().TrackEventClick(kCategory, "Booster Button");
    OpenContainer(nullptr);
  }
  if (onRecommendCallback_) onRecommendCallback_();
}

void BoosterContainer::OpenContainer(std::function<void()> onOpen) {
  // The flag is set when the slide begins, so a second request during the slide runs its callback
  // at once, before the full width is reached.
  if (isOpen_) {
    if (onOpen) onOpen();
    return;
  }
  isOpen_ = true;
  // Stops a closing slide that is still under way, whose completion would otherwise hide the bar
  // just opened.
  sequence_.Kill();
  stage::Sequence slide = stage::Sequence::Create();
  if (Container) {
    Container->GetObject().SetActive(true);
    slide.Join(Slide(stage::TweenSizeDelta(*Container, {containerLength_, kOpenHeight}, kSlideSeconds)));
  }
  if (buttonShop) {
    slide.Join(Slide(stage::TweenAnchorPosX(*buttonShop, containerLength_, kSlideSeconds)))
        .Join(Slide(stage::TweenSizeDelta(*buttonShop, {kShopOpenSize, kShopOpenSize}, kSlideSeconds)));
  }
  slide.OnComplete([onOpen = std::move(onOpen)] {
    if (onOpen) onOpen();
  });
  // The link ties the slide to this widget's life, and the stored tween lets the next opening or
  // closing stop it.
  sequence_ = slide.SetLink(Life()).AsTween();
}

void BoosterContainer::CloseContainer() {
  if (!isOpen_) return;
  isOpen_ = false;
  sequence_.Kill();
  stage::Sequence slide = stage::Sequence::Create();
  if (Container) slide.Join(Slide(stage::TweenSizeDelta(*Container, {0.0F, 0.0F}, kSlideSeconds)));
  if (buttonShop) {
    slide.Join(Slide(stage::TweenAnchorPosX(*buttonShop, 0.0F, kSlideSeconds)))
        .Join(Slide(stage::TweenSizeDelta(*buttonShop, {kShopClosedSize, kShopClosedSize}, kSlideSeconds)));
  }
  // The container stays active until it has shrunk, as hiding it earlier would cut the slide off
  // from view.
  slide.OnComplete([container = Container] {
    if (container) container->GetObject().SetActive(false);
  });
  sequence_ = slide.SetLink(Life()).AsTween();
}

// Takes the same path as a tap, with all its checks, but an empty stock does nothing here instead
// of opening the shop.
void BoosterContainer::ApplyBooster(BoosterType type) {
  if (Owned(type) > 0) OnButtonClicked(static_cast<int>(type));
}

}  // namespace Varnhold::UI
