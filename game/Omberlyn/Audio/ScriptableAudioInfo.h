// A clip given ready-made, with its volume (what an editor asset would hold).
#pragma once

#include "Omberlyn/Audio/IAudioInfo.h"

namespace Omberlyn {

class ScriptableAudioInfo final : public IAudioInfo {
 public:
  ScriptableAudioInfo(stage::AudioClip audioClip, float volume) : audioClip_(std::move(audioClip)), volume_(volume) {}

  [[nodiscard]] float Volume() const override { return volume_; }
  [[nodiscard]] stage::Task<stage::AudioClip> Load() override {
    return stage::Task<stage::AudioClip>::FromResult(audioClip_);
  }

 private:
  stage::AudioClip audioClip_;
  float volume_;
};

}  // namespace Omberlyn
