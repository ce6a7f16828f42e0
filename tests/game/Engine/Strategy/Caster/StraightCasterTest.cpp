/*
 * Checks the life of the single ray a StraightCaster holds between Begin and End.
 */
#include <gtest/gtest.h>

#include "Engine/Strategy/Caster/StraightCaster.h"
#include "game/Engine/Strategy/ProjectileFixture.h"

namespace Engine::Strategy::Caster {
namespace {

class StraightCasterTest : public testing::ProjectileTest {};

TEST_F(StraightCasterTest, OneRayAtTheShootPositionWithTheStatuesDamageUntilTheEnd) {
  StraightCaster caster(provider_);
  caster.Begin(*shooter_);
  // A second Begin while the ray is out must not create another.
  caster.Begin(*shooter_);
  ASSERT_EQ(provider_->made.size(), 1U);
  Entities::Entity& ray = *provider_->made.front();
  ExpectCarriedDamage(ray);
  EXPECT_EQ(ray.GetObject().Parent(), &shooter_->GetObject());
  // The height 2 is the y of the fixture's shoot position.
  EXPECT_EQ(ray.GetObject().GetTransform().LocalPosition().y, 2.0F);
  caster.End();
  EXPECT_FALSE(ray.IsAlive());
  // Ending twice must be harmless.
  caster.End();
}

}  // namespace
}  // namespace Engine::Strategy::Caster
