// A swarm of reward icons that bursts out of one rectangle and flies into another.
#pragma once

#include <functional>

#include "stage/core/Object.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::UI {

class FlyingCoin final {
 public:
  FlyingCoin() = delete;

  static constexpr double kBurstSeconds = 0.3;
  static constexpr double kFlightSeconds = 0.55;
  static constexpr double kStaggerSeconds = 0.025;
  // How far from the start the icons scatter, in the start rectangle's units.
  static constexpr float kBurstRadius = 110.0F;

  // Plays CoinsFly and flies `count` copies of `icon` from `from` to `to` under `parent`, on
  // unscaled time (rewards also land in a paused battle). `completed` runs once, after the last
  // icon has landed; not at all when the screen goes first.
  static void FlyCoins(const stage::RectTransform& from, const stage::RectTransform& to, const stage::Object& icon,
                       stage::Object& parent, int count, std::function<void()> completed);
};

}  // namespace Varnhold::UI
