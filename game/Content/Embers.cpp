/*
 * Adds one particle emitter near the bottom of the scene, whose glowing specks drift up, shrink
 * and fade.
 */
#include "Content/LaunchBuilders.h"
#include "Varnhold/UI/Common/Prewarm.h"
#include "stage/core/Transform.h"
#include "stage/render/ParticleSystem.h"

namespace Content::Launch {

void BuildEmbers(stage::Scene& scene) {
  stage::ParticleSettings embers;
  // Leaves headroom: 16 a second living at most 5.5 seconds is about 88 alive at once.
  embers.maxParticles = 120;
  embers.durationSeconds = 4.0F;
  embers.ratePerSecond = 16.0F;
  embers.lifetimeMinSeconds = 3.0F;
  embers.lifetimeMaxSeconds = 5.5F;
  embers.speedMin = 0.5F;
  embers.speedMax = 1.1F;
  embers.directionDegrees = 90.0F;
  embers.spreadDegrees = 110.0F;
  embers.gravity = {0.05F, 0.08F};
  embers.startSize = 0.09F;
  embers.endSize = 0.02F;
  embers.startColor = {1.0F, 0.72F, 0.32F, 0.95F};
  // Alpha ends at 0, so an ember fades out instead of vanishing abruptly.
  embers.endColor = {1.0F, 0.35F, 0.18F, 0.0F};
  embers.shape = stage::ParticleShape::Circle;
  embers.seed = 7;

  stage::Object& object = scene.CreateObject("Embers");
  object.GetTransform().SetLocalPosition({0.0F, -4.2F, 0.0F});
  auto& particles = object.AddComponent<stage::ParticleSystem>(embers);
  // Starting is left to the Prewarm component added below.
  particles.playOnAwake = false;
  particles.SetSortingOrder(10);
  object.AddComponent<Varnhold::UI::Prewarm>().particle = &particles;
}

}  // namespace Content::Launch
