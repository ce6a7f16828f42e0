/*
 * Turns a skill's element amounts and its stored value or step into the numbers and text of the
 * detail panel. The description and the bonus both come back empty for a kind without texts, and
 * otherwise treat the training-speed skill, skill 0 and the remaining skills as separate cases.
 * For skill 0 they share one element list, which keeps their numbers in the same order.
 */
#include "Varnhold/Scene/Upgrade/UpgradeTexts.h"

#include "stage/base/Format.h"

namespace Varnhold::Scene {
namespace {

using Engine::Entities::EntityType;

// An index or element outside the skill's data gives 0, so incomplete data shows as zero instead
// of reading past a vector.
std::int32_t Amount(const Engine::Strategy::Skill::EntitySkill& entitySkill, std::int32_t index, std::size_t element) {
  if (index < 0 || static_cast<std::size_t>(index) >= entitySkill.Skills.size()) return 0;
  const auto& elements = entitySkill.Skills[static_cast<std::size_t>(index)].Elements;
  return element < elements.size() ? elements[element].Amount : 0;
}

// The elements of skill 0 that the description and the bonus show, in their order.
std::vector<std::size_t> FirstSkillElements(EntityType kind) {
  if (kind == EntityType::Sword) return {0, 1};
  if (kind == EntityType::Wizard) return {0, 2, 1};
  return {0};
}

}  // namespace

std::int32_t UpgradeTexts::TimeSkillIndex(EntityType kind) {
  switch (kind) {
    case EntityType::Miner:
    case EntityType::Spear:
      return 3;
    case EntityType::Sword:
    case EntityType::Wizard:
    case EntityType::Giant:
      return 2;
    case EntityType::Archer:
      return 1;
    default:
      return -1;
  }
}

bool UpgradeTexts::HasTexts(EntityType kind) {
  // The range test relies on the enumerators' order: a kind inserted between Miner and Giant would
  // count as having texts.
  return kind == EntityType::Statue || (kind >= EntityType::Miner && kind <= EntityType::Giant);
}

std::vector<UpgradeTexts::Argument> UpgradeTexts::DescriptionArguments(
    const Engine::Strategy::Skill::EntitySkill& entitySkill, std::int32_t index, const Skill& skill) {
  const EntityType kind = entitySkill.Type;
  if (!HasTexts(kind)) return {};
  if (index == TimeSkillIndex(kind)) return {skill.trainingTime(index)};
  const std::int32_t value = skill.value(index);
  // Past skill 0 just the first element counts: an amount of 5 at a stored value of 3 gives 15.
  if (index != 0) return {Amount(entitySkill, index, 0) * value};
  std::vector<Argument> arguments;
  for (const std::size_t element : FirstSkillElements(kind)) arguments.emplace_back(Amount(entitySkill, 0, element) * value);
  return arguments;
}

std::string UpgradeTexts::Bonus(const Engine::Strategy::Skill::EntitySkill& entitySkill, std::int32_t index,
                                const Skill& skill) {
  const EntityType kind = entitySkill.Type;
  if (!HasTexts(kind)) return "";
  const std::int32_t step = skill.step(index);
  const auto b = [&](std::size_t element) { return Amount(entitySkill, index, element) * step; };
  if (index == TimeSkillIndex(kind)) return stage::Format(" {0}ms", b(0));
  if (index == 0) {
    std::string text;
    const std::vector<std::size_t> elements = FirstSkillElements(kind);
    for (std::size_t part = 0; part < elements.size(); ++part) {
      // For Sword the second line alone is a percentage: amounts 5 and 2 with a step of 3 give "
      // +15", then " +6%" on a new line.
      const bool percent = kind == EntityType::Sword && part == 1;
      if (part > 0) text += "\n";
      text += stage::Format(percent ? " +{0}%" : " +{0}", b(elements[part]));
    }
    return text;
  }
  // Skill 0 and the training-speed skill have returned by now, so for Miner this covers skills
  // such as 1 and 2.
  const bool percent = kind == EntityType::Miner || (kind == EntityType::Spear && index == 1);
  return stage::Format(percent ? " +{0}%" : " +{0}", b(0));
}

std::string UpgradeTexts::FormatDescription(const std::string& pattern, const std::vector<Argument>& arguments) {
  std::vector<stage::FormatArg> list;
  list.reserve(arguments.size());
  for (const Argument& argument : arguments) {
    std::visit([&](auto value) { list.emplace_back(value); }, argument);
  }
  return stage::FormatArgs(pattern, list);
}

}  // namespace Varnhold::Scene
