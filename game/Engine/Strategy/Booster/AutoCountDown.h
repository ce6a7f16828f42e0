// A countdown of a fixed duration that only advances when updated.
#pragma once

#include "Engine/Strategy/Booster/ICountDown.h"

namespace Engine::Strategy::Booster {

class AutoCountDown final : public ICountDown {
 public:
  explicit AutoCountDown(float cooldownSeconds) : cooldown_(cooldownSeconds) {}

  // A duration of 0 or less is over at once, so it reads as complete rather than NaN.
  [[nodiscard]] float Progress() const override;
  [[nodiscard]] bool IsTimeEnd() const override { return cooldown_ <= elapsed_; }
  void ResetTime(float seconds) override { cooldown_ = seconds; }
  void ExpanseTime(float seconds) override { cooldown_ += seconds; }
  void Update(float deltaSeconds) override { elapsed_ += deltaSeconds; }
  void Reset() override { elapsed_ = 0.0F; }

 private:
  float cooldown_;
  float elapsed_ = 0.0F;
};

}  // namespace Engine::Strategy::Booster
