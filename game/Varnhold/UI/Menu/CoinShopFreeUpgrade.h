// The upgrade screen's free-coins tile: coins for a rewarded video behind a lock screen, the
// shop's growing amounts over the shared coin allowance, then the offer of one more video while
// videos remain. It hides once the switch "coins_ads_button_upgrade_dialog" is off or no free coin
// video is left; only the shop's coin tile starts a new period.
#pragma once

#include <string>

#include "Varnhold/UI/Menu/CoinShopFree.h"
#include "Varnhold/UI/Menu/GemBar.h"
#include "Varnhold/UI/Menu/LockedVideo.h"
#include "stage/ui/Canvas.h"

namespace Varnhold::UI {

class CoinShopFreeUpgrade final : public stage::ComponentOf<CoinShopFreeUpgrade, CoinShopFree> {
 public:
  // Set by the upgrade screen: its dialog canvas and its currency bar.
  stage::Handle<stage::Canvas> canvasDialog;
  stage::Handle<GemBar> gemBar;

  void OnAdsButtonClicked() override { ShowRewarded("display_upgrade"); }
  void ShowRewarded(const std::string& category);

 protected:
  // Not the shop tile's start: no period check here.
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ApplyVisibility();
  void GetReward();
  void ShowWatchMoreCoins();

  LockedVideo video_;
};

}  // namespace Varnhold::UI
