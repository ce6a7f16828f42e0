// The detail panel's texts of a skill: the description's arguments (what the skill gives now)
// and the bonus (what one more upgrade adds), by unit kind.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Entities/EntityType.h"
#include "Engine/Strategy/Skill/EntitySkill.h"

namespace Varnhold::Scene {

class UpgradeTexts final {
 public:
  using Argument = std::variant<std::int32_t, float>;
  // The stored value, step and resulting training time of a skill of the shown kind.
  struct Skill {
    std::function<std::int32_t(std::int32_t)> value;
    std::function<std::int32_t(std::int32_t)> step;
    std::function<float(std::int32_t)> trainingTime;
  };

  UpgradeTexts() = delete;

  // The training-speed skill of the kind; -1 for a kind without one.
  [[nodiscard]] static std::int32_t TimeSkillIndex(Engine::Entities::EntityType kind);
  // The description's arguments; none for a kind without texts.
  [[nodiscard]] static std::vector<Argument> DescriptionArguments(const Engine::Strategy::Skill::EntitySkill& entitySkill,
                                                                  std::int32_t index, const Skill& skill);
  [[nodiscard]] static bool HasTexts(Engine::Entities::EntityType kind);
  // Missing elements count as 0.
  [[nodiscard]] static std::string Bonus(const Engine::Strategy::Skill::EntitySkill& entitySkill, std::int32_t index,
                                         const Skill& skill);
  // Formats a translated description with its arguments.
  [[nodiscard]] static std::string FormatDescription(const std::string& pattern, const std::vector<Argument>& arguments);
};

}  // namespace Varnhold::Scene
