// The library's audio service: music and sound switches and volumes, and playback by id.
#pragma once

#include <optional>
#include <string_view>

#include "stage/task/Task.h"

namespace Omberlyn {

class IAudioManager {
 public:
  static constexpr std::string_view ServiceName = "Omberlyn.IAudioManager";
  using ServiceType = IAudioManager;

  virtual ~IAudioManager() = default;
  [[nodiscard]] virtual stage::Task<void> Initialize() = 0;
  [[nodiscard]] virtual bool IsMusicEnabled() const = 0;
  virtual void SetIsMusicEnabled(bool value) = 0;
  [[nodiscard]] virtual bool IsSoundEnabled() const = 0;
  virtual void SetIsSoundEnabled(bool value) = 0;
  [[nodiscard]] virtual float MusicVolume() const = 0;
  virtual void SetMusicVolume(float value) = 0;
  [[nodiscard]] virtual float SoundVolume() const = 0;
  virtual void SetSoundVolume(float value) = 0;
  // An empty id plays the current music again.
  virtual void PlayMusic(std::optional<int> id, float volume) = 0;
  virtual void StopMusic() = 0;
  virtual void PlaySound(int id, float volume) = 0;
};

}  // namespace Omberlyn
