// The music: one looping clip on its own voice, with volume fades over seconds, pause, and a mute
// that keeps the music running silently so that unmuting is heard at once, mid-piece.
#pragma once

#include <functional>

#include "stage/audio/AudioClip.h"
#include "stage/audio/AudioVoice.h"

namespace stage {

class AudioSystem;

class Music final {
 public:
  explicit Music(AudioSystem& system);

  // Starts the clip from the beginning, looping; with a fade it rises from 0 to `volume`.
  void Play(const AudioClip& clip, float volume, double fadeInSeconds = 0.0);
  // With a fade the volume falls to 0 first; then the music stops and `onStopped` runs.
  void Stop(double fadeOutSeconds = 0.0, std::function<void()> onStopped = {});
  void Pause();
  void Resume();

  // Linear from the current volume to `target`; a later fade or SetVolume replaces it.
  void FadeTo(float target, double seconds, std::function<void()> onDone = {});
  void SetVolume(float volume);
  [[nodiscard]] float Volume() const { return volume_; }
  void SetMute(bool mute);
  [[nodiscard]] bool Mute() const { return mute_; }

  [[nodiscard]] bool IsPlaying() const { return voice_.IsPlaying(); }
  [[nodiscard]] bool IsPaused() const { return voice_.IsPaused(); }
  [[nodiscard]] bool IsFading() const { return fading_; }
  [[nodiscard]] const AudioClip& Clip() const { return clip_; }

  // Fades stand still while the music is paused.
  void Update(double dtSeconds);

 private:
  void Apply();
  void CancelFade();

  AudioVoice voice_;
  AudioClip clip_;
  float volume_ = 1.0F;
  bool mute_ = false;
  float fadeFrom_ = 0.0F;
  float fadeTo_ = 0.0F;
  bool fading_ = false;
  double fadeSeconds_ = 0.0;
  double fadeElapsedSeconds_ = 0.0;
  std::function<void()> onFadeDone_;
};

}  // namespace stage
