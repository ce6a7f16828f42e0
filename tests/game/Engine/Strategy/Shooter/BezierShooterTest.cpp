/*
 * Checks the arrow that BezierShooter makes: the damage and faction it carries, the target kind it
 * names, where it is aimed and when it goes away. Each shot takes the target from the shooter
 * entity at that moment, so tests set or kill the target before calling Shoot. Unlike the effect
 * shooters, it makes an arrow even when the target is dead.
 */
#include <gtest/gtest.h>

#include "Engine/Components/DamageDealer.h"
#include "Engine/Strategy/Shooter/BezierShooter.h"
#include "game/Engine/Strategy/ProjectileFixture.h"

namespace Engine::Strategy::Shooter {
namespace {

class BezierShooterTest : public testing::ProjectileTest {};

TEST_F(BezierShooterTest, TheArrowCarriesTheArchersDamageUpgradesAndBoostersIncluded) {
  BezierShooter shooter(provider_, false);
  Entities::Entity* arrow = shooter.Shoot(*shooter_, false);
  ASSERT_NE(arrow, nullptr);
  ExpectCarriedDamage(*arrow);
  // The arrow must belong to the archer's world and side, as its hits are dealt on the archer's
  // behalf.
  EXPECT_EQ(arrow->EntityManager(), world_.get());
  EXPECT_EQ(arrow->GetObject().GetComponent<Components::FactionComponent>()->Faction(), Entities::FactionType::Ally);
}

TEST_F(BezierShooterTest, AFakeShotIsMarkedAndNamesItsTargetsKind) {
  Entities::Entity& giant = Make<Engine::testing::Sword>("Giant", Entities::FactionType::Enemy, Entities::EntityType::Giant);
  shooter_->SetEnemyTarget(&giant);
  BezierShooter shooter(provider_, true);
  // Shoot returns the base entity; the cast is needed to reach TargetType, and the check below
  // also fails if another class was made.
  auto* arrow = dynamic_cast<Entities::Arrow*>(shooter.Shoot(*shooter_, true));
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->TargetType(), Entities::EntityType::Giant);
  EXPECT_TRUE(arrow->GetObject().GetComponent<Components::DamageDealer>()->IsFake());
}

TEST_F(BezierShooterTest, ADeadTargetIsNotAimedAt) {
  Entities::Entity& giant = Make<Engine::testing::Sword>("Giant", Entities::FactionType::Enemy, Entities::EntityType::Giant);
  shooter_->SetEnemyTarget(&giant);
  // Killed after being set as target, so the shooter still refers to it and has to check that it
  // is alive when shooting.
  giant.KillMe();
  BezierShooter shooter(provider_, false);
  auto* arrow = dynamic_cast<Entities::Arrow*>(shooter.Shoot(*shooter_, false));
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->TargetType(), Entities::EntityType::Unknown);
  // To the end of the archer's reach, a little past it, at the shoot height.
  EXPECT_EQ(arrow->GetObject().GetTransform().LocalPosition().x, 1.0F + 8.0F + 0.5F);
  EXPECT_EQ(arrow->GetObject().GetTransform().LocalPosition().y, 2.0F);
}

TEST_F(BezierShooterTest, AnArrowAimsAboveAndPastALiveTargetAndGoesAfterLanding) {
  Entities::Entity& giant = Make<Engine::testing::Sword>("Giant", Entities::FactionType::Enemy, Entities::EntityType::Giant);
  giant.GetObject().GetTransform().SetLocalPosition({4.0F, 0.0F, 0.0F});
  shooter_->SetEnemyTarget(&giant);
  BezierShooter shooter(provider_, false);
  Entities::Entity* arrow = shooter.Shoot(*shooter_, false);
  ASSERT_NE(arrow, nullptr);
  // The arrow's transform already holds the aim point when Shoot returns: target x 4.0 plus 0.5
  // gives 4.5, and y is 0.5 above the ground position.
  EXPECT_EQ(arrow->GetObject().GetTransform().LocalPosition().x, 4.5F);
  EXPECT_EQ(arrow->GetObject().GetTransform().LocalPosition().y, 0.5F);
  // 150 frames of 1/60 second make 2.5 seconds, enough for the flight and the removal after
  // landing.
  for (int frame = 0; frame < 150; ++frame) Frame(1.0 / 60.0);
  EXPECT_FALSE(arrow->IsAlive());
}

}  // namespace
}  // namespace Engine::Strategy::Shooter
