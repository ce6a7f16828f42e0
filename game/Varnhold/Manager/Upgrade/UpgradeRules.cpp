#include "Varnhold/Manager/Upgrade/UpgradeRules.h"

namespace Varnhold::Manager {
namespace {

using Engine::Entities::EntityType;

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
  return step > 0 ? step : 1;
}

std::int32_t UpgradeRules::GetUpgradeCost(const Engine::Strategy::Skill::ISkillManager& skills,
                                          const UpgradeManager& upgrades, EntityType kind, std::int32_t index) {
  const auto* skill = FindSkill(skills, kind, index);
  if (skill == nullptr) return 0;
  if (kind == EntityType::Statue && index == 0 && StoredValue(upgrades, kind, index) == 0) return 0;
  return skill->Price + Level(upgrades, kind, index) * kPricePerLevel;
}

bool UpgradeRules::CanUpgrade(const Engine::Strategy::Skill::ISkillManager& skills, const UpgradeManager& upgrades,
                              EntityType kind, std::int32_t index) {
  const auto* skill = FindSkill(skills, kind, index);
  return skill != nullptr && StoredValue(upgrades, kind, index) < skill->Max;
}

}  // namespace Varnhold::Manager
