// The null mixer that also keeps every call with the monotonic time it was made at, for tests.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "stage/audio/NullAudioBackend.h"

namespace stage {

enum class AudioCallKind { Load, EnsureChannels, Play, Stop, Pause, Resume, Volume, Panning };

struct AudioCall {
  double timeSeconds = 0.0;
  AudioCallKind kind = AudioCallKind::Play;
  int channel = -1;     // the channel count for EnsureChannels
  std::string clip;     // file stem for Load and Play
  bool loop = false;    // Play
  bool ok = true;       // Load: whether it decoded
  float volume = 0.0F;  // Volume
  float left = 0.0F;    // Panning
  float right = 0.0F;
};

class RecordingAudioBackend final : public NullAudioBackend {
 public:
  [[nodiscard]] Result<std::shared_ptr<const IClipSamples>> LoadClip(const std::filesystem::path& file) override;
  void EnsureChannels(int count) override;
  void Play(int channel, const std::shared_ptr<const IClipSamples>& clip, bool loop) override;
  void Stop(int channel) override;
  void Pause(int channel) override;
  void Resume(int channel) override;
  void SetVolume(int channel, float volume) override;
  void SetPanning(int channel, float left, float right) override;

  [[nodiscard]] std::vector<AudioCall> Calls() const;
  [[nodiscard]] std::vector<AudioCall> Calls(AudioCallKind kind) const;
  void Clear();

 private:
  // Loads are recorded from the loader thread too.
  void Record(AudioCall call);
  mutable std::mutex mutex_;
  std::vector<AudioCall> calls_;
};

}  // namespace stage
