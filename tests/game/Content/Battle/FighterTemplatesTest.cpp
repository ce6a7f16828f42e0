// The unit templates at work: the real provider builds every kind from its shipped record into
// the template's components, and an archer and a sword built that way meet on a small battlefield.
#include "Content/Battle/FighterTemplates.h"

#include <gtest/gtest.h>

#include "Content/Battle/BattleTemplates.h"
#include "Content/Battle/UnitParts.h"
#include "Engine/Components/DamageDealer.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Entities/Archer.h"
#include "Engine/Entities/Soldier.h"
#include "Engine/Strategy/Provider/CreatorConfig.h"
#include "Engine/Strategy/Provider/EntityProvider.h"
#include "Engine/Utils/PhysicsUtils.h"
#include "game/Engine/FighterFixture.h"
#include "stage/core/Templates.h"
#include "stage/core/Transform.h"
#include "stage/physics/Collider2D.h"
#include "stage/physics/PhysicsWorld2D.h"
#include "stage/res/Resources.h"

namespace Content {
namespace {

using Engine::Entities::EntityType;
using Engine::Entities::FactionType;
using Engine::Strategy::Provider::CreatorConfig;
using Engine::Strategy::Provider::EntityProvider;
using Engine::Utils::PhysicsUtils;

class FighterTemplatesTest : public Engine::testing::FighterBattleTest {
 protected:
  FighterTemplatesTest() {
    RegisterBattleTemplates();
    // A failed parse is recorded with EXPECT because gtest's ASSERT macros return from the
    // function, which a constructor does not allow. The fixture is still built in that case, with
    // config_ left default-constructed.
    auto parsed = CreatorConfig::Parse(stage::Resources::LoadText("Configs/entity_creator_v2").ValueOr(""));
    EXPECT_TRUE(parsed) << parsed.Error();
    if (parsed) config_ = std::move(parsed).Value();
  }

  // A unit of the kind as the level view makes one: the provider over the kind's template and record.
  Engine::Entities::Entity* Create(EntityType kind, FactionType side, stage::Vector3 at) {
    // The template and the record are looked up by the same kind, so a unit never mixes two kinds'
    // data. The unit is not passed to AddEntity here; a test that wants it to fight does that
    // itself, after any further setup.
    EntityProvider provider(kind, stage::Templates::Load(UnitTemplatePath(kind)));
    Engine::Entities::Entity* unit = provider.CreateInstance(world_.get(), side, config_.GetEntityCreator(kind));
    if (unit == nullptr) return nullptr;
    unit->GetTransform().SetLocalPosition(at);
    return unit;
  }

  CreatorConfig config_;
};

TEST_F(FighterTemplatesTest, EveryKindTakesItsRecordIntoItsTemplatesComponents) {
  for (EntityType kind : {EntityType::Miner, EntityType::Sword, EntityType::Archer, EntityType::Spear,
                          EntityType::Wizard, EntityType::Giant, EntityType::Minion, EntityType::Boss,
                          EntityType::Healer, EntityType::SpearLegend, EntityType::ArcherTower}) {
    const std::string name(Engine::Entities::EntityTypeNames().Name(kind));
    Engine::Entities::Entity* unit = Create(kind, FactionType::Ally, {});
    // An ASSERT leaves the whole test, so the kinds later in the list go unchecked after a null
    // unit; the EXPECT checks below let the loop carry on. The name in each message tells which
    // kind failed.
    ASSERT_NE(unit, nullptr) << name;
    // Expected values come from the same record the provider was given, not from literals, so
    // rebalancing the config does not break these checks.
    const auto* record = config_.GetEntityCreator(kind);
    const stage::Object& object = unit->GetObject();
    EXPECT_EQ(unit->Type(), kind) << name;
    const auto* shootable = object.GetComponent<Engine::Components::Shootable>();
    ASSERT_NE(shootable, nullptr) << name;
    EXPECT_FLOAT_EQ(shootable->Speed, record->SpeedAttack()) << name;
    EXPECT_EQ(shootable->Amount.size(), 2U) << name;
    ASSERT_NE(object.GetComponent<Engine::Components::DamageDealer>(), nullptr) << name;
    EXPECT_FLOAT_EQ(object.GetComponent<Engine::Components::DamageDealer>()->Range(), static_cast<float>(record->Range()))
        << name;
    ASSERT_NE(object.GetComponent<Engine::Components::Move>(), nullptr) << name;
    EXPECT_FLOAT_EQ(object.GetComponent<Engine::Components::Move>()->Speed(), record->SpeedMove()) << name;
    const stage::Collider2D* collider = PhysicsUtils::GetCollider(*unit);
    ASSERT_NE(collider, nullptr) << name;
    EXPECT_EQ(collider->Layer(), PhysicsUtils::kUnitLayer) << name;
    // The tower's archer takes no blows.
    if (kind == EntityType::ArcherTower) continue;
    // Only the health checks follow the skip, so ArcherTower is still held to the speed, range,
    // movement and collider checks above. A check that applies to it too has to go before the
    // skip.
    ASSERT_NE(object.GetComponent<Engine::Components::Health>(), nullptr) << name;
    EXPECT_FLOAT_EQ(object.GetComponent<Engine::Components::Health>()->GetMaxHealth(), static_cast<float>(record->Health()))
        << name;
  }
}

// In a battle's world units hear no other unit, but the arrow still reaches its target.
TEST_F(FighterTemplatesTest, AnArcherFromItsTemplateShootsASwordFromItsTemplateWithTheArrowTemplate) {
  PhysicsUtils::KeepUnitsApart(physics_->Physics());
  // Confirmed before a unit exists, so the hit further down is known to happen with unit-to-unit
  // collisions switched off.
  EXPECT_FALSE(physics_->Physics().LayersCollide(PhysicsUtils::kUnitLayer, PhysicsUtils::kUnitLayer));
  Engine::Entities::Entity* archer = Create(EntityType::Archer, FactionType::Ally, {-2.0F, 0.0F, 0.0F});
  Engine::Entities::Entity* sword = Create(EntityType::Sword, FactionType::Enemy, {9.0F, 0.0F, 0.0F});
  ASSERT_NE(archer, nullptr);
  ASSERT_NE(sword, nullptr);
  // The cast is unchecked and relies on the Archer kind being built as a Soldier. The defence
  // position equals the spawn point and is set before the archer joins the world.
  static_cast<Engine::Entities::Soldier*>(archer)->DefensePosition = {-2.0F, 0.0F, 0.0F};
  world_->AddEntity(*archer);
  world_->AddEntity(*sword);
  auto& swordHealth = *sword->GetObject().GetComponent<Engine::Components::Health>();
  // Read before the first step, so a later drop below it can only come from the fight.
  const float full = swordHealth.GetCurrentHealth();
  Play(10);
  sword->GetObject().GetComponent<Engine::Components::Move>()->MoveToEnemy();
  // The units start 11 apart, from x = -2 to x = 9. The limit of 1800 makes a fight without a hit
  // fail instead of running forever.
  ASSERT_TRUE(PlayUntil([&] { return swordHealth.GetCurrentHealth() < full; }, 1800)) << "an arrow reaches the sword";
  // Compares positions at the moment of the first damage: with the archer still at x = -2, the
  // sword has to be beyond x = -1. A sword that was hurt only on arriving next to the archer would
  // fail.
  EXPECT_GT(sword->GetTransform().LocalPosition().x, archer->GetTransform().LocalPosition().x + 1.0F)
      << "hit before it reached the archer";
}

}  // namespace
}  // namespace Content
