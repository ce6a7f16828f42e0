/*
 * Builds both sides' skill lists once, at construction, and later applies them to units one at a
 * time. The constructor that takes a world gathers the table, stored levels, enemy points and
 * random source, then delegates to the one that builds the lists. Apply writes a kind's effects
 * onto the components a unit has, while GetTotalSkill boils the same list down to one number with
 * the upgrade service's steps.
 */
#include "Engine/Strategy/Skill/DefaultSkillManager.h"

#include "Engine/Components/GoldSpawnable.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/Mining.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Entities/Wizard.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/ILevelManager.h"
#include "Engine/Strategy/Level/EnemyStrategy.h"
#include "Engine/Strategy/Skill/SkillLists.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Random.h"
#include "stage/core/Object.h"

namespace Engine::Strategy::Skill {

DefaultSkillManager::DefaultSkillManager(SkillConfig config) : skillConfig_(std::move(config)) {}

DefaultSkillManager::DefaultSkillManager(SkillConfig config, const Varnhold::Manager::SkillTable& storedLevels,
                                         std::span<const std::int32_t> enemySkillPoints, stage::Random& random)
    : skillConfig_(std::move(config)) {
  // Both lists are built from the member, as the parameter has already been moved from.
  enemySkillList_ = BuildEnemySkillList(skillConfig_, enemySkillPoints, random);
  allySkillList_ = BuildAllySkillList(skillConfig_, storedLevels);
}

namespace {

// Returns a view of the plan's own Skills, not a copy, so the plan must stay in place while the
// lists are built. No level manager or no plan gives an empty view.
std::span<const std::int32_t> CurrentEnemyPoints(const Manager::IEntityManager& world) {
  const Manager::ILevelManager* level = world.LevelManager();
  const Level::EnemyStrategy* plan = level != nullptr ? level->GetEnemyStrategy(-1) : nullptr;
  return plan != nullptr ? std::span<const std::int32_t>(plan->Skills) : std::span<const std::int32_t>();
}

}  // namespace

// The UpgradeManager must be registered before this runs, as the stored levels come from it.
DefaultSkillManager::DefaultSkillManager(const Manager::IEntityManager& world)
    : DefaultSkillManager(SkillConfig::Read(),
                          Varnhold::Manager::ServiceLocator::Resolve<Varnhold::Manager::UpgradeManager>().GetSkills(),
                          CurrentEnemyPoints(world), stage::Random::Shared()) {}

std::int32_t DefaultSkillManager::GetTotalSkill(Entities::EntityType type, Entities::FactionType faction) const {
  // Any faction other than Ally reads the enemy list.
  const SkillList& list = faction == Entities::FactionType::Ally ? allySkillList_ : enemySkillList_;
  const auto found = list.find(type);
  if (found == list.end()) return 0;
  const auto steps = Varnhold::Manager::ServiceLocator::Resolve<Varnhold::Manager::UpgradeManager>().GetStepSkill(type);
  return TotalSkill(found->second, steps);
}

// Meant for one call per new unit: health, bag, minions and speeds build on the current value, so
// a second call would raise them again.
void DefaultSkillManager::Apply(const SkillList& list, Entities::Entity& entity) {
  const auto found = list.find(entity.Type());
  if (found == list.end()) return;
  auto* shootable = entity.GetObject().GetComponent<Components::Shootable>();
  auto* move = entity.GetObject().GetComponent<Components::Move>();
  auto* health = entity.GetObject().GetComponent<Components::Health>();
  auto* wizard = entity.GetObject().GetComponent<Entities::Wizard>();
  auto* mining = entity.GetObject().GetComponent<Components::Mining>();
  auto* spawnable = entity.GetObject().GetComponent<Components::GoldSpawnable>();
  const bool miner = entity.Type() == Entities::EntityType::Miner;
  for (const SkillElement& element : found->second) {
    const std::int32_t total = element.Value * element.Amount;
    // For Amount 5 and Value 3 the total is 15 and the percent 0.15. Dividing as float keeps 5 /
    // 100 from becoming 0.
    const float percent = static_cast<float>(element.Amount) / 100.0F * static_cast<float>(element.Value);
    switch (element.Id) {
      case IDSkill::Health:
        if (health != nullptr) health->SetMaxHealth(health->MaxHealth() + static_cast<float>(total));
        break;
      case IDSkill::Damage:
        // Assigned, not added: with two damage elements in the list, the later one wins.
        if (shootable != nullptr) shootable->SkillDamage = static_cast<float>(total);
        break;
      case IDSkill::Defense:
        if (shootable != nullptr) shootable->SkillDefense = total;
        break;
      case IDSkill::Gold:
        if (spawnable != nullptr) {
          // The amount goes in before BeginSpawn, so spawning starts with the skill already
          // counted.
          spawnable->SetSkillAmount(total);
          if (spawnable->Spawner() != nullptr) spawnable->Spawner()->BeginSpawn();
        }
        break;
      case IDSkill::Bag:
        if (mining != nullptr) mining->SetBagGolds(mining->BagGolds() + total);
        break;
      case IDSkill::SpeedAttack:
        // A miner's attack speed is its digging speed.
        if (miner) {
          if (mining != nullptr) mining->SkillDig += mining->SkillDig * percent;
        } else if (shootable != nullptr) {
          // Each element works on the result of the one before: from 1, 15 percent gives 1.15, and
          // a further 10 percent gives 1.265.
          shootable->SkillSpeed += shootable->SkillSpeed * percent;
        }
        break;
      case IDSkill::SpeedMove:
        if (move != nullptr) move->SkillSpeed += move->SkillSpeed * percent;
        break;
      case IDSkill::Minion:
        if (wizard != nullptr) wizard->SetMaxMinion(wizard->MaxMinion() + total);
        break;
      // Range, SpeedBuy and Unknown end here and change nothing on the unit.
      default:
        break;
    }
  }
}

}  // namespace Engine::Strategy::Skill
