/*
 * Starts, lengthens and restarts countdowns kept in a map by type, effect and target. An entry
 * stays in the map after its time ends and is reused by the next application. Update advances the
 * entries, and their callbacks pass through this object to the handlers set on it.
 */
#include "Engine/Strategy/Booster/TimedBoosters.h"

#include "Engine/Strategy/Booster/AutoCountDown.h"

namespace Engine::Strategy::Booster {

using Entities::EntityType;

void TimedBoosters::ApplyBooster(BoosterType boosterType, IDBooster idBooster, EntityType entityType,
                                 std::int32_t amount, std::int32_t timeEffectSeconds) {
  const auto seconds = static_cast<float>(timeEffectSeconds);
  const Key key{boosterType, idBooster, entityType};
  if (const auto found = boosters_.find(key); found != boosters_.end()) {
    CountDownBooster& booster = *found->second;
    if (booster.IsCounting()) {
      // A 10 s booster applied again after 4 s has 16 s left.
      booster.ExpanseTime(seconds);
    } else {
      // Drops earlier extensions: a 10 s booster once lengthened to 20 s would otherwise run 20 s
      // again. BeginBoost then sets the elapsed time back to 0.
      booster.ResetTime(seconds);
      booster.BeginBoost();
    }
    return;
  }
  auto booster = std::make_unique<CountDownBooster>(boosterType, idBooster, std::make_unique<AutoCountDown>(seconds),
                                                    entityType, amount);
  // The lambdas read the handler members when called, so a handler set or replaced later also
  // serves existing boosters.
  booster->BoostCallback = [this](BoosterType, IDBooster id, EntityType kind, std::int32_t value) {
    if (boostCallback_) boostCallback_(id, kind, value);
  };
  booster->TimeEndCallback = [this](BoosterType type, IDBooster id, EntityType kind) { OnTimeEnd(type, id, kind); };
  booster->ProcessCallback = [this](BoosterType type, float progress) {
    if (processCallback_) processCallback_(type, progress);
  };
  // Must follow the callbacks above, because BeginBoost reports the switch-on at once. During that
  // report the booster is not yet in the map, so IsCounting still answers false for it.
  booster->BeginBoost();
  boosters_.emplace(key, std::move(booster));
}

void TimedBoosters::StopBooster(BoosterType boosterType, IDBooster idBooster, EntityType entityType) {
  const auto found = boosters_.find(Key{boosterType, idBooster, entityType});
  if (found != boosters_.end()) found->second->EndBoost();
}

void TimedBoosters::Update(float deltaSeconds) {
  for (auto& [key, booster] : boosters_) booster->Update(deltaSeconds);
}

bool TimedBoosters::IsCounting(BoosterType boosterType, IDBooster idBooster, EntityType entityType) const {
  const auto found = boosters_.find(Key{boosterType, idBooster, entityType});
  return found != boosters_.end() && found->second->IsCounting();
}

void TimedBoosters::OnTimeEnd(BoosterType boosterType, IDBooster idBooster, EntityType entityType) {
  StopBooster(boosterType, idBooster, entityType);
  if (timeEndCallback_) timeEndCallback_(idBooster, entityType);
}

}  // namespace Engine::Strategy::Booster
