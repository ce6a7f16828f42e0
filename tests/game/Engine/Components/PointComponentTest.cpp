/*
 * Checks the strength number of an entity: its health left plus its strongest blow, each cut to a
 * whole number before they are added.
 */
#include "Engine/Components/PointComponent.h"

#include <gtest/gtest.h>

#include "Engine/Components/Shootable.h"
#include "game/Engine/UnitFixture.h"

namespace Engine::testing {
namespace {

class PointComponentTest : public UnitTest {};

TEST_F(PointComponentTest, StrengthIsHealthLeftPlusTheStrongestBlowEachTruncated) {
  Unit fighter = MakeUnit({.name = "Fighter"});
  // 100 - 0.3 leaves 99.7, which counts as 99.
  fighter.health->TakeDamage(0.3F);
  const auto* points = fighter.entity->GetObject().GetComponent<Components::PointComponent>();
  // Asked before the weapon comes: the weapon counts from when it is there.
  EXPECT_EQ(points->GetPoint(), 99);
  auto& shootable = fighter.entity->GetObject().AddComponent<Components::Shootable>();
  shootable.Amount = {5.0F, 12.0F};
  shootable.SkillDamage = 1.0F;
  shootable.BoostDamage = 2.0F;
  // The strongest blow is the upper amount with upgrade and booster: (12 + 1) x 2 = 26.
  EXPECT_EQ(points->GetPoint(), 99 + 26);
  // With no amounts there is no strongest blow, and the health stands alone.
  shootable.Amount.clear();
  EXPECT_EQ(points->GetPoint(), 99);
  Unit statue = MakeUnit({.name = "Statue", .maxHealth = 500});
  EXPECT_EQ(statue.entity->GetObject().GetComponent<Components::PointComponent>()->GetPoint(), 500);
}

}  // namespace
}  // namespace Engine::testing
