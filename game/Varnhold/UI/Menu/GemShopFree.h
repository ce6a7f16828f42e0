// The free-gems tile: gems for a rewarded video, a limited number of videos per period shared by
// every free-gems tile (shop, booster panel, battle). Every gem tile starts a new period when the
// last one has run out.
#pragma once

#include <cstdint>
#include <string>

#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/UI/Menu/FreeAllowance.h"
#include "Varnhold/UI/Menu/GemShop.h"

namespace Varnhold::UI {

class GemShopFree : public stage::ComponentOf<GemShopFree, GemShop> {
 public:
  // Set in the template.
  stage::Handle<stage::Text> remainText;

  [[nodiscard]] virtual bool IsAvailable() const { return HasAllowance() && allowance_.IsAvailable(); }
  [[nodiscard]] const FreeAllowance& Allowance() const { return allowance_; }
  // Without videos left the count text flashes red instead.
  void OnAdsButtonClicked() override;
  // Counts one granted video (saved at once), refreshes the count and sends the conversions.
  void OnReceiveReward();
  // The gem shop's free-gems row: the gems one video grants.
  [[nodiscard]] static const Manager::ElementShop& FreeGemsRow();
  // Counts the granted video first, so one video never pays twice, then adds the row's gems to
  // the wallet and reports them under `category`.
  void PayReward(const std::string& category);

 protected:
  void OnCreate() override;
  // Starts a new period when the last one has run out.
  void OnStart() override;
  // The count text, and the tile shown only while videos remain.
  void UpdateCountText();
  // Outside a started game (no configuration, no counters) the tile offers nothing and hides.
  [[nodiscard]] static bool HasAllowance();

 private:
  FreeAllowance allowance_;
  stage::Tween flash_;
};

}  // namespace Varnhold::UI
