// A timed booster effect: on while its countdown runs.
#pragma once

#include "Engine/Strategy/BoosterType.h"

namespace Engine::Strategy::Booster {

class IBooster {
 public:
  virtual ~IBooster() = default;

  [[nodiscard]] virtual BoosterType Type() const = 0;
  [[nodiscard]] virtual bool IsCounting() const = 0;
  virtual void ResetTime(float seconds) = 0;
  virtual void ExpanseTime(float seconds) = 0;
  // Switches the effect on and counts from 0; false when it is already counting.
  virtual bool BeginBoost() = 0;
  // Stops counting without the time-end report; false when it was not counting.
  virtual bool EndBoost() = 0;
  virtual void Update(float deltaSeconds) = 0;
};

}  // namespace Engine::Strategy::Booster
