// A clip loaded by resource path.
#pragma once

#include <string>

#include "Omberlyn/Audio/IAudioInfo.h"

namespace Omberlyn {

class AudioInfo final : public IAudioInfo {
 public:
  AudioInfo(std::string path, float volume) : path_(std::move(path)), volume_(volume) {}

  [[nodiscard]] float Volume() const override { return volume_; }
  // Faults with std::invalid_argument "Could not load " + path when the clip is missing.
  [[nodiscard]] stage::Task<stage::AudioClip> Load() override;

 private:
  std::string path_;
  float volume_;
};

}  // namespace Omberlyn
