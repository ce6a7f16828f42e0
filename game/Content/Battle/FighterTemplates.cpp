#include "Content/Battle/FighterTemplates.h"

#include "Content/Battle/UnitParts.h"
#include "Engine/Behavior/CommonBehavior.h"
#include "Engine/Components/BeatenComponent.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/HasBehavior.h"
#include "Engine/Components/MeleeDamageDealer.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/PointComponent.h"
#include "Engine/Components/RangeDamageDealer.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/Soldiering.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/Archer.h"
#include "Engine/Entities/Boss.h"
#include "Engine/Entities/Giant.h"
#include "Engine/Entities/Healer.h"
#include "Engine/Entities/Minion.h"
#include "Engine/Entities/Spear.h"
#include "Engine/Entities/Sword.h"
#include "Engine/Entities/Wizard.h"
#include "stage/behavior/BehaviorTreeRunner.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/core/Transform.h"
#include "stage/render/ParticleSystem.h"
#include "Varnhold/Pvp/Battle/MovePvp.h"

namespace Content {
namespace {

using Engine::Entities::EntityType;
using stage::Color;

// The size of a kind's contact box and the height of its bar, by how tall its figure is drawn.
struct Build {
  stage::Vector2 size;
  float barHeightY;
};
constexpr Build kStandard{{0.5F, 1.0F}, 2.0F};
constexpr Build kLegend{{0.55F, 1.15F}, 2.25F};
constexpr Build kGiant{{0.9F, 1.8F}, 3.05F};
constexpr Build kBoss{{1.0F, 2.1F}, 3.5F};
constexpr Build kMinion{{0.4F, 0.7F}, 1.35F};

// The parts every soldier has, in the order they look each other up: the class first, so that
// the others find their entity when they are made.
template <typename Unit, typename Dealer>
Unit& BuildFighter(stage::Object& root, EntityType kind, const char* script, const Build& build) {
  root.AddComponent<Engine::Components::Updater>();
  auto& unit = root.AddComponent<Unit>();
  unit.SetType(kind);
  AddUnitBody(root, kind, build.size);
  root.AddComponent<Engine::Components::FactionComponent>();
  root.AddComponent<Varnhold::Pvp::MovePvp>();
  root.AddComponent<Engine::Components::Shootable>();
  AddUnitHealth(root, build.barHeightY);
  root.AddComponent<Dealer>();
  root.AddComponent<Engine::Components::Soldiering>();
  root.AddComponent<Engine::Components::BeatenComponent>();
  root.AddComponent<Engine::Behavior::CommonBehavior>();
  root.AddComponent<Engine::Components::PointComponent>();
  root.AddComponent<stage::BehaviorTreeRunner>(script);
  root.AddComponent<Engine::Components::HasBehavior>();
  AddDeathTriggers(root, kind);
  return unit;
}

// A puff of dust where a heavy blow lands, `forward` ahead of the unit; played by the blow.
stage::Object& DustEffect(stage::Object& root, const char* name, stage::Vector3 at, float size, const Color& color) {
  stage::ParticleSettings dust;
  dust.looping = false;
  dust.durationSeconds = 0.4F;
  dust.ratePerSecond = 0.0F;
  dust.bursts = {{0.0F, 24}};
  dust.lifetimeMinSeconds = 0.35F;
  dust.lifetimeMaxSeconds = 0.7F;
  dust.speedMin = 1.0F * size;
  dust.speedMax = 2.6F * size;
  dust.directionDegrees = 90.0F;
  dust.spreadDegrees = 150.0F;
  dust.gravity = {0.0F, -3.0F};
  dust.startSize = 0.16F * size;
  dust.endSize = 0.45F * size;
  dust.startColor = color;
  dust.endColor = color.WithAlpha(0.0F);
  dust.shape = stage::ParticleShape::Circle;
  stage::Object& effect = root.AddChild(name);
  effect.GetTransform().SetLocalPosition(at);
  auto& particles = effect.AddComponent<stage::ParticleSystem>(dust);
  particles.playOnAwake = false;
  particles.SetSortingOrder(5);
  return effect;
}

const Color kDust = Color::FromBytes(170, 150, 120, 220);

using Melee = Engine::Components::MeleeDamageDealer;
using Ranged = Engine::Components::RangeDamageDealer;

}  // namespace

void RegisterFighterTemplates() {
  const auto path = [](EntityType kind) { return UnitTemplatePath(kind); };
  stage::Templates::Register(path(EntityType::Sword), [](stage::Object& root) {
    BuildFighter<Engine::Entities::Sword, Melee>(root, EntityType::Sword, kSoldierScript, kStandard);
  });
  stage::Templates::Register(path(EntityType::Archer), [](stage::Object& root) {
    BuildFighter<Engine::Entities::Archer, Ranged>(root, EntityType::Archer, kRangedScript, kStandard);
  });
  stage::Templates::Register(path(EntityType::Spear), [](stage::Object& root) {
    BuildFighter<Engine::Entities::Spear, Melee>(root, EntityType::Spear, kSoldierScript, kStandard);
  });
  // The booster's golden spearman fights as a spearman does.
  stage::Templates::Register(path(EntityType::SpearLegend), [](stage::Object& root) {
    BuildFighter<Engine::Entities::Spear, Melee>(root, EntityType::SpearLegend, kSoldierScript, kLegend);
  });
  stage::Templates::Register(path(EntityType::Wizard), [](stage::Object& root) {
    BuildFighter<Engine::Entities::Wizard, Ranged>(root, EntityType::Wizard, kRangedScript, kStandard);
  });
  stage::Templates::Register(path(EntityType::Healer), [](stage::Object& root) {
    BuildFighter<Engine::Entities::Healer, Ranged>(root, EntityType::Healer, kHealerScript, kStandard);
  });
  stage::Templates::Register(path(EntityType::Minion), [](stage::Object& root) {
    BuildFighter<Engine::Entities::Minion, Melee>(root, EntityType::Minion, kSoldierScript, kMinion);
  });
  stage::Templates::Register(path(EntityType::Giant), [](stage::Object& root) {
    auto& giant = BuildFighter<Engine::Entities::Giant, Melee>(root, EntityType::Giant, kSoldierScript, kGiant);
    giant.SetAttackEffect(&DustEffect(root, "AttackEffect", {1.4F, 0.1F, 0.0F}, 1.0F, kDust));
  });
  stage::Templates::Register(path(EntityType::Boss), [](stage::Object& root) {
    auto& boss = BuildFighter<Engine::Entities::Boss, Melee>(root, EntityType::Boss, kBossScript, kBoss);
    boss.SetAttackEffect(&DustEffect(root, "AttackEffect", {1.6F, 0.1F, 0.0F}, 1.1F, kDust));
    boss.SetFootEffect(&DustEffect(root, "FootEffect", {0.0F, 0.0F, 0.0F}, 1.8F, kDust));
  });
}

}  // namespace Content
