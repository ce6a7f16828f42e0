// The colours the painted icons share, so a unit's figure reads alike on every screen.
#pragma once

#include "stage/render/RenderTypes.h"

namespace Content::Menu::Palette {

inline constexpr int kIconPx = 128;
inline constexpr stage::Color kOutline{0.09F, 0.07F, 0.12F, 1.0F};
inline constexpr stage::Color kGold{1.0F, 0.82F, 0.30F, 1.0F};
// A coin's rim and face.
inline constexpr stage::Color kGoldDark{0.80F, 0.52F, 0.10F, 1.0F};
inline constexpr stage::Color kGoldLight{1.0F, 0.86F, 0.36F, 1.0F};
inline constexpr stage::Color kSteel{0.86F, 0.89F, 0.94F, 1.0F};
inline constexpr stage::Color kWood{0.58F, 0.36F, 0.18F, 1.0F};
inline constexpr stage::Color kRed{0.90F, 0.22F, 0.22F, 1.0F};
inline constexpr stage::Color kGreen{0.36F, 0.78F, 0.34F, 1.0F};
inline constexpr stage::Color kBlue{0.30F, 0.56F, 0.95F, 1.0F};
inline constexpr stage::Color kPurple{0.62F, 0.36F, 0.88F, 1.0F};
inline constexpr stage::Color kStone{0.66F, 0.64F, 0.70F, 1.0F};
inline constexpr stage::Color kSkin{0.95F, 0.76F, 0.58F, 1.0F};
inline constexpr stage::Color kWhite{1.0F, 1.0F, 1.0F, 1.0F};

}  // namespace Content::Menu::Palette
