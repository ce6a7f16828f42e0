// One skill of a unit kind in the skill table: what the upgrade screen shows and the effects of
// each level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Strategy/Skill/ElementSkill.h"

namespace Engine::Strategy::Skill {

struct Skill {
  std::string Name;
  std::string Description;
  std::int32_t Price = 0;
  // The highest level.
  std::int32_t Max = 0;
  std::vector<ElementSkill> Elements;
};

}  // namespace Engine::Strategy::Skill
