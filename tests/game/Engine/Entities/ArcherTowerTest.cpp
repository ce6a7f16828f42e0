/*
 * Runs a tower's garrison on its behavior tree through being called up, shooting, going home and
 * being called again, once for each side. Distances are multiplied by the side's direction, so one
 * set of numbers serves both armies. Orders given through the fixture drive the tree, and the
 * fixture records which sides had their towers switched off. A rear area with a body is placed in
 * the world before a garrison exists, because contact with it is what ends the walk home.
 */
#include "Engine/Entities/ArcherTower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Entities/RearArea.h"
#include "game/Engine/TowerFixture.h"

namespace Engine::testing {
namespace {

using Entities::FactionType;
using Manager::ControlCommand;
using State = Components::Towering::TowerState;

// A garrison of the side on its own tree, standing at 0: its army's retreat calls it up to its
// slot 2 ahead, the end of the retreat sends it home to the rear area 4 behind.
class ArcherTowerTest : public TowerTest, public ::testing::WithParamInterface<FactionType> {
 protected:
  ArcherTowerTest() {
    auto& rear = Make<Entities::RearArea>("RearArea");
    rear.GetTransform().SetLocalPosition({-4.0F * Ahead(Side()), 0.0F, 0.0F});
    // The body gives the rear area something to collide with; without it the returning garrison
    // would have nothing to stop it.
    WithBody(rear.GetObject());
    world_->AddEntity(rear);
  }

  [[nodiscard]] static FactionType Side() { return GetParam(); }
  [[nodiscard]] static FactionType Foe() { return Side() == FactionType::Ally ? FactionType::Enemy : FactionType::Ally; }
  // The x of the garrison counted towards its enemy.
  [[nodiscard]] static float Ahead(const Components::Towering& towering) {
    // Position times direction is positive towards the foe for both armies, so the slot reads as
    // the same number whichever way the garrison faces.
    return towering.GetTransform().LocalPosition().x * TowerTest::Ahead(Side());
  }
  [[nodiscard]] static bool AtSlot(const Components::Towering& towering) {
    return towering.IsDefense() && std::abs(Ahead(towering) - kSlotX) < 0.2F;
  }
  using TowerTest::Ahead;

  // Steps until `done` holds, at most `limit` steps; false when it never did.
  template <typename Predicate>
  bool StepUntil(Predicate done, int limit = 1200) {
    // The condition is tested before the first step, so one that already holds costs no time, and
    // once more after the last step, so a change made in that step still counts.
    for (int step = 0; step < limit; ++step) {
      if (done()) return true;
      Steps(1);
    }
    return done();
  }
};

TEST_P(ArcherTowerTest, ACalledUpGarrisonTakesItsPostAndShootsAnApproachingEnemy) {
  // The order is given before the tower is made, so the garrison finds the retreat in force from
  // its first tick.
  Order(ControlCommand::Retreat, Side());
  Components::Towering& towering = MakeTower({.side = Side(), .range = 6.0F, .withTree = true});
  Unit target = MakeTarget(Foe(), {14.0F * Ahead(Side()), 0.0F, 0.0F});
  auto* move = towering.GetObject().GetComponent<Components::Move>();
  // The defence state can begin while the garrison is still walking, so the position is compared
  // only once it has also stopped.
  ASSERT_TRUE(StepUntil([&] { return towering.IsDefense() && !move->CheckIsMoving(); }));
  EXPECT_NEAR(Ahead(towering), kSlotX, Components::Move::kArrivalRadius);
  EXPECT_TRUE(Arrows().empty()) << "nobody in range yet";

  target.entity->GetObject().GetComponent<Components::Move>()->MoveToEnemy();
  ASSERT_TRUE(StepUntil([&] { return towering.IsFight(); }));
  // With the slot at 2 and a range of 6, the target must be nearer than 8 when the fight begins;
  // it started at 14.
  EXPECT_LT(target.entity->GetTransform().LocalPosition().x * Ahead(Side()), kSlotX + 6.0F)
      << "it waited for the enemy to come in range";
  EXPECT_EQ(towering.Enemy(), target.entity);
  bool arrowAtTheSword = false;
  ASSERT_TRUE(StepUntil([&] {
    // Collected over all steps, because the arrow may be gone by the step in which the damage
    // shows.
    for (const Entities::Arrow* arrow : Arrows()) arrowAtTheSword |= arrow->TargetType() == Entities::EntityType::Sword;
    return target.health->GetCurrentHealth() < 100.0F;
  })) << "an arrow flew from the tower into the walking enemy";
  EXPECT_TRUE(arrowAtTheSword);
  EXPECT_FLOAT_EQ(target.health->GetCurrentHealth(), 90.0F) << "one arrow, the tower's blow";
}

TEST_P(ArcherTowerTest, TheGarrisonGoesHomeWhenTheRetreatEndsAndReturnsOnTheNextOne) {
  Order(ControlCommand::Retreat, Side());
  Components::Towering& towering = MakeTower({.side = Side(), .withTree = true});
  ASSERT_TRUE(StepUntil([&] { return AtSlot(towering); }));

  // The foe's order must leave the garrison at its slot; the same order to its own side then sends
  // it home.
  Order(ControlCommand::Defense, Foe());
  Steps(2);
  EXPECT_TRUE(AtSlot(towering)) << "the other army's orders are not its own";
  Order(ControlCommand::Defense, Side());
  Steps(2);
  EXPECT_EQ(towering.State(), State::Retreat);
  EXPECT_EQ(deactivated_, (std::vector<FactionType>{Side()})) << "the side's towers are switched off once";
  auto* move = towering.GetObject().GetComponent<Components::Move>();
  ASSERT_TRUE(StepUntil([&] { return !move->CheckIsMoving(); })) << "the rear area stops it";
  // The rear area's centre is 4 behind, so the garrison is halted one unit short of it.
  EXPECT_NEAR(Ahead(towering), -3.0F, 0.1F) << "where the two boxes first touch";
  // Checked again after the whole walk, since switching off repeatedly along the way would add
  // further entries.
  EXPECT_EQ(deactivated_.size(), 1U);

  Order(ControlCommand::Retreat, Side());
  // The retreat order alone does not call it back: the tower was left waiting when it was switched
  // off. Clearing that flag is what lets the garrison march.
  Steps(30);
  EXPECT_EQ(towering.State(), State::Retreat) << "a waiting tower stays home";
  towers_.front()->SetIsWait(false);
  ASSERT_TRUE(StepUntil([&] { return AtSlot(towering); }));
}

TEST_P(ArcherTowerTest, ATowerSwitchedOnWhoseGarrisonNeverTickedInTheRetreatIsSwitchedOffAfterIt) {
  // Made and switched on in the army's last retreating step: its garrison first ticks after it.
  Order(ControlCommand::Attack, Side());
  Components::Towering& towering = MakeTower({.side = Side(), .withTree = true});
  Steps(2);
  EXPECT_EQ(deactivated_, (std::vector<FactionType>{Side()}));
  EXPECT_TRUE(towers_.front()->IsWait());
  Steps(30);
  // Thirty more steps outside the retreat must not repeat the switch-off.
  EXPECT_EQ(deactivated_.size(), 1U) << "once";
  EXPECT_EQ(towering.State(), State::Retreat);
}

INSTANTIATE_TEST_SUITE_P(BothSides, ArcherTowerTest, ::testing::Values(FactionType::Ally, FactionType::Enemy),
                         [](const ::testing::TestParamInfo<FactionType>& info) {
                           // The returned text becomes the suffix of the test's name, which must
                           // be unique and free of spaces.
                           return info.param == FactionType::Ally ? "Ally" : "Enemy";
                         });

}  // namespace
}  // namespace Engine::testing
