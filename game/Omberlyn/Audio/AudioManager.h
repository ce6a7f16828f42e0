// The library's working audio service: music and one-shot sounds by id through two players kept
// across scenes, with its switches and volumes saved under one key of a data store.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Omberlyn/Audio/AudioPlayer.h"
#include "Omberlyn/Audio/IAudioInfo.h"
#include "Omberlyn/Runtime/Manager/IAudioManager.h"
#include "Omberlyn/Runtime/Manager/IDataManager.h"
#include "stage/base/Json.h"
#include "stage/base/Liveness.h"
#include "stage/core/Handle.h"

namespace Omberlyn {

class AudioManager final : public IAudioManager {
 public:
  // The saved settings record.
  struct Data {
    bool IsMusicEnabled = true;
    bool IsSoundEnabled = true;
    float MusicVolume = 1.0F;
    float SoundVolume = 1.0F;

    template <typename BasicJson>
    friend void to_json(BasicJson& json, const Data& data) {
      json = BasicJson{{"IsMusicEnabled", data.IsMusicEnabled},
                       {"IsSoundEnabled", data.IsSoundEnabled},
                       {"MusicVolume", stage::JsonFloat(data.MusicVolume)},
                       {"SoundVolume", stage::JsonFloat(data.SoundVolume)}};
    }
    // Absent members keep their defaults.
    template <typename BasicJson>
    friend void from_json(const BasicJson& json, Data& data) {
      data.IsMusicEnabled = json.value("IsMusicEnabled", data.IsMusicEnabled);
      data.IsSoundEnabled = json.value("IsSoundEnabled", data.IsSoundEnabled);
      data.MusicVolume = json.value("MusicVolume", data.MusicVolume);
      data.SoundVolume = json.value("SoundVolume", data.SoundVolume);
    }
  };

  AudioManager(std::shared_ptr<IDataManager> dataManager, std::string dataKey,
               std::map<int, std::unique_ptr<IAudioInfo>> infos);
  ~AudioManager() override;
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  // Memoised. Faults when a clip cannot be loaded; the clips loaded by then stay usable.
  [[nodiscard]] stage::Task<void> Initialize() override;
  [[nodiscard]] bool IsMusicEnabled() const override { return data_.IsMusicEnabled; }
  void SetIsMusicEnabled(bool value) override;
  [[nodiscard]] bool IsSoundEnabled() const override { return data_.IsSoundEnabled; }
  void SetIsSoundEnabled(bool value) override;
  [[nodiscard]] float MusicVolume() const override { return data_.MusicVolume; }
  void SetMusicVolume(float value) override;
  [[nodiscard]] float SoundVolume() const override { return data_.SoundVolume; }
  void SetSoundVolume(float value) override;
  // Ids without a clip are logged and skipped.
  void PlayMusic(std::optional<int> id, float volume) override;
  void StopMusic() override;
  void PlaySound(int id, float volume) override;

 private:
  [[nodiscard]] stage::Task<void> StartUp();
  [[nodiscard]] stage::Task<void> LoadClip(int id, IAudioInfo& info);
  [[nodiscard]] static stage::Handle<AudioPlayer> CreatePlayer(const std::string& name);
  // The clip and its base volume, or nothing (logged) when the id has none.
  [[nodiscard]] std::optional<std::pair<stage::AudioClip, float>> Sound(int id) const;
  void Save();
  void RefreshMusic();
  void RefreshSound();

  std::shared_ptr<IDataManager> dataManager_;
  std::string dataKey_;
  std::map<int, std::unique_ptr<IAudioInfo>> infos_;
  std::map<int, stage::AudioClip> clips_;
  stage::Task<void> initializer_;
  stage::Handle<AudioPlayer> musicPlayer_;
  stage::Handle<AudioPlayer> soundPlayer_;
  Data data_;
  std::optional<int> music_;
  stage::LifeAnchor life_;
};

}  // namespace Omberlyn
