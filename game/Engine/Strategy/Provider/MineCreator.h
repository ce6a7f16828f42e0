// The gold mines' settings of the "entity_creator_v2" text, and the miners' digging.
#pragma once

#include <cstdint>

namespace Engine::Strategy::Provider {

struct MineCreator {
  // Gold a mine holds when the battle starts.
  std::int32_t MaxGold = 0;
  // Miners a mine admits at once.
  std::int32_t MaxMiner = 0;
  // Gold a miner carries per trip.
  std::int32_t BagGold = 0;
  std::int32_t GoldEachDig = 0;
  float TimeForEachDig = 0.0F;
};

}  // namespace Engine::Strategy::Provider
