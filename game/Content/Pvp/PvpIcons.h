// The icons of the online screens, painted in code: the crossed swords of the online button, the
// two banners of the lobby's face-off and the two fists of the online battle's opening banner.
#pragma once

namespace Content::Pvp {

inline constexpr const char* kOnlineIcon = "Textures/Pvp/CrossedSwords";
inline constexpr const char* kAllyBannerIcon = "Textures/Pvp/AllyBanner";
inline constexpr const char* kEnemyBannerIcon = "Textures/Pvp/EnemyBanner";
inline constexpr const char* kAllyHandIcon = "Textures/Pvp/AllyHand";
inline constexpr const char* kEnemyHandIcon = "Textures/Pvp/EnemyHand";

void RegisterPvpIcons();

}  // namespace Content::Pvp
