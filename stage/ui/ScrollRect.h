// A scroll view: dragging moves the content rectangle inside the viewport, horizontally and/or
// vertically, with inertia after release and an elastic (or clamped) edge. Setting the content's
// anchored position from code, directly or by a tween, stops the inertia. Moves on unscaled time,
// so it scrolls while the game is paused.
#pragma once

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/PointerHandlers.h"
#include "stage/ui/RectTransform.h"

namespace stage {

class ScrollRect final : public ComponentOf<ScrollRect>, public IDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  [[nodiscard]] RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The object's own rectangle unless set.
  [[nodiscard]] RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  [[nodiscard]] bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
  [[nodiscard]] bool Vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  [[nodiscard]] MovementType Movement() const { return movement_; }
  void SetMovement(MovementType movement) { movement_ = movement; }
  // Seconds the elastic edge takes to settle, roughly.
  [[nodiscard]] float Elasticity() const { return elasticitySeconds_; }
  void SetElasticity(float seconds) { elasticitySeconds_ = seconds; }
  [[nodiscard]] bool Inertia() const { return inertia_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  // The share of velocity kept after one second.
  [[nodiscard]] float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

  // Design units per second.
  [[nodiscard]] Vector2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  [[nodiscard]] bool Dragging() const { return dragging_; }
  [[nodiscard]] Vector2 ContentSize() const;
  // Places the content and stops any inertia.
  void SetContentAnchoredPosition(Vector2 position);

  void OnBeginDrag(const PointerEventData& pointer) override;
  void OnDrag(const PointerEventData& pointer) override;
  void OnEndDrag(const PointerEventData& pointer) override;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  // How far the content must move (in the viewport's units) to sit inside its bounds after moving by `delta`.
  [[nodiscard]] Vector2 EdgeOffset(Vector2 delta) const;
  void MoveContent(Vector2 position);
  [[nodiscard]] Vector2 LocalPointer(const PointerEventData& pointer) const;
  void Settle(float dtSeconds);

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticitySeconds_ = 0.1F;
  bool inertia_ = true;
  float decelerationRate_ = 0.135F;
  Vector2 velocity_;
  Vector2 elasticSpeed_;
  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  // Where the content was after the last frame's move; the velocity while dragging follows it.
  Vector2 previousPosition_;
  // The position this view last gave the content; anything else means code moved it.
  Vector2 writtenPosition_;
};

}  // namespace stage
