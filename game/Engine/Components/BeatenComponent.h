// The knock-back of a soldier or miner: thrown to a point by its mover, Beaten in flight, Idle
// again once it lands (at once when it has no mover).
#pragma once

#include <functional>

#include "Engine/Components/EntityComponent.h"
#include "stage/core/Vector.h"

namespace Engine::Components {

class FactionComponent;
class Move;
class SkeletonAnimation;

class BeatenComponent : public stage::ComponentOf<BeatenComponent, EntityComponent> {
 public:
  static constexpr const char* kTypeName = "BeatenComponent";

  BeatenComponent() = default;
  // A copy caches the parts of its own object.
  BeatenComponent(const BeatenComponent& other) : ComponentOf(other) {}

  // The callback, when given, runs once the unit has landed.
  void Thrown(stage::Vector3 target, std::function<void()> callback);
  // False while a throw is in flight; otherwise a Beaten unit is Idle again.
  bool ResetToNonBeaten();
  virtual void AnimationIdle();
  [[nodiscard]] bool IsAlly() const;
  // Driven on this device (its animations are its own to play).
  [[nodiscard]] bool CanUpdate() const;
  [[nodiscard]] bool IsThrown() const { return isThrown_; }

 protected:
  void OnCreate() override;

 private:
  void Land(const std::function<void()>& callback);
  void AnimationThrown();

  // Parts of the same object, each possibly missing.
  Move* move_ = nullptr;
  SkeletonAnimation* skeletonAnimation_ = nullptr;
  FactionComponent* faction_ = nullptr;
  bool isPvp_ = false;
  bool isThrown_ = false;
};

}  // namespace Engine::Components
