// One effect of a skill level, as the skill table lists it.
#pragma once

#include <cstdint>
#include <string>

namespace Engine::Strategy::Skill {

struct ElementSkill {
  // The effect's "id" text ("health", "damage", ...).
  std::string Id;
  // The unit kind the effect applies to; empty or unknown means the kind that owns the skill.
  std::string Target;
  // The effect per skill level.
  std::int32_t Amount = 0;
};

}  // namespace Engine::Strategy::Skill
