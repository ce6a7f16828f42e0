// The component that plays the audio manager's music or sounds through its object's source,
// keeping mute, loop and volume so that unchanged writes do nothing.
#pragma once

#include <string_view>

#include "stage/audio/AudioClip.h"
#include "stage/audio/AudioSource.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"

namespace Omberlyn {

class AudioPlayer final : public stage::ComponentOf<AudioPlayer> {
 public:
  static constexpr std::string_view kTemplatePath = "Omberlyn/Prefabs/Auxiliary/AudioPlayer";
  // The template: an object with an AudioSource and an AudioPlayer. Kept when already registered.
  static void RegisterTemplate();

  [[nodiscard]] bool IsMuted() const { return isMuted_; }
  void SetIsMuted(bool value);
  [[nodiscard]] bool IsLoop() const { return isLoop_; }
  void SetIsLoop(bool value);
  [[nodiscard]] float Volume() const { return volume_; }
  void SetVolume(float value);

  // Plays clip from the start with its own volume factor.
  void PlayMusic(const stage::AudioClip& clip, float volume);
  void PlaySound(const stage::AudioClip& clip, float volume);
  void Stop();
  // Also ends the one-shots still sounding.
  void StopAll();

 protected:
  void OnCreate() override;

 private:
  void ApplyMuteAndLoop();
  void ApplyVolume();

  stage::Handle<stage::AudioSource> audioSource_;
  bool isMuted_ = false;
  bool isLoop_ = false;
  float volume_ = 1.0F;
  float musicVolume_ = 1.0F;
  stage::AudioClip clip_;
};

}  // namespace Omberlyn
