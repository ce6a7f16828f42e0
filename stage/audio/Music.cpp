/*
 * Keeps a logical volume, set directly or moved by Update along a linear fade, and pushes it to
 * the voice through Apply, where mute replaces it with 0. Only one fade exists at a time: a new
 * one overwrites it, and Play or SetVolume drops it without running its callback.
 */
#include "stage/audio/Music.h"

#include <algorithm>
#include <utility>

namespace stage {

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }
// Frame times summed in doubles fall a hair short of round durations (ten 0.1 s frames < 1 s).
constexpr double kFadeEndToleranceSeconds = 1e-9;
}  // namespace

Music::Music(AudioSystem& system) : voice_(system) {}

void Music::Apply() { voice_.SetGain(mute_ ? 0.0F : volume_); }

void Music::CancelFade() {
  fading_ = false;
  onFadeDone_ = {};
}

void Music::Play(const AudioClip& clip, float volume, double fadeInSeconds) {
  clip_ = clip;
  CancelFade();
  if (fadeInSeconds > 0.0) {
    volume_ = 0.0F;
    // The gain goes to 0 before the clip starts, so its first moments are not heard at the old
    // volume.
    Apply();
    voice_.Play(clip_, true);
    FadeTo(volume, fadeInSeconds);
    return;
  }
  volume_ = Clamp01(volume);
  Apply();
  voice_.Play(clip_, true);
}

void Music::Stop(double fadeOutSeconds, std::function<void()> onStopped) {
  auto stop = [this, onStopped = std::move(onStopped)] {
    voice_.Stop();
    if (onStopped) onStopped();
  };
  // A paused voice does not count as playing, so it stops at once; its fade would stand still.
  if (fadeOutSeconds > 0.0 && voice_.IsPlaying()) {
    FadeTo(0.0F, fadeOutSeconds, std::move(stop));
    return;
  }
  CancelFade();
  stop();
}

void Music::Pause() { voice_.Pause(); }

void Music::Resume() { voice_.UnPause(); }

void Music::FadeTo(float target, double seconds, std::function<void()> onDone) {
  fadeFrom_ = volume_;
  fadeTo_ = Clamp01(target);
  fadeElapsedSeconds_ = 0.0;
  fadeSeconds_ = std::max(seconds, 0.0);
  fading_ = true;
  onFadeDone_ = std::move(onDone);
  // A zero-length fade finishes inside this call, callback included, unless the voice is paused.
  if (fadeSeconds_ == 0.0) Update(0.0);
}

void Music::SetVolume(float volume) {
  CancelFade();
  volume_ = Clamp01(volume);
  Apply();
}

void Music::SetMute(bool mute) {
  mute_ = mute;
  Apply();
}

void Music::Update(double dtSeconds) {
  if (!fading_ || voice_.IsPaused()) return;
  fadeElapsedSeconds_ += dtSeconds;
  const bool done = fadeElapsedSeconds_ >= fadeSeconds_ - kFadeEndToleranceSeconds;
  const double progress = done ? 1.0 : fadeElapsedSeconds_ / fadeSeconds_;
  // From 0.2 to 1.0 over 2 s, 0.5 s gives progress 0.25 and volume 0.4.
  volume_ = fadeFrom_ + static_cast<float>(progress) * (fadeTo_ - fadeFrom_);
  Apply();
  if (!done) return;
  fading_ = false;
  // Taken out first: the callback may start the next fade.
  if (auto finished = std::exchange(onFadeDone_, {})) finished();
}

}  // namespace stage
