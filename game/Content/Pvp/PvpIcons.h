// The icons of the online screens, painted in code: the crossed swords of the online button and
// the two banners of the lobby's face-off.
#pragma once

namespace Content::Pvp {

inline constexpr const char* kOnlineIcon = "Textures/Pvp/CrossedSwords";
inline constexpr const char* kAllyBannerIcon = "Textures/Pvp/AllyBanner";
inline constexpr const char* kEnemyBannerIcon = "Textures/Pvp/EnemyBanner";

void RegisterPvpIcons();

}  // namespace Content::Pvp
