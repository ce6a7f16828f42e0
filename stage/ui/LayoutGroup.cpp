/*
 * Places the active child rectangles one after another along the group's axis and aligns each by
 * itself across it. ApplyLayout first collects the children and adds up their sizes, since the
 * start of the run depends on the total, then walks them again to write positions. With no
 * rectangle on its own object, or no children, it changes nothing.
 */
#include "stage/ui/LayoutGroup.h"

#include <vector>

#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/ui/RectTransform.h"

namespace stage {

void LayoutGroup::ApplyLayout() {
  const auto* own = GetObject().GetComponent<RectTransform>();
  if (own == nullptr) return;
  std::vector<RectTransform*> children;
  const Transform& transform = GetTransform();
  for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
    Object& child = transform.GetChild(i).GetObject();
    if (!child.ActiveSelf()) continue;
    if (auto* rect = child.GetComponent<RectTransform>()) children.push_back(rect);
  }
  if (children.empty()) return;

  const bool row = axis_ == Axis::Horizontal;
  const Vector2 area = own->Size();
  const Vector2 inner{area.x - padding_.left - padding_.right, area.y - padding_.top - padding_.bottom};
  const auto index = static_cast<int>(childAlignment_);
  // Fractions of the free space before the children: 0 left/top, 0.5 centre, 1 right/bottom.
  const Vector2 align{static_cast<float>(index % 3) * 0.5F, static_cast<float>(index / 3) * 0.5F};

  // The early return for no children matters here: size() - 1 is unsigned and would wrap around.
  float total = spacing_ * static_cast<float>(children.size() - 1);
  for (const RectTransform* child : children) total += row ? child->Size().x : child->Size().y;
  float along = row ? padding_.left + (inner.x - total) * align.x : padding_.top + (inner.y - total) * align.y;

  for (RectTransform* child : children) {
    const Vector2 size = child->Size();
    // Offsets of the child's upper-left corner from the parent's, x right and y down.
    const float x = row ? along : padding_.left + (inner.x - size.x) * align.x;
    const float y = row ? padding_.top + (inner.y - size.y) * align.y : along;
    along += (row ? size.x : size.y) + spacing_;
    child->SetAnchors({0.0F, 1.0F}, {0.0F, 1.0F});
    // With both anchors on one point the size delta is the whole size, so the size read above
    // survives the change.
    child->SetSizeDelta(size);
    const Vector2 pivot = child->Pivot();
    // From the upper-left corner to the pivot, with y up: a 100 x 40 child with a centred pivot at
    // x 10, y 20 goes to (60, -40).
    child->SetAnchoredPosition({x + pivot.x * size.x, -y - (1.0F - pivot.y) * size.y});
  }
}

}  // namespace stage
