// Moves its object with the main camera by a factor per axis (background layers): 0 stays put,
// 1 travels with the camera. The object's position when it is enabled is the layer's rest place.
#pragma once

#include <optional>

#include "stage/core/Component.h"
#include "stage/render/Camera2D.h"

namespace stage {

class ParallaxLayer final : public ComponentOf<ParallaxLayer> {
 public:
  Vector2 factor{0.5F, 0.0F};

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Follow(const Camera2D& camera);

  std::optional<Parallax> parallax_;
};

}  // namespace stage
