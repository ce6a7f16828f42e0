// The battle's skill manager as the skin service sees it: the skill table by unit kind. The battle
// adds the operations that apply skills to units.
#pragma once

#include "Engine/Entities/EntityType.h"
#include "Engine/Strategy/Skill/EntitySkill.h"

namespace Engine::Strategy::Skill {

class ISkillManager {
 public:
  virtual ~ISkillManager() = default;

  // The kind's skills; null when the table has no entry for the kind.
  [[nodiscard]] virtual const EntitySkill* GetEntitySkill(Entities::EntityType type) const = 0;
};

}  // namespace Engine::Strategy::Skill
