// The game's music and sound-effect service, by Audio id, with the music and sound switches.
#pragma once

#include <functional>
#include <string_view>

#include "Varnhold/Manager/Audio/Audio.h"
#include "Varnhold/Manager/Audio/AudioTable.h"
#include "Varnhold/Manager/Startup/IService.h"
#include "stage/base/Event.h"

namespace stage {
class Transform;
}  // namespace stage

namespace Varnhold::Manager {

class AudioManager : public IService {
 public:
  static constexpr std::string_view kServiceName = "AudioManager";

  // Raised with the new value by the switch setters.
  [[nodiscard]] virtual stage::Event<bool>& EventMusicChanged() = 0;
  [[nodiscard]] virtual stage::Event<bool>& EventSFXChanged() = 0;
  [[nodiscard]] virtual bool MusicEnabled() const = 0;
  virtual void SetMusicEnabled(bool value) = 0;
  [[nodiscard]] virtual bool SoundEnabled() const = 0;
  virtual void SetSoundEnabled(bool value) = 0;
  virtual void PlayMusic(Audio audio) = 0;
  // The callback runs once the music has faded out; it may be empty.
  virtual void StopMusic(std::function<void()> callback) = 0;
  virtual void ChangeMusic(Audio audio) = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  // Without a transform a plain one-shot; with one, spatial and following that object.
  virtual void PlaySound(Audio audio, const stage::Transform* trans) = 0;
  // The clip chosen for the unit kind (Buy, Attack and HitByArrow only).
  virtual void PlaySound(Audio audio, Engine::Entities::EntityType entityType, const stage::Transform* trans) = 0;
  // The loop's channel id, or -1 when nothing plays.
  [[nodiscard]] virtual int PlayLoopSound(Audio audio, const stage::Transform* trans) = 0;
  virtual void StopLoopSound(int id) = 0;
};

}  // namespace Varnhold::Manager
