/*
 * Turns the skill table's JSON text into a map from unit kind to skills and answers lookups on it.
 * Parse gives up on the whole table at the first entry with a bad kind, while missing members
 * inside a skill take defaults. Ids and targets stay as texts in the parsed elements; SkillId and
 * SkillTarget turn them into enums on demand, so an unknown one does not fail the parse.
 */
#include "Engine/Strategy/Skill/SkillConfig.h"

#include <algorithm>
#include <array>
#include <string>

#include "Engine/Strategy/ConfigRecord.h"
#include "stage/base/Json.h"

namespace Engine::Strategy::Skill {

namespace {

using Entities::EntityType;

constexpr std::array kOwners{EntityType::Statue, EntityType::Miner,  EntityType::Sword,
                             EntityType::Archer, EntityType::ArcherTower, EntityType::Spear,
                             EntityType::Wizard, EntityType::Giant,  EntityType::Catapult};
// Catapult may own skills but is no target, so an element that names it applies to the skill's
// owner instead.
constexpr std::array kTargets{EntityType::Statue,      EntityType::Miner, EntityType::Sword,  EntityType::Archer,
                              EntityType::ArcherTower, EntityType::Spear, EntityType::Wizard, EntityType::Giant};

template <std::size_t N>
bool Contains(const std::array<EntityType, N>& kinds, EntityType type) {
  return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

Skill ParseSkill(const stage::Json& row) {
  Skill skill;
  skill.Name = stage::JsonValue(row, "name", "");
  skill.Description = stage::JsonValue(row, "description", "");
  skill.Price = stage::JsonValue<std::int32_t>(row, "price", 0);
  skill.Max = stage::JsonValue<std::int32_t>(row, "max", 0);
  for (const stage::Json& element : stage::JsonValue(row, "elements", stage::Json::array())) {
    skill.Elements.push_back({stage::JsonValue(element, "id", ""), stage::JsonValue(element, "target", ""),
                              stage::JsonValue<std::int32_t>(element, "amount", 0)});
  }
  return skill;
}

}  // namespace

stage::Result<SkillConfig> SkillConfig::Parse(std::string_view text) {
  auto json = stage::ParseJson(text);
  if (!json) return stage::Result<SkillConfig>::Fail(json.Error());
  if (!json.Value().is_object()) return stage::Result<SkillConfig>::Fail("not a JSON object");
  SkillConfig config;
  for (const stage::Json& row : stage::JsonValue(json.Value(), "entities", stage::Json::array())) {
    const std::string typeText = stage::JsonValue(row, "type", "");
    const auto type = Entities::EntityTypeNames().Parse(typeText);
    if (!type || !Contains(kOwners, *type)) {
      return stage::Result<SkillConfig>::Fail("no unit kind with skills is named \"" + typeText + "\"");
    }
    EntitySkill entity;
    entity.Type = *type;
    for (const stage::Json& skill : stage::JsonValue(row, "skills", stage::Json::array())) {
      entity.Skills.push_back(ParseSkill(skill));
    }
    // The whole entry is swapped: skills of an earlier entry for the kind are lost, not merged.
    config.EntitySkills.insert_or_assign(*type, std::move(entity));
  }
  return stage::Result<SkillConfig>::Ok(std::move(config));
}

SkillConfig SkillConfig::Read() { return ReadConfigRecord<SkillConfig>(kConfigKey, &SkillConfig::Parse); }

// The pointer leads into this config's own map, so it must not outlive the config.
const EntitySkill* SkillConfig::Find(EntityType type) const {
  const auto found = EntitySkills.find(type);
  return found == EntitySkills.end() ? nullptr : &found->second;
}

IDSkill SkillId(const ElementSkill& element) { return IDSkillTexts().ParseOr(element.Id, IDSkill::Unknown); }

// For an Archer's skill, a target that parses to Sword gives Sword; one that parses to Catapult,
// or does not parse, gives Archer.
EntityType SkillTarget(const ElementSkill& element, EntityType owner) {
  const auto type = Entities::EntityTypeNames().Parse(element.Target);
  return type && Contains(kTargets, *type) ? *type : owner;
}

}  // namespace Engine::Strategy::Skill
