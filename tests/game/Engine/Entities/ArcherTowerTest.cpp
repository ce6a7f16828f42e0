#include "Engine/Entities/ArcherTower.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Entities/RearArea.h"
#include "game/Engine/TowerFixture.h"

namespace Engine::testing {
namespace {

using Entities::FactionType;
using Manager::ControlCommand;
using State = Components::Towering::TowerState;

// Garrisons on their own tree: the army's retreat calls them up to their slot at x 2, the end of
// the retreat sends them home to the rear area at x -4.
class ArcherTowerTest : public TowerTest {
 protected:
  ArcherTowerTest() {
    auto& rear = Make<Entities::RearArea>("RearArea");
    rear.GetTransform().SetLocalPosition({-4.0F, 0.0F, 0.0F});
    WithBody(rear.GetObject());
    world_->AddEntity(rear);
  }

  [[nodiscard]] static float X(const Components::Towering& towering) { return towering.GetTransform().LocalPosition().x; }

  // Steps until `done` holds, at most `limit` steps; false when it never did.
  template <typename Predicate>
  bool StepUntil(Predicate done, int limit = 1200) {
    for (int step = 0; step < limit; ++step) {
      if (done()) return true;
      Steps(1);
    }
    return done();
  }
};

TEST_F(ArcherTowerTest, ACalledUpGarrisonTakesItsPostAndShootsAnApproachingEnemy) {
  Order(ControlCommand::Retreat);
  Components::Towering& towering = MakeTower({.range = 6.0F, .withTree = true});
  Unit enemy = MakeEnemy({14.0F, 0.0F, 0.0F});
  ASSERT_TRUE(StepUntil([&] { return towering.IsDefense() && !towering.GetObject().GetComponent<Components::Move>()->CheckIsMoving(); }));
  EXPECT_NEAR(X(towering), kSlot.x, Components::Move::kArrivalRadius);
  EXPECT_TRUE(Arrows().empty()) << "nobody in range yet";

  enemy.entity->GetObject().GetComponent<Components::Move>()->MoveToEnemy();
  ASSERT_TRUE(StepUntil([&] { return towering.IsFight(); }));
  EXPECT_LT(enemy.entity->GetTransform().LocalPosition().x, kSlot.x + 6.0F) << "it waited for the enemy to come in range";
  EXPECT_EQ(towering.Enemy(), enemy.entity);
  bool arrowAtTheSword = false;
  ASSERT_TRUE(StepUntil([&] {
    for (const Entities::Arrow* arrow : Arrows()) arrowAtTheSword |= arrow->TargetType() == Entities::EntityType::Sword;
    return enemy.health->GetCurrentHealth() < 100.0F;
  })) << "an arrow flew from the tower into the walking enemy";
  EXPECT_TRUE(arrowAtTheSword);
  EXPECT_FLOAT_EQ(enemy.health->GetCurrentHealth(), 90.0F) << "one arrow, the tower's blow";
}

TEST_F(ArcherTowerTest, TheGarrisonGoesHomeWhenTheRetreatEndsAndReturnsOnTheNextOne) {
  Order(ControlCommand::Retreat);
  Components::Towering& towering = MakeTower({.withTree = true});
  ASSERT_TRUE(StepUntil([&] { return towering.IsDefense() && std::abs(X(towering) - kSlot.x) < 0.2F; }));

  Order(ControlCommand::Defense);
  Steps(2);
  EXPECT_EQ(towering.State(), State::Retreat);
  EXPECT_EQ(deactivated_, (std::vector<FactionType>{FactionType::Ally})) << "the side's towers are switched off once";
  auto* move = towering.GetObject().GetComponent<Components::Move>();
  ASSERT_TRUE(StepUntil([&] { return !move->CheckIsMoving(); })) << "the rear area stops it";
  EXPECT_NEAR(X(towering), -3.0F, 0.1F) << "where the two boxes first touch";
  EXPECT_EQ(deactivated_.size(), 1U);

  Order(ControlCommand::Retreat);
  Steps(30);
  EXPECT_EQ(towering.State(), State::Retreat) << "a waiting tower stays home";
  towers_.front()->SetIsWait(false);
  ASSERT_TRUE(StepUntil([&] { return towering.IsDefense() && std::abs(X(towering) - kSlot.x) < 0.2F; }));
}

}  // namespace
}  // namespace Engine::testing
