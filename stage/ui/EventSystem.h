// Delivers pointer input (mouse and touch alike) to the top-most raycast target: root canvases by
// sort order, highest first; inside a canvas the last drawn is on top (later siblings above
// earlier ones, children above their parent). Down, up, click and drag go to the handlers found
// from the hit up through its ancestors. Keys and text go to the focused input field. Runs in the
// platform-events phase, so it works at time scale 0.
#pragma once

#include <map>
#include <vector>

#include "stage/base/Event.h"
#include "stage/core/Handle.h"
#include "stage/render/InputQueue.h"
#include "stage/ui/PointerHandlers.h"

namespace stage {

class Graphic;
class InputField;
class Object;

class EventSystem final {
 public:
  static constexpr float kDefaultDragThresholdPx = 10.0F;

  void Process(const std::vector<InputEvent>& events);
  void Process(const InputEvent& event);

  // The top-most raycast target under the point that may receive input now, or null.
  [[nodiscard]] Graphic* Raycast(Vector2 screenPx) const;
  [[nodiscard]] bool IsPointerOverUi(Vector2 screenPx) const { return Raycast(screenPx) != nullptr; }

  [[nodiscard]] float DragThresholdPx() const { return dragThresholdPx_; }
  void SetDragThresholdPx(float thresholdPx) { dragThresholdPx_ = thresholdPx; }

  // The input field receiving keys and text; focusing another ends the previous one's edit.
  [[nodiscard]] InputField* Focused() const { return focused_.Get(); }
  void SetFocus(InputField* field);
  void ClearFocus() { SetFocus(nullptr); }

  // Raised for every key-down before the focused input field sees it; a handler that sets
  // `consumed` keeps the key from the field; later handlers see it set (an overlay answering Esc).
  [[nodiscard]] Event<const InputEvent&, bool&>& KeyDown() { return keyDown_; }

 private:
  struct PointerState {
    Handle<Component> pressed;
    Handle<Component> dragged;
    PointerEventData data;
    bool upSent = false;
    bool eligibleForClick = true;
  };

  void PointerDown(const InputEvent& event);
  void PointerMove(const InputEvent& event);
  void PointerUp(const InputEvent& event);
  void SendUp(PointerState& state);
  void KeyboardEvent(const InputEvent& event);

  std::map<int, PointerState> pointers_;
  Handle<InputField> focused_;
  Event<const InputEvent&, bool&> keyDown_;
  float dragThresholdPx_ = kDefaultDragThresholdPx;
};

}  // namespace stage
