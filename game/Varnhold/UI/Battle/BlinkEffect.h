// The blood flash of the battle screen: a full-screen picture switched on and off every 0.4 s of
// frame time for the length of the flash, then hidden. It sits on the picture's own object, so it
// counts only while the flash shows.
#pragma once

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Image.h"

namespace Varnhold::UI {

class BlinkEffect final : public stage::ComponentOf<BlinkEffect> {
 public:
  static constexpr float kDefaultSeconds = 2.4F;

  // Set in the scene.
  stage::Handle<stage::Image> blinker;
  float spriteBlinkingMiniDuration = 0.4F;

  // Starts a flash of that length; a flash already running is left to finish.
  void StartBlink(float seconds);
  [[nodiscard]] bool IsBlinking() const { return isBlinking_; }

 protected:
  void OnUpdate() override;

 private:
  float spriteBlinkingTimer_ = 0.0F;
  float spriteBlinkingTotalTimer_ = 0.0F;
  float spriteBlinkingTotalDuration_ = kDefaultSeconds;
  bool isBlinking_ = false;
};

}  // namespace Varnhold::UI
