// One gift of the gift track: coins, gems or boosters, and how many.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Strategy/BoosterType.h"

namespace Engine::Strategy::Subscription {

enum class RewardType : std::int32_t { Gold = 0, Gem = 1, Booster = 2 };

struct ElementReward {
  // "gold", "gem" or a booster type name.
  std::string Reward;
  std::int32_t Amount = 0;

  // Any text but "gold" and "gem" is a booster.
  [[nodiscard]] RewardType GetRewardType() const;
  // The booster the text names; MinerHarder, with a log line, for a text that names none.
  [[nodiscard]] BoosterType GetBoosterType() const;
};

}  // namespace Engine::Strategy::Subscription
