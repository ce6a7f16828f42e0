// The layout pass: every rectangle of a subtree synced to its Transform, then the layout
// controllers of each object (fitters, safe areas, layout groups), parents before children.
#pragma once

namespace stage {

class Object;
class RectTransform;

class UiLayout final {
 public:
  // Lays out the subtree at once.
  static void Rebuild(Object& root);
  // The rectangle's subtree, synchronously (after changing children that a group arranges).
  static void RebuildLayoutNow(RectTransform& rect);
};

}  // namespace stage
