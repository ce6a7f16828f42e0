// A sound emitter on an object: its own clip played with Play (looping or not), plus any number of
// overlapping one-shots. Volume and mute apply at once to everything it plays; a spatial source is
// attenuated and panned against the active AudioListener every frame.
#pragma once

#include <memory>
#include <vector>

#include "stage/audio/AudioClip.h"
#include "stage/audio/AudioSystem.h"
#include "stage/audio/AudioVoice.h"
#include "stage/audio/Spatializer.h"
#include "stage/core/Component.h"

namespace stage {

class AudioSource final : public ComponentOf<AudioSource> {
 public:
  AudioSource() = default;
  // A copy takes the settings and the clip, not what is sounding.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  // An empty clip is allowed: playing it is silent.
  [[nodiscard]] const AudioClip& Clip() const { return clip_; }
  void SetClip(AudioClip clip) { clip_ = std::move(clip); }
  [[nodiscard]] float Volume() const { return volume_; }
  void SetVolume(float volume);
  [[nodiscard]] bool Mute() const { return mute_; }
  void SetMute(bool mute);
  // Takes effect at the next Play.
  [[nodiscard]] bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  [[nodiscard]] const SpatialSettings& Spatial() const { return spatial_; }
  void SetSpatialBlend(float blend);
  void SetMinDistance(float distance);
  void SetMaxDistance(float distance);

  // From the start of the clip.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  [[nodiscard]] bool IsPlaying() const;
  // Plays once beside whatever the source plays, at volume x volumeScale; Stop does not end it.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0F);
  // One-shots of this source still sounding.
  [[nodiscard]] int OneShotsPlaying() const;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  struct OneShot {
    ChannelLease lease;
    float volumeScale = 1.0F;
  };
  [[nodiscard]] SpatialMix CurrentMix() const;
  [[nodiscard]] float BaseGain(const SpatialMix& mix) const { return mute_ ? 0.0F : volume_ * mix.gain; }
  [[nodiscard]] bool Sounding(const OneShot& shot) const;
  // Pushes volume, mute and the spatial mix to the voice and the one-shots, dropping ended ones.
  void Refresh();
  void StopAll();
  [[nodiscard]] bool Bound() const;
  AudioSystem& System();
  // The source's own channel, taken at the first Play.
  AudioVoice& Voice();

  AudioClip clip_;
  float volume_ = 1.0F;
  bool mute_ = false;
  bool loop_ = false;
  SpatialSettings spatial_;
  std::unique_ptr<AudioVoice> voice_;
  AudioSystem* system_ = nullptr;  // of the voice and the one-shots; valid while systemLife_ is alive
  Liveness systemLife_;
  std::vector<OneShot> oneShots_;
};

}  // namespace stage
