/*
 * Flips a picture's alpha on a short timer until a longer timer ends the flash and hides its
 * object.
 */
#include "Varnhold/UI/Battle/BlinkEffect.h"

#include "stage/core/Object.h"
#include "stage/core/Time.h"

namespace Varnhold::UI {

void BlinkEffect::StartBlink(float seconds) {
  if (isBlinking_ || !blinker) return;
  spriteBlinkingTotalDuration_ = seconds;
  blinker->GetObject().SetActive(true);
  isBlinking_ = true;
}

void BlinkEffect::OnUpdate() {
  if (!blinker) return;
  const auto dt = static_cast<float>(stage::Time::DeltaTime());
  spriteBlinkingTotalTimer_ += dt;
  // Tested before the flip, so a frame that reaches the full length hides the picture without
  // another change of alpha.
  if (spriteBlinkingTotalTimer_ >= spriteBlinkingTotalDuration_) {
    isBlinking_ = false;
    spriteBlinkingTotalTimer_ = 0.0F;
    blinker->GetObject().SetActive(false);
    return;
  }
  spriteBlinkingTimer_ += dt;
  if (spriteBlinkingTimer_ >= spriteBlinkingMiniDuration) {
    spriteBlinkingTimer_ = 0.0F;
    stage::Color color = blinker->GetColor();
    // The exact comparison works because the flips write just 0 and 1; another starting alpha goes
    // to 0 first.
    color.a = color.a == 0.0F ? 1.0F : 0.0F;
    blinker->SetColor(color);
  }
}

}  // namespace Varnhold::UI
