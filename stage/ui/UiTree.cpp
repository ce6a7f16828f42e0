/*
 * Answers two questions about a single object, leaving the walk through the tree to the callers.
 */
#include "stage/ui/UiTree.h"

#include "stage/ui/CanvasGroup.h"
#include "stage/ui/Mask.h"
#include "stage/ui/RectTransform.h"

namespace stage {

std::optional<RectF> UiTree::MaskClip(const Object& object) {
  if (Live<Mask>(object).empty()) return std::nullopt;
  const auto* rect = object.GetComponent<RectTransform>();
  // Without a rectangle the branch stays unclipped rather than clipped to nothing.
  if (rect == nullptr) return std::nullopt;
  return rect->ScreenRect();
}

bool UiTree::BlocksRaycasts(const Object& object) {
  // One enabled group that does not block is enough for false; an object without groups blocks.
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (group->Enabled() && !group->BlocksRaycasts()) return false;
  }
  return true;
}

}  // namespace stage
