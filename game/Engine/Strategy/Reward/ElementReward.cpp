/*
 * Reads one gift text two ways, as a reward kind and as a booster, and both readings always give
 * an answer.
 */
#include "Engine/Strategy/Reward/ElementReward.h"

#include "stage/base/Log.h"

namespace Engine::Strategy::Subscription {

RewardType ElementReward::GetRewardType() const {
  if (Reward == "gold") return RewardType::Gold;
  if (Reward == "gem") return RewardType::Gem;
  return RewardType::Booster;
}

BoosterType ElementReward::GetBoosterType() const {
  const auto type = BoosterTypeNames().Parse(Reward);
  if (type && *type != BoosterType::Unknown) return *type;
  // "gold" and "gem" land here too, but quietly, since they are not meant to name a booster.
  if (GetRewardType() == RewardType::Booster) {
    stage::Log::Warning("The gift \"" + Reward + "\" names no booster; it gives MinerHarder");
  }
  return BoosterType::MinerHarder;
}

}  // namespace Engine::Strategy::Subscription
