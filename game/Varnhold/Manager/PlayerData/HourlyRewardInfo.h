// The designer's definition of one slot of the hourly-gift chain, set on the launch scene.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Strategy/BoosterType.h"
#include "Engine/Strategy/Reward/ElementReward.h"

namespace Varnhold::Manager {

// `percent` is the entry's weight when the dialog draws an amount or a booster.
struct RandomAmountInfo {
  std::int32_t amount = 0;
  float percent = 0.0f;
};

struct RandomBoosterInfo {
  Engine::Strategy::BoosterType type = Engine::Strategy::BoosterType::MinerHarder;
  float percent = 0.0f;
};

struct HourlyRewardInfo {
  std::string description;
  // Sprite resource paths.
  std::string icon;
  std::string iconFreeClaim;
  std::vector<RandomAmountInfo> randomAmountInfo;
  std::vector<RandomBoosterInfo> randomBoosterInfo;
  std::int32_t amountFixed = 0;
  std::int32_t amountFreeClaim = 0;
  Engine::Strategy::Subscription::RewardType type = Engine::Strategy::Subscription::RewardType::Gold;
  Engine::Strategy::BoosterType typeFreeClaim = Engine::Strategy::BoosterType::MinerHarder;
  // The slot's position; filled by the dialog, not by the designer.
  std::int32_t index = 0;
};

}  // namespace Varnhold::Manager
