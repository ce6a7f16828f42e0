/*
 * Shows a booster's count and remaining time, and passes taps on with the button's index.
 */
#include "Varnhold/UI/Battle/BoosterBattleButton.h"

#include "Varnhold/Manager/Audio/Audio.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Format.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {

using Manager::ServiceLocator;

void BoosterBattleButton::SetValue(std::int32_t value) {
  if (boosterText) boosterText->SetText(stage::Format("{0}", value));
}

void BoosterBattleButton::OnClicked() {
  if (ServiceLocator::HasService<Manager::AudioManager>()) {
    ServiceLocator::Resolve<Manager::AudioManager>().PlaySound(Manager::Audio::Tap, nullptr);
  }
  if (clickCallback_) clickCallback_(index);
}

void BoosterBattleButton::SetProcess(float value) {
  // An elapsed share of 0.25 leaves 0.75, giving red 0.25, green 0.75 and a fill of 0.75.
  const float remaining = 1.0F - value;
  if (m_Effect) {
    // With an effect object the fill keeps its colour but still shrinks; the object is switched
    // off once a tenth or less remains.
    m_Effect->SetActive(remaining > kEffectShownAbove);
  } else if (process) {
    // Green while fresh, red as it runs out.
    stage::Color color = process->GetColor();
    color.r = value;
    color.g = remaining;
    process->SetColor(color);
  }
  if (process) process->SetFillAmount(remaining);
}

}  // namespace Varnhold::UI
