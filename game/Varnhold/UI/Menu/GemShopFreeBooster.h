// The booster panel's free-gems tile: gems for a rewarded video without a lock screen, flying
// from the panel's centre, with the offer of one more video while videos remain. It hides once
// the switch "gems_ads_button_booster_dialog" is off or no free gem video is left.
#pragma once

#include <string>

#include "Varnhold/UI/Menu/GemBar.h"
#include "Varnhold/UI/Menu/GemShopFree.h"
#include "Varnhold/UI/Menu/ShopBooster.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::UI {

class GemShopFreeBooster final : public stage::ComponentOf<GemShopFreeBooster, GemShopFree> {
 public:
  // Set in the template.
  stage::Handle<ShopBooster> shopBooster;
  stage::Handle<stage::RectTransform> center;
  stage::Handle<GemBar> gemBar;

  [[nodiscard]] stage::Canvas* CanvasDialog() const { return shopBooster ? shopBooster->CanvasDialog() : nullptr; }
  void OnAdsButtonClicked() override;
  void ShowAd(const std::string& category);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ApplyVisibility();
  void GetReward(const std::string& category);
  void ShowWatchMoreGems();
  void ShowNotice(const char* key) const;
};

}  // namespace Varnhold::UI
