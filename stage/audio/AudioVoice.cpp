/*
 * Holds one channel of an audio system from construction to destruction and remembers its gain,
 * pan and paused state. Backend access after construction goes through Mixer(), which gives null
 * once the system has died, so a voice may outlive its system.
 */
#include "stage/audio/AudioVoice.h"

#include "stage/audio/AudioSystem.h"
#include "stage/audio/Spatializer.h"

namespace stage {

AudioVoice::AudioVoice(AudioSystem& system)
    : system_(system), systemLife_(system.Life()), channel_(system.AcquireChannel()) {
  // A reused channel still carries its previous owner's settings.
  system_.Backend().SetVolume(channel_, gain_);
  system_.Backend().SetPanning(channel_, 1.0F, 1.0F);
}

AudioVoice::~AudioVoice() {
  // With the system gone there is no channel left to stop or give back.
  if (auto* mixer = Mixer()) {
    mixer->Stop(channel_);
    system_.ReleaseChannel(channel_);
  }
}

IAudioBackend* AudioVoice::Mixer() const { return systemLife_.Alive() ? &system_.Backend() : nullptr; }

void AudioVoice::Play(const AudioClip& clip, bool loop) {
  paused_ = false;
  auto* mixer = Mixer();
  if (mixer == nullptr) return;
  if (clip.Empty()) {
    // Playing an empty clip still ends whatever the channel was playing.
    mixer->Stop(channel_);
    return;
  }
  mixer->Play(channel_, clip.Samples(), loop);
}

void AudioVoice::Stop() {
  paused_ = false;
  if (auto* mixer = Mixer()) mixer->Stop(channel_);
}

void AudioVoice::Pause() {
  if (paused_ || !Busy()) return;
  paused_ = true;
  // Mixer() cannot be null here, since Busy() has just returned true.
  Mixer()->Pause(channel_);
}

void AudioVoice::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (auto* mixer = Mixer()) mixer->Resume(channel_);
}

bool AudioVoice::Busy() const {
  const auto* mixer = Mixer();
  return mixer != nullptr && mixer->IsBusy(channel_);
}

bool AudioVoice::IsPlaying() const { return !paused_ && Busy(); }

void AudioVoice::SetGain(float gain) {
  // Sources push their gain every frame; an unchanged value is not sent to the backend again.
  if (gain == gain_) return;
  gain_ = gain;
  if (auto* mixer = Mixer()) mixer->SetVolume(channel_, gain_);
}

void AudioVoice::SetPan(float pan) {
  if (pan == pan_) return;
  pan_ = pan;
  const auto speakers = Spatializer::Balance(pan_);
  if (auto* mixer = Mixer()) mixer->SetPanning(channel_, speakers.left, speakers.right);
}

}  // namespace stage
