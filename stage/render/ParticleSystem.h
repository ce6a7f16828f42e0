// A particle effect on an object: emits from the object's world position, simulated every frame.
#pragma once

#include "stage/render/ParticleEmitter.h"
#include "stage/render/WorldRenderer.h"

namespace stage {

class ParticleSystem final : public ComponentOf<ParticleSystem, WorldRenderer> {
 public:
  explicit ParticleSystem(ParticleSettings settings = {}) : emitter_(std::move(settings)) {}

  void Play();
  void Stop(bool clear = false) { emitter_.Stop(clear); }
  // Plays as if it had been running for a whole cycle (or `seconds`).
  void Prewarm();
  void Prewarm(float seconds);
  void Emit(int count);
  [[nodiscard]] bool IsPlaying() const { return emitter_.IsPlaying(); }
  [[nodiscard]] bool IsAlive() const { return emitter_.IsAlive(); }
  [[nodiscard]] ParticleEmitter& Emitter() { return emitter_; }

  // Start playing when the component starts, prewarmed or not.
  bool playOnAwake = true;
  bool prewarm = false;
  // Unscaled time keeps menu effects running while the game is paused.
  bool useUnscaledTime = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void Submit(WorldDrawList& list, const SortingLayers& layers) override;

 private:
  void FollowObject();

  ParticleEmitter emitter_;
};

}  // namespace stage
