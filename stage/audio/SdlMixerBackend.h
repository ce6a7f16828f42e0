// The real mixer: SDL2_mixer channels on the audio device. Clips are decoded whole into chunks
// (WAV and OGG), so music plays on a channel like any other clip.
#pragma once

#include <memory>

#include "stage/audio/IAudioBackend.h"

namespace stage {

class SdlMixerBackend final : public IAudioBackend {
 public:
  // Opens the default device; nullptr (with a log line) when there is none.
  [[nodiscard]] static std::unique_ptr<SdlMixerBackend> Open();
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  [[nodiscard]] Result<std::shared_ptr<const IClipSamples>> LoadClip(const std::filesystem::path& file) override;
  void EnsureChannels(int count) override;
  [[nodiscard]] int ChannelCount() const override { return channels_; }
  void Play(int channel, const std::shared_ptr<const IClipSamples>& clip, bool loop) override;
  void Stop(int channel) override;
  void Pause(int channel) override;
  void Resume(int channel) override;
  void SetVolume(int channel, float volume) override;
  void SetPanning(int channel, float left, float right) override;
  [[nodiscard]] bool IsBusy(int channel) const override;

 private:
  SdlMixerBackend(int channels, double bytesPerSecond);
  [[nodiscard]] bool Valid(int channel) const { return channel >= 0 && channel < channels_; }

  int channels_;
  double bytesPerSecond_;
};

}  // namespace stage
