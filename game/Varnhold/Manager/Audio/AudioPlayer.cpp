/*
 * Plays music through one source and effects through a one-shot source and two channel pools. Each
 * accepted music request goes through EndMusicRequests first, so one fade or sequence at most
 * drives the music source. Effect channels are searched for a free one before the pool grows, and
 * the vectors never shrink, so an index stays valid for the player's life. Freeing a channel
 * raises its generation, which is how StopLoopSound and ReleaseAfter recognise that their channel
 * has since changed hands.
 */
#include "Varnhold/Manager/Audio/AudioPlayer.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "Varnhold/Manager/Audio/Follower.h"
#include "stage/base/Log.h"
#include "stage/base/Random.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/task/RoutineRunner.h"
#include "stage/tween/TweenManager.h"
#include "stage/tween/Tweens.h"

namespace Varnhold::Manager {
namespace {

// Set by the first player's OnCreate. A further player neither replaces it nor clears it when
// destroyed.
AudioPlayer* gInstance = nullptr;

// Generations wrap before an id would leave 32 bits.
constexpr std::uint32_t kGenerationWrap =
    static_cast<std::uint32_t>(std::numeric_limits<int>::max() / (2 * AudioPlayer::kMaxChannels));

}  // namespace

AudioPlayer* AudioPlayer::Instance() { return gInstance; }

AudioPlayer& AudioPlayer::Create() {
  stage::Object& object = stage::Object::Create("AudioPlayer");
  // Both sources go on before the player, so OnCreate finds them as the first two; loop channels
  // later add more sources to this same object.
  object.AddComponent<stage::AudioSource>();
  object.AddComponent<stage::AudioSource>();
  return object.AddComponent<AudioPlayer>();
}

void AudioPlayer::OnCreate() {
  if (gInstance == nullptr) {
    gInstance = this;
    GetObject().DontDestroyOnLoad();
  }
  // The music and one-shot sources are the object's first two; an object without them gets them.
  auto sources = GetObject().GetComponents<stage::AudioSource>();
  while (sources.size() < 2) sources.push_back(&GetObject().AddComponent<stage::AudioSource>());
  bgmSource_ = sources[0];
  oneShotSfxSource_ = sources[1];
}

void AudioPlayer::OnDestroy() {
  stage::TweenManager::Main().Kill(bgmSource_);
  if (gInstance == this) gInstance = nullptr;
}

void AudioPlayer::OnUpdate() {
  for (std::size_t i = 0; i < spatialSfxSources_.size(); ++i) {
    const SpatialChannel& channel = spatialSfxSources_[i];
    // Only loops are handled here; a spatial one-shot is freed by its own ReleaseAfter.
    if (channel.object && channel.object->ActiveSelf() && channel.source && channel.source->Loop() &&
        channel.follower && channel.follower->LostTarget()) {
      ReleaseSpatial(i);
    }
  }
}

void AudioPlayer::SetMusicEnabled(bool value) {
  musicEnabled_ = value;
  bgmSource_->SetMute(!value);
}

void AudioPlayer::SetSoundEnabled(bool value) {
  soundEnabled_ = value;
  if (value) return;
  // Channels already free are skipped by the release methods, so their generations do not move.
  for (std::size_t i = 0; i < loopSfxSources_.size(); ++i) ReleaseLoop(i);
  for (std::size_t i = 0; i < spatialSfxSources_.size(); ++i) ReleaseSpatial(i);
}

std::function<void()> AudioPlayer::EndMusicRequests() {
  // A pending fade-out of an earlier request would otherwise stop or replace the new music.
  stage::TweenManager::Main().Kill(bgmSource_);
  playSequence_ = false;
  stage::RoutineRunner::Main().Stop(sequence_);
  sequence_ = {};
  // Tweens created from now on anywhere ignore the time scale, as the music's do.
  stage::TweenManager::Main().SetDefaultIgnoreTimeScale(true);
  // Leaves the member empty, so a stop callback is run by the cut-short path or by the finished
  // fade, not by both.
  return std::exchange(pendingStopCallback_, {});
}

void AudioPlayer::RunCutShort(const std::function<void()>& callback) {
  // A caller waiting for the end of a stop that is cut short still hears of it, once the new
  // request stands: music it asks for then comes after that request, not inside it.
  if (callback) callback();
}

// Moves the volume from its present level to the given one. The source is also the tween's target,
// which is what lets Kill(bgmSource_) find and end the fade.
void AudioPlayer::FadeMusic(float to, std::function<void()> onDone) {
  stage::AudioSource* source = bgmSource_;
  stage::TweenFloat([source] { return source->Volume(); }, [source](float volume) { source->SetVolume(volume); }, to,
                    kFadeSeconds)
      .SetEase(stage::Ease::InOutSine)
      .SetIgnoreTimeScale(true)
      .SetTarget(source, source->Life())
      .OnComplete(std::move(onDone));
}

void AudioPlayer::StartMusic(const stage::AudioClip& clip, float volume) {
  bgmSource_->Stop();
  bgmSource_->SetClip(clip);
  // Silent before Play, so the fade is heard from its beginning.
  bgmSource_->SetVolume(0.0F);
  // Must be set again for each start, because PlaySequence turns looping off on this same source.
  bgmSource_->SetLoop(true);
  bgmSource_->Play();
  FadeMusic(volume, {});
}

void AudioPlayer::PlayMusic(const stage::AudioClip& clip, float volume) {
  const auto cutShort = EndMusicRequests();
  StartMusic(clip, volume);
  RunCutShort(cutShort);
}

void AudioPlayer::ChangeMusic(const stage::AudioClip& clip, float volume) {
  const auto cutShort = EndMusicRequests();
  // The clip is captured by value, since the caller's reference may be gone when the fade ends.
  // With volume 0.8 the old music takes one second to reach 0, then the new one takes another
  // second to reach 0.8.
  FadeMusic(0.0F, [this, clip, volume] { StartMusic(clip, volume); });
  RunCutShort(cutShort);
}

void AudioPlayer::StopMusic(std::function<void()> callback) {
  const auto cutShort = EndMusicRequests();
  // Stored only after EndMusicRequests, which would otherwise hand this new callback back as one
  // cut short.
  pendingStopCallback_ = std::move(callback);
  FadeMusic(0.0F, [this] {
    bgmSource_->Stop();
    // Emptied before the call: a callback that requests new music enters EndMusicRequests, which
    // would otherwise return it to be run again.
    if (auto done = std::exchange(pendingStopCallback_, {})) done();
  });
  RunCutShort(cutShort);
}

void AudioPlayer::PlayMusicSequentially(std::vector<AudioClipInfo> list) {
  // Refused before EndMusicRequests, so the current music goes on. The count includes clips that
  // failed to load; if only one can be played, PlaySequence repeats it.
  if (list.size() < 2) {
    stage::Log::Warning("[AudioPlayer] A music sequence needs at least two clips");
    return;
  }
  const auto cutShort = EndMusicRequests();
  // Set before the routine starts, because its loop runs only while this is true.
  playSequence_ = true;
  sequence_ = StartRoutine(PlaySequence(std::move(list)));
  RunCutShort(cutShort);
}

stage::Routine AudioPlayer::PlaySequence(std::vector<AudioClipInfo> list) {
  co_await stage::WaitFrame{};
  // Clips that failed to load are left out: drawing them would only ever wait.
  std::vector<int> playable;
  for (std::size_t index = 0; index < list.size(); ++index) {
    if (!list[index].clip.Empty()) playable.push_back(static_cast<int>(index));
  }
  if (playable.empty()) {
    stage::Log::Warning("[AudioPlayer] No clip of the music sequence could be loaded");
    playSequence_ = false;
    co_return;
  }
  // Draws are made over positions in playable, not in the list. With three clips of which the
  // middle one is empty, playable is {0, 2} and count is 2, so drawing 1 gives list index 2.
  const int count = static_cast<int>(playable.size());
  while (playSequence_) {
    int index = playable[static_cast<std::size_t>(stage::Random::Shared().Range(0, count))];
    // Never the clip heard last twice in a row, unless it is the only one there is.
    while (count > 1 && index == indexSequece_) {
      index = playable[static_cast<std::size_t>(stage::Random::Shared().Range(0, count))];
    }
    const AudioClipInfo& info = list[static_cast<std::size_t>(index)];
    // Holds the list index and is not reset when a sequence ends, so the next sequence does not
    // open on that same index if it has a choice.
    indexSequece_ = index;
    bgmSource_->SetClip(info.clip);
    bgmSource_->SetVolume(info.volume);
    // A looping clip would never stop playing, and the wait below would not end.
    bgmSource_->SetLoop(false);
    bgmSource_->Play();
    // The pause flag is tested as well, so the sequence does not move on to another clip during a
    // pause.
    co_await stage::WaitUntil{[this] { return !pause_ && !bgmSource_->IsPlaying(); }};
  }
}

void AudioPlayer::PauseMusic() {
  pause_ = true;
  bgmSource_->Pause();
}

void AudioPlayer::ResumeMusic() {
  pause_ = false;
  bgmSource_->UnPause();
}

void AudioPlayer::PlaySound(const stage::AudioClip& clip, float volume, const stage::Transform* trans) {
  if (pause_ || !soundEnabled_) return;
  if (trans == nullptr) {
    oneShotSfxSource_->PlayOneShot(clip, volume);
    return;
  }
  const int index = FreeSpatialChannel();
  if (index < 0) return;
  SpatialChannel& channel = spatialSfxSources_[static_cast<std::size_t>(index)];
  TakeSpatial(channel, clip, volume, *trans, false);
  // Rounded up to a whole millisecond so the channel is not freed before the clip ends: 1.2344
  // seconds becomes 1.235.
  const double seconds = std::ceil(clip.LengthSeconds() * 1000.0) / 1000.0;
  StartRoutine(ReleaseAfter(static_cast<std::size_t>(index), channel.generation, seconds));
}

int AudioPlayer::PlayLoopSound(const stage::AudioClip& clip, float volume, const stage::Transform* trans) {
  if (!soundEnabled_) return -1;
  if (trans == nullptr) {
    const int index = FreeLoopChannel();
    if (index < 0) return -1;
    LoopChannel& channel = loopSfxSources_[static_cast<std::size_t>(index)];
    // The clip also marks the channel as taken: FreeLoopChannel looks for a source whose clip is
    // empty.
    channel.source->SetClip(clip);
    channel.source->SetVolume(volume);
    channel.source->SetLoop(true);
    channel.source->Play();
    return EncodeId(static_cast<std::size_t>(index), channel.generation, false);
  }
  const int index = FreeSpatialChannel();
  if (index < 0) return -1;
  SpatialChannel& channel = spatialSfxSources_[static_cast<std::size_t>(index)];
  TakeSpatial(channel, clip, volume, *trans, true);
  return EncodeId(static_cast<std::size_t>(index), channel.generation, true);
}

void AudioPlayer::StopLoopSound(int id) {
  if (id < 0) return;
  // Undoes EncodeId. For id 2057 the odd number means spatial, the slot is 1028, and that splits
  // into index 4 and generation 1.
  const bool spatial = id % 2 == 1;
  const int slot = id / 2;
  const auto index = static_cast<std::size_t>(slot % kMaxChannels);
  const auto generation = static_cast<std::uint32_t>(slot / kMaxChannels);
  if (spatial) {
    if (index < spatialSfxSources_.size() && spatialSfxSources_[index].generation == generation) ReleaseSpatial(index);
  } else if (index < loopSfxSources_.size() && loopSfxSources_[index].generation == generation) {
    ReleaseLoop(index);
  }
}

// The parts fit an int because of the wrap: the highest generation, 1048574, with spatial index
// 1023 gives 2147481599.
int AudioPlayer::EncodeId(std::size_t index, std::uint32_t generation, bool spatial) {
  return 2 * (static_cast<int>(generation) * kMaxChannels + static_cast<int>(index)) + (spatial ? 1 : 0);
}

int AudioPlayer::FreeLoopChannel() {
  for (std::size_t i = 0; i < loopSfxSources_.size(); ++i) {
    if (loopSfxSources_[i].source && loopSfxSources_[i].source->Clip().Empty()) return static_cast<int>(i);
  }
  if (loopSfxSources_.size() >= static_cast<std::size_t>(kMaxChannels)) {
    stage::Log::Warning("[AudioPlayer] No free loop channel");
    return -1;
  }
  auto& source = GetObject().AddComponent<stage::AudioSource>();
  source.SetLoop(true);
  loopSfxSources_.push_back({&source, 0});
  return static_cast<int>(loopSfxSources_.size() - 1);
}

// An inactive object means a free channel. The caller must activate it through TakeSpatial before
// asking again, or the same index is returned.
int AudioPlayer::FreeSpatialChannel() {
  for (std::size_t i = 0; i < spatialSfxSources_.size(); ++i) {
    if (spatialSfxSources_[i].object && !spatialSfxSources_[i].object->ActiveSelf()) return static_cast<int>(i);
  }
  if (spatialSfxSources_.size() >= static_cast<std::size_t>(kMaxChannels)) {
    stage::Log::Warning("[AudioPlayer] No free spatial channel");
    return -1;
  }
  stage::Object& object = GetObject().AddChild("Channel " + std::to_string(spatialSfxSources_.size()));
  auto& follower = object.AddComponent<Follower>();
  auto& source = object.AddComponent<stage::AudioSource>();
  source.SetSpatialBlend(1.0F);
  source.SetMinDistance(kSpatialMinDistance);
  source.SetMaxDistance(kSpatialMaxDistance);
  spatialSfxSources_.push_back({&object, &source, &follower, 0});
  return static_cast<int>(spatialSfxSources_.size() - 1);
}

void AudioPlayer::TakeSpatial(SpatialChannel& channel, const stage::AudioClip& clip, float volume,
                              const stage::Transform& trans, bool loop) {
  // Takes the channel out of FreeSpatialChannel's search.
  channel.object->SetActive(true);
  channel.follower->SetTarget(&trans.GetObject());
  channel.source->SetClip(clip);
  channel.source->SetVolume(volume);
  channel.source->SetLoop(loop);
  channel.source->Play();
}

void AudioPlayer::ReleaseLoop(std::size_t index) {
  LoopChannel& channel = loopSfxSources_[index];
  // The guard makes a second release harmless to the count: the generation rises once per use.
  if (!channel.source || channel.source->Clip().Empty()) return;
  channel.source->Stop();
  channel.source->SetClip({});
  channel.generation = (channel.generation + 1) % kGenerationWrap;
}

void AudioPlayer::ReleaseSpatial(std::size_t index) {
  SpatialChannel& channel = spatialSfxSources_[index];
  if (!channel.object || !channel.object->ActiveSelf()) return;
  if (channel.source) channel.source->Stop();
  channel.follower->SetTarget(nullptr);
  channel.object->SetActive(false);
  // Also makes a pending ReleaseAfter from the use just ended miss, so it cannot cut off the next
  // sound on this channel.
  channel.generation = (channel.generation + 1) % kGenerationWrap;
}

stage::Routine AudioPlayer::ReleaseAfter(std::size_t index, std::uint32_t generation, double seconds) {
  // Real time, so a changed time scale neither shortens nor prolongs the hold on the channel.
  co_await stage::WaitSecondsRealtime{seconds};
  // The channel may have been freed and taken by someone else meanwhile.
  if (spatialSfxSources_[index].generation == generation) ReleaseSpatial(index);
}

}  // namespace Varnhold::Manager
