/*
 * Pairs a resource name with shared decoded samples, and passes both ways of loading to whichever
 * audio system is current at the call.
 */
#include "stage/audio/AudioClip.h"

#include "stage/audio/AudioSystem.h"

namespace stage {

AudioClip::AudioClip(std::string name, std::shared_ptr<const IClipSamples> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

AudioClip AudioClip::Load(std::string_view resourcePath) { return AudioSystem::Current().LoadClip(resourcePath); }

Task<AudioClip> AudioClip::LoadAsync(std::string_view resourcePath) {
  return AudioSystem::Current().LoadClipAsync(resourcePath);
}

}  // namespace stage
