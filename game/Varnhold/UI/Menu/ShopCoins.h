// The shop's coin section: five coin packs bought with gems and the free-coins tile, followed by
// an offer of one more video while videos remain.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "Varnhold/UI/Menu/CoinShop.h"
#include "Varnhold/UI/Menu/ShopSection.h"

namespace Varnhold::Manager {
class StoreManager;
}  // namespace Varnhold::Manager

namespace Varnhold::UI {

class CoinShopFree;

class ShopCoins final : public stage::ComponentOf<ShopCoins, ShopSection> {
 public:
  static constexpr std::size_t kTileCount = 6;

  // Set in the template: the tiles in StoreItem order, so a tile's index is its catalogue row;
  // tile 0 is the free-coins tile.
  std::array<stage::Handle<CoinShop>, kTileCount> Coins;

  [[nodiscard]] static std::int32_t ConvertToIndex(StoreItem item) { return static_cast<std::int32_t>(item); }
  [[nodiscard]] bool IsClicked() const { return isClicked_; }
  void SetOnScrollToGems(std::function<void()> action) { _onScrollToGemsCallback = std::move(action); }

  void Init();
  // Buys the tile's pack for gems; a second tap before the purchase ends buys nothing.
  void OnBuyClicked(StoreItem item);
  void OnAdsClicked(StoreItem item);
  using ShopSection::OnAdsClicked;
  // Offers one more free-coins video giving `amount`.
  void ShowWatchMoreGems(std::int32_t amount);

 protected:
  void OnStart() override { Init(); }
  void GetReward() override;

 private:
  [[nodiscard]] CoinShopFree* FreeTile() const;

  std::function<void()> _onScrollToGemsCallback;
  bool isClicked_ = false;
};

}  // namespace Varnhold::UI
