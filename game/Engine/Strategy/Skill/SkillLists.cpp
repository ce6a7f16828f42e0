/*
 * Flattens the skills of each kind into lists of effects keyed by the kind they act on, which may
 * differ from the kind that owns the skill. The player's list copies stored levels into Value; the
 * computer opponent's list turns points into Value by one of two spreads. TotalSkill later reduces
 * one kind's list to a single number, pairing elements with steps by position, so the order of
 * appending matters.
 */
#include "Engine/Strategy/Skill/SkillLists.h"

#include <algorithm>
#include <array>
#include <string>

#include "stage/base/Log.h"
#include "stage/base/Random.h"

namespace Engine::Strategy::Skill {

namespace {

using Entities::EntityType;

// The index here is the position in the level's points, so reordering this array would hand points
// to other kinds.
constexpr std::array kEnemyPositions{EntityType::Miner,  EntityType::Sword, EntityType::Archer, EntityType::Spear,
                                     EntityType::Wizard, EntityType::Giant, EntityType::Statue};

std::string KindName(EntityType type) { return Entities::EntityTypeNames().Name(type); }

// Does not merge equal effects, unlike AddPoint, and keeps elements whose value is 0, so later
// ones hold their positions.
void AppendSkill(SkillList& list, EntityType owner, const Skill& skill, std::int32_t value) {
  for (const ElementSkill& element : skill.Elements) {
    list[SkillTarget(element, owner)].push_back({SkillId(element), value, element.Amount});
  }
}

// One point on one skill: raises an element of the same effect already in the target's list.
void AddPoint(SkillList& list, EntityType owner, const Skill& skill) {
  for (const ElementSkill& element : skill.Elements) {
    std::vector<SkillElement>& elements = list[SkillTarget(element, owner)];
    const IDSkill id = SkillId(element);
    const auto same = std::find_if(elements.begin(), elements.end(), [id](const SkillElement& e) { return e.Id == id; });
    if (same != elements.end()) {
      ++same->Value;
    } else {
      // Later points raise only Value, so Amount stays that of the element that made the entry,
      // even when another skill brings the same effect with a different Amount.
      elements.push_back({id, 1, element.Amount});
    }
  }
}

void SpreadEqually(SkillList& list, const EntitySkill& entity, std::int32_t total) {
  // The last skill is never given to the computer opponent.
  const auto eligible = static_cast<std::int32_t>(entity.Skills.size()) - 1;
  if (eligible <= 0) return;
  for (std::int32_t k = 0; k < eligible; ++k) {
    // The remainder goes one point each to the first skills: 7 points over 3 eligible skills give
    // 3, 2 and 2.
    AppendSkill(list, entity.Type, entity.Skills[static_cast<std::size_t>(k)],
                total / eligible + (k < total % eligible ? 1 : 0));
  }
}

void SpreadAtRandom(SkillList& list, const EntitySkill& entity, std::int32_t total, stage::Random& random) {
  const auto count = static_cast<int>(entity.Skills.size());
  for (std::int32_t point = 0; point < total; ++point) {
    // With one skill there is nothing to draw, so position 0 is taken and the random sequence does
    // not advance.
    const int position = count > 1 ? random.Range(0, count - 1) : 0;
    AddPoint(list, entity.Type, entity.Skills[static_cast<std::size_t>(position)]);
  }
}

}  // namespace

SkillList BuildAllySkillList(const SkillConfig& config, const Varnhold::Manager::SkillTable& stored) {
  SkillList list;
  for (const auto& [type, levels] : stored) {
    const EntitySkill* entity = config.Find(type);
    if (entity == nullptr) {
      stage::Log::Warning("The skill table has no skills for " + KindName(type) + "; its upgrades do nothing");
      continue;
    }
    for (std::size_t i = 0; i < entity->Skills.size(); ++i) {
      const std::int32_t level = i < levels.size() ? levels[i] : levels[0];
      AppendSkill(list, type, entity->Skills[i], level);
    }
  }
  return list;
}

SkillList BuildEnemySkillList(const SkillConfig& config, std::span<const std::int32_t> points, stage::Random& random) {
  SkillList list;
  if (points.size() > kEnemyPositions.size()) {
    stage::Log::Warning("The level's enemy plan has more skill points than unit kinds; the extra ones are ignored");
  }
  for (std::size_t position = 0; position < std::min(points.size(), kEnemyPositions.size()); ++position) {
    // Drawn before the table is checked, so a kind without skills still uses up one draw; moving
    // this below the check would change the results of later positions.
    const bool equally = random.Range(0, 2) == 1;
    const EntityType type = kEnemyPositions[position];
    const EntitySkill* entity = config.Find(type);
    if (entity == nullptr || entity->Skills.empty()) {
      // A plan that gives the kind no points loses nothing, so it is skipped silently.
      if (points[position] > 0) {
        stage::Log::Warning("The skill table has no skills for " + KindName(type) + "; the enemy's points are dropped");
      }
      continue;
    }
    if (equally) {
      SpreadEqually(list, *entity, points[position]);
    } else {
      SpreadAtRandom(list, *entity, points[position], random);
    }
  }
  return list;
}

std::int32_t TotalSkill(const std::vector<SkillElement>& elements, std::span<const std::int32_t> steps) {
  std::int32_t total = 0;
  for (std::size_t position = 0; position < elements.size(); ++position) {
    const std::int32_t step = position < steps.size() ? steps[position] : 1;
    // Each element is divided and cut to a whole number before the sum: values 5 and 3 with steps
    // {2} give 2 + 3 = 5.
    if (step != 0) total += elements[position].Value / step;
  }
  return total;
}

}  // namespace Engine::Strategy::Skill
