// The upgrade screen's icons, painted in code: one emblem per skill and one portrait per row.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Entities/EntityType.h"

namespace Content::Upgrade {

// "Textures/Upgrade/Skill/<Kind><index>".
[[nodiscard]] std::string SkillIcon(Engine::Entities::EntityType kind, std::int32_t index);
// "Textures/Upgrade/Unit/<Kind>"; the Sword's viking look has its own.
[[nodiscard]] std::string PortraitIcon(Engine::Entities::EntityType kind);
inline constexpr const char* kVikingPortrait = "Textures/Upgrade/Unit/Viking";
inline constexpr const char* kClockIcon = "Textures/Upgrade/Clock";
inline constexpr const char* kVideoIcon = "Textures/Upgrade/Video";
inline constexpr const char* kPointIcon = "Textures/Upgrade/Point";

// Paints every icon above into the current UI's texture cache.
void RegisterUpgradeIcons();

}  // namespace Content::Upgrade
