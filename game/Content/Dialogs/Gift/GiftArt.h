// The gift dialogs' painted pieces: piles of coins and gems for the big gifts, the slot cards of
// the normal and the VIP row, the glow behind booster gifts and the claimed mark, and the icon
// table of the gift track.
#pragma once

#include <string>
#include <vector>

namespace Content::Dialogs::Gift {

inline constexpr const char* kCoinPile = "Textures/Gift/CoinPile";
inline constexpr const char* kGemPile = "Textures/Gift/GemPile";
inline constexpr const char* kSlotNormal = "Textures/Gift/SlotNormal";
inline constexpr const char* kSlotVip = "Textures/Gift/SlotVip";
inline constexpr const char* kGlow = "Textures/Gift/Glow";
inline constexpr const char* kCheck = "Textures/Gift/Check";
inline constexpr const char* kStar = "Textures/Gift/Star";
inline constexpr const char* kCrown = "Textures/Gift/Crown";
inline constexpr const char* kUnlocked = "Textures/Gift/Unlocked";

// Paints the pieces above and the menu icons they sit beside.
void RegisterGiftArt();
// Coins, a coin pile, gems, a gem pile, the eight boosters with icons, then the plain gift box.
[[nodiscard]] std::vector<std::string> GiftTrackIcons();

}  // namespace Content::Dialogs::Gift
