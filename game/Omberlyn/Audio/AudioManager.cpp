/*
 * Plays music and sounds by id through two AudioPlayer objects and keeps the user's switches and
 * volumes in the data store. Initialize must finish first: it opens the store, creates the
 * players, applies the saved settings and loads the clips. Each setter then follows one path:
 * ignore an unchanged value, update data_, save the whole record, and refresh the player
 * concerned. Without a player, playing and refreshing do nothing.
 */
#include "Omberlyn/Audio/AudioManager.h"

#include <vector>

#include "Omberlyn/Audio/Approximately.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/task/TaskCombinators.h"

namespace Omberlyn {

AudioManager::AudioManager(std::shared_ptr<IDataManager> dataManager, std::string dataKey,
                           std::map<int, std::unique_ptr<IAudioInfo>> infos)
    : dataManager_(std::move(dataManager)), dataKey_(std::move(dataKey)), infos_(std::move(infos)) {}

AudioManager::~AudioManager() = default;

stage::Task<void> AudioManager::Initialize() {
  // The task is kept even if it faults, so later calls get the same failure instead of a second
  // start.
  if (!initializer_.Valid()) initializer_ = StartUp();
  return initializer_;
}

stage::Task<void> AudioManager::StartUp() {
  co_await stage::BindLiveness(life_.Watch());
  co_await dataManager_->Initialize();
  musicPlayer_ = CreatePlayer("MusicPlayer");
  soundPlayer_ = CreatePlayer("SoundPlayer");
  if (musicPlayer_) musicPlayer_->SetIsLoop(true);
  // The store must be initialised before this read; when nothing is saved under the key, the
  // fallback turns both switches on with full volume.
  data_ = dataManager_->Get<Data>(dataKey_, Data{});
  RefreshMusic();
  RefreshSound();
  std::vector<stage::Task<void>> loads;
  // The references stay valid during the loads because infos_ is not changed after construction.
  for (auto& [id, info] : infos_) loads.push_back(LoadClip(id, *info));
  co_await stage::WhenAll(loads);
}

stage::Task<void> AudioManager::LoadClip(int id, IAudioInfo& info) {
  co_await stage::BindLiveness(life_.Watch());
  // Each load stores its own clip, so one that fails takes nothing from those already finished.
  clips_.insert_or_assign(id, co_await info.Load());
}

stage::Handle<AudioPlayer> AudioManager::CreatePlayer(const std::string& name) {
  AudioPlayer::RegisterTemplate();
  const stage::Handle<stage::Object> object = stage::Templates::Instantiate(AudioPlayer::kTemplatePath);
  // An empty handle is a valid result: the callers test the player before each use.
  if (!object) return {};
  object->SetName(name);
  object->DontDestroyOnLoad();
  return object->GetComponent<AudioPlayer>();
}

void AudioManager::SetIsMusicEnabled(bool value) {
  if (value == data_.IsMusicEnabled) return;
  data_.IsMusicEnabled = value;
  Save();
  RefreshMusic();
}

void AudioManager::SetIsSoundEnabled(bool value) {
  if (value == data_.IsSoundEnabled) return;
  data_.IsSoundEnabled = value;
  Save();
  RefreshSound();
}

void AudioManager::SetMusicVolume(float value) {
  if (Approximately(value, data_.MusicVolume)) return;
  data_.MusicVolume = value;
  Save();
  RefreshMusic();
}

void AudioManager::SetSoundVolume(float value) {
  if (Approximately(value, data_.SoundVolume)) return;
  data_.SoundVolume = value;
  Save();
  RefreshSound();
}

void AudioManager::PlayMusic(std::optional<int> id, float volume) {
  if (!musicPlayer_) return;
  // The id is remembered, so a later call without one plays the same music again; if there was
  // none before, nothing happens.
  if (id) music_ = id;
  if (!music_) return;
  // The clip's base volume is multiplied by the call's: 0.8 and 0.5 give 0.4. The player applies
  // the MusicVolume setting on top.
  if (const auto sound = Sound(*music_)) musicPlayer_->PlayMusic(sound->first, sound->second * volume);
}

void AudioManager::StopMusic() {
  if (musicPlayer_) musicPlayer_->Stop();
}

void AudioManager::PlaySound(int id, float volume) {
  if (!soundPlayer_) return;
  if (const auto sound = Sound(id)) soundPlayer_->PlaySound(sound->first, sound->second * volume);
}

std::optional<std::pair<stage::AudioClip, float>> AudioManager::Sound(int id) const {
  const auto info = infos_.find(id);
  const auto clip = clips_.find(id);
  // An id can be known and still have no clip, while its load is running or after it failed.
  if (info == infos_.end() || clip == clips_.end()) {
    stage::Log::Warning("[Omberlyn-Audio] No clip for audio id " + std::to_string(id));
    return std::nullopt;
  }
  return std::pair{clip->second, info->second->Volume()};
}

void AudioManager::Save() { dataManager_->Set(dataKey_, data_); }

void AudioManager::RefreshMusic() {
  if (!musicPlayer_) return;
  musicPlayer_->SetIsMuted(!data_.IsMusicEnabled);
  musicPlayer_->SetVolume(data_.MusicVolume);
}

void AudioManager::RefreshSound() {
  if (!soundPlayer_) return;
  soundPlayer_->SetIsMuted(!data_.IsSoundEnabled);
  soundPlayer_->SetVolume(data_.SoundVolume);
  // Muting alone would let running one-shots go on unheard, and they could be heard again if sound
  // were switched back on soon.
  if (!data_.IsSoundEnabled) soundPlayer_->StopAll();
}

}  // namespace Omberlyn
