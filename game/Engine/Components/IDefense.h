// The defence a fighting unit blocks blows with, in percent (0 while it moves); the receiver of
// the same object rolls against it.
#pragma once

namespace Engine::Components {

class IDefense {
 public:
  virtual ~IDefense() = default;
  [[nodiscard]] virtual float GetDefense() const = 0;

 protected:
  IDefense() = default;
  IDefense(const IDefense&) = default;
  IDefense& operator=(const IDefense&) = default;
};

}  // namespace Engine::Components
