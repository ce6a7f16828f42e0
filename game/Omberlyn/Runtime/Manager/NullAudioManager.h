// An audio manager that stores its four settings and plays nothing.
#pragma once

#include "Omberlyn/Runtime/Manager/IAudioManager.h"

namespace Omberlyn {

// Satisfies code that needs an audio service where no sound is wanted. Settings live only in this
// object, so a new instance starts with both switches off and both volumes at 0.
class NullAudioManager final : public IAudioManager {
 public:
  [[nodiscard]] stage::Task<void> Initialize() override { return stage::Task<void>::Completed(); }
  [[nodiscard]] bool IsMusicEnabled() const override { return isMusicEnabled_; }
  void SetIsMusicEnabled(bool value) override { isMusicEnabled_ = value; }
  [[nodiscard]] bool IsSoundEnabled() const override { return isSoundEnabled_; }
  void SetIsSoundEnabled(bool value) override { isSoundEnabled_ = value; }
  [[nodiscard]] float MusicVolume() const override { return musicVolume_; }
  // Stored as given, with no clamping: 1.5F reads back as 1.5F.
  void SetMusicVolume(float value) override { musicVolume_ = value; }
  [[nodiscard]] float SoundVolume() const override { return soundVolume_; }
  void SetSoundVolume(float value) override { soundVolume_ = value; }
  // Playback calls ignore their arguments and leave the switches and volumes untouched, whatever
  // those are set to.
  void PlayMusic(std::optional<int>, float) override {}
  void StopMusic() override {}
  void PlaySound(int, float) override {}

 private:
  bool isMusicEnabled_ = false;
  bool isSoundEnabled_ = false;
  float musicVolume_ = 0.0F;
  float soundVolume_ = 0.0F;
};

}  // namespace Omberlyn
