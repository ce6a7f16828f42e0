/*
 * Builds a statue by adding its components in an order that lets later ones find earlier ones, and
 * registers two templates made this way. The templates share one builder and differ only in the
 * dropper component, which is passed as a type. A sun beam is created along with each statue but
 * stays still until it is played.
 */
#include "Content/Battle/StatueTemplates.h"

#include "Content/Battle/EntityParts.h"
#include "Content/Battle/GhostTemplates.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/GoldSpawnable.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/StatueBossDropper.h"
#include "Engine/Components/StatueDropper.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/Statue.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/render/ParticleSystem.h"

namespace Content {
namespace {

using Engine::Entities::EntityType;

// The statue stands about 4.5 units tall; its bar floats over the crown.
constexpr stage::Vector2 kStatueSize{1.8F, 4.5F};
// This is 0.6 above the top of the 4.5 tall body.
constexpr float kStatueBarHeightY = 5.1F;
constexpr stage::Vector2 kStatueBarSize{2.2F, 0.2F};

// `Dropper` must be a component with a SetPrefab that accepts the ghost template.
template <typename Dropper>
void BuildStatue(stage::Object& root) {
  // The updater and side come first: the others hook into them when they are created.
  root.AddComponent<Engine::Components::Updater>();
  root.AddComponent<Engine::Components::FactionComponent>();
  root.AddComponent<Engine::Components::Health>();
  root.AddComponent<Engine::Components::DamageReceiver>();
  auto& gold = root.AddComponent<Engine::Components::GoldSpawnable>();
  // Takes the time between payments, not a rate, so a larger value pays less often.
  gold.SetSpeed(kStatueGoldPeriodSeconds);
  gold.SetAmount(kStatueGoldPerSecond);
  root.AddComponent<Engine::Components::Shootable>();
  root.AddComponent<Engine::Entities::Statue>().SetType(EntityType::Statue);
  AddPhysicsBody(root, kStatueSize);
  AddSkeleton(root, "Statue");
  AddHealthBar(root, kStatueBarHeightY, kStatueBarSize);
  root.AddComponent<Dropper>().SetPrefab(GhostTemplate(EntityType::Statue));
  // The beam is a child of the statue, and this pointer is how the statue's component reaches it
  // to have it played.
  root.GetComponent<Engine::Entities::Statue>()->sunBeam = &AddSunBeam(root);
}

}  // namespace

// Warm motes drifting down over the statue from above its crown, once, as the battle begins.
stage::ParticleSystem& AddSunBeam(stage::Object& root) {
  // At 45 motes a second for 1.6 seconds about 72 are released, which stays under the limit of 90.
  // Raising the rate or the duration needs a higher limit, or the last motes are held back.
  stage::ParticleSettings light;
  light.maxParticles = 90;
  light.durationSeconds = 1.6F;
  light.looping = false;
  light.ratePerSecond = 45.0F;
  light.lifetimeMinSeconds = 1.2F;
  light.lifetimeMaxSeconds = 1.8F;
  // At a steady speed a mote falls between 1.92 (1.6 for 1.2 seconds) and 5.04 units (2.8 for 1.8
  // seconds). Starting at a height of 6, it fades out before it reaches the ground.
  light.speedMin = 1.6F;
  light.speedMax = 2.8F;
  light.directionDegrees = -90.0F;
  light.spreadDegrees = 18.0F;
  light.startSize = 0.34F;
  light.endSize = 0.12F;
  light.startColor = stage::Color{1.0F, 0.93F, 0.55F, 0.85F};
  // The alpha ends at 0, so motes fade away instead of vanishing at the end of their life.
  light.endColor = stage::Color{1.0F, 0.82F, 0.30F, 0.0F};
  light.shape = stage::ParticleShape::Circle;
  stage::Object& beam = root.AddChild("SunBeam");
  // 4.5 + 1.5 puts the source at a height of 6, which is 0.9 above the health bar.
  beam.GetTransform().SetLocalPosition({0.0F, kStatueSize.y + 1.5F, 0.0F});
  auto& particles = beam.AddComponent<stage::ParticleSystem>(light);
  // Left on, the beam would start by itself when the object wakes.
  particles.playOnAwake = false;
  particles.SetSortingOrder(6);
  return particles;
}

void RegisterStatueTemplates() {
  stage::Templates::Register(kStatueTemplate, BuildStatue<Engine::Components::StatueDropper>);
  stage::Templates::Register(kBossLevelStatueTemplate, BuildStatue<Engine::Components::StatueBossDropper>);
}

}  // namespace Content
