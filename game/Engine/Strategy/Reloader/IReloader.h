// A weapon's reload timer: when the next attack may come.
#pragma once

namespace Engine::Strategy::Reloader {

class IReloader {
 public:
  virtual ~IReloader() = default;

  // The share of the reload done, 0 to 1.
  [[nodiscard]] virtual float Progress() const = 0;
  [[nodiscard]] virtual bool IsReady() const = 0;
  // Starts the next reload; false, changing nothing, while not ready.
  virtual bool Reload() = 0;
  virtual void Update(float deltaSeconds) = 0;
};

}  // namespace Engine::Strategy::Reloader
