// The level records a battle is built from: the configured list, and the list shipped with the
// game for any level the configured one lacks or spoils.
#pragma once

#include <optional>
#include <string_view>

#include "Engine/Manager/EnemyConfig.h"

namespace Engine::Manager {

class LevelList final {
 public:
  LevelList(std::string_view levelListText, std::string_view builtInLevelListText);

  // The configured record of that level, else the built-in one with a log line; null when neither
  // has it (the battle cannot be built then).
  [[nodiscard]] const Strategy::Level::EnemyStrategy* GetEnemyStrategy(int level) const;

 private:
  std::optional<EnemyConfig> configured_;
  EnemyConfig builtIn_;
};

}  // namespace Engine::Manager
