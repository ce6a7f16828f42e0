// The effects a skill level has, with the "id" texts of the skill table.
#pragma once

#include <cstdint>

#include "stage/base/EnumNames.h"

namespace Engine::Strategy::Skill {

enum class IDSkill : std::int32_t {
  Unknown = 0,
  Health = 1,
  Gold = 2,
  Damage = 3,
  Defense = 4,
  Range = 5,
  Bag = 6,
  SpeedAttack = 7,
  SpeedMove = 8,
  SpeedBuy = 9,
  Minion = 10,
};

// The table's texts; any other text is Unknown.
[[nodiscard]] inline const stage::EnumNames<IDSkill>& IDSkillTexts() {
  static const stage::EnumNames<IDSkill> texts{
      {IDSkill::Health, "health"},       {IDSkill::Gold, "gold"},
      {IDSkill::Damage, "damage"},       {IDSkill::Defense, "defense"},
      {IDSkill::Range, "range"},         {IDSkill::Bag, "bag"},
      {IDSkill::SpeedAttack, "speed_attack"}, {IDSkill::SpeedMove, "speed_move"},
      {IDSkill::SpeedBuy, "speed_buy"},  {IDSkill::Minion, "minion"},
  };
  return texts;
}

}  // namespace Engine::Strategy::Skill
