#include "stage/ui/UiLayout.h"

#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/ui/ILayoutController.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/UiTree.h"

namespace stage {

void UiLayout::Rebuild(Object& root) {
  if (!root.ActiveSelf()) return;
  if (auto* rect = root.GetComponent<RectTransform>()) rect->Sync();
  // Most objects lay nothing out; the remembered lookup answers that without casting every component.
  if (root.GetComponent<ILayoutController>() != nullptr) {
    for (ILayoutController* controller : UiTree::Live<ILayoutController>(root)) controller->ApplyLayout();
  }
  const Transform& transform = root.GetTransform();
  for (std::size_t i = 0; i < transform.ChildCount(); ++i) Rebuild(transform.GetChild(i).GetObject());
}

void UiLayout::RebuildLayoutNow(RectTransform& rect) { Rebuild(rect.GetObject()); }

}  // namespace stage
