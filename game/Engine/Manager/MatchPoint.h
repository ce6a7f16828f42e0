// Each side's summed strength at the last recomputation.
#pragma once

namespace Engine::Manager {

struct MatchPoint {
  float AllyPoints = 0.0F;
  float EnemyPoints = 0.0F;
};

}  // namespace Engine::Manager
