/*
 * Builds a level record from JSON member by member, handing each side's start to
 * Starter::FromJson, and answers whether the record grants reinforcements.
 */
#include "Engine/Strategy/Level/EnemyStrategy.h"

#include <numeric>
#include <string>

namespace Engine::Strategy::Level {

namespace {

Manager::LevelMode ParseMode(const std::string& text) {
  if (text == "defense") return Manager::LevelMode::Defense;
  if (text == "boss") return Manager::LevelMode::Boss;
  return Manager::LevelMode::Dual;
}

}  // namespace

// An empty list sums to 0 and gives false, while {0, 0, 2} sums to 2 and gives true; the type of
// the start value sets the type of the running sum.
bool EnemyStrategy::IsHadReinforcement() const {
  // Summed wide so that a record of huge counts cannot overflow into "no reinforcements".
  return std::accumulate(Reinforcements.begin(), Reinforcements.end(), std::int64_t{0}) > 0;
}

EnemyStrategy EnemyStrategy::FromJson(const stage::Json& json) {
  EnemyStrategy strategy;
  strategy.Level = stage::JsonValue<std::int32_t>(json, "level", 0);
  strategy.Mode = ParseMode(stage::JsonValue(json, "mode", ""));
  // Starters keep the record's order and are not checked for duplicate sides here.
  for (const stage::Json& starter : stage::JsonValue(json, "starters", stage::Json::array())) {
    strategy.Starters.push_back(Starter::FromJson(starter));
  }
  strategy.Soldiers = stage::JsonValue(json, "soldiers", std::vector<std::int32_t>{});
  strategy.Skills = stage::JsonValue(json, "skills", std::vector<std::int32_t>{});
  strategy.Reinforcements = stage::JsonValue(json, "reinforcements", std::vector<std::int32_t>{});
  strategy.AttackWaves = stage::JsonValue(json, "attack_waves", std::vector<std::vector<std::int32_t>>{});
  strategy.AttackDelay = stage::JsonValue(json, "attack_delay", 0.0F);
  return strategy;
}

}  // namespace Engine::Strategy::Level
