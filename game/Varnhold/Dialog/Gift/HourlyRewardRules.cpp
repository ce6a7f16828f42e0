/*
 * Turns a slot's configuration and a roll supplied by the caller into a gift, and spans of time
 * into text. No state is kept and no random number is drawn here, so the same input gives the same
 * result. Both table draws copy out the percents and share PickIndex.
 */
#include "Varnhold/Dialog/Gift/HourlyRewardRules.h"

#include "stage/base/Format.h"

namespace Varnhold::Dialog {

using Engine::Strategy::BoosterType;
using Engine::Strategy::Subscription::RewardType;

// With percents 50, 30 and 20 the sum runs 50, 80, 100: a roll of 50 gives index 0 and 60 gives 1.
// A roll of 100.5 passes them all and falls back to 0.
std::size_t HourlyRewardRules::PickIndex(const std::vector<float>& percents, float roll) {
  float sum = 0.0F;
  for (std::size_t i = 0; i < percents.size(); ++i) {
    sum += percents[i];
    if (roll <= sum) return i;
  }
  return 0;
}

std::int32_t HourlyRewardRules::PickAmount(const std::vector<Manager::RandomAmountInfo>& infos, float roll) {
  // PickIndex returns 0 for an empty list too, so without this check the lookup below would read
  // past the end.
  if (infos.empty()) return 0;
  std::vector<float> percents;
  for (const auto& info : infos) percents.push_back(info.percent);
  return infos[PickIndex(percents, roll)].amount;
}

BoosterType HourlyRewardRules::PickBooster(const std::vector<Manager::RandomBoosterInfo>& infos, float roll) {
  if (infos.empty()) return BoosterType::MinerHarder;
  std::vector<float> percents;
  for (const auto& info : infos) percents.push_back(info.percent);
  return infos[PickIndex(percents, roll)].type;
}

HourlyGift HourlyRewardRules::FreeGift(const Manager::HourlyRewardInfo& info) {
  // The booster field carries meaning only for a Booster slot; other types keep this default.
  HourlyGift gift{info.type, BoosterType::MinerHarder, info.amountFreeClaim};
  if (info.type == RewardType::Booster && !info.randomBoosterInfo.empty()) gift.booster = info.randomBoosterInfo.front().type;
  return gift;
}

HourlyGift HourlyRewardRules::VideoGift(const Manager::HourlyRewardInfo& info, float roll) {
  if (info.type == RewardType::Booster) return {info.type, PickBooster(info.randomBoosterInfo, roll), 1};
  const std::int32_t amount = info.amountFixed != 0 ? info.amountFixed : PickAmount(info.randomAmountInfo, roll);
  return {info.type, BoosterType::MinerHarder, amount};
}

std::string HourlyRewardRules::PeriodText(stage::TimeSpan remaining) {
  if (remaining.Ticks() <= 0) return "00:00:00";
  return stage::Format("{0:D2}:{1:D2}:{2:D2}", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
}

std::string HourlyRewardRules::WaitText(stage::TimeSpan remaining) {
  // Seconds are not padded: 42 seconds read "42s" and 65 seconds "1:5s".
  if (remaining.TotalMinutes() < 1.0) return stage::Format("{0}s", remaining.Seconds());
  return stage::Format("{0}:{1}s", remaining.Minutes(), remaining.Seconds());
}

std::string HourlyRewardRules::CounterText(stage::TimeSpan elapsed) {
  return stage::Format("{0:D2}:{1:D2}:{2:D2}s", elapsed.Hours(), elapsed.Minutes(), elapsed.Seconds());
}

}  // namespace Varnhold::Dialog
