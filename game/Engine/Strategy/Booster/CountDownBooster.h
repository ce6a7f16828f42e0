// A timed booster effect over a countdown: reports the switch-on, the progress on every update
// while it counts, and the end of its time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Engine/Entities/EntityType.h"
#include "Engine/Strategy/Booster/IBooster.h"
#include "Engine/Strategy/Booster/ICountDown.h"
#include "Engine/Strategy/IDBooster.h"

namespace Engine::Strategy::Booster {

// Ties the identity of one effect to a countdown it owns, and turns the state of that countdown
// into callbacks. Set the handlers before BeginBoost, or the switch-on goes unreported; an empty
// handler is skipped. Type, id, target and amount are fixed at construction, and only the time can
// change later.
class CountDownBooster final : public IBooster {
 public:
  using BoostHandler = std::function<void(BoosterType, IDBooster, Entities::EntityType, std::int32_t)>;
  using TimeEndHandler = std::function<void(BoosterType, IDBooster, Entities::EntityType)>;
  using ProcessHandler = std::function<void(BoosterType, float)>;

  CountDownBooster(BoosterType type, IDBooster id, std::unique_ptr<ICountDown> countDown,
                   Entities::EntityType entityType, std::int32_t amount);

  [[nodiscard]] BoosterType Type() const override { return type_; }
  [[nodiscard]] IDBooster Id() const { return id_; }
  [[nodiscard]] bool IsCounting() const override { return isCounting_; }
  void ResetTime(float seconds) override { countDown_->ResetTime(seconds); }
  // Progress can fall: 4 s into a 10 s countdown, adding 10 s takes it from 0.4 to 0.2.
  void ExpanseTime(float seconds) override { countDown_->ExpanseTime(seconds); }
  bool BeginBoost() override;
  bool EndBoost() override;
  void Update(float deltaSeconds) override;

  BoostHandler BoostCallback;
  TimeEndHandler TimeEndCallback;
  ProcessHandler ProcessCallback;

 private:
  // Used without a null check, so the constructor must be given a countdown.
  std::unique_ptr<ICountDown> countDown_;
  Entities::EntityType entityType_;
  std::int32_t amount_;
  bool isCounting_ = false;
  BoosterType type_;
  IDBooster id_;
};

}  // namespace Engine::Strategy::Booster
