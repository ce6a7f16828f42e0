// One row of gift-track gifts, in slot order, for the normal or the VIP track.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Strategy/Reward/ElementReward.h"

namespace Engine::Strategy::Subscription {

enum class SubscriptionType : std::int32_t { Normal = 0, Vip = 1 };

struct VipReward {
  SubscriptionType Type = SubscriptionType::Normal;
  std::vector<ElementReward> Elements;
};

}  // namespace Engine::Strategy::Subscription
