#include "Varnhold/UI/Tutorial/WidgetTutorialLevel1.h"

#include "stage/base/Format.h"
#include "stage/tween/TransformTweens.h"

namespace Varnhold::UI {

void WidgetTutorialLevel1Purchase::ShowCount(const char* format, int value, int total) const {
  if (message) message->SetText(stage::Format(format, value, total));
  if (totalPanel) totalPanel->SetActive(true);
  if (totalText) totalText->SetText(std::to_string(value));
}

void WidgetTutorialLevel1Drag::OnEnable() {
  if (!hand) return;
  stage::Transform& transform = hand->GetTransform();
  // Each showing sweeps from the hand's place in the scene.
  if (!rest_) rest_ = transform.LocalPosition();
  transform.SetLocalPosition(*rest_);
  swipe_.Kill();
  // From right to left, as the player drags the view towards the enemy.
  swipe_ = stage::TweenLocalMoveX(transform, rest_->x - kSwipeLength, kSwipeSeconds)
               .SetLoops(-1, stage::LoopType::Restart)
               .SetLink(Life());
}

}  // namespace Varnhold::UI
