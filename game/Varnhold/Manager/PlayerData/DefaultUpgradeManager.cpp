/*
 * Keeps a row of skill levels for each unit kind in memory and writes the whole table back to the
 * data store after every accepted upgrade. UpgradeSkill raises a level by the kind's step from
 * GetStepSkill, and GetTotalSkill divides by the same step to get back to a count of upgrades.
 * Initialize has to come before the first upgrade, because Save replaces the record with whatever
 * the table holds at that moment.
 */
#include "Varnhold/Manager/PlayerData/DefaultUpgradeManager.h"

#include <string>
#include <vector>

#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/Manager/Storage/SavedRecord.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager {

using Engine::Entities::EntityType;

DefaultUpgradeManager::DefaultUpgradeManager(DataManager& dataManager) : dataManager_(dataManager) {}

stage::Task<bool> DefaultUpgradeManager::Initialize() {
  if (!initializeTask_.Valid()) {
    skillList_.clear();
    if (auto saved = SavedRecord::Read(dataManager_, std::string(SaveKeys::kUpgradeManager))) {
      const auto stored = SavedRecord::MapFromJson<EntityType, std::vector<std::int32_t>>(
          stage::JsonValue(*saved, "SkillList", stage::Json::object()), Engine::Entities::EntityTypeNames(), {});
      for (const auto& [type, levels] : stored) {
        SkillLevels& row = skillList_[type];
        row.fill(0);
        // Stops at the shorter of the two, so a short saved row keeps zeros at its end and surplus
        // saved values are dropped.
        for (std::size_t i = 0; i < row.size() && i < levels.size(); ++i) row[i] = levels[i];
      }
    }
    initializeTask_ = stage::Task<bool>::FromResult(true);
  }
  return initializeTask_;
}

// No step may be zero, as GetTotalSkill divides by it. Changing a step also changes what saved
// levels count for: a Miner level of 4 in skill 1 is two upgrades at step 2, but four at step 1.
SkillLevels DefaultUpgradeManager::GetStepSkill(EntityType type) const {
  switch (type) {
    case EntityType::Miner:
      return {1, 2, 2, 1, 1};
    case EntityType::Sword:
      return {1, 2, 1, 1, 1};
    case EntityType::Spear:
      return {2, 2, 2, 1, 1};
    case EntityType::Giant:
      return {2, 2, 1, 1, 1};
    default:
      return {1, 1, 1, 1, 1};
  }
}

void DefaultUpgradeManager::UpgradeSkill(EntityType type, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= SkillLevels{}.size()) {
    stage::Log::Error("There is no skill " + std::to_string(index) + " to upgrade");
    return;
  }
  const auto skill = static_cast<std::size_t>(index);
  // try_emplace value-initialises a new kind's row to zeros.
  skillList_.try_emplace(type).first->second[skill] += GetStepSkill(type)[skill];
  Save();
}

std::int32_t DefaultUpgradeManager::GetTotalSkill(EntityType type) const {
  const auto found = skillList_.find(type);
  if (found == skillList_.end()) return 0;
  const SkillLevels steps = GetStepSkill(type);
  std::int32_t total = 0;
  // Skill 3 is left out of the total. A Sword row of 3, 4, 2, 5, 1 gives 3/1 + 4/2 + 2/1 + 1/1 =
  // 8.
  for (const std::size_t skill : {0u, 1u, 2u, 4u}) total += found->second[skill] / steps[skill];
  return total;
}

void DefaultUpgradeManager::Save() {
  const stage::Json record{{"SkillList", SavedRecord::MapToJson(skillList_, Engine::Entities::EntityTypeNames())}};
  SavedRecord::Write(dataManager_, std::string(SaveKeys::kUpgradeManager), record);
  stage::Log::Info("base");
}

}  // namespace Varnhold::Manager
