/*
 * Plays whole fights with an archer on its behavior tree and checks when it shoots, where it
 * stands and how its strike recharges. The fixture steps a simulated clock; a test sets up units
 * and orders, steps until a state or a health change shows, then compares positions and damage.
 * Allies stand on the lower x side and meet enemies coming from higher x, so a smaller x means
 * further back. The army's order comes from the fixture's ally control, which the tree follows.
 */
#include "Engine/Entities/Archer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Entities/Sword.h"
#include "Engine/Manager/ControlCommand.h"
#include "Engine/Manager/DefaultPositionManager.h"
#include "game/Engine/FighterFixture.h"

namespace Engine::testing {
namespace {

using Components::SoldierState;
using Entities::EntityType;
using Entities::FactionType;

class ArcherTest : public FighterBattleTest {
 protected:
  // An archer holding its place at x -2 on its own tree, reaching 6.
  SoldierUnitOf<Entities::Archer, Components::RangeDamageDealer> MakeArcher() {
    auto archer = MakeFighter<Entities::Archer, Components::RangeDamageDealer>({.name = "Archer",
                                                                                .position = {-2.0F, 0.0F, 0.0F},
                                                                                .damage = 10.0F,
                                                                                .sight = 6.0F,
                                                                                .script = "behavior/Ranged",
                                                                                .type = EntityType::Archer});
    // The defence place equals the spawn point, so the archer has nowhere to walk unless a
    // formation or an order moves it. The tests that check it stays at x -2 rely on this.
    archer.soldier->DefensePosition = {-2.0F, 0.0F, 0.0F};
    return archer;
  }
};

TEST_F(ArcherTest, AnArcherShootsAnApproachingSwordFromWhereItStands) {
  auto archer = MakeArcher();
  SoldierUnit sword = MakeFighter<MeleeSoldier>(
      {.name = "Sword", .side = FactionType::Enemy, .position = {9.0F, 0.0F, 0.0F}, .speed = 1.0F});
  // The sword starts 11 away, at 9 against -2, well outside the reach of 6. Half a second of play
  // gives the tree time to pick a target too early if it were going to.
  Play(30);
  EXPECT_NE(archer.State(), SoldierState::Fight) << "nobody in reach yet";
  sword.move->MoveToEnemy();
  ASSERT_TRUE(PlayUntil([&] { return archer.State() == SoldierState::Fight; }));
  EXPECT_LT(sword.X(), archer.X() + 6.0F) << "it waited for the sword to come in reach";
  EXPECT_EQ(archer.soldier->Enemy(), sword.soldier);
  ASSERT_TRUE(PlayUntil([&] { return sword.health->GetCurrentHealth() < 100.0F; })) << "its arrows reach the sword";
  // One arrow of 10 damage takes the sword from 100 to 90. The exact value also shows that a
  // single arrow has landed by the first step in which health fell.
  EXPECT_FLOAT_EQ(sword.health->GetCurrentHealth(), 90.0F);
  EXPECT_GT(sword.X(), archer.X() + 1.0F) << "hit before the sword reached it";
  EXPECT_NEAR(archer.X(), -2.0F, 0.01F) << "an archer does not approach";
}

TEST_F(ArcherTest, InTheDefenceFormationItStandsBehindTheSwordAndShootsOverIt) {
  auto archer = MakeArcher();
  auto sword = MakeFighter<Entities::Sword>(
      {.name = "Sword", .position = {-6.0F, 0.0F, 0.0F}, .sight = 2.0F, .script = "behavior/Soldier"});
  Manager::DefaultPositionManager formation({.Side = FactionType::Ally, .PositionBase = {0.0F, 0.0F, 0.0F}});
  // The archer joins first: the formation still puts it behind.
  formation.AddNewSoldier(*archer.soldier);
  formation.AddNewSoldier(*sword.soldier);
  // A unit counts as placed when it is within 0.2 of its assigned place in x and has stopped. Both
  // parts matter: a unit passing through its place is still moving, and one that has not set out
  // yet is standing but far away.
  const auto placed = [](const auto& unit) {
    return std::abs(unit.X() - unit.soldier->DefensePosition.x) < 0.2F && unit.move->IsStanding();
  };
  // Joining the formation rewrites the defence places, so both units walk first; the limit is ten
  // seconds of steps.
  ASSERT_TRUE(PlayUntil([&] { return placed(archer) && placed(sword); }, 10 * 60));
  EXPECT_LT(archer.X(), sword.X() - 0.5F) << "behind the sword's column";
  // Taken after the archer has settled, so the later comparison measures movement during the fight
  // and not the walk into formation.
  const float post = archer.X();

  // The large health pool keeps the enemy alive through the arrows and the later three seconds, so
  // the sword still has someone to fight at the end.
  SoldierUnit enemy = MakeFighter<MeleeSoldier>({.name = "Enemy",
                                                 .side = FactionType::Enemy,
                                                 .position = {10.0F, 0.0F, 0.0F},
                                                 .maxHealth = 1000.0F,
                                                 .speed = 1.0F});
  enemy.move->MoveToEnemy();
  ASSERT_TRUE(PlayUntil([&] { return enemy.health->GetCurrentHealth() < 1000.0F; }, 20 * 60));
  EXPECT_GT(enemy.X(), sword.X()) << "hit by an arrow before it reached the line";
  Play(3 * 60);
  EXPECT_NEAR(archer.X(), post, 0.01F) << "the archer kept its place";
  EXPECT_EQ(sword.State(), SoldierState::Fight) << "the sword holds the line";
}

TEST_F(ArcherTest, AStrikeReleasesItsArrowHalfASecondIntoTheRunningShotAndWaitsThirtyFiveSeconds) {
  auto archer = MakeArcher();
  SoldierUnit sword = MakeFighter<MeleeSoldier>(
      {.name = "Sword", .side = FactionType::Enemy, .position = {2.0F, 0.0F, 0.0F}, .maxHealth = 1000.0F});
  archer.soldier->SetIsStrike(true);
  allyControl_->SetCommand(Manager::ControlCommand::Attack);
  // The strike flag and the target are set before the shot is ordered, so this very shot is the
  // strike.
  archer.soldier->SetEnemy(sword.soldier);
  archer.soldier->Shoot();
  ASSERT_TRUE(PlayUntil([&] {
    return archer.soldier->skeletonAnimation()->CurrentAnimation() == Components::ActionAnimation::Attack_Running;
  }));
  // The time is read in the first step that shows the running attack animation, so the wait for
  // the shot to start is not counted.
  const double started = clock_.Clock().NowSeconds();
  ASSERT_TRUE(PlayUntil([&] { return !world_->FindEntities<Entities::Arrow>().Empty(); }));
  // Both ends are seen only at step boundaries, hence the tolerance of two steps.
  EXPECT_NEAR(clock_.Clock().NowSeconds() - started, Entities::Archer::kStrikeShotDelaySeconds, 2 * kStep);
  ASSERT_TRUE(PlayUntil([&] { return sword.health->GetCurrentHealth() < 1000.0F; }));
  // 1000 minus the archer's own 10 and the strike's 20 leaves 970.
  EXPECT_FLOAT_EQ(sword.health->GetCurrentHealth(), 970.0F) << "the strike's arrow carries 20 more";
  ASSERT_TRUE(PlayUntil([&] { return !archer.soldier->IsStrike(); }));
  // The flag is clear from here on. It must still be clear after 30 seconds and come back within
  // the next 6, which brackets the 35 second recharge without depending on the exact step.
  Play(30 * 60);
  EXPECT_FALSE(archer.soldier->IsStrike());
  ASSERT_TRUE(PlayUntil([&] { return archer.soldier->IsStrike(); }, 6 * 60)) << "strikes again 35 s later";
}

TEST_F(ArcherTest, ItsTreeFollowsTheArmysOrders) {
  using Manager::ControlCommand;
  auto archer = MakeArcher();
  allyControl_->SetCommand(ControlCommand::Attack);
  // Two seconds are enough to walk more than one unit forward from x -2.
  Play(120);
  EXPECT_EQ(archer.State(), SoldierState::Attack);
  EXPECT_GT(archer.X(), -1.0F) << "it marches on the enemy";
  const float reached = archer.X();
  allyControl_->SetCommand(ControlCommand::Retreat);
  Play(60);
  EXPECT_EQ(archer.State(), SoldierState::Retreat);
  EXPECT_LT(archer.X(), reached) << "it falls back home";
  allyControl_->SetCommand(ControlCommand::Defense);
  // Waiting for the state alone would end too soon, because the archer may still be walking back
  // when it enters Defense; standing still marks the arrival.
  ASSERT_TRUE(PlayUntil([&] { return archer.State() == SoldierState::Defense && archer.move->IsStanding(); }));
  EXPECT_NEAR(archer.X(), -2.0F, Components::Move::kArrivalRadius) << "back at its place in the formation";
}

}  // namespace
}  // namespace Engine::testing
