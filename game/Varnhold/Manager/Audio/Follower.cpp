/*
 * Copies the target's x to its own object on each update, with y 0 and z -10, and stays put once
 * the target is gone.
 */
#include "Varnhold/Manager/Audio/Follower.h"

#include "stage/core/Object.h"
#include "stage/core/Transform.h"

namespace Varnhold::Manager {

void Follower::SetTarget(stage::Object* target) {
  TargetTransform = target;
  hadTarget_ = target != nullptr;
  // Moves at once instead of waiting for the next update.
  OnUpdate();
}

void Follower::OnUpdate() {
  if (auto* target = TargetTransform.Get()) {
    GetTransform().SetPosition({target->GetTransform().Position().x, 0.0F, -10.0F});
  }
}

}  // namespace Varnhold::Manager
