// What the window tests recognise on the game's screens, by the colours the game paints them in.
#pragma once

#include <optional>

#include "Content/Dialogs/DialogKit.h"
#include "Content/LaunchArt.h"
#include "window/Frame.h"

namespace varnhold::window {

inline const Paint kGold(Content::Art::kGold);
inline const Paint kParchment(Content::Art::kParchment);
inline const Paint kGreen(Content::Dialogs::kButtonGreen);
inline const Paint kRed(Content::Dialogs::kButtonRed);

// The launch screen's big gold title, over the middle of the top.
bool TitleShows(const Frame& frame);
// The tutorial welcome's gold "tap to continue" line under its message.
bool TapToContinueShows(const Frame& frame);
// The biggest parchment window on screen, if one at least a third of the screen across shows.
std::optional<Box> ParchmentWindow(const Frame& frame);
// The green button of a parchment dialog.
std::optional<Box> DialogButton(const Frame& frame);
inline bool HasDialogButton(const Frame& frame) { return DialogButton(frame).has_value(); }
// The red close button of a dialog.
std::optional<Box> CloseButton(const Frame& frame);
inline bool HasCloseButton(const Frame& frame) { return CloseButton(frame).has_value(); }
// The main menu's play button: the biggest green button inside the bottom right quarter.
std::optional<Box> MenuPlayButton(const Frame& frame);
// The main menu, with no dialog over it.
inline bool MainMenuShows(const Frame& frame) { return MenuPlayButton(frame) && !ParchmentWindow(frame); }

}  // namespace varnhold::window
