#include "stage/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "stage/core/Object.h"

namespace stage {

namespace {
// Enabled listeners, oldest first; entries leave on disable and, at the latest, on destruction.
std::vector<const AudioListener*>& EnabledListeners() {
  static std::vector<const AudioListener*> enabled;
  return enabled;
}
void Forget(const AudioListener* listener) { std::erase(EnabledListeners(), listener); }
}  // namespace

AudioListener::~AudioListener() { Forget(this); }

const AudioListener* AudioListener::Active() { return EnabledListeners().empty() ? nullptr : EnabledListeners().back(); }

Vector3 AudioListener::Position() const { return GetTransform().Position(); }

void AudioListener::OnEnable() {
  Forget(this);
  EnabledListeners().push_back(this);
}

void AudioListener::OnDisable() { Forget(this); }

}  // namespace stage
