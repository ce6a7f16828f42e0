// One level of the campaign: its mode, each side's start, the opponent's caps, skills,
// reinforcements and, in defence levels, its attack waves.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Manager/LevelMode.h"
#include "Engine/Strategy/Level/Starter.h"
#include "stage/base/Json.h"

namespace Engine::Strategy::Level {

struct EnemyStrategy {
  // Carried only: the record of level n is the n-th of the list, whatever this says.
  std::int32_t Level = 0;
  Manager::LevelMode Mode = Manager::LevelMode::Dual;
  std::vector<Starter> Starters;
  // Per unit slot: Miner, Sword, Archer, Spear, Wizard, Giant, Minion.
  std::vector<std::int32_t> Soldiers;
  // Per skill slot: Miner, Sword, Archer, Spear, Wizard, Giant, Statue.
  std::vector<std::int32_t> Skills;
  std::vector<std::int32_t> Reinforcements;
  std::vector<std::vector<std::int32_t>> AttackWaves;
  float AttackDelay = 0.0F;

  [[nodiscard]] bool IsHadReinforcement() const;

  // Keys match in any letter case; absent members read as 0 or empty; "mode" is "defense" or
  // "boss" exactly, anything else is a duel.
  [[nodiscard]] static EnemyStrategy FromJson(const stage::Json& json);
};

}  // namespace Engine::Strategy::Level
