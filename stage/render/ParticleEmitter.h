// A small, cheap particle effect: bursts and a steady rate, random lifetime, speed and direction,
// gravity, size and colour over life, drawn in one geometry call as squares or circles.
// Particles live in world space: moving the emitter leaves the emitted ones where they are.
#pragma once

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <random>
#include <vector>

#include "stage/render/RenderTypes.h"
#include "stage/render/WorldDrawList.h"

namespace stage {

struct ParticleBurst {
  float timeSeconds = 0.0F;
  int count = 0;
};

enum class ParticleShape { Square, Circle };

struct ParticleSettings {
  int maxParticles = 200;
  // One cycle; bursts are placed within it and rate emission runs through it.
  float durationSeconds = 1.0F;
  bool looping = true;
  float ratePerSecond = 10.0F;
  std::vector<ParticleBurst> bursts;
  float lifetimeMinSeconds = 0.5F;
  float lifetimeMaxSeconds = 1.0F;
  float speedMin = 1.0F;
  float speedMax = 2.0F;
  // Counter-clockwise from +x; particles leave within ± half the spread.
  float directionDegrees = 90.0F;
  float spreadDegrees = 30.0F;
  Vector2 gravity;
  float startSize = 0.1F;
  float endSize = 0.1F;
  Color startColor = Color::White;
  Color endColor = Color::White.WithAlpha(0.0F);
  ParticleShape shape = ParticleShape::Square;
  std::uint32_t seed = 1;
};

struct Particle {
  Vector2 position;
  Vector2 velocity;
  float ageSeconds = 0.0F;
  float lifetimeSeconds = 1.0F;
};

class ParticleEmitter final : public IWorldDrawable {
 public:
  static constexpr float kPrewarmStepSeconds = 1.0F / 30.0F;

  explicit ParticleEmitter(ParticleSettings settings = {});

  [[nodiscard]] const ParticleSettings& Settings() const { return settings_; }
  // Takes effect for particles emitted from now on.
  void SetSettings(ParticleSettings settings);

  // Starts a cycle from its beginning (again, when already playing).
  void Play();
  // Ends emission; live particles fade out by age unless `clear` removes them at once.
  void Stop(bool clear = false);
  // Plays and fast-forwards, so the effect looks as if it had been running that long.
  void Prewarm(float seconds);
  void Emit(int count);
  void Update(float dtSeconds);

  [[nodiscard]] bool IsPlaying() const { return playing_; }
  // Playing or still showing particles.
  [[nodiscard]] bool IsAlive() const { return playing_ || !particles_.empty(); }
  [[nodiscard]] const std::vector<Particle>& Particles() const { return particles_; }

  // Where new particles start, world units.
  Vector2 position;

  void Draw(Renderer& renderer, const Camera2D& camera) const override;
  // The same with every particle's colour multiplied by `tint` (a UI effect fading with its group).
  void DrawTinted(Renderer& renderer, const Camera2D& camera, const Color& tint) const;

 private:
  void Spawn(float ageSeconds);
  [[nodiscard]] float Random(float low, float high);
  void EmitBurstsUntil(float cycleTime, float ageAtCycleTime);

  ParticleSettings settings_;
  std::minstd_rand random_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleSeconds_ = 0.0F;
  float rateCarry_ = 0.0F;
  std::size_t nextBurst_ = 0;
  mutable std::vector<SDL_Vertex> vertices_;
  mutable std::vector<int> indices_;
};

}  // namespace stage
