// The game's audio service: the clip table loaded once at start-up, the switches kept in the data
// store handed to it ("music_enabled", "sound_enabled"), and the requests passed to AudioPlayer.
// Every playing request is ignored until the start has finished.
#pragma once

#include <map>
#include <vector>

#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Audio/AudioPlayer.h"
#include "Varnhold/Manager/Storage/DataManager.h"

namespace Varnhold::Manager {

class DefaultAudioManager final : public AudioManager {
 public:
  // The store outlives the service (both belong to the registry).
  explicit DefaultAudioManager(DataManager& dataManager) : dataManager_(dataManager) {}

  // Loads every id's clips at once; a clip that cannot be loaded stays an empty, silent entry,
  // and a missing player is created, so the start always answers true.
  [[nodiscard]] stage::Task<bool> Initialize() override;
  [[nodiscard]] bool Initialized() const { return initialized_; }

  [[nodiscard]] stage::Event<bool>& EventMusicChanged() override { return eventMusicChanged_; }
  [[nodiscard]] stage::Event<bool>& EventSFXChanged() override { return eventSfxChanged_; }
  [[nodiscard]] bool MusicEnabled() const override;
  void SetMusicEnabled(bool value) override;
  [[nodiscard]] bool SoundEnabled() const override;
  void SetSoundEnabled(bool value) override;
  void PlayMusic(Audio audio) override;
  void StopMusic(std::function<void()> callback) override;
  void ChangeMusic(Audio audio) override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void PlaySound(Audio audio, const stage::Transform* trans) override;
  void PlaySound(Audio audio, Engine::Entities::EntityType entityType, const stage::Transform* trans) override;
  [[nodiscard]] int PlayLoopSound(Audio audio, const stage::Transform* trans) override;
  void StopLoopSound(int id) override;

  [[nodiscard]] Audio CurrentMusic() const { return currentMusic_; }

 private:
  [[nodiscard]] stage::Task<bool> Start();
  [[nodiscard]] stage::Task<void> LoadClips(const AudioEntry& entry);
  // A random clip of the id; null for an id without clips.
  [[nodiscard]] const AudioClipInfo* RandomClip(Audio audio);
  // The audio player; null when there is none (logged the first time).
  [[nodiscard]] AudioPlayer* Player() const;

  DataManager& dataManager_;
  stage::Event<bool> eventMusicChanged_;
  stage::Event<bool> eventSfxChanged_;
  std::map<Audio, std::vector<AudioClipInfo>> clipsInfo_;
  bool initialized_ = false;
  stage::Task<bool> initializationTask_;
  Audio currentMusic_ = Audio::None;
  mutable bool warnedNoPlayer_ = false;
};

}  // namespace Varnhold::Manager
