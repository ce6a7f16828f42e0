// One gift of the gift track as the configuration gives it, and one saved claim flag.
#pragma once

#include <cstdint>

#include "Engine/Strategy/BoosterType.h"
#include "Engine/Strategy/Reward/ElementReward.h"

namespace Varnhold::Dialog {

struct RewardInfo {
  // Index into the dialog's icon table.
  std::int32_t icon = 0;
  std::int32_t amount = 0;
  Engine::Strategy::Subscription::RewardType rewardType = Engine::Strategy::Subscription::RewardType::Gold;
  Engine::Strategy::BoosterType boosterType = Engine::Strategy::BoosterType::MinerHarder;
  std::int32_t index = 0;
  bool isVip = false;
};

struct RewardInfoSave {
  std::int32_t index = 0;
  bool isVip = false;
  bool claimed = false;

  friend bool operator==(const RewardInfoSave&, const RewardInfoSave&) = default;
};

}  // namespace Varnhold::Dialog
