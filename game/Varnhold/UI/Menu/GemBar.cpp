/*
 * Shows the gem and coin balances, counts them up or down when the wallet changes, and opens the
 * shop. SetOnGemsCoinsChanged subscribes the bar under a key; wallet changes then reach Animate,
 * which runs one sequence per counter, while SetGems and SetCoins write a value without animation.
 * Each counter keeps a target, the last value asked for, apart from prev, the number now on
 * screen. KeyOwners is shared by all bars and decides which subscriptions a destroyed bar may
 * remove.
 */
#include "Varnhold/UI/Menu/GemBar.h"

#include <map>
#include <utility>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Manager/Audio/Audio.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/FlyingCoin.h"
#include "Varnhold/UI/Menu/MenuDialogs.h"
#include "Varnhold/Utils/TaskExtensions.h"
#include "stage/base/Format.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/task/Delay.h"
#include "stage/tween/Sequence.h"
#include "stage/tween/TransformTweens.h"
#include "stage/tween/Tweens.h"

namespace Varnhold::UI {
namespace {

using Manager::ServiceLocator;
using Manager::StoreDialog;
using Manager::StoreManager;

// Which bar holds each wallet key now, so a bar that goes only drops the keys still its own
// (in battle the panel's bar takes over one key of the battle's bar). Compared, never followed.
std::map<StoreDialog, const GemBar*>& KeyOwners() {
  static std::map<StoreDialog, const GemBar*> owners;
  return owners;
}

void PlayTap() {
  if (ServiceLocator::HasService<Manager::AudioManager>()) {
    ServiceLocator::Resolve<Manager::AudioManager>().PlaySound(Manager::Audio::Tap, nullptr);
  }
}

// Takes a handle because the dialog can be destroyed during the awaited frame; the cast of a null
// pointer then gives null and the task ends. A dialog without shop sections ends the same way.
stage::Task<void> JumpNextFrame(stage::Handle<Dialog::DialogBase> dialog, bool gems) {
  co_await stage::NextFrame();
  auto* sections = dynamic_cast<IShopSections*>(dialog.Get());
  if (sections == nullptr) co_return;
  if (gems) {
    sections->JumpToGems();
  } else {
    sections->JumpToCoins();
  }
}

}  // namespace

bool GemBar::ShopUnlocked() {
  // Strictly greater: if ShopUnlock were 3, a last level of 3 would still be locked and 4 would
  // open the shop.
  return Manager::LevelStoreManager::ShopUnlock < ServiceLocator::Resolve<Manager::LevelStoreManager>().GetLastLevel();
}

void GemBar::OpenShopGems(const std::string& category, stage::Canvas& canvas, std::function<void()> didHide) {
  OpenShop(category, canvas, std::move(didHide), true);
}

void GemBar::OpenShopCoins(const std::string& category, stage::Canvas& canvas, std::function<void()> didHide) {
  OpenShop(category, canvas, std::move(didHide), false);
}

// When the shop is locked or cannot be created, this returns without calling didHide, so callers
// must not count on it to continue their flow.
void GemBar::OpenShop(const std::string& category, stage::Canvas& canvas, std::function<void()> didHide, bool gems) {
  if (!ShopUnlocked()) return;
  Analytics::AnalyticsController::GetInstance().TrackEventClick(category, gems ? "Gems Button" : "Coins Button");
  PlayTap();
  Dialog::DialogBase* shop = CreateDialogByName("DialogShop");
  if (shop == nullptr) return;
  const stage::Handle<Dialog::DialogBase> handle(shop);
  // The section is chosen a frame after showing starts, once the shop has laid itself out.
  shop->AddWillShow([handle, gems] { Utils::TaskExtensions::Forget(JumpNextFrame(handle, gems)); });
  shop->AddDidHide([didHide = std::move(didHide)] {
    if (didHide) didHide();
  });
  // Shown last, so that both callbacks are in place before the dialog begins to appear.
  shop->Show(canvas);
}

void GemBar::OnStart() {
  if (ServiceLocator::HasService<Manager::LevelStoreManager>()) SetShopEnable(ShopUnlocked());
}

void GemBar::OnDestroy() {
  // The count-ups write through a plain pointer to the shown number, so they are stopped before
  // the bar goes away.
  gemsCount_.Kill();
  coinsCount_.Kill();
  auto& owners = KeyOwners();
  for (auto owner = owners.begin(); owner != owners.end();) {
    // A key that another bar has since taken over is left alone; removing it would cut that bar
    // off from the wallet.
    if (owner->second != this) {
      ++owner;
      continue;
    }
    if (ServiceLocator::HasService<StoreManager>()) {
      auto& store = ServiceLocator::Resolve<StoreManager>();
      store.RemoveOnCoinsChanged(owner->first);
      store.RemoveOnGemsChanged(owner->first);
    }
    // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
    owner = owners.erase(owner);
  }
}

void GemBar::SetGems(std::int32_t value) { Show(GemsCounter(), value); }
void GemBar::SetCoins(std::int32_t value) { Show(CoinsCounter(), value); }
void GemBar::SetGemsAnimate(std::int32_t value) { Animate(GemsCounter(), value); }
void GemBar::SetCoinsAnimate(std::int32_t value) { Animate(CoinsCounter(), value); }

void GemBar::StopCount(const Counter& counter) {
  if (!counter.running->IsActive()) return;
  counter.running->Kill();
  // A sequence killed during its pulse would leave the text enlarged, and the next pulse would
  // begin from that size.
  if (*counter.text) (*counter.text)->GetTransform().SetLocalScale({1.0F, 1.0F, 1.0F});
}

void GemBar::Show(const Counter& counter, std::int32_t value) {
  // Compares with the target, not the number on screen, so repeating the value of a running count
  // lets it finish undisturbed.
  if (*counter.target == value) return;
  StopCount(counter);
  *counter.target = value;
  *counter.prev = value;
  if (*counter.text) (*counter.text)->SetText(stage::FormatGrouped(value));
}

void GemBar::Animate(const Counter& counter, std::int32_t value) {
  if (*counter.target == value) return;
  *counter.target = value;
  stage::Text* text = counter.text->Get();
  // Without a text there is nothing to count, but prev still moves to the value so that a later
  // count starts from the right number.
  if (text == nullptr) {
    *counter.prev = value;
    return;
  }
  // One count-up per text: a change that arrives mid-count carries on from the number on screen,
  // so the bar never shows more than the wallet holds.
  StopCount(counter);
  // Unlike the text handle, this pointer is not checked when used, so the sequence must not
  // outlive the bar; SetLink and the kills in OnDestroy see to that.
  std::int32_t* prev = counter.prev;
  const stage::Handle<stage::Text> shownText(text);
  stage::Transform& pulse = text->GetTransform();
  stage::Sequence sequence = stage::Sequence::Create();
  // The text grows, counts, then shrinks back. If a count from 100 to 500 is interrupted at 300 by
  // a new value of 250, prev is 300 and this sequence runs from 300 down to 250.
  sequence.Append(stage::TweenScale(pulse, kPulseScale, kPulseSeconds))
      .Append(stage::TweenValueInt(*prev, value, kCountSeconds,
                                   [shownText, prev](int shown) {
                                     *prev = shown;
                                     if (shownText) shownText->SetText(stage::FormatGrouped(shown));
                                   }))
      .Append(stage::TweenScale(pulse, 1.0F, kPulseSeconds))
      .AppendCallback([prev, value] { *prev = value; })
      .SetIgnoreTimeScale(true)
      .SetLink(Life());
  *counter.running = sequence.AsTween();
}

void GemBar::SetShopEnable(bool enable) {
  if (gemButton) gemButton->SetInteractable(enable);
  if (coinButton) coinButton->SetInteractable(enable);
  if (gemPlus) gemPlus->SetActive(enable);
  if (coinPlus) coinPlus->SetActive(enable);
}

void GemBar::SetOnGemsCoinsChanged(StoreDialog key) {
  auto& store = ServiceLocator::Resolve<StoreManager>();
  const stage::Handle<GemBar> self(this);
  // The store keeps these callbacks, so they hold a handle and do nothing once the bar is gone.
  store.SetOnGemChanged(key, [self](std::int32_t gems) {
    if (self) self->SetGemsAnimate(gems);
  });
  store.SetOnCoinsChanged(key, [self](std::int32_t coins) {
    if (!self) return;
    self->SetCoinsAnimate(coins);
    // Runs when the count has just started, so a listener that needs the new balance should read
    // the wallet, not the text.
    if (self->_coinsChangedCallback) self->_coinsChangedCallback();
  });
  // Replaces any earlier owner of the key, whose OnDestroy will then leave this subscription in
  // place.
  KeyOwners()[key] = this;
}

void GemBar::RemoveOnGemsCoinsChanged(StoreDialog key) {
  auto& store = ServiceLocator::Resolve<StoreManager>();
  store.RemoveOnCoinsChanged(key);
  store.RemoveOnGemsChanged(key);
  // The owner is not compared here as it is in OnDestroy, so this is for the bar that currently
  // holds the key.
  KeyOwners().erase(key);
}

void GemBar::OnGemsButtonClicked() {
  if (_gemsClickedCallback) _gemsClickedCallback();
}

void GemBar::OnCoinsButtonClicked() {
  if (_coinsClickedCallback) _coinsClickedCallback();
}

void GemBar::DoFlyObject(FlyObject type, const stage::RectTransform& from, stage::Object& parent,
                         std::function<void()> callback) {
  // Any type other than flyCoins is treated as gems.
  const bool coins = type == FlyObject::flyCoins;
  stage::RectTransform* target = coins ? coinIcon.Get() : gemIcon.Get();
  stage::Object* icon = coins ? flyCoins.Get() : flyGems.Get();
  if (target == nullptr || icon == nullptr) {
    stage::Log::Error("GemBar: no icon to fly into");
    // The callback still runs when there is nothing to animate, because callers put their next
    // step in it, such as the offer of another video.
    if (callback) callback();
    return;
  }
  if (ServiceLocator::HasService<Manager::AudioManager>()) {
    ServiceLocator::Resolve<Manager::AudioManager>().PlaySound(Manager::Audio::CoinsFly, nullptr);
  }
  FlyingCoin::FlyCoins(from, *target, *icon, parent, kFlyCount, std::move(callback));
}

}  // namespace Varnhold::UI
