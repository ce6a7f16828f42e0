/*
 * Fits a panel into its parent by changing its local scale and leaving its size alone.
 */
#include "Content/Dialogs/PanelFit.h"

#include <algorithm>

#include "stage/core/Object.h"
#include "stage/ui/RectTransform.h"

namespace Content::Dialogs {

void PanelFit::ApplyLayout() {
  auto* rect = GetObject().GetComponent<stage::RectTransform>();
  if (rect == nullptr) return;
  const stage::Vector2 available = rect->ParentRect().Size();
  const stage::Vector2 wanted = rect->Rect().Size() + margin_ * 2.0F;
  if (available.x <= 0.0F || available.y <= 0.0F || wanted.x <= 0.0F || wanted.y <= 0.0F) return;
  // The tighter axis decides and 1 is the ceiling: a 1180 x 540 panel with margins wants 1276 x
  // 636, so a 1000 x 800 parent gives about 0.78.
  const float scale = std::min({1.0F, available.x / wanted.x, available.y / wanted.y});
  if (rect->LocalScale().x != scale) rect->SetLocalScale({scale, scale, 1.0F});
}

}  // namespace Content::Dialogs
