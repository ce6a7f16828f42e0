// The skill table ("entity_skills_v4"): the skills of each unit kind and what each level does.
#pragma once

#include <map>
#include <string_view>

#include "Engine/Strategy/Skill/EntitySkill.h"
#include "Engine/Strategy/Skill/IDSkill.h"
#include "stage/base/Result.h"

namespace Engine::Strategy::Skill {

struct SkillConfig {
  static constexpr std::string_view kConfigKey = "entity_skills_v4";

  // A later entry of the same kind replaces an earlier one.
  std::map<Entities::EntityType, EntitySkill> EntitySkills;

  // Fails on a text that is not a JSON object or an entry whose "type" is not a kind with skills;
  // absent members read as 0 or empty.
  [[nodiscard]] static stage::Result<SkillConfig> Parse(std::string_view text);
  // The registered configuration's current text, or the built-in default with a log line when
  // the current text fails.
  [[nodiscard]] static SkillConfig Read();

  // Null when the table has no entry for the kind.
  [[nodiscard]] const EntitySkill* Find(Entities::EntityType type) const;
};

[[nodiscard]] IDSkill SkillId(const ElementSkill& element);
// The kind an element applies to: its "target" when that names a kind with skills, else the kind
// that owns the skill.
[[nodiscard]] Entities::EntityType SkillTarget(const ElementSkill& element, Entities::EntityType owner);

}  // namespace Engine::Strategy::Skill
