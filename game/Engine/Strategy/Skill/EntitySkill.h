// The skills of one unit kind, in the skill table's order.
#pragma once

#include <vector>

#include "Engine/Entities/EntityType.h"
#include "Engine/Strategy/Skill/Skill.h"

namespace Engine::Strategy::Skill {

struct EntitySkill {
  Entities::EntityType Type = Entities::EntityType::Unknown;
  std::vector<Skill> Skills;
};

}  // namespace Engine::Strategy::Skill
