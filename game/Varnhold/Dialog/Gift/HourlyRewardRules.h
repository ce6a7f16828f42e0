// The hourly gift's rules apart from its screen: the weighted draws, what each gift of a slot
// gives, and the texts of its countdowns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Varnhold/Manager/PlayerData/HourlyRewardInfo.h"
#include "stage/base/TimeSpan.h"

namespace Varnhold::Dialog {

struct HourlyGift {
  Engine::Strategy::Subscription::RewardType type = Engine::Strategy::Subscription::RewardType::Gold;
  Engine::Strategy::BoosterType booster = Engine::Strategy::BoosterType::MinerHarder;
  std::int32_t amount = 0;
};

class HourlyRewardRules final {
 public:
  HourlyRewardRules() = delete;

  static constexpr float kMaxRoll = 101.0F;

  // The first entry whose running sum of percents reaches the roll; entry 0 when none does.
  [[nodiscard]] static std::size_t PickIndex(const std::vector<float>& percents, float roll);
  // 0 for an empty table (a slot whose designer left the table out gives nothing rolled).
  [[nodiscard]] static std::int32_t PickAmount(const std::vector<Manager::RandomAmountInfo>& infos, float roll);
  [[nodiscard]] static Engine::Strategy::BoosterType PickBooster(const std::vector<Manager::RandomBoosterInfo>& infos,
                                                                 float roll);

  // The free gift: amountFreeClaim, of the first booster entry for a booster slot.
  [[nodiscard]] static HourlyGift FreeGift(const Manager::HourlyRewardInfo& info);
  // The video gift: one booster of the drawn type, else amountFixed or the drawn amount when it is 0.
  [[nodiscard]] static HourlyGift VideoGift(const Manager::HourlyRewardInfo& info, float roll);

  // "HH:MM:SS" of the hours within a day, "00:00:00" when nothing remains.
  [[nodiscard]] static std::string PeriodText(stage::TimeSpan remaining);
  // "M:Ss", or "Ss" under a minute.
  [[nodiscard]] static std::string WaitText(stage::TimeSpan remaining);
  // "HH:MM:SSs" of a span counted up.
  [[nodiscard]] static std::string CounterText(stage::TimeSpan elapsed);
};

}  // namespace Varnhold::Dialog
