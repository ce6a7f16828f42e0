// The shop's free-coins tile: coins for a rewarded video, a growing amount per video, a limited
// number of videos per period shared by every free-coins tile. The coin section grants the coins
// and then counts the video here.
#pragma once

#include <cstdint>

#include "Varnhold/UI/Menu/CoinShop.h"
#include "Varnhold/UI/Menu/FreeAllowance.h"
#include "stage/tween/Tween.h"

namespace Varnhold::UI {

class CoinShopFree : public stage::ComponentOf<CoinShopFree, CoinShop> {
 public:
  // Set in the template.
  stage::Handle<stage::Text> remainText;

  // The coins the next free video gives: the period's n-th amount, the last one repeating; 0
  // without amounts.
  [[nodiscard]] std::int32_t Amount() const;
  [[nodiscard]] bool IsAvailable() const { return allowance_.IsAvailable(); }
  [[nodiscard]] const FreeAllowance& Allowance() const { return allowance_; }
  // Without videos left the count text flashes red instead.
  void OnAdsButtonClicked() override;
  // Counts one granted video (saved at once), refreshes the texts and sends the conversions.
  void OnReceiveReward();
  void UpdateAmountText() { UpdateAmount(Amount()); }

 protected:
  void OnCreate() override;
  // Starts a new period when the last one has run out.
  void OnStart() override;
  // The count text, and the tile shown only while videos remain.
  void UpdateCountText();

 private:
  FreeAllowance allowance_;
  stage::Tween flash_;
};

// The red flash of an exhausted tile's count text: to red and back in 0.1 s each, twice.
[[nodiscard]] stage::Tween FlashRed(stage::Text& text, stage::Liveness life);

}  // namespace Varnhold::UI
