/*
 * Ties an emitter to its object: playing, prewarming, manual emission and the frame update first
 * copy the object's world position into the emitter, so new particles start where the object is
 * now. Submit hands the emitter itself to the draw list.
 */
#include "stage/render/ParticleSystem.h"

#include "stage/core/Object.h"

#include "stage/core/Time.h"
#include "stage/core/Transform.h"

namespace stage {

void ParticleSystem::FollowObject() { emitter_.position = GetTransform().Position().XY(); }

void ParticleSystem::Play() {
  FollowObject();
  emitter_.Play();
}

void ParticleSystem::Prewarm() { Prewarm(emitter_.Settings().durationSeconds); }

void ParticleSystem::Prewarm(float seconds) {
  FollowObject();
  emitter_.Prewarm(seconds);
}

void ParticleSystem::Emit(int count) {
  FollowObject();
  emitter_.Emit(count);
}

void ParticleSystem::OnStart() {
  // An effect already played by hand before the component starts is left running, not rewound.
  if (!playOnAwake || emitter_.IsPlaying()) return;
  if (prewarm) {
    Prewarm();
  } else {
    Play();
  }
}

void ParticleSystem::OnUpdate() {
  FollowObject();
  emitter_.Update(static_cast<float>(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()));
}

void ParticleSystem::Submit(WorldDrawList& list, const SortingLayers& layers) { list.Submit(KeyFor(layers), emitter_); }

}  // namespace stage
