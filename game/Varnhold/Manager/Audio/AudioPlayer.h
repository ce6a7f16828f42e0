// The game's audio player, kept across scenes: the music source with its fades and the random
// sequence player, the one-shot source, and two growing pools of effect channels (plain loops,
// and spatial channels that follow a battle object).
//
// Loop ids are 2·(generation·kMaxChannels + i) for plain loop channel i and that plus 1 for
// spatial channel i; a channel's generation grows each time it is freed, so the first use of
// channel i gives 2i or 2i+1 and a stale id never stops the channel's next owner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "stage/audio/AudioClip.h"
#include "stage/audio/AudioSource.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"

namespace stage {
class Transform;
}  // namespace stage

namespace Varnhold::Manager {

class Follower;

struct AudioClipInfo {
  stage::AudioClip clip;
  float volume = 1.0F;
};

class AudioPlayer final : public stage::ComponentOf<AudioPlayer> {
 public:
  static constexpr double kFadeSeconds = 1.0;
  static constexpr float kSpatialMinDistance = 2.0F;
  static constexpr float kSpatialMaxDistance = 6.0F;
  // Per pool; beyond it a request is refused (logged), which keeps ids inside 32 bits.
  static constexpr int kMaxChannels = 1024;

  AudioPlayer() = default;
  // Its sources are found on its own object at creation; a copy would share them.
  AudioPlayer(const AudioPlayer&) = delete;

  // The first player created, until it is destroyed.
  [[nodiscard]] static AudioPlayer* Instance();
  // A kept object "AudioPlayer" with its music and one-shot sources and the player.
  static AudioPlayer& Create();

  [[nodiscard]] bool MusicEnabled() const { return musicEnabled_; }
  // Off mutes the music; it keeps running, so turning it on is heard at once.
  void SetMusicEnabled(bool value);
  [[nodiscard]] bool SoundEnabled() const { return soundEnabled_; }
  // Off stops every loop and spatial channel.
  void SetSoundEnabled(bool value);

  // Every music request first ends the fades and the sequence of earlier ones (the callback of a
  // stop cut short runs then).
  void PlayMusic(const stage::AudioClip& clip, float volume);
  // Lists of fewer than two clips are refused: the player never repeats a clip back to back.
  void PlayMusicSequentially(std::vector<AudioClipInfo> list);
  void StopMusic(std::function<void()> callback);
  void ChangeMusic(const stage::AudioClip& clip, float volume);
  // Around full-screen ads, whatever the switches say.
  void PauseMusic();
  void ResumeMusic();

  // Nothing while paused or with sound off.
  void PlaySound(const stage::AudioClip& clip, float volume, const stage::Transform* trans);
  // -1 with sound off; pause does not matter.
  [[nodiscard]] int PlayLoopSound(const stage::AudioClip& clip, float volume, const stage::Transform* trans);
  // -1, ids already stopped and stale ids do nothing.
  void StopLoopSound(int id);

  [[nodiscard]] stage::AudioSource& MusicSource() const { return *bgmSource_; }
  [[nodiscard]] bool Paused() const { return pause_; }
  [[nodiscard]] bool PlayingSequence() const { return playSequence_; }
  [[nodiscard]] std::size_t LoopChannelCount() const { return loopSfxSources_.size(); }
  [[nodiscard]] std::size_t SpatialChannelCount() const { return spatialSfxSources_.size(); }

 protected:
  void OnCreate() override;
  // Stops spatial loops whose battle object has gone, so they do not play on in the menus.
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  struct LoopChannel {
    stage::Handle<stage::AudioSource> source;
    std::uint32_t generation = 0;
  };
  struct SpatialChannel {
    stage::Handle<stage::Object> object;
    stage::Handle<stage::AudioSource> source;
    stage::Handle<Follower> follower;
    std::uint32_t generation = 0;
  };

  // Ends every earlier music request; gives the callback of a stop it cut short, which the new
  // request runs (RunCutShort) once it stands.
  [[nodiscard]] std::function<void()> EndMusicRequests();
  static void RunCutShort(const std::function<void()>& callback);
  void FadeMusic(float to, std::function<void()> onDone);
  void StartMusic(const stage::AudioClip& clip, float volume);
  [[nodiscard]] stage::Routine PlaySequence(std::vector<AudioClipInfo> list);

  [[nodiscard]] int FreeLoopChannel();
  [[nodiscard]] int FreeSpatialChannel();
  void TakeSpatial(SpatialChannel& channel, const stage::AudioClip& clip, float volume, const stage::Transform& trans,
                   bool loop);
  void ReleaseLoop(std::size_t index);
  void ReleaseSpatial(std::size_t index);
  [[nodiscard]] stage::Routine ReleaseAfter(std::size_t index, std::uint32_t generation, double seconds);
  [[nodiscard]] static int EncodeId(std::size_t index, std::uint32_t generation, bool spatial);

  bool musicEnabled_ = false;
  bool soundEnabled_ = false;
  stage::AudioSource* bgmSource_ = nullptr;        // own components: they live as long as the player
  stage::AudioSource* oneShotSfxSource_ = nullptr;
  std::vector<LoopChannel> loopSfxSources_;
  std::vector<SpatialChannel> spatialSfxSources_;
  bool pause_ = false;
  bool playSequence_ = false;
  int indexSequece_ = -1;
  stage::RoutineHandle sequence_;
  std::function<void()> pendingStopCallback_;
};

}  // namespace Varnhold::Manager
