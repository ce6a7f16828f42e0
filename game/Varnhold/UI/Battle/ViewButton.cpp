/*
 * Switches between a normal and a zoomed-out camera view, moving the scroll limits, picture and
 * background together. Init stores the rig, limits and background position that both directions
 * work from, so it comes before the first toggle. OnToggle leads to OnPointerDown or OnPointerUp,
 * and each finishes by reporting the limits now in force through Tell.
 */
#include "Varnhold/UI/Battle/ViewButton.h"

#include <utility>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "stage/core/Object.h"
#include "stage/tween/Ease.h"
#include "stage/tween/Sequence.h"
#include "stage/tween/TransformTweens.h"

namespace Varnhold::UI {

void ViewButton::Init(stage::CameraRig& rig, float minX, float maxX, stage::RectTransform* background,
                      LimitsCallback viewOn, LimitsCallback viewOff) {
  rig_ = &rig;
  panTarget_ = rig.Targets().empty() ? nullptr : rig.Targets().front().target;
  posY_ = rig.LocalY();
  minX_ = minX;
  maxX_ = maxX;
  background_ = background;
  // Kept as the resting place: zooming out moves the panel relative to it, and zooming in returns
  // exactly there.
  if (background != nullptr) backgroundPos_ = background->GetTransform().LocalPosition();
  viewOnCallback_ = std::move(viewOn);
  viewOffCallback_ = std::move(viewOff);
  if (remainPanel) remainPanel->SetActive(false);
}

void ViewButton::OnToggle(bool on) {
  Analytics::AnalyticsController::GetInstance().TrackEventClick("display_playing",
                                                                on ? "View Button On" : "View Button Off");
  if (on) {
    OnPointerDown();
  } else {
    OnPointerUp();
  }
}

void ViewButton::OnPointerDown() {
  // The limits are changed in place, so a repeated press would narrow them twice: a minimum of 0
  // would become 9, then 18.
  if (isOn_) return;
  isOn_ = true;
  if (buttonImage) buttonImage->SetSprite(eyeClose);
  // Limits of -20 and 20 become -11 and 11 here; OnPointerUp adds the same 9 back on each side.
  minX_ += OffsetX;
  maxX_ -= OffsetX;
  // Comes after the narrowing, so the pan goes to the zoomed-out minimum rather than the old one.
  if (panTarget_ && panTarget_->GetTransform().Position().x <= OffsetX) PanToMin();
  if (rig_) rig_->AnimateOrthoSize(kZoomedOutSize, Duration, stage::Ease::InOutQuad);
  ScaleBackground(0.5F, {backgroundPos_.x, backgroundPos_.y + 100.0F, backgroundPos_.z});
  Tell(viewOnCallback_);
}

void ViewButton::OnPointerUp() {
  if (!isOn_) return;
  isOn_ = false;
  if (buttonImage) buttonImage->SetSprite(eyeOpen);
  minX_ -= OffsetX;
  maxX_ += OffsetX;
  if (rig_) rig_->AnimateOrthoSize(kNormalSize, Duration, stage::Ease::InOutQuad);
  ScaleBackground(1.0F, backgroundPos_);
  Tell(viewOffCallback_);
}

void ViewButton::PanToMin() { PanTo(minX_); }

void ViewButton::PanToMax() { PanTo(maxX_); }

// Moves the rig and its target to the same x, so the camera is not left away from what it follows.
void ViewButton::PanTo(float x) {
  if (rig_) rig_->MoveInstantly({x, posY_});
  if (panTarget_) panTarget_->GetTransform().SetPosition({x, posY_, 0.0F});
}

void ViewButton::ScaleBackground(float scale, stage::Vector3 localPosition) const {
  if (!background_) return;
  stage::Transform& transform = background_->GetTransform();
  stage::Sequence::Create()
      .Append(stage::TweenScale(transform, scale, Duration).SetEase(stage::Ease::InOutSine))
      .Join(stage::TweenLocalMove(transform, localPosition, Duration).SetEase(stage::Ease::InOutSine));
}

void ViewButton::Tell(const LimitsCallback& callback) const {
  if (!callback) return;
  // A battlefield narrower than the zoomed-out view would cross its limits: the pan target then
  // has one place, the middle, rather than limits that no x satisfies.
  if (minX_ > maxX_) {
    const float middle = (minX_ + maxX_) / 2.0F;
    callback(middle, middle);
  } else {
    callback(minX_, maxX_);
  }
}

}  // namespace Varnhold::UI
