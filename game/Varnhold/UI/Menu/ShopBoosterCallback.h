// What the booster panel asks of its owner: every navigation and every shortage goes out
// through one of these; an empty one is skipped.
#pragma once

#include <functional>

namespace Varnhold::UI {

struct ShopBoosterCallback {
  std::function<void()> OnGoToPlay;
  std::function<void()> OnGoToUpgrade;
  std::function<void()> OnGoToHourlyGift;
  std::function<void()> OnGoToSubscriptionGift;
  std::function<void()> OnGoToShop;
  // The action opens the shop on the gem (or coin) section once the message has closed.
  std::function<void(std::function<void()>)> OnNotEnoughGems;
  std::function<void(std::function<void()>)> OnNotEnoughCoins;
};

}  // namespace Varnhold::UI
