/*
 * Works out what an upgrade costs, whether it is still possible and whether one is affordable,
 * from the skill table and the stored values. FindSkill guards access to the table, and
 * StoredValue and Step guard the per-kind arrays, so the other methods build on them without
 * bounds checks of their own. Level divides the stored value by the step, and the price follows
 * from that level.
 */
#include "Varnhold/Manager/Upgrade/UpgradeRules.h"

#include <array>

namespace Varnhold::Manager {
namespace {

using Engine::Entities::EntityType;

// The order matters: HasAffordableUpgrade matches positions here with the unlock levels, so Miner
// uses entry 0 and Giant entry 5. Moving or inserting a kind shifts the unlock level of those
// after it.
constexpr std::array<EntityType, 7> kUpgradableKinds{EntityType::Statue, EntityType::Miner,  EntityType::Sword,
                                                     EntityType::Archer, EntityType::Spear,  EntityType::Wizard,
                                                     EntityType::Giant};

// The limit is the size of SkillLevels, whereas FindSkill uses the number of skills in the table,
// so an index may pass one test and fail the other.
bool InRange(std::int32_t index) { return index >= 0 && index < static_cast<std::int32_t>(SkillLevels{}.size()); }

}  // namespace

const Engine::Strategy::Skill::Skill* UpgradeRules::FindSkill(const Engine::Strategy::Skill::ISkillManager& skills,
                                                              EntityType kind, std::int32_t index) {
  const auto* entitySkill = skills.GetEntitySkill(kind);
  if (entitySkill == nullptr || index < 0 || static_cast<std::size_t>(index) >= entitySkill->Skills.size()) {
    return nullptr;
  }
  return &entitySkill->Skills[static_cast<std::size_t>(index)];
}

std::int32_t UpgradeRules::StoredValue(const UpgradeManager& upgrades, EntityType kind, std::int32_t index) {
  if (!InRange(index)) return 0;
  const auto found = upgrades.GetSkills().find(kind);
  return found == upgrades.GetSkills().end() ? 0 : found->second[static_cast<std::size_t>(index)];
}

std::int32_t UpgradeRules::Step(const UpgradeManager& upgrades, EntityType kind, std::int32_t index) {
  if (!InRange(index)) return 1;
  const std::int32_t step = upgrades.GetStepSkill(kind)[static_cast<std::size_t>(index)];
  // A step of zero or less also reads as 1, since Level divides by it.
  return step > 0 ? step : 1;
}

std::int32_t UpgradeRules::GetUpgradeCost(const Engine::Strategy::Skill::ISkillManager& skills,
                                          const UpgradeManager& upgrades, EntityType kind, std::int32_t index) {
  const auto* skill = FindSkill(skills, kind, index);
  // A cost of 0 can mean a missing skill as well as a free one; CanUpgrade tells them apart.
  if (skill == nullptr) return 0;
  if (kind == EntityType::Statue && index == 0 && StoredValue(upgrades, kind, index) == 0) return 0;
  // With a price of 1000, a stored value of 30 and a step of 10, the level is 3 and the cost 1000
  // + 3 * 500 = 2500.
  return skill->Price + Level(upgrades, kind, index) * kPricePerLevel;
}

bool UpgradeRules::CanUpgrade(const Engine::Strategy::Skill::ISkillManager& skills, const UpgradeManager& upgrades,
                              EntityType kind, std::int32_t index) {
  const auto* skill = FindSkill(skills, kind, index);
  // Max is in stored units, not levels: with a Max of 50 and a step of 10, 40 can still be raised
  // and 50 cannot.
  return skill != nullptr && StoredValue(upgrades, kind, index) < skill->Max;
}

bool UpgradeRules::HasAffordableUpgrade(const Engine::Strategy::Skill::ISkillManager& skills,
                                        const UpgradeManager& upgrades, std::int32_t upgradePoints,
                                        std::int32_t coins, std::int32_t lastLevel,
                                        const LevelStoreManager::UnlockLevels& levelsUnlock) {
  if (upgradePoints <= 0) return false;
  for (std::size_t k = 0; k < kUpgradableKinds.size(); ++k) {
    // The statue is always open; kind k (Miner on) opens at entry k - 1 of the unlock levels.
    if (k > 0 && lastLevel < levelsUnlock[k - 1]) continue;
    const EntityType kind = kUpgradableKinds[k];
    const auto* entitySkill = skills.GetEntitySkill(kind);
    if (entitySkill == nullptr) continue;
    for (std::size_t i = 0; i < entitySkill->Skills.size(); ++i) {
      const auto& skill = entitySkill->Skills[i];
      // These are matched by name, so the exclusion holds for whichever kind and position carries
      // them.
      if (skill.Name == "skill_buy_speed" || skill.Name == "defend_unit") continue;
      const auto index = static_cast<std::int32_t>(i);
      if (CanUpgrade(skills, upgrades, kind, index) && GetUpgradeCost(skills, upgrades, kind, index) <= coins) return true;
    }
  }
  return false;
}

}  // namespace Varnhold::Manager
