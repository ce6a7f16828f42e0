// How the two sides' skill lists are built from the skill table: the player's from the stored
// upgrade levels, the computer opponent's from the level's skill points.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Strategy/Skill/SkillConfig.h"
#include "Engine/Strategy/Skill/SkillElement.h"
#include "Varnhold/Manager/PlayerData/UpgradeManager.h"

namespace stage {
class Random;
}

namespace Engine::Strategy::Skill {

// Skill i of a kind is at stored level i, or level 0 past the stored levels; every element of the
// skill is appended under its target kind. Kinds the table lacks are logged and skipped.
[[nodiscard]] SkillList BuildAllySkillList(const SkillConfig& config, const Varnhold::Manager::SkillTable& stored);

// The level plan's points by position (Miner, Sword, Archer, Spear, Wizard, Giant, Statue), each
// spread over the kind's skills but the last, equally or at random on a coin flip. Kinds the
// table lacks, or that have no skills, are logged and skipped, as are positions past the seventh.
[[nodiscard]] SkillList BuildEnemySkillList(const SkillConfig& config, std::span<const std::int32_t> points,
                                            stage::Random& random);

// The skin tier input of a kind's list: the sum of Value / steps[position], a zero step counting
// 0; elements past the steps count with step 1, as the skin tiers do.
[[nodiscard]] std::int32_t TotalSkill(const std::vector<SkillElement>& elements, std::span<const std::int32_t> steps);

}  // namespace Engine::Strategy::Skill
