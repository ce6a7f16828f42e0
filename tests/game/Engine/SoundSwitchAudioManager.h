// An audio service with nothing but the music and sound switches, for battle code that follows them.
#pragma once

#include "Varnhold/Manager/Audio/AudioManager.h"

namespace Engine::testing {

// Each switch is a flag with its own event, and a setter touches only its own pair. The play, stop
// and pause calls do nothing, whatever the switches say.
class SoundSwitchAudioManager final : public Varnhold::Manager::AudioManager {
 public:
  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  [[nodiscard]] stage::Event<bool>& EventMusicChanged() override { return musicChanged_; }
  [[nodiscard]] stage::Event<bool>& EventSFXChanged() override { return sfxChanged_; }
  [[nodiscard]] bool MusicEnabled() const override { return music_; }
  // The flag is written before the event is raised, so a handler that asks MusicEnabled gets the
  // new value. The old value isn't compared: setting true twice raises the event twice.
  void SetMusicEnabled(bool value) override {
    music_ = value;
    musicChanged_.Raise(value);
  }
  [[nodiscard]] bool SoundEnabled() const override { return sound_; }
  void SetSoundEnabled(bool value) override {
    sound_ = value;
    sfxChanged_.Raise(value);
  }
  void PlayMusic(Varnhold::Manager::Audio /*audio*/) override {}
  void StopMusic(std::function<void()> /*callback*/) override {}
  void ChangeMusic(Varnhold::Manager::Audio /*audio*/) override {}
  void PauseMusic() override {}
  void ResumeMusic() override {}
  void PlaySound(Varnhold::Manager::Audio /*audio*/, const stage::Transform* /*trans*/) override {}
  void PlaySound(Varnhold::Manager::Audio /*audio*/, Entities::EntityType /*entityType*/,
                 const stage::Transform* /*trans*/) override {}
  // No loop starts, so each call gives the same -1 and StopLoopSound can ignore the id it is
  // handed.
  [[nodiscard]] int PlayLoopSound(Varnhold::Manager::Audio /*audio*/, const stage::Transform* /*trans*/) override {
    return -1;
  }
  void StopLoopSound(int /*id*/) override {}

 private:
  stage::Event<bool> musicChanged_;
  stage::Event<bool> sfxChanged_;
  // Both switches start on, and no event announces that first state.
  bool music_ = true;
  bool sound_ = true;
};

}  // namespace Engine::testing
