/*
 * Answers alpha and interactability for an object by walking from it up to the root and combining
 * the enabled groups met on the way.
 */
#include "stage/ui/CanvasGroup.h"

#include <algorithm>

#include "stage/core/Object.h"

namespace stage {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0F, 1.0F); }

float CanvasGroup::AlphaOf(const Object& object) {
  float alpha = 1.0F;
  for (const Object* at = &object; at != nullptr; at = at->Parent()) {
    for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
      // Nested groups multiply: 0.5 inside 0.5 gives 0.25, and an object without groups keeps 1.
      if (group->Enabled()) alpha *= group->alpha_;
    }
  }
  return alpha;
}

bool CanvasGroup::InteractableAt(const Object& object) {
  for (const Object* at = &object; at != nullptr; at = at->Parent()) {
    for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
      if (group->Enabled() && !group->interactable_) return false;
    }
  }
  return true;
}

}  // namespace stage
