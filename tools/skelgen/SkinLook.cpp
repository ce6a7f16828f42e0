/*
 * Reads a skin name into a side, a family and a tier, then turns these into colour text. FromName
 * peels the name from both ends, and the colour methods look only at the resulting fields.
 */
#include "tools/skelgen/SkinLook.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace skelgen {

SkinLook SkinLook::FromName(const std::string& skinName) {
  SkinLook look;
  std::string rest = skinName;
  if (rest.starts_with("Enemy")) {
    look.enemy = true;
    // "Enemy_egypt2" loses six characters and leaves "egypt2"; "Enemy2" loses five and leaves "2",
    // which gives tier 2 and the Basic family.
    rest.erase(0, rest.starts_with("Enemy_") ? 6 : 5);
  }
  if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.back())) != 0) {
    // A last digit above 3 counts as 3, because TeamColor and TierColor index four-entry tables
    // with the tier.
    look.tier = std::clamp(rest.back() - '0', 0, 3);
    rest.pop_back();
  }
  // Lowering the case comes after the prefix test, so "Legend" and "legend" match alike, but the
  // prefix has to be spelled "Enemy".
  std::transform(rest.begin(), rest.end(), rest.begin(), [](unsigned char c) { return std::tolower(c); });
  if (rest == "egypt") {
    look.family = Family::Egypt;
  } else if (rest == "ice") {
    look.family = Family::Ice;
  } else if (rest == "japan") {
    look.family = Family::Japan;
  } else if (rest == "lama") {
    look.family = Family::Rome;
  } else if (rest == "viking") {
    look.family = Family::Viking;
  } else if (rest == "legend") {
    look.family = Family::Legend;
  }
  return look;
}

std::string SkinLook::TeamColor() const {
  // Higher tiers are a little more saturated, so a tier change is visible at a glance.
  static constexpr std::array<const char*, 4> kAlly = {"4f7fd0", "3b6fd6", "2a5fe0", "1a4fee"};
  static constexpr std::array<const char*, 4> kEnemy = {"d05050", "d63b3b", "e02a2a", "ee1a1a"};
  return (enemy ? kEnemy : kAlly)[static_cast<std::size_t>(tier)];
}

std::string SkinLook::HeadgearColor() const {
  switch (family) {
    case Family::Egypt: return "e0b040";
    case Family::Ice: return "bfeaff";
    case Family::Japan: return "f4f4f4";
    case Family::Rome: return "b03048";
    case Family::Viking: return "7a5230";
    case Family::Legend: return kGold;
    case Family::Basic: break;
  }
  return "8c8f96";
}

std::string SkinLook::TierColor() const {
  static constexpr std::array<const char*, 4> kTiers = {"b87333", "d9d9e0", "f2c230", "7df9ff"};
  return kTiers[static_cast<std::size_t>(tier)];
}

}  // namespace skelgen
