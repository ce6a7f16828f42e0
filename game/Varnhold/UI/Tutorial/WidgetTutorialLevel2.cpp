/*
 * Runs the booster lesson's timed overlays through delayed calls: one places its clone over the
 * original button after a pause, the other closes itself and then reports back.
 */
#include "Varnhold/UI/Tutorial/WidgetTutorialLevel2.h"

#include <utility>

namespace Varnhold::UI {

void WidgetTutorialLevel2Step2::OnEnable() {
  // Stays hidden until the delayed call has placed the clone.
  if (m_Center) m_Center->SetActive(false);
  CallLater(kPlaceDelaySeconds, [this] {
    ApplySafeArea();
    if (m_Blocker) m_Blocker->SetColor(m_Blocker->GetColor().WithAlpha(kBlockerAlpha));
    if (m_Center) m_Center->SetActive(true);
  });
}

void WidgetTutorialLevel2Step2::ApplySafeArea() const {
  if (!m_AmbushClone || !m_AmbushOriginal) return;
  m_AmbushClone->GetTransform().SetPosition(m_AmbushOriginal->GetTransform().Position());
  m_AmbushClone->SetSizeDelta(m_AmbushOriginal->SizeDelta());
}

void WidgetTutorialLevel2Step3::ShowAndHide(std::function<void()> action) {
  GetObject().SetActive(true);
  CallLater(kShowSeconds, [this, action = std::move(action)] {
    // Hidden before the action runs, so whatever it opens does not share the screen with this
    // message.
    GetObject().SetActive(false);
    if (action) action();
  });
}

}  // namespace Varnhold::UI
