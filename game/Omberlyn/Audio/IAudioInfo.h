// Where the audio manager gets one clip from, and the clip's base volume.
#pragma once

#include "stage/audio/AudioClip.h"
#include "stage/task/Task.h"

namespace Omberlyn {

class IAudioInfo {
 public:
  virtual ~IAudioInfo() = default;
  [[nodiscard]] virtual float Volume() const = 0;
  [[nodiscard]] virtual stage::Task<stage::AudioClip> Load() = 0;
};

}  // namespace Omberlyn
