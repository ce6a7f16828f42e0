// A sound by resource path ("Audio/UISFX_Tap"): shared decoded samples, or empty when the clip
// could not be loaded. Copies share the samples; an empty clip plays nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "stage/audio/IAudioBackend.h"
#include "stage/task/Task.h"

namespace stage {

class AudioClip final {
 public:
  AudioClip() = default;
  AudioClip(std::string name, std::shared_ptr<const IClipSamples> samples);

  // Loads through the current audio system; a missing file, or one that is not audio, gives an
  // empty clip and the log line "Could not load " + path.
  [[nodiscard]] static AudioClip Load(std::string_view resourcePath);
  // The same as a task, decoded on the audio system's loader thread, so that many loads can run
  // while frames go on; the continuations run on the main thread.
  [[nodiscard]] static Task<AudioClip> LoadAsync(std::string_view resourcePath);

  [[nodiscard]] bool Empty() const { return samples_ == nullptr; }
  [[nodiscard]] explicit operator bool() const { return !Empty(); }
  [[nodiscard]] const std::string& Name() const { return name_; }
  // 0 for an empty clip.
  [[nodiscard]] double LengthSeconds() const { return samples_ ? samples_->LengthSeconds() : 0.0; }
  [[nodiscard]] const std::shared_ptr<const IClipSamples>& Samples() const { return samples_; }

  [[nodiscard]] bool operator==(const AudioClip& other) const { return samples_ == other.samples_; }

 private:
  std::string name_;
  std::shared_ptr<const IClipSamples> samples_;
};

}  // namespace stage
