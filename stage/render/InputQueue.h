// Input collected from the platform each frame, in arrival order, for the UI event system and
// game code to consume. Mouse and touch both arrive as pointer events in screen pixels (y down).
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "stage/render/RenderTypes.h"

union SDL_Event;

namespace stage {

enum class InputEventType { PointerDown, PointerUp, PointerMove, Wheel, KeyDown, KeyUp, TextInput, TextEditing };

struct InputEvent {
  static constexpr int kMousePointer = -1;

  InputEventType type = InputEventType::PointerMove;
  // kMousePointer for the mouse; touch fingers count from 0 in the order they went down.
  int pointerId = kMousePointer;
  bool touch = false;
  Vector2 positionPx;
  // Mouse button: 1 left, 2 middle, 3 right; touches report 1.
  int button = 1;
  // Wheel steps, y up.
  Vector2 wheel;
  // SDL key code and modifier mask.
  std::int32_t key = 0;
  std::uint16_t modifiers = 0;
  bool repeat = false;
  // Committed text, or the composition in progress (with its caret) for TextEditing.
  std::string text;
  int editStart = 0;
  int editLength = 0;
};

class InputQueue final {
 public:
  void Push(InputEvent event) { pending_.push_back(std::move(event)); }
  [[nodiscard]] std::vector<InputEvent> Drain();
  [[nodiscard]] const std::deque<InputEvent>& Pending() const { return pending_; }
  [[nodiscard]] bool Empty() const { return pending_.empty(); }
  void Clear() { pending_.clear(); }

 private:
  std::deque<InputEvent> pending_;
};

}  // namespace stage
