// The upgrade arithmetic shared by the upgrade screen, its rows and the menu's upgrade button:
// stored values, steps, levels, bounds and prices. The skill table comes from remote
// configuration, so a kind or a skill index it lacks reads as "not upgradable", never a crash.
#pragma once

#include <cstdint>

#include "Engine/Entities/EntityType.h"
#include "Engine/Strategy/Skill/ISkillManager.h"
#include "Engine/Strategy/Skill/Skill.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/UpgradeManager.h"

namespace Varnhold::Manager {

class UpgradeRules final {
 public:
  static constexpr std::int32_t kPricePerLevel = 500;

  UpgradeRules() = delete;

  // The skill record, or null when the table has no such kind or index.
  [[nodiscard]] static const Engine::Strategy::Skill::Skill* FindSkill(
      const Engine::Strategy::Skill::ISkillManager& skills, Engine::Entities::EntityType kind, std::int32_t index);
  // 0 when the kind was never upgraded or the index is out of range.
  [[nodiscard]] static std::int32_t StoredValue(const UpgradeManager& upgrades, Engine::Entities::EntityType kind,
                                                std::int32_t index);
  // 1 for an index out of range, so levels never divide by zero.
  [[nodiscard]] static std::int32_t Step(const UpgradeManager& upgrades, Engine::Entities::EntityType kind,
                                         std::int32_t index);
  [[nodiscard]] static std::int32_t Level(const UpgradeManager& upgrades, Engine::Entities::EntityType kind,
                                          std::int32_t index) {
    return StoredValue(upgrades, kind, index) / Step(upgrades, kind, index);
  }
  // The statue's first skill is free once; else the price plus 500 per level. 0 for a missing skill.
  [[nodiscard]] static std::int32_t GetUpgradeCost(const Engine::Strategy::Skill::ISkillManager& skills,
                                                   const UpgradeManager& upgrades, Engine::Entities::EntityType kind,
                                                   std::int32_t index);
  // Below its bound; false for a missing skill.
  [[nodiscard]] static bool CanUpgrade(const Engine::Strategy::Skill::ISkillManager& skills,
                                       const UpgradeManager& upgrades, Engine::Entities::EntityType kind,
                                       std::int32_t index);
  // The menu's reminder: with an upgrade point, some skill of an unlocked kind is below its
  // bound and costs no more than `coins`; training speed and the spear's defence do not count.
  [[nodiscard]] static bool HasAffordableUpgrade(const Engine::Strategy::Skill::ISkillManager& skills,
                                                 const UpgradeManager& upgrades, std::int32_t upgradePoints,
                                                 std::int32_t coins, std::int32_t lastLevel,
                                                 const LevelStoreManager::UnlockLevels& levelsUnlock);
};

}  // namespace Varnhold::Manager
