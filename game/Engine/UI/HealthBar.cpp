/*
 * Draws health by resizing the fill sprite and shifting it sideways; new renderers and changed
 * progress both go through Layout, which recomputes from the background's size.
 */
#include "Engine/UI/HealthBar.h"

#include <cmath>
#include <limits>
#include <string>

#include "stage/core/Object.h"
#include "stage/core/Transform.h"

namespace Engine::UI {

void HealthBar::SetRenderers(stage::SpriteRenderer* background, stage::SpriteRenderer* bar) {
  background_ = background;
  bar_ = bar;
  Layout();
}

void HealthBar::SetFaction(Entities::FactionType faction) {
  if (!bar_) return;
  bar_->SetSprite(std::string(kSpritePrefix) + (faction == Entities::FactionType::Ally ? "green" : "red"));
}

void HealthBar::SetProgress(float progress) {
  // Skips the layout work when the value has not really changed.
  if (std::abs(progress - progress_) <= std::numeric_limits<float>::epsilon()) return;
  progress_ = progress;
  Layout();
}

void HealthBar::Layout() {
  if (!background_ || !bar_ || !background_->Size()) return;
  const stage::Vector2 full = *background_->Size();
  const float height = bar_->Size() ? bar_->Size()->y : full.y;
  const float width = full.x * progress_;
  bar_->SetSize(stage::Vector2{width, height});
  stage::Transform& fill = bar_->GetTransform();
  const stage::Vector3 position = fill.LocalPosition();
  // Resizing works around the centre, so the fill moves left by half the lost width. With a full
  // width of 2 and progress 0.5, width is 1 and x is -0.5: the fill spans -1 to 0, keeping the
  // left edge at -1.
  fill.SetLocalPosition({(width - full.x) / 2.0F, position.y, position.z});
}

}  // namespace Engine::UI
