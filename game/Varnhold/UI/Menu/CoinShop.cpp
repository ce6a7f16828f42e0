/*
 * Passes button clicks, with the tile's storeItem, to the callbacks its owner has set, and writes
 * amount and price into the texts. Ads clicks go through a virtual method, so a derived tile can
 * hold them back.
 */
#include "Varnhold/UI/Menu/CoinShop.h"

#include "stage/base/Format.h"

namespace Varnhold::UI {

void CoinShop::OnCreate() {
  if (buyButton) buyButton->onClick.Connect([this] { OnBuyButtonClicked(); }, Life());
  if (adsButton) adsButton->onClick.Connect([this] { OnAdsButtonClicked(); }, Life());
}

void CoinShop::OnBuyButtonClicked() {
  if (BuyClickedCallback) BuyClickedCallback(storeItem);
}

void CoinShop::OnAdsButtonClicked() {
  if (AdsClickedCallback) AdsClickedCallback(storeItem);
}

void CoinShop::UpdateAmount(int amount) {
  if (amountText) amountText->SetText(stage::Format("{0}", amount));
}

void CoinShop::UpdatePrice(float price) {
  if (priceText) priceText->SetText(stage::Format("{0}", price));
}

}  // namespace Varnhold::UI
