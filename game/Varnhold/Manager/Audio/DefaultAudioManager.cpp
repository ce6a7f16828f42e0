/*
 * Loads the table's clips into a map from id to clip list, then hands play requests to the audio
 * player with the clips and volumes found there. Start fills the map, copies the two stored
 * switches to the player and only then sets initialized_, so Initialize must finish before music
 * or sounds can play. The music requests also share currentMusic_, which keeps a repeated id from
 * restarting its music.
 */
#include "Varnhold/Manager/Audio/DefaultAudioManager.h"

#include <exception>
#include <string>
#include <utility>

#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "stage/base/Log.h"
#include "stage/base/Random.h"
#include "stage/core/Engine.h"
#include "stage/task/TaskCombinators.h"

namespace Varnhold::Manager {
namespace {

const std::string kMusicEnabled(SaveKeys::kMusicEnabled);
const std::string kSoundEnabled(SaveKeys::kSoundEnabled);

// Takes the path by value because the caller passes a temporary, which would be gone once the
// coroutine suspends. A failed load is caught here and yields an empty clip, so it cannot fail the
// whole start.
stage::Task<stage::AudioClip> LoadClip(std::string path) {
  try {
    co_return co_await stage::AudioClip::LoadAsync(path);
  } catch (const std::exception& error) {
    stage::Log::Error("Could not load " + path + ": " + error.what());
  }
  co_return stage::AudioClip{};
}

}  // namespace

// Keeps the task of the first call and returns it to later callers; a second run would append the
// clips to the lists again.
stage::Task<bool> DefaultAudioManager::Initialize() {
  if (!initializationTask_.Valid()) initializationTask_ = Start();
  return initializationTask_;
}

stage::Task<bool> DefaultAudioManager::Start() {
  std::vector<stage::Task<void>> loads;
  for (const AudioEntry& entry : AudioTable::All()) loads.push_back(LoadClips(entry));
  co_await stage::WhenAll(loads);

  if (AudioPlayer::Instance() == nullptr) {
    stage::Log::Warning("[AudioManager] No audio player exists; creating one");
    if (stage::Engine::Exists()) (void)AudioPlayer::Create();
  }
  // Looked up again because the result of Create is dropped; without an engine there is still no
  // player, and the start goes on without one.
  if (auto* player = AudioPlayer::Instance()) {
    player->SetMusicEnabled(MusicEnabled());
    player->SetSoundEnabled(SoundEnabled());
  }
  initialized_ = true;
  co_return true;
}

// Keeps failed clips as empty entries, because the list positions must match the table's: the
// per-unit PlaySound uses them as indexes. `entry` is a reference held across the wait, so the
// table has to outlive the load.
stage::Task<void> DefaultAudioManager::LoadClips(const AudioEntry& entry) {
  std::vector<stage::Task<stage::AudioClip>> loads;
  for (const std::string& name : entry.clips) loads.push_back(LoadClip("Audio/" + name));
  const std::vector<stage::AudioClip> clips = co_await stage::WhenAll(std::move(loads));
  auto& list = clipsInfo_[entry.id];
  for (const auto& clip : clips) list.push_back({clip, entry.volume});
}

AudioPlayer* DefaultAudioManager::Player() const {
  auto* player = AudioPlayer::Instance();
  // The flag is exchanged only when the player is missing, so a successful lookup does not use up
  // the single warning.
  if (player == nullptr && !std::exchange(warnedNoPlayer_, true)) stage::Log::Warning("[AudioManager] No audio player");
  return player;
}

// Indexing the map adds an empty list for an unknown id, hence no const. The range needs an
// exclusive upper end: three clips give 0 to 2. The clip found may be an empty one, so callers
// check it.
const AudioClipInfo* DefaultAudioManager::RandomClip(Audio audio) {
  const auto& list = clipsInfo_[audio];
  if (list.empty()) return nullptr;
  return &list[static_cast<std::size_t>(stage::Random::Shared().Range(0, static_cast<int>(list.size())))];
}

// A switch that was never stored counts as on.
bool DefaultAudioManager::MusicEnabled() const { return dataManager_.GetInt(kMusicEnabled, 1) == 1; }

bool DefaultAudioManager::SoundEnabled() const { return dataManager_.GetInt(kSoundEnabled, 1) == 1; }

// Stores the value before raising the event, so a listener that asks MusicEnabled() gets the new
// state. A change made before the player exists is picked up from the store by Start.
void DefaultAudioManager::SetMusicEnabled(bool value) {
  dataManager_.SetInt(kMusicEnabled, value ? 1 : 0);
  if (auto* player = Player()) player->SetMusicEnabled(value);
  eventMusicChanged_.Raise(value);
}

void DefaultAudioManager::SetSoundEnabled(bool value) {
  dataManager_.SetInt(kSoundEnabled, value ? 1 : 0);
  if (auto* player = Player()) player->SetSoundEnabled(value);
  eventSfxChanged_.Raise(value);
}

void DefaultAudioManager::PlayMusic(Audio audio) {
  if (!initialized_ || audio == currentMusic_) return;
  currentMusic_ = audio;
  auto* player = Player();
  if (player == nullptr) return;
  const auto& list = clipsInfo_[audio];
  // Two or more clips are handed over as a whole list; the random pick below therefore sees one
  // clip at most.
  if (list.size() > 1) {
    player->PlayMusicSequentially(list);
  } else if (const auto* info = RandomClip(audio); info != nullptr && !info->clip.Empty()) {
    player->PlayMusic(info->clip, info->volume);
  }
}

// Unlike PlayMusic, picks a single random clip even when the id has several.
void DefaultAudioManager::ChangeMusic(Audio audio) {
  if (!initialized_ || audio == currentMusic_) return;
  currentMusic_ = audio;
  auto* player = Player();
  if (player == nullptr) return;
  if (const auto* info = RandomClip(audio); info != nullptr && !info->clip.Empty()) {
    player->ChangeMusic(info->clip, info->volume);
  }
}

// Clearing the current id lets the same music be requested again afterwards.
void DefaultAudioManager::StopMusic(std::function<void()> callback) {
  if (!initialized_) return;
  currentMusic_ = Audio::None;
  if (auto* player = Player()) player->StopMusic(std::move(callback));
}

void DefaultAudioManager::PauseMusic() {
  if (auto* player = Player()) player->PauseMusic();
}

void DefaultAudioManager::ResumeMusic() {
  if (auto* player = Player()) player->ResumeMusic();
}

void DefaultAudioManager::PlaySound(Audio audio, const stage::Transform* trans) {
  if (!initialized_) return;
  const auto* info = RandomClip(audio);
  if (info == nullptr || info->clip.Empty()) return;
  if (auto* player = Player()) player->PlaySound(info->clip, info->volume, trans);
}

void DefaultAudioManager::PlaySound(Audio audio, Engine::Entities::EntityType entityType, const stage::Transform* trans) {
  if (!initialized_) return;
  const auto index = AudioTable::UnitClipIndex(audio, entityType);
  const auto& list = clipsInfo_[audio];
  // Covers both an id or unit without a position and a position past the list, such as 3 in a list
  // of three clips.
  if (!index || *index >= list.size()) {
    stage::Log::Error("[AudioManager] No clip of sound " + std::to_string(static_cast<int>(audio)) + " for unit " +
                      std::to_string(static_cast<int>(entityType)));
    return;
  }
  const AudioClipInfo& info = list[*index];
  if (info.clip.Empty()) return;
  if (auto* player = Player()) player->PlaySound(info.clip, info.volume, trans);
}

int DefaultAudioManager::PlayLoopSound(Audio audio, const stage::Transform* trans) {
  if (!initialized_) return -1;
  auto* player = Player();
  const auto* info = RandomClip(audio);
  // -1 tells the caller that no loop was started.
  if (player == nullptr || info == nullptr || info->clip.Empty()) return -1;
  return player->PlayLoopSound(info->clip, info->volume, trans);
}

void DefaultAudioManager::StopLoopSound(int id) {
  if (!initialized_) return;
  if (auto* player = Player()) player->StopLoopSound(id);
}

}  // namespace Varnhold::Manager
