// Reading and writing a body pose on an object's transform (world x, y and rotation about z; the
// depth z is left alone).
#pragma once

#include "stage/core/Transform.h"
#include "stage/physics/Body.h"

namespace stage {

[[nodiscard]] inline BodyPose PoseOf(const Transform& transform) {
  const Vector3 position = transform.Position();
  return {{position.x, position.y}, transform.RotationZ()};
}

inline void ApplyPose(Transform& transform, const BodyPose& pose) {
  const Vector3 position = transform.Position();
  if (position.x != pose.position.x || position.y != pose.position.y) {
    transform.SetPosition({pose.position.x, pose.position.y, position.z});
  }
  if (transform.RotationZ() != pose.angleDegrees) transform.SetRotationZ(pose.angleDegrees);
}

}  // namespace stage
