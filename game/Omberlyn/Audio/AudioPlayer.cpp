/*
 * Drives one audio source for either music or one-shot sounds. The setters store a value and then
 * push it to the source through the two Apply methods, so a value set while there is no source is
 * kept. The source's volume is the product of the player's volume and that of the current music.
 */
#include "Omberlyn/Audio/AudioPlayer.h"

#include "Omberlyn/Audio/Approximately.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"

namespace Omberlyn {

void AudioPlayer::RegisterTemplate() {
  if (stage::Templates::Contains(kTemplatePath)) return;
  stage::Templates::Register(std::string(kTemplatePath), [](stage::Object& root) {
    // The source is added first so that it exists when OnCreate looks it up.
    root.AddComponent<stage::AudioSource>();
    root.AddComponent<AudioPlayer>();
  });
}

void AudioPlayer::OnCreate() {
  audioSource_ = GetObject().GetComponent<stage::AudioSource>();
  musicVolume_ = 1.0F;
  // The setters skip unchanged values, so the initial ones must be pushed to the source here.
  ApplyMuteAndLoop();
  ApplyVolume();
}

void AudioPlayer::SetIsMuted(bool value) {
  if (value == isMuted_) return;
  isMuted_ = value;
  ApplyMuteAndLoop();
}

void AudioPlayer::SetIsLoop(bool value) {
  if (value == isLoop_) return;
  isLoop_ = value;
  ApplyMuteAndLoop();
}

void AudioPlayer::SetVolume(float value) {
  if (Approximately(value, volume_)) return;
  volume_ = value;
  ApplyVolume();
}

void AudioPlayer::PlayMusic(const stage::AudioClip& clip, float volume) {
  if (!audioSource_) return;
  // The source gets a clip only when it differs from the last one, but Play below runs either way.
  if (!(clip == clip_)) {
    clip_ = clip;
    audioSource_->SetClip(clip);
  }
  if (!Approximately(volume, musicVolume_)) {
    musicVolume_ = volume;
    ApplyVolume();
  }
  audioSource_->Play();
}

void AudioPlayer::PlaySound(const stage::AudioClip& clip, float volume) {
  // The volume belongs to this one shot and leaves musicVolume_ alone.
  if (audioSource_) audioSource_->PlayOneShot(clip, volume);
}

void AudioPlayer::Stop() {
  if (audioSource_) audioSource_->Stop();
}

void AudioPlayer::StopAll() {
  if (!audioSource_) return;
  audioSource_->Stop();
  // The source's Stop leaves one-shots sounding; disabling it ends them.
  audioSource_->SetEnabled(false);
  audioSource_->SetEnabled(true);
}

void AudioPlayer::ApplyMuteAndLoop() {
  if (!audioSource_) return;
  audioSource_->SetMute(isMuted_);
  audioSource_->SetLoop(isLoop_);
}

void AudioPlayer::ApplyVolume() {
  // With music at 0.5 and the player at 0.6, the source is set to 0.3.
  if (audioSource_) audioSource_->SetVolume(musicVolume_ * volume_);
}

}  // namespace Omberlyn
