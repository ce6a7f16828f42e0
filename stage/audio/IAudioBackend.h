// The mixer behind every clip, source and music: a fixed set of numbered channels that play
// decoded clips. Three implementations: SDL2_mixer (a real device), null (silent, headless) and
// recording (keeps every call, for tests).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "stage/base/Result.h"

namespace stage {

// Decoded sound data owned by the backend that loaded it.
class IClipSamples {
 public:
  virtual ~IClipSamples() = default;
  [[nodiscard]] virtual double LengthSeconds() const = 0;
  // The file it was decoded from.
  [[nodiscard]] virtual const std::filesystem::path& File() const = 0;
};

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;

  // Fails with a reason when the file is missing or is not audio this backend can decode. The one
  // call that may come from another thread (the clip loader's); every other call is main-thread.
  [[nodiscard]] virtual Result<std::shared_ptr<const IClipSamples>> LoadClip(const std::filesystem::path& file) = 0;

  // Grows the mixer to at least `count` channels; it never shrinks.
  virtual void EnsureChannels(int count) = 0;
  [[nodiscard]] virtual int ChannelCount() const = 0;

  // Starts the clip from its beginning, replacing whatever the channel played.
  virtual void Play(int channel, const std::shared_ptr<const IClipSamples>& clip, bool loop) = 0;
  virtual void Stop(int channel) = 0;
  virtual void Pause(int channel) = 0;
  virtual void Resume(int channel) = 0;
  // 0..1, applied at once.
  virtual void SetVolume(int channel, float volume) = 0;
  // Gains of the left and right speaker, 0..1 each.
  virtual void SetPanning(int channel, float left, float right) = 0;
  // True from Play until the clip ends or Stop, paused time included.
  [[nodiscard]] virtual bool IsBusy(int channel) const = 0;
};

}  // namespace stage
