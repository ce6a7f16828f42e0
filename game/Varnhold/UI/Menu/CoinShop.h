// A coin tile of the shop: a coin pack bought with gems (or, in the free tile, coins for a video).
// The owning section sets what its buttons do.
#pragma once

#include <functional>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI {

// What a coin tile sells; also its row in the "coins" section of the catalogue.
enum class StoreItem { FreeCoinsAds = 0, CoinsPack1 = 1, CoinsPack2 = 2, CoinsPack3 = 3, CoinsPack4 = 4, CoinsPack5 = 5 };

class CoinShop : public stage::ComponentOf<CoinShop> {
 public:
  using ItemAction = std::function<void(StoreItem)>;

  // Set in the template; the buttons are wired when the tile is made.
  StoreItem storeItem = StoreItem::CoinsPack1;
  stage::Handle<stage::Text> amountText;
  stage::Handle<stage::Text> priceText;
  stage::Handle<stage::Button> buyButton;
  stage::Handle<stage::Button> adsButton;

  [[nodiscard]] StoreItem GetStoreItem() const { return storeItem; }
  void SetOnBuyClicked(ItemAction action) { BuyClickedCallback = std::move(action); }
  void SetOnAdsClicked(ItemAction action) { AdsClickedCallback = std::move(action); }
  void OnBuyButtonClicked();
  virtual void OnAdsButtonClicked();
  void UpdateAmount(int amount);
  void UpdatePrice(float price);

 protected:
  void OnCreate() override;

  ItemAction BuyClickedCallback;
  ItemAction AdsClickedCallback;
};

}  // namespace Varnhold::UI
