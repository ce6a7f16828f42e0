// The battle screen's icons, painted in code: one figure per trainable unit kind for the create
// buttons, and the gold, population, star, lock, video and cloud art of the read-outs and the
// result dialogs.
#pragma once

#include <string>

#include "Engine/Entities/EntityType.h"

namespace Content::Battle {

// "Textures/Hud/Unit/<Kind>".
[[nodiscard]] std::string UnitIcon(Engine::Entities::EntityType kind);
inline constexpr const char* kGoldIcon = "Textures/Hud/Gold";
inline constexpr const char* kPopulationIcon = "Textures/Hud/Population";
inline constexpr const char* kStarIcon = "Textures/Hud/Star";
inline constexpr const char* kLockIcon = "Textures/Hud/Lock";
inline constexpr const char* kVideoIcon = "Textures/Hud/Video";
inline constexpr const char* kCloudIcon = "Textures/Hud/Cloud";
inline constexpr const char* kGemIcon = "Textures/Hud/Gem";
inline constexpr const char* kSkullIcon = "Textures/Hud/Skull";
// The army orders: retreat, defence, attack.
inline constexpr const char* kRetreatIcon = "Textures/Hud/Retreat";
inline constexpr const char* kDefenseIcon = "Textures/Hud/Defense";
inline constexpr const char* kAttackIcon = "Textures/Hud/Attack";
inline constexpr const char* kPointIcon = "Textures/Hud/Point";
// A white disc for the training ring, tinted where it is used.
inline constexpr const char* kRingIcon = "Textures/Hud/Ring";

// Paints every icon above into the current UI's texture cache.
void RegisterHudIcons();

}  // namespace Content::Battle
