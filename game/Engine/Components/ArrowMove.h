// Flies a projectile (the arrow) on a ballistic arc to a target point, turns it along its flight,
// freezes it where it lands and runs the landing callback kLandedSeconds later.
#pragma once

#include <functional>

#include "Engine/Components/EntityComponent.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"

namespace stage {
class Rigidbody2D;
}

namespace Engine::Components {

class ArrowMove : public stage::ComponentOf<ArrowMove, EntityComponent> {
 public:
  using LandedCallback = std::function<void()>;

  // The flight takes |distance| / (speed * kFlightPace) seconds.
  static constexpr float kFlightPace = 15.0F;
  static constexpr double kLandedSeconds = 2.0;

  ArrowMove() = default;
  // A copy caches its own body when it begins.
  ArrowMove(const ArrowMove& other) : ComponentOf(other) {}

  // On a fresh or reused pooled arrow; a flight of no length lands at once.
  void Fly(stage::Vector3 target, LandedCallback callback, float speed);
  // After kLandedSeconds of this use of the arrow, the stored callback.
  virtual void Callback();

  [[nodiscard]] float LastRotate() const { return lastRotate_; }

 protected:
  void OnCreate() override;

 private:
  void Freeze();
  void OnStep();

  stage::Handle<stage::Rigidbody2D> body_;
  stage::Vector3 target_;
  LandedCallback callback_;
  float lastRotate_ = 0.0F;
};

}  // namespace Engine::Components
