// The empire dialog's icons, painted in code under "Textures/UI/": the crests of the empires'
// toggles and the icons the shipped "empire" record names for its talents and troops.
#pragma once

namespace Content::Dialogs {

inline constexpr const char* kBaseCrest = "Textures/UI/empire_base";
inline constexpr const char* kRomanCrest = "Textures/UI/empire_roman";
inline constexpr const char* kVikingCrest = "Textures/UI/empire_viking";

void RegisterEmpireIcons();

}  // namespace Content::Dialogs
