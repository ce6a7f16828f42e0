// The shop's gem section: the free-gems tile, followed by an offer of one more video while videos
// remain.
#pragma once

#include "Varnhold/UI/Menu/GemShopFree.h"
#include "Varnhold/UI/Menu/ShopSection.h"

namespace Varnhold::UI {

class ShopGems final : public stage::ComponentOf<ShopGems, ShopSection> {
 public:
  // Set in the template: the free-gems tile.
  stage::Handle<GemShopFree> freeGems;

  void Init();
  void ShowWatchMoreGems();

 protected:
  void OnStart() override { Init(); }
  void GetReward() override;
};

}  // namespace Varnhold::UI
