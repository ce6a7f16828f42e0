/*
 * Translates one SDL event at a time into an engine input event, or into nothing when it is not
 * input. SetSizes supplies the ratio between window coordinates and output pixels, so it has to be
 * current before mouse events are translated. The finger table is the state that lasts between
 * events: it gives a touch the same pointer id from down to up.
 */
#include "stage/render/PlatformInput.h"

#include <SDL2/SDL_events.h>

#include <algorithm>

namespace stage {

// Translate divides by the window size, so a zero size is raised to 1.
void PlatformInput::SetSizes(Vector2 outputPx, Vector2 windowUnits) {
  outputPx_ = {std::max(1.0F, outputPx.x), std::max(1.0F, outputPx.y)};
  windowUnits_ = {std::max(1.0F, windowUnits.x), std::max(1.0F, windowUnits.y)};
}

// Touch ids from the OS are arbitrary; pointers get the smallest free small number instead.
int PlatformInput::FingerId(std::int64_t finger, bool up) {
  // With fingers 0 and 1 down, lifting 0 frees that id for the next touch while the other finger
  // stays 1. A finger first seen on its up event gets an id and gives it back at once.
  auto found = fingers_.find(finger);
  if (found == fingers_.end()) {
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
    found = fingers_.emplace(finger, id).first;
  }
  // Copied before the erase, which invalidates the iterator.
  const int id = found->second;
  if (up) fingers_.erase(found);
  return id;
}

std::optional<InputEvent> PlatformInput::Translate(const SDL_Event& event) {
  InputEvent out;
  // A 2560 pixel output on a 1280 unit window scales by 2, so a click at x = 100 becomes 200.
  const Vector2 scale{outputPx_.x / windowUnits_.x, outputPx_.y / windowUnits_.y};
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL can mirror a touch as mouse events; letting them through would report one tap as two
      // pointers.
      if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      out.type = event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp;
      out.positionPx = {static_cast<float>(event.button.x) * scale.x, static_cast<float>(event.button.y) * scale.y};
      out.button = event.button.button;
      return out;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      out.type = InputEventType::PointerMove;
      out.positionPx = {static_cast<float>(event.motion.x) * scale.x, static_cast<float>(event.motion.y) * scale.y};
      return out;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      out.type = InputEventType::Wheel;
      out.wheel = {event.wheel.preciseX, event.wheel.preciseY};
      return out;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      out.type = event.type == SDL_FINGERDOWN ? InputEventType::PointerDown
                 : event.type == SDL_FINGERUP ? InputEventType::PointerUp
                                              : InputEventType::PointerMove;
      out.touch = true;
      out.pointerId = FingerId(event.tfinger.fingerId, event.type == SDL_FINGERUP);
      // Finger positions are fractions of the window.
      out.positionPx = {event.tfinger.x * outputPx_.x, event.tfinger.y * outputPx_.y};
      return out;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.type = event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
      out.key = event.key.keysym.sym;
      out.modifiers = event.key.keysym.mod;
      out.repeat = event.key.repeat != 0;
      return out;
    case SDL_TEXTINPUT:
      out.type = InputEventType::TextInput;
      out.text = event.text.text;
      return out;
    case SDL_TEXTEDITING:
      out.type = InputEventType::TextEditing;
      // This is the text still being composed, with its edit range; finished text arrives as
      // SDL_TEXTINPUT.
      out.text = event.edit.text;
      out.editStart = event.edit.start;
      out.editLength = event.edit.length;
      return out;
    default: return std::nullopt;
  }
}

}  // namespace stage
