// The audio of the process: one backend, the allocation of its channels to voices and one-shots,
// clip loading by resource path, and the music player. Components reach it through Current().
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "stage/audio/AudioClip.h"
#include "stage/audio/IAudioBackend.h"
#include "stage/base/Event.h"
#include "stage/base/Liveness.h"
#include "stage/task/Task.h"

namespace stage {

class ClipLoader;
class Engine;
class Music;

// A channel handed out by the system. A one-shot's lease goes stale once its clip has ended and the
// channel was given to someone else; Owns() tells.
struct ChannelLease {
  int channel = -1;
  std::uint64_t generation = 0;
};

class AudioSystem final {
 public:
  explicit AudioSystem(std::unique_ptr<IAudioBackend> backend);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The installed system, or a silent one (null backend) when none is.
  [[nodiscard]] static AudioSystem& Current();
  // nullptr goes back to the silent system. Voices of a system that has gone fall silent.
  static void Use(AudioSystem* system);
  // The device when one can be opened (and `headless` is false), else the null backend.
  [[nodiscard]] static std::unique_ptr<IAudioBackend> CreateBackend(bool headless);
  // Where the build's generated clips are read from ("Audio/<name>" under it); the build's folder
  // until told otherwise. An empty path removes the folder.
  static void SetGeneratedRoot(std::filesystem::path root);
  [[nodiscard]] static const std::filesystem::path& GeneratedRoot();

  [[nodiscard]] IAudioBackend& Backend() { return *backend_; }
  // Dies with the system: voices and sources that outlive it (objects of a scene kept after a
  // test's system is gone) then leave its channels alone.
  [[nodiscard]] Liveness Life() const { return life_.Watch(); }
  [[nodiscard]] Music& MusicPlayer() { return *music_; }

  // "Audio/<name>" resolved to .ogg or .wav; an empty clip and the log line "Could not load " +
  // path when that fails.
  [[nodiscard]] AudioClip LoadClip(std::string_view resourcePath);
  // The same, decoded on the loader thread; the task completes with the clip (empty on failure).
  [[nodiscard]] Task<AudioClip> LoadClipAsync(std::string_view resourcePath);
  // Blocks until every asynchronous load has been decoded; the tasks complete, and their
  // continuations run, at the main thread's next drain of posted work.
  void WaitForLoads();

  // A channel kept until released (a source's or the music's own voice).
  [[nodiscard]] int AcquireChannel();
  void ReleaseChannel(int channel);
  // A channel for one fire-and-forget clip: it returns to the pool by itself once the clip ends.
  [[nodiscard]] ChannelLease AcquireOneShot();
  [[nodiscard]] bool Owns(const ChannelLease& lease) const;

  // Advances the music's fades by unscaled frame time (they go on at time scale 0).
  void Update(double dtSeconds);
  // Runs Update in the engine's tween phase of every frame, for as long as both live.
  Connection AttachTo(Engine& engine);

 private:
  struct Slot {
    bool taken = false;
    bool oneShot = false;
    std::uint64_t generation = 0;
  };
  [[nodiscard]] int Take(bool oneShot);
  // Any thread: the backend's decoding is the only part of it that loads may share.
  [[nodiscard]] AudioClip Decode(const std::string& name, const std::filesystem::path& file);

  LifeAnchor life_;
  std::unique_ptr<IAudioBackend> backend_;
  std::vector<Slot> slots_;
  std::unique_ptr<Music> music_;
  std::unique_ptr<ClipLoader> loader_;
};

// Installs a system for the lifetime of the scope (tests, headless runs).
class ScopedAudioSystem final {
 public:
  explicit ScopedAudioSystem(std::unique_ptr<IAudioBackend> backend);
  ~ScopedAudioSystem();
  ScopedAudioSystem(const ScopedAudioSystem&) = delete;
  ScopedAudioSystem& operator=(const ScopedAudioSystem&) = delete;
  [[nodiscard]] AudioSystem& System() { return system_; }

 private:
  AudioSystem system_;
};

}  // namespace stage
