// Alpha, interactability and raycast blocking for a whole subtree: the alpha multiplies every
// graphic below, a non-interactable group disables every selectable below, and a group that does
// not block raycasts lets taps fall through its subtree. Alpha 0 still blocks (a modal dialog
// blocks input from the moment it is shown).
#pragma once

#include "stage/core/Component.h"

namespace stage {

class Object;

class CanvasGroup final : public ComponentOf<CanvasGroup> {
 public:
  [[nodiscard]] float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  [[nodiscard]] bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  [[nodiscard]] bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  // The product of the enabled groups' alphas from `object` up to the root.
  [[nodiscard]] static float AlphaOf(const Object& object);
  // False when an enabled group on `object` or above it is not interactable.
  [[nodiscard]] static bool InteractableAt(const Object& object);

 private:
  float alpha_ = 1.0F;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace stage
