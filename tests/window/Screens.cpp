#include "window/Screens.h"

namespace varnhold::window {

std::optional<Box> ParchmentWindow(const Frame& frame) {
  const auto window = frame.LargestPatch(kParchment, frame.Whole());
  if (!window || window->w < frame.Width() / 3 || window->h < frame.Height() / 4) return std::nullopt;
  return window;
}

std::optional<Box> DialogButton(const Frame& frame) {
  const auto window = ParchmentWindow(frame);
  if (!window) return std::nullopt;
  const auto button = frame.LargestPatch(kGreen, *window);
  if (!button || button->w < 100 || button->h < 30) return std::nullopt;
  return button;
}

std::optional<Box> MenuPlayButton(const Frame& frame) {
  const Box quarter{frame.Width() / 2, frame.Height() / 2, frame.Width() / 2, frame.Height() / 2};
  const auto button = frame.LargestPatch(kGreen, quarter);
  // One cut by the quarter's edge belongs to something in the middle (a dialog's button).
  if (!button || button->x <= quarter.x || button->w < 150 || button->h < 50) return std::nullopt;
  return button;
}

}  // namespace varnhold::window
