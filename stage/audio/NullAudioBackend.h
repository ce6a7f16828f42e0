// A silent mixer for headless runs: clips are decoded only for their length, and channels run on
// the monotonic clock, so a one-shot is busy for exactly its length (paused time excluded).
#pragma once

#include <vector>

#include "stage/audio/IAudioBackend.h"

namespace stage {

class NullAudioBackend : public IAudioBackend {
 public:
  NullAudioBackend() = default;

  [[nodiscard]] Result<std::shared_ptr<const IClipSamples>> LoadClip(const std::filesystem::path& file) override;
  void EnsureChannels(int count) override;
  [[nodiscard]] int ChannelCount() const override { return static_cast<int>(channels_.size()); }
  void Play(int channel, const std::shared_ptr<const IClipSamples>& clip, bool loop) override;
  void Stop(int channel) override;
  void Pause(int channel) override;
  void Resume(int channel) override;
  void SetVolume(int channel, float volume) override;
  void SetPanning(int channel, float left, float right) override;
  [[nodiscard]] bool IsBusy(int channel) const override;

  // What a channel is set to now (for tests and diagnostics).
  struct ChannelState {
    std::shared_ptr<const IClipSamples> clip;
    bool loop = false;
    bool paused = false;
    float volume = 1.0F;
    float left = 1.0F;
    float right = 1.0F;
    double startedSeconds = 0.0;
    double pausedAtSeconds = 0.0;
    double pausedTotalSeconds = 0.0;
  };
  [[nodiscard]] const ChannelState& Channel(int channel) const;

 private:
  [[nodiscard]] ChannelState* Find(int channel);
  std::vector<ChannelState> channels_;
};

}  // namespace stage
