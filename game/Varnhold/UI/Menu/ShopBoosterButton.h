// One booster tile of the booster panel: icon, owned count, price and buy button, with the lock
// of a booster not yet offered and the floating highlight of the selected one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Strategy/BoosterType.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/tween/Tween.h"
#include "stage/ui/Button.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI {

class ShopBoosterButton final : public stage::ComponentOf<ShopBoosterButton> {
 public:
  using BoosterType = Engine::Strategy::BoosterType;
  using ClickAction = std::function<void(BoosterType, const std::string& sprite)>;
  using BuyAction = std::function<void(BoosterType)>;

  static constexpr float kFloatHeight = 20.0F;
  static constexpr double kFloatSeconds = 0.5;
  static constexpr float kIdleAlpha = 0.8F;
  static constexpr double kIdleFadeSeconds = 0.5;

  // Set in the template.
  BoosterType boosterType = BoosterType::MinerHarder;
  stage::Handle<stage::Button> button;
  stage::Handle<stage::Button> buyButton;
  stage::Handle<stage::Image> icon;
  stage::Handle<stage::Image> ball;
  stage::Handle<stage::Text> valueText;
  stage::Handle<stage::Text> lockValueText;
  stage::Handle<stage::Text> costText;
  stage::Handle<stage::Object> lockObject;
  stage::Handle<stage::Object> highlight;

  void SetOnClicked(ClickAction onClick, BuyAction onBuy);
  // The owned count, on the normal and the locked label.
  void SetValue(std::int32_t value);
  void SetCost(std::int32_t price);
  void SetLock(bool locked);
  [[nodiscard]] bool Locked() const { return locked_; }
  // No effect on a locked tile. The highlighted tile floats its icon and is remembered as the
  // booster to select next time; the others breathe softly.
  void Highlight(bool on);
  [[nodiscard]] bool Highlighted() const { return highlighted_; }

  void OnClicked();
  void OnBuyClicked();

 protected:
  void OnDestroy() override;

 private:
  void StopTweens();

  ClickAction onClick_;
  BuyAction onBuy_;
  bool locked_ = false;
  bool highlighted_ = false;
  stage::Tween float_;
  stage::Tween idle_;
  stage::Vector3 iconRest_;
  bool restKnown_ = false;
};

}  // namespace Varnhold::UI
