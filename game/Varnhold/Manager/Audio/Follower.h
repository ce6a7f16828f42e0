// Keeps a spatial sound channel at its battle object's horizontal position.
#pragma once

#include "stage/core/Component.h"
#include "stage/core/Handle.h"

namespace Varnhold::Manager {

class Follower final : public stage::ComponentOf<Follower> {
 public:
  [[nodiscard]] stage::Object* Target() const { return TargetTransform.Get(); }
  // Follows `target` from now on; null stops following.
  void SetTarget(stage::Object* target);
  // A target was given and has been destroyed since.
  [[nodiscard]] bool LostTarget() const { return hadTarget_ && !TargetTransform; }

  stage::Handle<stage::Object> TargetTransform;

 protected:
  void OnUpdate() override;

 private:
  bool hadTarget_ = false;
};

}  // namespace Varnhold::Manager
