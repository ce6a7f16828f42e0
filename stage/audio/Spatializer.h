// How far and to which side a positional sound is heard: linear roll-off between the minimum and
// the maximum distance, and a pan that moves to one speaker as the sound moves sideways.
#pragma once

namespace stage {

struct SpatialSettings {
  float spatialBlend = 0.0F;  // 0 plain (2D), 1 fully positional
  float minDistance = 1.0F;   // full volume up to here
  float maxDistance = 500.0F; // silent from here on
};

struct SpatialMix {
  float gain = 1.0F;
  float pan = 0.0F;  // -1 left .. 1 right
};

struct SpeakerGains {
  float left = 1.0F;
  float right = 1.0F;
};

class Spatializer final {
 public:
  // offset = source position minus listener position; x grows to the listener's right.
  [[nodiscard]] static SpatialMix Compute(const SpatialSettings& settings, float offsetX, float offsetY, float offsetZ);
  // Balance: the centre leaves both speakers at full gain, full right silences the left one.
  [[nodiscard]] static SpeakerGains Balance(float pan);
};

}  // namespace stage
