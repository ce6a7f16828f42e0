// One channel kept by its owner (an audio source, the music): what it plays, and the gain and pan
// last pushed to the mixer, which are re-sent only when they change. Once its system is gone the
// voice is silent and inert.
#pragma once

#include "stage/audio/AudioClip.h"
#include "stage/base/Liveness.h"

namespace stage {

class AudioSystem;

class AudioVoice final {
 public:
  explicit AudioVoice(AudioSystem& system);
  ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  // From the start; an empty clip only stops what was playing.
  void Play(const AudioClip& clip, bool loop);
  void Stop();
  void Pause();
  void UnPause();
  // Sounding: started, not ended, not paused.
  [[nodiscard]] bool IsPlaying() const;
  [[nodiscard]] bool IsPaused() const { return paused_ && Busy(); }

  void SetGain(float gain);
  void SetPan(float pan);
  [[nodiscard]] float Gain() const { return gain_; }
  [[nodiscard]] int Channel() const { return channel_; }

 private:
  [[nodiscard]] bool Busy() const;
  // The system's backend while the system lives, else null.
  [[nodiscard]] IAudioBackend* Mixer() const;

  AudioSystem& system_;
  Liveness systemLife_;
  int channel_;
  float gain_ = 1.0F;
  float pan_ = 0.0F;
  bool paused_ = false;
};

}  // namespace stage
