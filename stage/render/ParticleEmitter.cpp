/*
 * Simulates and draws one particle effect. Play rewinds the cycle and fires the bursts at its
 * start; each Update then moves and culls the live particles, walks the cycle through the elapsed
 * time and emits whatever came due. Rate emission, bursts and manual Emit calls all go through
 * Spawn, which applies the particle cap and places a particle where its age says it should be.
 * Drawing reads the particle list and leaves the simulation unchanged, reusing two scratch buffers
 * for the geometry.
 */
#include "stage/render/ParticleEmitter.h"

#include <SDL2/SDL_render.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/render/Camera2D.h"
#include "stage/render/Renderer.h"

namespace stage {
namespace {

constexpr int kCircleSegments = 8;
// Frame steps summed in floats land a hair short of a burst time or the cycle's end.
constexpr float kTimeToleranceSeconds = 1e-4F;

// EmitBurstsUntil walks the list with one forward index and stops at the first burst not yet due,
// so an unsorted list would hold back early bursts behind later ones.
void SortBursts(ParticleSettings& settings) {
  std::sort(settings.bursts.begin(), settings.bursts.end(),
            [](const ParticleBurst& a, const ParticleBurst& b) { return a.timeSeconds < b.timeSeconds; });
}

}  // namespace

// The seed is read from settings_, not from the moved-from parameter, which relies on settings_
// being declared before random_.
ParticleEmitter::ParticleEmitter(ParticleSettings settings) : settings_(std::move(settings)), random_(settings_.seed) {
  SortBursts(settings_);
}

void ParticleEmitter::SetSettings(ParticleSettings settings) {
  settings_ = std::move(settings);
  SortBursts(settings_);
  random_.seed(settings_.seed);
}

void ParticleEmitter::Play() {
  playing_ = true;
  cycleSeconds_ = 0.0F;
  rateCarry_ = 0.0F;
  nextBurst_ = 0;
  // Bursts at time zero appear at once, without waiting for the first Update.
  EmitBurstsUntil(0.0F, 0.0F);
}

void ParticleEmitter::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleEmitter::Prewarm(float seconds) {
  Play();
  // The last step is whatever is left: 0.05 s runs as one step of about 0.033 and one of about
  // 0.017. Zero or negative seconds amount to a plain Play.
  for (float left = seconds; left > 0.0F; left -= kPrewarmStepSeconds) Update(std::min(left, kPrewarmStepSeconds));
}

float ParticleEmitter::Random(float low, float high) {
  // An equal or reversed range yields its low end and draws nothing from the generator.
  if (high <= low) return low;
  return std::uniform_real_distribution<float>(low, high)(random_);
}

void ParticleEmitter::Spawn(float ageSeconds) {
  // At the cap new particles are dropped; older ones are not evicted to make room.
  if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
  const float half = settings_.spreadDegrees * 0.5F;
  const float radians =
      Random(settings_.directionDegrees - half, settings_.directionDegrees + half) * std::numbers::pi_v<float> / 180.0F;
  const float speed = Random(settings_.speedMin, settings_.speedMax);
  // The floor keeps the division by lifetime in DrawTinted away from zero.
  const float lifetime = std::max(1e-3F, Random(settings_.lifetimeMinSeconds, settings_.lifetimeMaxSeconds));
  if (ageSeconds >= lifetime) return;
  const Vector2 velocity{std::cos(radians) * speed, std::sin(radians) * speed};
  // Constant acceleration in closed form, so a particle born mid-update lands where it belongs.
  // With upward speed 2, gravity -10 and age 0.1 it has risen 0.2 - 0.05 = 0.15 and its speed is
  // down to 1.
  particles_.push_back(Particle{position + velocity * ageSeconds + settings_.gravity * (0.5F * ageSeconds * ageSeconds),
                                velocity + settings_.gravity * ageSeconds, ageSeconds, lifetime});
}

void ParticleEmitter::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn(0.0F);
}

// Fires the cycle's bursts due by `cycleTime`; `ageAtCycleTime` is how long ago, as seen from the
// end of the current update, the cycle was at `cycleTime`.
void ParticleEmitter::EmitBurstsUntil(float cycleTime, float ageAtCycleTime) {
  while (nextBurst_ < settings_.bursts.size() &&
         settings_.bursts[nextBurst_].timeSeconds <= cycleTime + kTimeToleranceSeconds) {
    // A burst at 0.2 handled at cycle time 0.25, itself 0.1 s before the update's end, is 0.15 s
    // old. The clamp covers bursts let in slightly early by the tolerance.
    const float age = ageAtCycleTime + std::max(0.0F, cycleTime - settings_.bursts[nextBurst_].timeSeconds);
    for (int i = 0; i < settings_.bursts[nextBurst_].count; ++i) Spawn(age);
    ++nextBurst_;
  }
}

void ParticleEmitter::Update(float dtSeconds) {
  const float dt = std::max(0.0F, dtSeconds);
  // Existing particles advance before anything is emitted: new ones are spawned already aged to
  // the end of this update and would otherwise move twice.
  for (Particle& p : particles_) {
    p.ageSeconds += dt;
    p.velocity = p.velocity + settings_.gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  // Culling before emission frees places under maxParticles for this update's particles.
  std::erase_if(particles_, [](const Particle& p) { return p.ageSeconds >= p.lifetimeSeconds; });
  const float duration = std::max(1e-3F, settings_.durationSeconds);
  // Anything emitted longer ago than a cycle plus a lifetime is dead by now: a long pause costs
  // no more than that.
  float remaining = std::min(dt, duration + std::max(settings_.lifetimeMinSeconds, settings_.lifetimeMaxSeconds));
  // Particles due within this update are spread over it and aged accordingly, so a long frame
  // (or a prewarm step) does not emit them all in one clump.
  while (playing_) {
    // A step stops at the cycle's end, so an update crossing it is split and the new cycle's
    // bursts get their own ages.
    const float step = std::min(remaining, duration - cycleSeconds_);
    rateCarry_ += settings_.ratePerSecond * step;
    // The fraction carries over: at 10 per second and 0.016 s steps the carry grows by 0.16, so
    // the seventh step reaches 1.12, emits one and keeps 0.12.
    const int due = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(due);
    remaining -= step;
    for (int k = 0; k < due; ++k) {
      // Each particle sits in the middle of its share of the step: two due in 0.1 s with nothing
      // remaining get ages 0.075 and 0.025.
      Spawn(remaining + step * (1.0F - (static_cast<float>(k) + 0.5F) / static_cast<float>(due)));
    }
    cycleSeconds_ += step;
    EmitBurstsUntil(cycleSeconds_, remaining);
    if (cycleSeconds_ < duration - kTimeToleranceSeconds) break;
    if (!settings_.looping) {
      playing_ = false;
      break;
    }
    cycleSeconds_ = 0.0F;
    nextBurst_ = 0;
    EmitBurstsUntil(0.0F, remaining);
    if (remaining <= 0.0F) break;
  }
}

void ParticleEmitter::Draw(Renderer& renderer, const Camera2D& camera) const {
  DrawTinted(renderer, camera, Color::White);
}

void ParticleEmitter::DrawTinted(Renderer& renderer, const Camera2D& camera, const Color& tint) const {
  if (particles_.empty()) return;
  const float ppu = camera.PixelsPerUnit();
  vertices_.clear();
  indices_.clear();
  for (const Particle& p : particles_) {
    const float life = p.ageSeconds / p.lifetimeSeconds;
    const SDL_Color c = (Color::Lerp(settings_.startColor, settings_.endColor, life) * tint).ToSdl();
    // Tested after conversion to bytes, so an alpha that rounds to zero also costs no vertices.
    if (c.a == 0) continue;
    const float half = (settings_.startSize + (settings_.endSize - settings_.startSize) * life) * ppu * 0.5F;
    const Vector2 at = camera.WorldToScreen(p.position);
    const int base = static_cast<int>(vertices_.size());
    if (settings_.shape == ParticleShape::Square) {
      for (const Vector2 corner :
           {Vector2{-1.0F, -1.0F}, Vector2{1.0F, -1.0F}, Vector2{1.0F, 1.0F}, Vector2{-1.0F, 1.0F}}) {
        const Vector2 v = at + corner * half;
        vertices_.push_back({{v.x, v.y}, c, {0.0F, 0.0F}});
      }
      indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      continue;
    }
    vertices_.push_back({{at.x, at.y}, c, {0.0F, 0.0F}});
    for (int i = 0; i < kCircleSegments; ++i) {
      const float angle = 2.0F * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments;
      vertices_.push_back({{at.x + half * std::cos(angle), at.y + half * std::sin(angle)}, c, {0.0F, 0.0F}});
      // The modulo closes the fan: the last segment, i = 7, joins rim vertex base + 8 back to base
      // + 1.
      indices_.insert(indices_.end(), {base, base + 1 + i, base + 1 + (i + 1) % kCircleSegments});
    }
  }
  renderer.DrawGeometry(vertices_, indices_);
}

}  // namespace stage
