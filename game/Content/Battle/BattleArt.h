// The battlefield's painted textures that sprites name by path: the health bars' frame and fills,
// and the statue laser's shaft and head. Painted into the running renderer's texture cache.
#pragma once

namespace Content {

inline constexpr const char* kHealthBarBackgroundSprite = "Textures/UI/health_bar_background";
inline constexpr const char* kLaserBodySprite = "Textures/Battle/laser_body";
inline constexpr const char* kLaserHeadSprite = "Textures/Battle/laser_head";

// Paints every texture above, and the green and red fills HealthBar asks for, into the current
// render system's renderer; nothing without one (tests without a screen).
void PaintBattleTextures();

}  // namespace Content
