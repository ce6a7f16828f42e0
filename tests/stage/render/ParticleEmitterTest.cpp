/*
 * Drives a particle emitter with hand-picked time steps and checks how many particles live and how
 * they move. Each test starts from the same steady settings, changes the few that matter to it,
 * then starts emission with Play, Prewarm or Emit and moves time on with Update. No real clock is
 * involved, so the expected counts follow from rate, bursts and step lengths.
 */
#include "stage/render/ParticleEmitter.h"

#include <gtest/gtest.h>

namespace stage {
namespace {

// The ten-second lifetime and the cap of 1000 keep ageing and the limit out of a test's counts
// unless it overrides them.
ParticleSettings Steady(float rate) {
  ParticleSettings settings;
  settings.ratePerSecond = rate;
  settings.lifetimeMinSeconds = settings.lifetimeMaxSeconds = 10.0F;
  settings.maxParticles = 1000;
  return settings;
}

TEST(ParticleEmitterTest, RateAndBurstsEmitTheirCountsOverTime) {
  ParticleSettings settings = Steady(10.0F);
  settings.durationSeconds = 2.0F;
  // The bursts are given out of time order, so the emitter must not rely on the list being sorted.
  settings.bursts = {{1.0F, 5}, {0.0F, 3}};
  ParticleEmitter emitter(settings);
  EXPECT_TRUE(emitter.Particles().empty()) << "nothing before Play";
  emitter.Play();
  EXPECT_EQ(emitter.Particles().size(), 3U) << "the burst at time 0 fires on Play";
  for (int i = 0; i < 60; ++i) emitter.Update(1.0F / 60.0F);
  // Sixty steps of 1/60 s make one second: 10 particles by rate, 3 from the start and 5 from the
  // burst at 1.0.
  EXPECT_EQ(emitter.Particles().size(), 3U + 5U + 10U);
  emitter.Update(1.0F);
  // At 2.0 s the cycle wraps, so the burst at time 0 fires again, while the one at 1.0 is not yet
  // due.
  EXPECT_EQ(emitter.Particles().size(), 3U + 5U + 20U + 3U) << "looping restarts the cycle's bursts";
}

TEST(ParticleEmitterTest, StopEndsEmissionAndParticlesDieOfAge) {
  ParticleSettings settings = Steady(100.0F);
  settings.lifetimeMinSeconds = settings.lifetimeMaxSeconds = 0.5F;
  ParticleEmitter emitter(settings);
  emitter.Play();
  emitter.Update(0.25F);
  ASSERT_EQ(emitter.Particles().size(), 25U);
  emitter.Stop();
  EXPECT_FALSE(emitter.IsPlaying());
  EXPECT_TRUE(emitter.IsAlive()) << "emitted particles live on after Stop";
  // The clock now stands at 0.55 s, so particles born before about 0.05 s have passed their 0.5 s
  // while later ones remain.
  emitter.Update(0.3F);
  EXPECT_LT(emitter.Particles().size(), 25U) << "the oldest have died";
  EXPECT_GT(emitter.Particles().size(), 0U);
  // At 0.75 s even a particle born just before Stop at 0.25 s has used up its lifetime.
  emitter.Update(0.2F);
  EXPECT_EQ(emitter.Particles().size(), 0U);
  EXPECT_FALSE(emitter.IsAlive());

  emitter.Play();
  emitter.Update(0.1F);
  // With true, Stop also removes the living particles at once instead of letting them age.
  emitter.Stop(true);
  EXPECT_TRUE(emitter.Particles().empty());
}

TEST(ParticleEmitterTest, OneShotEffectsStopAtTheEndOfTheirDuration) {
  ParticleSettings settings = Steady(0.0F);
  settings.looping = false;
  settings.durationSeconds = 0.5F;
  settings.bursts = {{0.0F, 4}};
  ParticleEmitter emitter(settings);
  emitter.Play();
  emitter.Update(0.6F);
  EXPECT_FALSE(emitter.IsPlaying());
  EXPECT_EQ(emitter.Particles().size(), 4U);
}

TEST(ParticleEmitterTest, PrewarmLooksLikeARunningEffect) {
  ParticleSettings settings = Steady(20.0F);
  settings.lifetimeMinSeconds = settings.lifetimeMaxSeconds = 1.0F;
  ParticleEmitter emitter(settings);
  emitter.Prewarm(3.0F);
  EXPECT_TRUE(emitter.IsPlaying());
  EXPECT_NEAR(static_cast<double>(emitter.Particles().size()), 20.0, 1.0) << "steady state: rate x lifetime";
}

TEST(ParticleEmitterTest, MotionFollowsSpeedDirectionAndGravity) {
  ParticleSettings settings = Steady(0.0F);
  settings.speedMin = settings.speedMax = 2.0F;
  settings.directionDegrees = 0.0F;
  settings.spreadDegrees = 0.0F;
  settings.gravity = {0.0F, -10.0F};
  ParticleEmitter emitter(settings);
  emitter.position = {1.0F, 1.0F};
  // Emit works without Play, and the zero rate adds no others, so front() is this particle.
  emitter.Emit(1);
  for (int i = 0; i < 100; ++i) emitter.Update(0.01F);
  const Particle& p = emitter.Particles().front();
  EXPECT_NEAR(p.position.x, 3.0F, 1e-3F);
  // Gravity alone moves it by -10 x 1² / 2 = -5. Adding velocity in steps of 0.01 s can be off by
  // about 0.05, hence the wider tolerance.
  EXPECT_NEAR(p.position.y, 1.0F - 5.0F, 0.06F);
  EXPECT_NEAR(p.velocity.y, -10.0F, 1e-3F);
}

TEST(ParticleEmitterTest, TheCapHoldsAndTheSeedMakesRunsRepeatable) {
  ParticleSettings settings = Steady(1000.0F);
  // The rate asks for 1000 x 0.2 = 200 particles, well over this cap.
  settings.maxParticles = 50;
  settings.spreadDegrees = 180.0F;
  settings.speedMin = 0.5F;
  ParticleEmitter first(settings);
  ParticleEmitter second(settings);
  for (ParticleEmitter* emitter : {&first, &second}) {
    emitter->Play();
    emitter->Update(0.2F);
  }
  ASSERT_EQ(first.Particles().size(), 50U);
  for (std::size_t i = 0; i < first.Particles().size(); ++i) {
    EXPECT_EQ(first.Particles()[i].velocity, second.Particles()[i].velocity);
  }
}

}  // namespace
}  // namespace stage
