// A unit's health bar: a background and a fill whose width follows the health left, its left edge
// kept at the background's; the fill is green for the Ally side and red otherwise.
#pragma once

#include "Engine/Entities/FactionType.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/render/SpriteRenderer.h"

namespace Engine::UI {

class HealthBar final : public stage::ComponentOf<HealthBar> {
 public:
  static constexpr const char* kSpritePrefix = "Textures/UI/health_bar_";

  // Set by the template: the fill lies on the background, both sized in world units.
  void SetRenderers(stage::SpriteRenderer* background, stage::SpriteRenderer* bar);

  void SetFaction(Entities::FactionType faction);
  [[nodiscard]] float Progress() const { return progress_; }
  // The fraction of health left, 0 to 1.
  void SetProgress(float progress);

 private:
  void Layout();

  stage::Handle<stage::SpriteRenderer> background_;
  stage::Handle<stage::SpriteRenderer> bar_;
  float progress_ = 1.0F;
};

}  // namespace Engine::UI
