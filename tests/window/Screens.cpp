/*
 * Recognises screens by how much of a colour lies where, with regions set as fractions of the
 * frame but minimum sizes in fixed pixels. Scattered lettering is measured with Count, solid
 * shapes with LargestPatch. DialogButton and CloseButton first require ParchmentWindow to succeed.
 */
#include "window/Screens.h"

namespace varnhold::window {

bool TitleShows(const Frame& frame) {
  return frame.Count(kGold, {frame.Width() / 4, 0, frame.Width() / 2, frame.Height() * 2 / 5}) > 8000;
}

bool TapToContinueShows(const Frame& frame) {
  // The title is ruled out first because it is painted in the same gold.
  return !TitleShows(frame) &&
         frame.Count(kGold, {frame.Width() / 4, frame.Height() * 3 / 5, frame.Width() / 2, frame.Height() / 8}) > 400;
}

std::optional<Box> ParchmentWindow(const Frame& frame) {
  const auto window = frame.LargestPatch(kParchment, frame.Whole());
  // In a 1280 by 720 frame this asks for at least 426 by 180 pixels.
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

std::optional<Box> CloseButton(const Frame& frame) {
  if (!ParchmentWindow(frame)) return std::nullopt;
  // Searched over the whole frame, so the button may lie outside the parchment's bounds.
  const auto button = frame.LargestPatch(kRed, frame.Whole());
  if (!button || button->w < 30 || button->h < 20) return std::nullopt;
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
