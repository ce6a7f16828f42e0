// The menu's icons, painted in code and filed as textures: the two currencies, each booster and
// the menu entries.
#pragma once

#include <string>

#include "Engine/Strategy/BoosterType.h"

namespace Content::Menu {

inline constexpr const char* kCoinIcon = "Textures/Menu/Coin";
inline constexpr const char* kGemIcon = "Textures/Menu/Gem";
inline constexpr const char* kUpgradeIcon = "Textures/Menu/Upgrade";
inline constexpr const char* kShopIcon = "Textures/Menu/Shop";
inline constexpr const char* kGiftIcon = "Textures/Menu/Gift";
inline constexpr const char* kHourlyIcon = "Textures/Menu/Hourly";
inline constexpr const char* kSettingsIcon = "Textures/Menu/Settings";
inline constexpr const char* kLikeIcon = "Textures/Menu/Like";
inline constexpr const char* kLockIcon = "Textures/Menu/Lock";
inline constexpr const char* kHandIcon = "Textures/Menu/Hand";
// A plain white disc, tinted where it is used.
inline constexpr const char* kBallIcon = "Textures/Menu/Ball";

// "Textures/Boosters/<name>".
[[nodiscard]] std::string BoosterIcon(Engine::Strategy::BoosterType type);

// Paints every icon above into the current UI's texture cache.
void RegisterMenuIcons();

}  // namespace Content::Menu
