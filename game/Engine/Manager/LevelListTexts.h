// The two texts a battle's level list is built from: what the configuration holds now, and the
// list shipped with the game.
#pragma once

#include <string>

#include "Varnhold/Manager/Config/ConfigManager.h"

namespace Engine::Manager {

struct LevelListTexts {
  std::string Current;
  std::string BuiltIn;

  // "pve_level_test" while the level store's test flag is on, unless that key holds no text (then
  // "pve_level_v2" with a log line); the built-in list from the game's resources.
  [[nodiscard]] static LevelListTexts Read(Varnhold::Manager::ConfigManager& config, bool levelJsonTest);
};

}  // namespace Engine::Manager
