// What the event system tells UI components about a pointer (mouse or touch alike), and the
// interfaces a component implements to hear it. The system looks for a handler from the top-most
// raycast hit up through its ancestors; the first active, enabled component that implements the
// interface gets the call.
#pragma once

#include "stage/core/Vector.h"

namespace stage {

struct PointerEventData {
  // InputEvent::kMousePointer for the mouse; touch fingers count from 0.
  int pointerId = -1;
  bool touch = false;
  // Screen pixels, y down.
  Vector2 positionPx;
  Vector2 pressPositionPx;
  // Since the previous event of this pointer.
  Vector2 deltaPx;
  bool dragging = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& pointer) = 0;
};

// Sent to the object that got the down, when the pointer rises or a drag of something else takes over.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& pointer) = 0;
};

// Down and up on the same handler, with no drag of another object in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& pointer) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& /*pointer*/) {}
  virtual void OnDrag(const PointerEventData& pointer) = 0;
  virtual void OnEndDrag(const PointerEventData& /*pointer*/) {}
};

}  // namespace stage
