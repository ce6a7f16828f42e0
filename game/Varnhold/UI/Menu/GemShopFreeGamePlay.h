// The battle's free-gems tile: gems for a rewarded video during a battle, over the allowance the
// shop and the booster panel share. The battle pauses for the video behind a lock screen; the
// granted gems show on a currency bar that slides in from the top edge and back, and then, while
// videos remain, the offer of one more, with the battle paused again while it is open. The tile
// shows only while "function_config"."gem_free_in_game" is 1.
#pragma once

#include <cstdint>
#include <functional>

#include "Varnhold/UI/Menu/GemBar.h"
#include "Varnhold/UI/Menu/GemShopFree.h"
#include "Varnhold/UI/Menu/LockedVideo.h"
#include "stage/tween/Sequence.h"
#include "stage/ui/Canvas.h"

namespace Varnhold::UI {

class GemShopFreeGamePlay final : public stage::ComponentOf<GemShopFreeGamePlay, GemShopFree> {
 public:
  static constexpr double kSlideSeconds = 0.5;
  static constexpr double kHoldSeconds = 1.5;
  // How far the bar comes down, in bar heights.
  static constexpr float kSlideHeights = 1.5F;

  // Set by the battle screen: its dialog canvas, the bar (hidden while it shows nothing), and the
  // battle's pause (true) and resume (false).
  stage::Handle<stage::Canvas> canvasDialog;
  stage::Handle<GemBar> gemBar;
  std::function<void(bool)> pauseBattle;

  [[nodiscard]] bool IsAvailable() const override;
  // Without videos left, or switched off, a tap does nothing.
  void OnAdsButtonClicked() override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void PauseBattle(bool pause) const;
  void GetReward();
  void ShowGemBar(std::int32_t before, std::int32_t after);
  void ShowWatchMoreGems();

  LockedVideo video_;
  // The bar's anchored y at rest, out of sight above the top edge.
  float restY_ = 0.0F;
  stage::Sequence slide_;
};

}  // namespace Varnhold::UI
