/*
 * Builds the icon's spin from a single relative tween that loops forever, each loop adding its 360
 * degrees to the last, so the turn never snaps back.
 */
#include "Varnhold/Dialog/Common/DialogWaiting.h"

#include "stage/core/Transform.h"
#include "stage/tween/Ease.h"
#include "stage/tween/TransformTweens.h"

namespace Varnhold::Dialog {

void StartSpin(stage::RectTransform& icon, const stage::Component& owner) {
  constexpr float kTurnDegrees = 360.0F;
  stage::TweenRotateZ(icon.GetTransform(), kTurnDegrees, kSpinTurnSeconds)
      .SetRelative()
      .SetLoops(-1, stage::LoopType::Incremental)
      .SetEase(stage::Ease::Linear)
      .SetIgnoreTimeScale(true)
      .SetLink(owner.Life());
}

}  // namespace Varnhold::Dialog
