// A battle with a shooter and a provider of projectiles that carry the parts shots write to.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Components/ArrowMove.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/MeleeDamageDealer.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/Arrow.h"
#include "Engine/Strategy/Provider/IProvider.h"
#include "game/Engine/WorldFixture.h"

namespace Engine::Strategy::testing {

// Stands in for the real projectile creators. Each projectile is a bare object with the components
// a shot needs, and a test looks at the results through the list.
class ProjectileProvider final : public Provider::IProvider {
 public:
  // The entity manager and the creator are ignored, so the projectile is not added to a world
  // here. Of the arguments, only the faction has an effect.
  Entities::Entity* CreateInstance(Manager::IEntityManager*, Entities::FactionType factionType,
                                   const Provider::IEntityCreator*) override {
    stage::Object& object = stage::Object::Create("Projectile");
    auto& arrow = object.AddComponent<Entities::Arrow>();
    object.AddComponent<Components::Updater>();
    object.AddComponent<Components::FactionComponent>().SetFaction(factionType);
    object.AddComponent<Components::MeleeDamageDealer>();
    object.AddComponent<Components::Shootable>();
    // Without a body a flight lands at its target at once.
    object.AddComponent<Components::ArrowMove>();
    // Plain pointers in order of creation. Nothing removes an entry when its projectile dies, so
    // the size counts every shot made.
    made.push_back(&arrow);
    return &arrow;
  }
  void SetDefaultConfig(Entities::FactionType, Entities::Entity&, const Provider::IEntityCreator*) override {}

  std::vector<Entities::Arrow*> made;
};

class ProjectileTest : public Engine::testing::WorldTest {
 protected:
  ProjectileTest() {
    // The shooter is built from the fixture's Sword class but typed as an Archer.
    Entities::Entity& shooter = Make<Engine::testing::Sword>("Shooter", Entities::FactionType::Ally, Entities::EntityType::Archer);
    shooter_ = &shooter.GetObject().AddComponent<Components::Shootable>();
    // The skill, boost and phalanx numbers all differ, so a value copied into the wrong one of
    // them is noticed.
    shooter_->Amount = {6.0F, 10.0F};
    shooter_->SkillDamage = 4.0F;
    shooter_->BoostDamage = 2.0F;
    shooter_->DamageStats["phalanx-1"] = 10.0F;
    shooter_->SetShootPosition([] { return stage::Vector3{1.0F, 2.0F, 0.0F}; });
    shooter.GetObject().AddComponent<Components::MeleeDamageDealer>().SetRange(8.0F);
    // Added last, when all its components are in place.
    world_->AddEntity(shooter);
  }

  // The shooter's numbers reached the projectile.
  void ExpectCarriedDamage(const Entities::Entity& projectile) const {
    // Needs a projectile with a Shootable, as the pointer is used unchecked. The skill and boost
    // damage are compared with the constructor's literals, so a test that changes them on the
    // shooter cannot use this helper.
    const auto& stats = *projectile.GetObject().GetComponent<Components::Shootable>();
    EXPECT_EQ(stats.Amount, shooter_->Amount);
    EXPECT_EQ(stats.SkillDamage, 4.0F);
    EXPECT_EQ(stats.BoostDamage, 2.0F);
    EXPECT_EQ(stats.DamageStats, shooter_->DamageStats);
  }

  std::shared_ptr<ProjectileProvider> provider_ = std::make_shared<ProjectileProvider>();
  Components::Shootable* shooter_ = nullptr;
};

}  // namespace Engine::Strategy::testing
