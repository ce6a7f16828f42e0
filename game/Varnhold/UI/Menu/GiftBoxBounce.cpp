/*
 * Plays a gift box's hops as one looping sequence around a remembered rest position.
 */
#include "Varnhold/UI/Menu/GiftBoxBounce.h"

#include "stage/core/Transform.h"
#include "stage/tween/TransformTweens.h"

namespace Varnhold::UI {

void GiftBoxBounce::SetBox(stage::Object& box) {
  box_ = &box;
  // Call this only while the box is still, or a height in mid-hop becomes its rest.
  rest_ = box.GetTransform().LocalPosition();
}

void GiftBoxBounce::Start() {
  // Lets Follow be called over and over without restarting the hop under way.
  if (!box_ || IsRunning()) return;
  stage::Transform& box = box_->GetTransform();
  // Heights are absolute, so repeats do not drift: a rest of 40 peaks at 50, 45 and 42, landing on
  // 40 each time.
  const float y = rest_.y;
  bounce_ = stage::Sequence::Create();
  bounce_.Append(stage::TweenLocalMoveY(box, y + 10.0F, 0.2))
      .Append(stage::TweenLocalMoveY(box, y, 0.2).SetDelay(0.1))
      .Append(stage::TweenLocalMoveY(box, y + 5.0F, 0.15))
      .Append(stage::TweenLocalMoveY(box, y, 0.15))
      .Append(stage::TweenLocalMoveY(box, y + 2.0F, 0.1))
      .Append(stage::TweenLocalMoveY(box, y, 0.1))
      .AppendInterval(kPauseSeconds);
  bounce_.SetLoops(-1).SetIgnoreTimeScale(true).SetLink(box_->Life());
}

void GiftBoxBounce::Stop() {
  bounce_.Kill();
  bounce_ = {};
  if (box_) box_->GetTransform().SetLocalPosition(rest_);
}

}  // namespace Varnhold::UI
