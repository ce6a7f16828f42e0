// The campaign's level list ("pve_level_v2"): the record of level n is the n-th of "levels".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Strategy/Level/EnemyStrategy.h"
#include "stage/base/Result.h"

namespace Engine::Manager {

struct EnemyConfig {
  static constexpr std::string_view kConfigKey = "pve_level_v2";

  // An entry that is not a JSON object holds no record, so that level falls back on its own
  // while the other levels keep theirs.
  std::vector<std::optional<Strategy::Level::EnemyStrategy>> LevelEnenyStrategys;

  // Fails on a text that is not a JSON object; "levels" in any letter case, absent reads as no levels.
  [[nodiscard]] static stage::Result<EnemyConfig> Parse(std::string_view text);

  // The record of that level; null for a negative level, one past the list or a malformed entry.
  [[nodiscard]] const Strategy::Level::EnemyStrategy* Find(int level) const;
};

}  // namespace Engine::Manager
