/*
 * Checks the shooters that place an effect at a target instead of sending an arrow, and the
 * spawner that summons for a shooter. The tests set a target on the shooter, call Shoot and look
 * at the entity the provider made. With no living target nothing is made, so Shoot may return
 * nullptr.
 */
#include <gtest/gtest.h>

#include "Engine/Components/DamageDealer.h"
#include "Engine/Strategy/Shooter/HealerShooter.h"
#include "Engine/Strategy/Shooter/MagicShooter.h"
#include "Engine/Strategy/Spawner/MagicSpawner.h"
#include "game/Engine/Strategy/ProjectileFixture.h"

namespace Engine::Strategy::Shooter {
namespace {

class EffectShootersTest : public testing::ProjectileTest {
 protected:
  // Making the target also sets it on the shooter, so a test may call this for its effect and
  // ignore the result.
  Entities::Entity& Target(float x) {
    Entities::Entity& target = Make<Engine::testing::Sword>("Target", Entities::FactionType::Enemy, Entities::EntityType::Sword);
    target.GetObject().GetTransform().SetLocalPosition({x, 0.0F, 0.0F});
    shooter_->SetEnemyTarget(&target);
    return target;
  }
};

TEST_F(EffectShootersTest, ADeadOrMissingTargetGetsNoEffect) {
  HealerShooter healer(provider_);
  MagicShooter magic(provider_);
  EXPECT_EQ(healer.Shoot(*shooter_, false), nullptr);
  Target(3.0F).KillMe();
  EXPECT_EQ(healer.Shoot(*shooter_, false), nullptr);
  EXPECT_EQ(magic.Shoot(*shooter_, false), nullptr);
  // Null results alone would not show this: the provider must not even have been asked for an
  // entity that is then dropped.
  EXPECT_TRUE(provider_->made.empty());
}

TEST_F(EffectShootersTest, TheBlastStandsWhereTheTargetStoodAtTheShot) {
  Entities::Entity& target = Target(3.0F);
  MagicShooter magic(provider_);
  Entities::Entity* blast = magic.Shoot(*shooter_, true);
  ASSERT_NE(blast, nullptr);
  // The target moves from 3 to 9 after the shot, and the blast must stay at 3 because the position
  // is copied, not followed.
  target.GetObject().GetTransform().SetLocalPosition({9.0F, 0.0F, 0.0F});
  EXPECT_EQ(blast->GetObject().GetTransform().LocalPosition().x, 3.0F);
  EXPECT_TRUE(blast->GetObject().GetComponent<Components::DamageDealer>()->IsFake());
  EXPECT_EQ(blast->EntityManager(), world_.get());
}

TEST_F(EffectShootersTest, TheHealSitsOnTheAllyItHeals) {
  Target(5.0F);
  HealerShooter healer(provider_);
  Entities::Entity* heal = healer.Shoot(*shooter_, true);
  ASSERT_NE(heal, nullptr);
  EXPECT_EQ(heal->GetObject().GetTransform().LocalPosition().x, 5.0F);
  // The shot was fired with the fake flag set, yet the heal is not marked fake, unlike the blast
  // above.
  EXPECT_FALSE(heal->GetObject().GetComponent<Components::DamageDealer>()->IsFake());
}

TEST_F(EffectShootersTest, NoSummoningWhenFakeOrWithoutALevel) {
  Spawner::MagicSpawner spawner;
  EXPECT_EQ(spawner.Spawn(*shooter_, true), nullptr);
  // A real shot also gives nothing here, since the shooter has no summoning level.
  EXPECT_EQ(spawner.Spawn(*shooter_, false), nullptr);
}

}  // namespace
}  // namespace Engine::Strategy::Shooter
