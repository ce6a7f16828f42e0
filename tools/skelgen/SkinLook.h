// What a skin name means for the placeholder art: the side's colour, the regional family of the
// headgear and the tier's trim, all read from the name ("Enemy_egypt2", "ice1", "Legend").
#pragma once

#include <string>

namespace skelgen {

enum class Family { Basic, Egypt, Ice, Japan, Rome, Viking, Legend };

struct SkinLook {
  bool enemy = false;
  Family family = Family::Basic;
  int tier = 0;

  [[nodiscard]] static SkinLook FromName(const std::string& skinName);

  // Tunic, shield and trim colours as RRGGBB text.
  [[nodiscard]] std::string TeamColor() const;
  [[nodiscard]] std::string HeadgearColor() const;
  // Bronze, silver, gold, then a bright gem for the top tier.
  [[nodiscard]] std::string TierColor() const;
};

// The light and dark colours shared by every skeleton.
inline constexpr const char* kSkinTone = "f1c27d";
inline constexpr const char* kLimbFront = "262626";
inline constexpr const char* kLimbBack = "4a4a4a";
inline constexpr const char* kWood = "8b5a2b";
inline constexpr const char* kSteel = "c8ccd4";
inline constexpr const char* kStone = "9a968c";
inline constexpr const char* kGold = "f2c230";

}  // namespace skelgen
