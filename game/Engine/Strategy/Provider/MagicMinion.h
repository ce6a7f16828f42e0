// The wizard's summoning settings of the "entity_creator_v2" text.
#pragma once

#include <cstdint>

namespace Engine::Strategy::Provider {

struct MagicMinion {
  // Summoned minions one wizard keeps alive at most.
  std::int32_t Minion = 0;
  // Seconds between two summonings.
  std::int32_t Delay = 0;
};

}  // namespace Engine::Strategy::Provider
