// The gift-track reward rows of the "vip_config" text, by track.
#pragma once

#include <map>
#include <string_view>

#include "Engine/Strategy/Reward/VipReward.h"

namespace Engine::Strategy::Subscription {

class DefaultVipManager final {
 public:
  // The current "vip_config" text, read by the caller from the remote configuration. Rows of an
  // unknown type, and a text that is not a JSON object, are logged and skipped; a later row of
  // the same type replaces an earlier one.
  explicit DefaultVipManager(std::string_view vipConfigText);

  // The row of that track, or null when the configuration has none (the dialog then fills nothing).
  [[nodiscard]] const VipReward* GetVipReward(SubscriptionType type) const;

 private:
  std::map<SubscriptionType, VipReward> vipRewards_;
};

}  // namespace Engine::Strategy::Subscription
