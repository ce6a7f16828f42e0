// A duration counted down in battle time.
#pragma once

namespace Engine::Strategy::Booster {

class ICountDown {
 public:
  virtual ~ICountDown() = default;

  // The share of the duration that has passed, 0 to 1.
  [[nodiscard]] virtual float Progress() const = 0;
  [[nodiscard]] virtual bool IsTimeEnd() const = 0;
  // Sets the duration.
  virtual void ResetTime(float seconds) = 0;
  // Lengthens the duration.
  virtual void ExpanseTime(float seconds) = 0;
  virtual void Update(float deltaSeconds) = 0;
  // Starts counting from 0 again.
  virtual void Reset() = 0;
};

}  // namespace Engine::Strategy::Booster
