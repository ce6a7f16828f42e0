// The rectangle of a UI object: anchors in its parent's rectangle, pivot, size delta and anchored
// position, as the screens expect them. The object's Transform stays the one pose: its local
// position is kept equal to the pivot's place in the parent's rectangle, and a move made through
// the Transform (a tween, a reparent) reads back as a new anchored position.
#pragma once

#include <array>
#include <string>

#include "stage/core/Component.h"
#include "stage/core/Vector.h"
#include "stage/render/RenderTypes.h"

namespace stage {

class Canvas;
class Object;

// A rectangle in a UI object's local units, y up: (x, y) is its lower-left corner.
struct UiRect {
  float x = 0.0F;
  float y = 0.0F;
  float width = 0.0F;
  float height = 0.0F;

  [[nodiscard]] Vector2 Min() const { return {x, y}; }
  [[nodiscard]] Vector2 Max() const { return {x + width, y + height}; }
  [[nodiscard]] Vector2 Size() const { return {width, height}; }
  [[nodiscard]] Vector2 Center() const { return {x + width * 0.5F, y + height * 0.5F}; }
  [[nodiscard]] bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

// Where a rectangle lands on screen: its bounds before rotation, and the clockwise rotation about
// their centre.
struct ScreenPlacement {
  RectF rect;
  float rotationDegrees = 0.0F;
};

class RectTransform final : public ComponentOf<RectTransform> {
 public:
  // A new UI object under `parent` with a rect transform (centred anchors, 100 x 100).
  static RectTransform& Create(std::string name, Object& parent);

  [[nodiscard]] Vector2 AnchorMin() const { return anchorMin_; }
  [[nodiscard]] Vector2 AnchorMax() const { return anchorMax_; }
  [[nodiscard]] Vector2 Pivot() const { return pivot_; }
  [[nodiscard]] Vector2 SizeDelta() const { return sizeDelta_; }
  [[nodiscard]] Vector2 AnchoredPosition() const;
  void SetAnchorMin(Vector2 anchor);
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
  // The anchored position stays, so the rectangle moves around the new pivot.
  void SetPivot(Vector2 pivot);
  void SetSizeDelta(Vector2 sizeDelta);
  void SetAnchoredPosition(Vector2 position);
  // The lower-left and upper-right corners relative to their anchors.
  [[nodiscard]] Vector2 OffsetMin() const;
  [[nodiscard]] Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 offset);
  void SetOffsetMax(Vector2 offset);
  // Anchors spread over the whole parent with no offsets.
  void Stretch();
  // Sets the size along one axis keeping the anchors (the size delta absorbs the difference).
  void SetSizeWithCurrentAnchors(bool horizontal, float size);

  [[nodiscard]] Vector3 LocalScale() const;
  void SetLocalScale(Vector3 scale);

  // The rectangle in its own local units, relative to the pivot.
  [[nodiscard]] UiRect Rect() const;
  [[nodiscard]] Vector2 Size() const { return Rect().Size(); }
  // The parent's rectangle; a root (or a root canvas) has none and reads as empty at the origin.
  [[nodiscard]] UiRect ParentRect() const;

  // World space of the UI is screen pixels with y up (origin at the lower-left corner); the
  // screen space of input and drawing is pixels with y down.
  [[nodiscard]] std::array<Vector2, 4> WorldCorners() const;  // lower-left, upper-left, upper-right, lower-right
  [[nodiscard]] Vector2 LocalToWorld(Vector2 local) const;
  [[nodiscard]] Vector2 WorldToLocal(Vector2 world) const;
  // The screen rectangle that bounds the four corners.
  [[nodiscard]] RectF ScreenRect() const;
  [[nodiscard]] ScreenPlacement PlacementOnScreen() const;
  [[nodiscard]] Vector2 ScreenToLocal(Vector2 screenPx) const;
  [[nodiscard]] Vector2 LocalToScreen(Vector2 local) const;
  [[nodiscard]] bool ContainsScreenPoint(Vector2 screenPx) const;
  // The root canvas above (or on) this object, or null.
  [[nodiscard]] Canvas* RootCanvas() const;

  // Reads a move made through the Transform, then writes the pivot's place to it. Run by the
  // layout pass and by every setter, so world positions are right without waiting for a frame.
  void Sync();

 private:
  friend class Canvas;

  // The pivot's place in the parent's rectangle.
  [[nodiscard]] Vector2 PivotPlace(const UiRect& parent) const;
  [[nodiscard]] float ScreenHeightPx() const;
  // A root canvas places its own Transform and has no parent rectangle.
  [[nodiscard]] bool DrivenByCanvas() const;
  void Pull() const;
  void Push();

  Vector2 anchorMin_{0.5F, 0.5F};
  Vector2 anchorMax_{0.5F, 0.5F};
  Vector2 pivot_{0.5F, 0.5F};
  Vector2 sizeDelta_{100.0F, 100.0F};
  mutable Vector2 anchoredPosition_;
  // What Push last wrote to the Transform's local x and y; a difference is an outside move.
  mutable Vector2 writtenLocal_;
  // Set by a canvas on the same object, so the common case needs no component search.
  bool hostsCanvas_ = false;
};

// Screen pixels (y down) and UI world space (y up) for a screen `heightPx` tall.
[[nodiscard]] inline Vector2 ScreenToUiWorld(Vector2 screenPx, float heightPx) {
  return {screenPx.x, heightPx - screenPx.y};
}
[[nodiscard]] inline Vector2 UiWorldToScreen(Vector2 world, float heightPx) { return {world.x, heightPx - world.y}; }

}  // namespace stage
