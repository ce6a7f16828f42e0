// A gem tile: the amount, a turning sale badge, and a video button whose action the owner sets.
#pragma once

#include <functional>
#include <string>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/tween/Tween.h"
#include "stage/ui/Button.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI {

class GemShop : public stage::ComponentOf<GemShop> {
 public:
  static constexpr float kSaleTurnDegrees = 180.0F;
  static constexpr double kSaleTurnSeconds = 5.0;

  // Set in the template; the button is wired when the tile is made.
  stage::Handle<stage::Text> amountText;
  stage::Handle<stage::Object> sale;
  stage::Handle<stage::RectTransform> saleImage;
  stage::Handle<stage::Text> saleText;
  stage::Handle<stage::Button> adsButton;

  void SetOnAdsClicked(std::function<void()> action) { AdsClickedCallback = std::move(action); }
  virtual void OnAdsButtonClicked();
  void UpdateAmount(int amount);
  // A label shows the badge, its image turning without end; an empty one hides it.
  void UpdateSale(const std::string& text);

 protected:
  void OnCreate() override;

  std::function<void()> AdsClickedCallback;

 private:
  stage::Tween saleTurn_;
};

}  // namespace Varnhold::UI
