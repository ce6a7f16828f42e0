// Turns SDL events into the engine's input events: mouse and touch as pointers in output pixels
// (a high-DPI window's renderer is larger than its window), keys, and text entry.
#pragma once

#include <map>
#include <optional>

#include "stage/render/InputQueue.h"

union SDL_Event;

namespace stage {

class PlatformInput final {
 public:
  // The renderer's output size and the window's size in screen coordinates.
  void SetSizes(Vector2 outputPx, Vector2 windowUnits);
  // Nullopt for events that are not input (and for the mouse events SDL makes up from touches).
  [[nodiscard]] std::optional<InputEvent> Translate(const SDL_Event& event);

 private:
  [[nodiscard]] int FingerId(std::int64_t finger, bool up);

  Vector2 outputPx_{1.0F, 1.0F};
  Vector2 windowUnits_{1.0F, 1.0F};
  std::map<std::int64_t, int> fingers_;
};

}  // namespace stage
