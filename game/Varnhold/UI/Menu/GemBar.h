// The gems and coins strip of every screen: shows the wallet at once or counting up, follows it
// through listeners registered under a screen key, opens the shop from its buttons once the shop
// is unlocked, and flies a swarm of reward icons into its own icons.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/tween/Tween.h"
#include "stage/ui/Button.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI {

// What flies into the bar.
enum class FlyObject { flyCoins = 0, FlyGems = 1 };

class GemBar final : public stage::ComponentOf<GemBar> {
 public:
  static constexpr float kPulseScale = 1.2F;
  static constexpr double kPulseSeconds = 0.2;
  static constexpr double kCountSeconds = 1.0;
  static constexpr int kFlyCount = 30;

  // Set in the template.
  stage::Handle<stage::Text> gemsText;
  stage::Handle<stage::Text> coinsText;
  stage::Handle<stage::RectTransform> coinIcon;
  stage::Handle<stage::RectTransform> gemIcon;
  // One flying coin and one flying gem, kept inactive; the flight copies them.
  stage::Handle<stage::Object> flyCoins;
  stage::Handle<stage::Object> flyGems;
  stage::Handle<stage::Button> coinButton;
  stage::Handle<stage::Button> gemButton;
  stage::Handle<stage::Object> coinPlus;
  stage::Handle<stage::Object> gemPlus;

  // Open the shop dialog on its gem or coin section from any screen. While the shop is locked for
  // the last level they do nothing at all, and `didHide` never runs.
  static void OpenShopGems(const std::string& category, stage::Canvas& canvas, std::function<void()> didHide);
  static void OpenShopCoins(const std::string& category, stage::Canvas& canvas, std::function<void()> didHide);
  // The shop opens once the last level is above its unlock level; callers that wait for the shop
  // to hide go on at once when it cannot open.
  [[nodiscard]] static bool ShopUnlocked();

  [[nodiscard]] std::int32_t Gems() const { return _gems; }
  [[nodiscard]] std::int32_t Coins() const { return _coins; }
  // Shows the value at once; the value already shown changes nothing.
  void SetGems(std::int32_t value);
  void SetCoins(std::int32_t value);
  // Counts up (or down) from the value on screen to the new one.
  void SetGemsAnimate(std::int32_t value);
  void SetCoinsAnimate(std::int32_t value);
  [[nodiscard]] std::int32_t PrevGems() const { return _prevGems; }
  [[nodiscard]] std::int32_t PrevCoins() const { return _prevCoins; }

  void SetShopEnable(bool enable);
  // Registers with the wallet under the key; a later registration of the key (by any bar) wins.
  void SetOnGemsCoinsChanged(Manager::StoreDialog key);
  void RemoveOnGemsCoinsChanged(Manager::StoreDialog key);
  void SetOnCoinsChanged(std::function<void()> action) { _coinsChangedCallback = std::move(action); }
  void SetOnGemsClicked(std::function<void()> action) { _gemsClickedCallback = std::move(action); }
  void SetOnCoinsClicked(std::function<void()> action) { _coinsClickedCallback = std::move(action); }
  // Bound to the bar's buttons.
  void OnGemsButtonClicked();
  void OnCoinsButtonClicked();

  // Flies kFlyCount icons from `from` into the bar's coin or gem icon under `parent`; the callback
  // runs once when the last one has landed. The counts are left to the wallet listeners.
  void DoFlyObject(FlyObject type, const stage::RectTransform& from, stage::Object& parent,
                   std::function<void()> callback);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  // One count shown by the bar: the value it heads for, where the next count-up starts, and the
  // running count-up, so a new change carries on from what is on screen instead of racing it.
  struct Counter {
    std::int32_t* target;
    std::int32_t* prev;
    stage::Handle<stage::Text>* text;
    stage::Tween* running;
  };

  static void OpenShop(const std::string& category, stage::Canvas& canvas, std::function<void()> didHide, bool gems);
  // Ends a running count-up and puts its text back to rest.
  static void StopCount(const Counter& counter);
  void Show(const Counter& counter, std::int32_t value);
  void Animate(const Counter& counter, std::int32_t value);
  [[nodiscard]] Counter GemsCounter() { return {&_gems, &_prevGems, &gemsText, &gemsCount_}; }
  [[nodiscard]] Counter CoinsCounter() { return {&_coins, &_prevCoins, &coinsText, &coinsCount_}; }

  std::int32_t _gems = 0;
  std::int32_t _coins = 0;
  std::int32_t _prevGems = 0;
  std::int32_t _prevCoins = 0;
  std::function<void()> _gemsClickedCallback;
  std::function<void()> _coinsClickedCallback;
  std::function<void()> _coinsChangedCallback;
  stage::Tween gemsCount_;
  stage::Tween coinsCount_;
};

}  // namespace Varnhold::UI
