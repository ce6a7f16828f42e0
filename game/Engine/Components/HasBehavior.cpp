#include "Engine/Components/HasBehavior.h"

#include "stage/behavior/BehaviorTreeRunner.h"
#include "stage/core/Object.h"

namespace Engine::Components {

void HasBehavior::OnCreate() {
  behavior_ = GetObject().GetComponent<stage::BehaviorTreeRunner>();
  accumulatedTime_ = 0.0F;
}

void HasBehavior::Tick(float deltaSeconds) {
  // Without a positive step the loop below would never end.
  if (!(timeStep_ > 0.0F)) return;
  accumulatedTime_ += deltaSeconds;
  while (timeStep_ <= accumulatedTime_) {
    accumulatedTime_ -= timeStep_;
    if (behavior_ != nullptr) behavior_->Tick();
  }
}

}  // namespace Engine::Components
