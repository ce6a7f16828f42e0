// A swarm of reward icons flying along curved paths from a point into a counter, one after the
// other, on unscaled time (rewards also land in a paused battle).
#pragma once

#include <functional>

#include "stage/core/Object.h"
#include "stage/core/Vector.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::UI {

class FlyingCoin final {
 public:
  FlyingCoin() = delete;

  static constexpr int kMostIcons = 30;
  static constexpr int kPathSegments = 16;
  // Where the curve bends, as shares of the way from the start to the target, and how far each
  // icon's bend points stray from them (in world units) so the swarm spreads.
  static constexpr float kNearShare = 0.05F;
  static constexpr float kFarShare = 0.7F;
  static constexpr float kNearSpread = 60.0F;
  static constexpr float kFarSpread = 30.0F;
  static constexpr double kShortestFlightSeconds = 0.8;
  static constexpr double kLongestFlightSeconds = 1.0;
  // Each icon waits its index times a step drawn in this range before it leaves.
  static constexpr float kLeastStepSeconds = 0.01F;
  static constexpr float kMostStepSeconds = 0.03F;
  // Once there, an icon shrinks into the counter before it goes.
  static constexpr double kShrinkSeconds = 0.53;
  static constexpr float kShrunkScale = 0.02F;

  // Plays CoinsFly, then flies from the world position of `from` (see FlyObject).
  static void FlyCoins(const stage::RectTransform& from, const stage::RectTransform& to, const stage::Object& icon,
                       stage::Object& parent, int count, std::function<void()> completed);
  // Flies min(count, 30) copies of `icon` under `parent` from `start` into `to`, without sound.
  // A count of 0 or less flies nothing and never runs `completed`. Otherwise `completed` runs
  // once, after the last icon has landed; not at all when an icon is destroyed first (the
  // screen went).
  static void FlyObject(stage::Vector3 start, const stage::RectTransform& to, const stage::Object& icon,
                        stage::Object& parent, int count, std::function<void()> completed);
  // How long an icon takes from `start` to `target`: a quarter of a second per 100 units, kept
  // between 0.8 and 1 s.
  [[nodiscard]] static double FlightSeconds(stage::Vector3 start, stage::Vector3 target);
};

}  // namespace Varnhold::UI
