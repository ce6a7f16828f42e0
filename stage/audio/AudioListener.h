// The ears of the scene, normally on the camera's object. Spatial sources are heard from the most
// recently enabled listener.
#pragma once

#include "stage/core/Component.h"
#include "stage/core/Vector.h"

namespace stage {

class AudioListener final : public ComponentOf<AudioListener> {
 public:
  AudioListener() = default;
  AudioListener(const AudioListener& other) : ComponentOf(other) {}
  ~AudioListener() override;

  // null while no listener is enabled.
  [[nodiscard]] static const AudioListener* Active();
  [[nodiscard]] Vector3 Position() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace stage
