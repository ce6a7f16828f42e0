/*
 * Pairs battle kinds with a skeleton name and a viking flag in one compile-time table. Callers get
 * a span over it or a pointer to one row; both refer to static storage, so they stay valid for the
 * whole run and nobody frees them.
 */
#include "Content/Battle/UnitLooks.h"

#include <algorithm>
#include <array>

namespace Content {
namespace {

using Engine::Entities::EntityType;

constexpr std::array kLooks{
    UnitLook{EntityType::Miner, "Miner", false},       UnitLook{EntityType::Sword, "Sword", true},
    UnitLook{EntityType::Archer, "Archer", false},     UnitLook{EntityType::Spear, "Spear", true},
    UnitLook{EntityType::Wizard, "Wizard", false},     UnitLook{EntityType::Giant, "Giant", true},
    UnitLook{EntityType::Minion, "Minion", false},     UnitLook{EntityType::Boss, "Boss", false},
    UnitLook{EntityType::Healer, "Healer", false},     UnitLook{EntityType::SpearLegend, "SpearLegend", false},
    UnitLook{EntityType::ArcherTower, "ArcherTower", false}, UnitLook{EntityType::Statue, "Statue", false},
    UnitLook{EntityType::Catapult, "Catapult", false},
};

}  // namespace

std::span<const UnitLook> UnitLooks() { return kLooks; }

// Scans from the front, so if a kind were listed twice the later row would never be returned.
const UnitLook* FindUnitLook(EntityType kind) {
  const auto* found = std::find_if(kLooks.begin(), kLooks.end(), [kind](const UnitLook& look) { return look.kind == kind; });
  return found != kLooks.end() ? &*found : nullptr;
}

}  // namespace Content
