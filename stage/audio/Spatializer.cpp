/*
 * Turns a source's offset from the listener into gain and pan, and a pan into speaker gains,
 * clamping the settings first.
 */
#include "stage/audio/Spatializer.h"

#include <algorithm>
#include <cmath>

namespace stage {

SpatialMix Spatializer::Compute(const SpatialSettings& settings, float offsetX, float offsetY, float offsetZ) {
  const float blend = std::clamp(settings.spatialBlend, 0.0F, 1.0F);
  const float minDistance = std::max(settings.minDistance, 0.0F);
  const float maxDistance = std::max(settings.maxDistance, minDistance);
  const float distance = std::sqrt(offsetX * offsetX + offsetY * offsetY + offsetZ * offsetZ);

  float attenuation = 1.0F;
  if (distance >= maxDistance) {
    attenuation = distance > minDistance ? 0.0F : 1.0F;  // min == max: a hard edge
  } else if (distance > minDistance) {
    attenuation = 1.0F - (distance - minDistance) / (maxDistance - minDistance);
  }
  const float pan = maxDistance > 0.0F ? std::clamp(offsetX / maxDistance, -1.0F, 1.0F) : 0.0F;
  // With distances 10 and 30, a source 15 away has attenuation 0.75; a blend of 0.5 softens that
  // to a gain of 0.875.
  return {.gain = 1.0F + blend * (attenuation - 1.0F), .pan = blend * pan};
}

SpeakerGains Spatializer::Balance(float pan) {
  const float clamped = std::clamp(pan, -1.0F, 1.0F);
  // Only the far speaker is lowered: pan 0.25 gives left 0.75 and right 1.
  return {.left = std::min(1.0F, 1.0F - clamped), .right = std::min(1.0F, 1.0F + clamped)};
}

}  // namespace stage
