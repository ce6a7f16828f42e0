#include "Engine/Strategy/Skill/DefaultSkillManager.h"

#include "Engine/Strategy/Skill/SkillLists.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"

namespace Engine::Strategy::Skill {

DefaultSkillManager::DefaultSkillManager(SkillConfig config) : skillConfig_(std::move(config)) {}

DefaultSkillManager::DefaultSkillManager(SkillConfig config, const Varnhold::Manager::SkillTable& storedLevels,
                                         std::span<const std::int32_t> enemySkillPoints, stage::Random& random)
    : skillConfig_(std::move(config)) {
  enemySkillList_ = BuildEnemySkillList(skillConfig_, enemySkillPoints, random);
  allySkillList_ = BuildAllySkillList(skillConfig_, storedLevels);
}

std::int32_t DefaultSkillManager::GetTotalSkill(Entities::EntityType type, Entities::FactionType faction) const {
  const SkillList& list = faction == Entities::FactionType::Ally ? allySkillList_ : enemySkillList_;
  const auto found = list.find(type);
  if (found == list.end()) return 0;
  const auto steps = Varnhold::Manager::ServiceLocator::Resolve<Varnhold::Manager::UpgradeManager>().GetStepSkill(type);
  return TotalSkill(found->second, steps);
}

}  // namespace Engine::Strategy::Skill
