// A reload timer that runs on every update, shooting or not, so an idle weapon fires at once when
// it begins shooting; a new timer is ready one full cooldown after its first update.
#pragma once

#include "Engine/Strategy/Reloader/IReloader.h"

namespace Engine::Strategy::Reloader {

class AutoReloader final : public IReloader {
 public:
  explicit AutoReloader(float cooldownSeconds) : cooldown_(cooldownSeconds) {}

  // A cooldown of 0 or less is always complete rather than NaN.
  [[nodiscard]] float Progress() const override;
  [[nodiscard]] bool IsReady() const override { return elapsed_ >= cooldown_; }
  bool Reload() override;
  void Update(float deltaSeconds) override { elapsed_ += deltaSeconds; }

 private:
  float cooldown_;
  float elapsed_ = 0.0F;
};

}  // namespace Engine::Strategy::Reloader
