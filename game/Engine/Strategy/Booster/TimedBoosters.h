// The timed boosters of one battle: one countdown per booster type, effect and target kind.
// Applying a running booster lengthens it by its full duration; applying an ended one starts a
// fresh period. The battle's booster entity advances it by the step time, so durations are
// battle time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "Engine/Entities/EntityType.h"
#include "Engine/Strategy/Booster/CountDownBooster.h"
#include "Engine/Strategy/BoosterType.h"
#include "Engine/Strategy/IDBooster.h"

namespace Engine::Strategy::Booster {

class TimedBoosters final {
 public:
  TimedBoosters() = default;
  // The countdowns call back into this object.
  TimedBoosters(const TimedBoosters&) = delete;
  TimedBoosters& operator=(const TimedBoosters&) = delete;

  using BoostHandler = std::function<void(IDBooster, Entities::EntityType, std::int32_t)>;
  using TimeEndHandler = std::function<void(IDBooster, Entities::EntityType)>;
  using ProcessHandler = std::function<void(BoosterType, float)>;

  void SetBoostCallback(BoostHandler handler) { boostCallback_ = std::move(handler); }
  void SetTimeEndCallback(TimeEndHandler handler) { timeEndCallback_ = std::move(handler); }
  void setProcessCallback(ProcessHandler handler) { processCallback_ = std::move(handler); }

  // A booster keeps the amount it was first made with; a later application only changes its time.
  void ApplyBooster(BoosterType boosterType, IDBooster idBooster, Entities::EntityType entityType,
                    std::int32_t amount, std::int32_t timeEffectSeconds);
  // Ends a running booster without switching its effect off; nothing for an unknown booster.
  void StopBooster(BoosterType boosterType, IDBooster idBooster, Entities::EntityType entityType);
  void Update(float deltaSeconds);

  [[nodiscard]] bool IsCounting(BoosterType boosterType, IDBooster idBooster, Entities::EntityType entityType) const;

 private:
  // Keyed by target too: two effects of one booster with the same id but different targets each
  // run for their own duration, rather than the second one only lengthening the first.
  using Key = std::tuple<BoosterType, IDBooster, Entities::EntityType>;

  void OnTimeEnd(BoosterType boosterType, IDBooster idBooster, Entities::EntityType entityType);

  std::map<Key, std::unique_ptr<CountDownBooster>> boosters_;
  BoostHandler boostCallback_;
  TimeEndHandler timeEndCallback_;
  ProcessHandler processCallback_;
};

}  // namespace Engine::Strategy::Booster
