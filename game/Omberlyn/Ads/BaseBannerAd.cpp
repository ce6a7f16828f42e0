/*
 * Keeps the wanted visibility and placement of a banner and passes them to the network view when
 * the view can take them. Setters may be called before Initialize: they only store, and Initialize
 * then applies everything. Placement is sent again after each successful load and each visibility
 * change, as it is skipped while the view is hidden or not loaded.
 */
#include "Omberlyn/Ads/BaseBannerAd.h"

namespace Omberlyn::Internal {

BaseBannerAd::BaseBannerAd(std::unique_ptr<IBannerAdBridge> bridge, ScreenHeight screenHeight)
    : bridge_(std::move(bridge)), screenHeight_(std::move(screenHeight)) {}

void BaseBannerAd::SetIsVisible(bool value) {
  // May go below zero: after one hide with no show before it, two shows are needed to make the
  // banner visible.
  counter_ += value ? 1 : -1;
  RefreshVisibility();
}

void BaseBannerAd::SetRelativePosition(AdPosition value) {
  if (relativePosition_ == value) return;
  relativePosition_ = value;
  useRelativePosition_ = true;
  RefreshPosition();
}

void BaseBannerAd::SetPosition(stage::Vector2 value) {
  if (!Store(position_, value)) return;
  useRelativePosition_ = false;
  RefreshPosition();
}

void BaseBannerAd::SetAnchor(stage::Vector2 value) {
  if (!Store(anchor_, value)) return;
  useRelativePosition_ = false;
  RefreshPosition();
}

// An empty slot counts as changed, so a first write of (0, 0) still switches to pixel placement.
bool BaseBannerAd::Store(std::optional<stage::Vector2>& slot, stage::Vector2 value) {
  constexpr float kSameSquaredDistance = 1e-5F * 1e-5F;
  if (slot) {
    const stage::Vector2 delta = *slot - value;
    if (delta.x * delta.x + delta.y * delta.y < kSameSquaredDistance) return false;
  }
  slot = value;
  return true;
}

void BaseBannerAd::Initialize() {
  bridge_->Initialize([this, alive = life_.Watch()](bool loaded, const std::string& message) {
    if (alive.Alive()) OnLoad(loaded, message);
  });
  initialized_ = true;
  RefreshVisibility();
  RefreshPosition();
}

void BaseBannerAd::OnLoad(bool loaded, const std::string& message) {
  if (loaded) {
    NotifyLoaded(Observers());
    RefreshPosition();
  } else {
    NotifyFailedToLoad(Observers(), message);
  }
}

void BaseBannerAd::RefreshVisibility() {
  if (!initialized_) return;
  bridge_->SetVisible(counter_ > 0);
  RefreshPosition();
}

void BaseBannerAd::RefreshPosition() {
  if (!initialized_ || !bridge_->IsLoaded() || counter_ <= 0) return;
  if (useRelativePosition_) {
    bridge_->SetPosition(RelativePosition());
    return;
  }
  const stage::Vector2 position = Position();
  const stage::Vector2 anchor = Anchor();
  const stage::Vector2 size = bridge_->Size();
  const float screenHeight = screenHeight_ ? screenHeight_() : 0.0F;
  // Turns the bottom-left origin into the view's top-left one. Screen height 1920, position (540,
  // 100), anchor (0.5, 0) and size (320, 50) give x = 540 - 160 = 380 and y = 1920 - 100 - 50 =
  // 1770.
  bridge_->SetPosition(stage::Vector2{position.x - anchor.x * size.x,
                                      screenHeight - position.y - (1.0F - anchor.y) * size.y});
}

}  // namespace Omberlyn::Internal
