// The battle's skill manager: the skill table by unit kind, each side's skill list and layered
// statistics, and the upgrade total that picks a unit's skin.
#pragma once

#include <cstdint>

#include "Engine/Entities/EntityType.h"
#include "Engine/Entities/FactionType.h"
#include "Engine/Strategy/Skill/EntitySkill.h"
#include "Engine/Strategy/Skill/SkillElement.h"

namespace Engine {
class Stats;
}
namespace Engine::Entities {
class Entity;
}

namespace Engine::Strategy::Skill {

class ISkillManager {
 public:
  virtual ~ISkillManager() = default;

  [[nodiscard]] virtual Stats& AllyStats() = 0;
  [[nodiscard]] virtual Stats& EnemyStats() = 0;
  [[nodiscard]] virtual const SkillList& AllySkillList() const = 0;
  // The kind's skills; null when the table has no entry for the kind.
  [[nodiscard]] virtual const EntitySkill* GetEntitySkill(Entities::EntityType type) const = 0;
  // A new unit takes its side's list for its kind; nothing when the side has none.
  virtual void ApplyEnemySkill(Entities::Entity& entity) const = 0;
  virtual void ApplyAllySkill(Entities::Entity& entity) const = 0;
  // The skin tier input of a unit of the kind on that side; 0 when the side has no list for it.
  [[nodiscard]] virtual std::int32_t GetTotalSkill(Entities::EntityType type, Entities::FactionType faction) const = 0;
};

}  // namespace Engine::Strategy::Skill
