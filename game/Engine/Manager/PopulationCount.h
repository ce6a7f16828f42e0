// Each side's number of live units with points at the last recomputation.
#pragma once

namespace Engine::Manager {

struct PopulationCount {
  int AllyCount = 0;
  int EnemyCount = 0;
};

}  // namespace Engine::Manager
