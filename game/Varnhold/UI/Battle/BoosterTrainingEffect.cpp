/*
 * Counts m_Counter down by frame time and toggles the image's object when it runs out; the counter
 * starts at 0, so the first update toggles.
 */
#include "Varnhold/UI/Battle/BoosterTrainingEffect.h"

#include "stage/core/Object.h"
#include "stage/core/Time.h"

namespace Varnhold::UI {

void BoosterTrainingEffect::OnUpdate() {
  const auto deltaSeconds = static_cast<float>(stage::Time::DeltaTime());
  if (m_Counter > deltaSeconds) {
    m_Counter -= deltaSeconds;
    return;
  }
  m_Counter = m_Delay;
  if (stage::Image* image = m_Image.Get()) {
    stage::Object& blinking = image->GetObject();
    blinking.SetActive(!blinking.ActiveSelf());
  }
}

}  // namespace Varnhold::UI
