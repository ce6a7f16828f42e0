/*
 * Loads the clip in a free coroutine that owns its copy of the path, so a running load does not
 * depend on the AudioInfo.
 */
#include "Omberlyn/Audio/AudioInfo.h"

#include <stdexcept>

namespace Omberlyn {
namespace {

stage::Task<stage::AudioClip> LoadOrFail(std::string path) {
  stage::AudioClip clip = co_await stage::AudioClip::LoadAsync(path);
  if (clip.Empty()) throw std::invalid_argument("Could not load " + path);
  co_return clip;
}

}  // namespace

stage::Task<stage::AudioClip> AudioInfo::Load() { return LoadOrFail(path_); }

}  // namespace Omberlyn
