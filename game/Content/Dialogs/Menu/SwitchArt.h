// The music and sound switches of the settings dialog, painted in code: an icon beside a sliding
// switch, green with the knob right while on, grey with the knob left (and the icon struck
// through) while off.
#pragma once

namespace Content::Dialogs {

inline constexpr float kSwitchWidth = 220.0F;
inline constexpr float kSwitchHeight = 88.0F;

// Registers "Textures/Dialog/NewMusic0/1" and "Textures/Dialog/NewSound0/1" with the current UI's
// texture cache; nothing without a UI (tests that draw nothing).
void RegisterSwitchArt();

}  // namespace Content::Dialogs
