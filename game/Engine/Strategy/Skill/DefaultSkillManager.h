// The skill table and, in a battle, both sides' skill lists: the player's from the stored upgrade
// levels, the computer opponent's from the level plan's skill points.
#pragma once

#include <span>

#include "Engine/Stats.h"
#include "Engine/Strategy/Skill/ISkillManager.h"
#include "Engine/Strategy/Skill/SkillConfig.h"
#include "Varnhold/Manager/PlayerData/UpgradeManager.h"

namespace stage {
class Random;
}
namespace Engine::Manager {
class IEntityManager;
}

namespace Engine::Strategy::Skill {

class DefaultSkillManager final : public ISkillManager {
 public:
  // The upgrade screens: the table only, with empty lists.
  explicit DefaultSkillManager(SkillConfig config);
  // A battle: the enemy's list from `enemySkillPoints` (the level plan's "skills"), then the
  // player's from the stored levels. Upgrades bought later do not reach this battle.
  DefaultSkillManager(SkillConfig config, const Varnhold::Manager::SkillTable& storedLevels,
                      std::span<const std::int32_t> enemySkillPoints, stage::Random& random);
  // The same for the battle world's current level: the configured table, the registered upgrade
  // levels and the shared random numbers; no enemy points without a level record.
  explicit DefaultSkillManager(const Manager::IEntityManager& world);

  [[nodiscard]] Stats& AllyStats() override { return allyStats_; }
  [[nodiscard]] Stats& EnemyStats() override { return enemyStats_; }
  [[nodiscard]] const SkillList& AllySkillList() const override { return allySkillList_; }
  [[nodiscard]] const SkillList& EnemySkillList() const { return enemySkillList_; }
  [[nodiscard]] const EntitySkill* GetEntitySkill(Entities::EntityType type) const override {
    return skillConfig_.Find(type);
  }
  void ApplyEnemySkill(Entities::Entity& entity) const override { Apply(enemySkillList_, entity); }
  void ApplyAllySkill(Entities::Entity& entity) const override { Apply(allySkillList_, entity); }
  // Divides by the kind's upgrade steps of the registered upgrade service.
  [[nodiscard]] std::int32_t GetTotalSkill(Entities::EntityType type, Entities::FactionType faction) const override;

 private:
  // In list order, on the components the unit has: health adds, damage and defence replace,
  // speeds compound.
  static void Apply(const SkillList& list, Entities::Entity& entity);

  Stats allyStats_;
  Stats enemyStats_;
  SkillList enemySkillList_;
  SkillList allySkillList_;
  SkillConfig skillConfig_;
};

}  // namespace Engine::Strategy::Skill
