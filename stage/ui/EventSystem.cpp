/*
 * Routes input events to UI handlers. A press raycasts once and stores its press and drag targets
 * under the pointer id; later moves and the release work from that stored state, so a drag
 * continues outside the object where it began. The release raycasts again to decide whether the
 * press was a click. Keyboard events go to the focused field, key-downs after the keyDown_
 * listeners.
 */
#include "stage/ui/EventSystem.h"

#include "stage/core/Transform.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/Graphic.h"
#include "stage/ui/InputBlocker.h"
#include "stage/ui/InputField.h"
#include "stage/ui/UiTree.h"

namespace stage {
namespace {

// The top-most hit in the branch: children before their parent, later siblings first.
Graphic* HitIn(const Object& object, Vector2 screenPx) {
  // Returning here prunes the whole branch, so children of an inactive, non-blocking or clipped
  // object cannot be hit either.
  if (!object.ActiveSelf() || !UiTree::BlocksRaycasts(object)) return nullptr;
  if (const auto clip = UiTree::MaskClip(object); clip && !clip->Contains(screenPx)) return nullptr;
  const Transform& transform = object.GetTransform();
  for (std::size_t i = transform.ChildCount(); i-- > 0;) {
    if (Graphic* hit = HitIn(transform.GetChild(i).GetObject(), screenPx)) return hit;
  }
  const auto graphics = UiTree::Live<Graphic>(object);
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    if ((*it)->Hit(screenPx)) return *it;
  }
  return nullptr;
}

template <typename T>
Component* HandlerComponent(const Object* from) {
  // A handler interface is not a Component, so this casts across to the component that implements
  // it, which a Handle can then track.
  return dynamic_cast<Component*>(UiTree::FindHandler<T>(from));
}

template <typename T>
T* As(const Handle<Component>& handle) {
  return dynamic_cast<T*>(handle.Get());
}

}  // namespace

void EventSystem::Process(const std::vector<InputEvent>& events) {
  for (const InputEvent& event : events) Process(event);
}

void EventSystem::Process(const InputEvent& event) {
  switch (event.type) {
    case InputEventType::PointerDown: PointerDown(event); break;
    case InputEventType::PointerMove: PointerMove(event); break;
    case InputEventType::PointerUp: PointerUp(event); break;
    case InputEventType::KeyDown: {
      bool consumed = false;
      keyDown_.Raise(event, consumed);
      if (!consumed) KeyboardEvent(event);
      break;
    }
    case InputEventType::TextInput:
    case InputEventType::TextEditing: KeyboardEvent(event); break;
    case InputEventType::KeyUp:
    case InputEventType::Wheel: break;
  }
}

Graphic* EventSystem::Raycast(Vector2 screenPx) const {
  const bool blocked = InputBlocker::ActiveCount() > 0;
  const auto canvases = Canvas::RootCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    // While a blocker is active, canvases ordered below the overlay layer are skipped.
    if (blocked && (*it)->SortOrder() < UiLayers::kOverlaySortOrder) continue;
    if (Graphic* hit = HitIn((*it)->GetObject(), screenPx)) return hit;
  }
  return nullptr;
}

void EventSystem::SetFocus(InputField* field) {
  InputField* previous = focused_.Get();
  if (previous == field) return;
  focused_ = field;
  // The old field must hear first: losing focus stops SDL text input and gaining it starts it, so
  // the reverse order would leave the new field without text. focused_ is already updated, so
  // handlers of the ended edit see the new focus.
  if (previous != nullptr) previous->FocusChanged(false);
  if (field != nullptr) field->FocusChanged(true);
}

void EventSystem::PointerDown(const InputEvent& event) {
  if (event.button != 1) return;
  Graphic* hit = Raycast(event.positionPx);
  const Object* hitObject = hit != nullptr ? &hit->GetObject() : nullptr;
  // A press on the field or its descendants keeps the focus; one elsewhere, or on nothing, ends
  // the edit.
  if (InputField* field = focused_.Get();
      field != nullptr && (hitObject == nullptr || !hitObject->GetTransform().IsChildOf(field->GetTransform()))) {
    ClearFocus();
  }
  PointerState state;
  state.data.pointerId = event.pointerId;
  state.data.touch = event.touch;
  state.data.positionPx = event.positionPx;
  state.data.pressPositionPx = event.positionPx;
  Component* down = HandlerComponent<IPointerDownHandler>(hitObject);
  // An object that handles only clicks is still recorded as pressed, because PointerUp compares
  // the click target with it.
  state.pressed = down != nullptr ? down : HandlerComponent<IPointerClickHandler>(hitObject);
  state.dragged = HandlerComponent<IDragHandler>(hitObject);
  pointers_[event.pointerId] = state;
  if (auto* handler = dynamic_cast<IPointerDownHandler*>(down)) handler->OnPointerDown(state.data);
}

void EventSystem::PointerMove(const InputEvent& event) {
  const auto found = pointers_.find(event.pointerId);
  // Moves of a pointer without a recorded press are ignored.
  if (found == pointers_.end()) return;
  PointerState& state = found->second;
  // The delta is taken before the position is overwritten and spans one move, so the first OnDrag
  // does not include the distance covered below the threshold.
  state.data.deltaPx = event.positionPx - state.data.positionPx;
  state.data.positionPx = event.positionPx;
  auto* drag = As<IDragHandler>(state.dragged);
  if (drag == nullptr) return;
  if (!state.data.dragging) {
    // The distance is measured from the press point: at a threshold of 10, an offset of (6, 8) has
    // length 10 and starts the drag.
    if ((event.positionPx - state.data.pressPositionPx).Length() < dragThresholdPx_) return;
    state.data.dragging = true;
    // When another object takes over the drag, such as a list behind a pressed button, the pressed
    // one gets its up now and loses its click. If both are the same object, the click stays
    // possible.
    if (&state.dragged->GetObject() != (state.pressed ? &state.pressed->GetObject() : nullptr)) {
      SendUp(state);
      state.eligibleForClick = false;
    }
    drag->OnBeginDrag(state.data);
    // The begin handler may have destroyed or disabled it.
    drag = As<IDragHandler>(state.dragged);
    if (drag == nullptr) return;
  }
  drag->OnDrag(state.data);
}

void EventSystem::PointerUp(const InputEvent& event) {
  if (event.button != 1) return;
  const auto found = pointers_.find(event.pointerId);
  if (found == pointers_.end()) return;
  // The state is copied and erased before any handler runs, so a handler that feeds in more input
  // cannot invalidate it.
  PointerState state = found->second;
  pointers_.erase(found);
  state.data.deltaPx = event.positionPx - state.data.positionPx;
  state.data.positionPx = event.positionPx;
  SendUp(state);
  if (state.eligibleForClick && state.pressed) {
    Graphic* hit = Raycast(event.positionPx);
    Component* click = HandlerComponent<IPointerClickHandler>(hit != nullptr ? &hit->GetObject() : nullptr);
    // A click needs press and release to resolve to the same object; sliding off a button before
    // release gives none.
    if (click != nullptr && &click->GetObject() == &state.pressed->GetObject()) {
      dynamic_cast<IPointerClickHandler*>(click)->OnPointerClick(state.data);
    }
  }
  if (state.data.dragging) {
    if (auto* drag = As<IDragHandler>(state.dragged)) drag->OnEndDrag(state.data);
  }
}

void EventSystem::SendUp(PointerState& state) {
  // A drag takeover may already have sent the up, and the release must not repeat it.
  if (state.upSent) return;
  state.upSent = true;
  if (!state.pressed) return;
  if (auto* up = UiTree::FindHandler<IPointerUpHandler>(&state.pressed->GetObject())) up->OnPointerUp(state.data);
}

void EventSystem::KeyboardEvent(const InputEvent& event) {
  InputField* field = focused_.Get();
  if (field == nullptr) return;
  // A field that became inactive loses its focus here, and the event is dropped.
  if (!field->IsActiveAndEnabled()) {
    ClearFocus();
    return;
  }
  field->HandleKeyboard(event);
}

}  // namespace stage
