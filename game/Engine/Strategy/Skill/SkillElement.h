// One effect in a side's skill list for a unit kind: the effect, the level (or the computer
// opponent's points) it was bought at, and the effect per level.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Engine/Entities/EntityType.h"
#include "Engine/Strategy/Skill/IDSkill.h"

namespace Engine::Strategy::Skill {

struct SkillElement {
  IDSkill Id = IDSkill::Unknown;
  std::int32_t Value = 0;
  std::int32_t Amount = 0;

  friend bool operator==(const SkillElement&, const SkillElement&) = default;
};

// The elements that apply to each unit kind, in the order they were added.
using SkillList = std::map<Entities::EntityType, std::vector<SkillElement>>;

}  // namespace Engine::Strategy::Skill
