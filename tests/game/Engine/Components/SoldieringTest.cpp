/*
 * Drives single soldiers through their orders (defend, attack, retreat, stop) and watches the
 * state, the velocity and the playing animation. Some orders are called directly, others run as a
 * behaviour tree with one task that is ticked by hand. An order only sets things going, and the
 * battle has to be played on step by step before its result shows. Time is counted in steps, 60 to
 * the second, so the limits are written as seconds times 60.
 */
#include "Engine/Components/Soldiering.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Engine/SoldierFixture.h"
#include "stage/behavior/BehaviorScript.h"
#include "stage/behavior/BehaviorTree.h"
#include "stage/behavior/TreeTaskRegistry.h"

namespace Engine::testing {
namespace {

using Components::ActionAnimation;
using Components::SoldierState;
using Entities::FactionType;

class SoldieringTest : public SoldierBattleTest {
 protected:
  // Builds a tree whose root is the one named task, so a test can follow its status without the
  // rest of the soldier's behaviour. The name is pasted into the JSON as it is and must be one the
  // soldier registers. The soldier has to outlive the tree, whose tasks act on it.
  static std::unique_ptr<stage::BehaviorTree> TaskTree(Components::Soldiering& soldiering, const std::string& task) {
    stage::TreeTaskRegistry registry;
    soldiering.RegisterTasks(registry);
    auto script = stage::BehaviorScript::Parse(R"({"trees": {"Root": {"task": ")" + task + R"("}}})", "test");
    return std::move(stage::BehaviorTree::Create(script.Value(), registry).Value());
  }
  static ActionAnimation Playing(const SoldierUnit& unit) {
    return unit.soldier->GetObject().GetComponent<Components::SkeletonAnimation>()->CurrentAnimation();
  }
};

TEST_F(SoldieringTest, TheDefenceWalkEndsAtThePositionAndPushUpsComeOnlyWhileStandingInDefence) {
  SoldierUnit unit = MakeSoldier({.name = "Defender"});
  unit.soldier->MoveToDefensePosition({-3.0F, 1.0F, 0.0F});
  auto tree = TaskTree(*unit.soldiering, "MoveToDefensePosition");
  EXPECT_EQ(tree->Tick(), stage::BehaviorStatus::Running);
  EXPECT_EQ(unit.State(), SoldierState::Defense);
  EXPECT_EQ(Playing(unit), ActionAnimation::Run);
  int ticks = 1;
  // The count starts at 1 for the tick already made. The tree is asked before each step, and 600
  // steps, ten seconds, stop the loop if the walk never ends.
  for (; ticks < 600 && tree->Tick() == stage::BehaviorStatus::Running; ++ticks) Play(1);
  EXPECT_EQ(tree->Status(), stage::BehaviorStatus::Success);
  EXPECT_NEAR(unit.X(), -3.0F, 0.2F);
  EXPECT_EQ(Playing(unit), ActionAnimation::Idle) << "the idle loop plays on";

  // Standing in defence: the first push-up falls between 5 and 19 s.
  int steps = 0;
  for (; steps < 20 * 60 && Playing(unit) != ActionAnimation::Relax; ++steps) Play(1);
  // One step of slack is allowed below five seconds, because the wait may have begun just before
  // the counting did.
  EXPECT_GE(steps, 5 * 60 - 1);
  EXPECT_LT(steps, 20 * 60);

  unit.soldiering->State = SoldierState::Attack;
  // Two seconds let a push-up already under way run out. The 20 seconds watched afterwards are
  // longer than the longest wait of 19, so a timer left running would be caught.
  for (int i = 0; i < 120; ++i) Play(1);
  for (int i = 0; i < 20 * 60; ++i) {
    Play(1);
    ASSERT_NE(Playing(unit), ActionAnimation::Relax) << "no push-up outside defence";
  }
}

TEST_F(SoldieringTest, AnAttackerTurnedBackAtTheEnemyBaseAdvancesAgainFiveSecondsAfterTheFirstTurn) {
  SoldierUnit unit = MakeSoldier({.name = "Attacker", .position = {8.0F, 0.0F, 0.0F}});
  unit.soldiering->IsReachEnemyBase = true;
  for (int i = 0; i < 60; ++i) {
    EXPECT_FALSE(unit.soldiering->Attack()) << "asked on every tick at the base";
    Play(1);
  }
  EXPECT_EQ(unit.State(), SoldierState::Attack);
  EXPECT_LT(unit.move->currentVelocity().x, 0.0F) << "walking home";
  // 60 steps are done, and 238 more make 298, just under five seconds. Three more make 301 and the
  // soldier has turned. Had each refused Attack restarted the wait, he would still be walking home
  // here.
  Play(4 * 60 - 2);
  EXPECT_LT(unit.move->currentVelocity().x, 0.0F);
  Play(3);
  EXPECT_GT(unit.move->currentVelocity().x, 0.0F) << "five seconds after the first turn, once";
}

TEST_F(SoldieringTest, AnAttackKeepsItsLaneUntilTheOrderChanges) {
  SoldierUnit unit = MakeSoldier({.name = "Attacker"});
  unit.soldier->IsAttackRandomY = true;
  ASSERT_TRUE(unit.soldiering->Attack());
  const float lane = unit.soldiering->AttackY();
  EXPECT_GE(lane, 0.0F);
  EXPECT_LE(lane, Components::Soldiering::kMaxAttackY);
  for (int i = 0; i < 30; ++i) {
    Play(1);
    ASSERT_TRUE(unit.soldiering->Attack());
    ASSERT_EQ(unit.soldiering->AttackY(), lane);
  }
  EXPECT_TRUE(unit.soldiering->HadY());
  // The question has a side effect that matters: asked while attacking, it answers false and also
  // gives up the lane. Call it in the middle of an attack and the next Attack picks a new one.
  EXPECT_FALSE(unit.soldiering->IsDefense());
  EXPECT_FALSE(unit.soldiering->HadY()) << "a new order draws a new lane";
}

TEST_F(SoldieringTest, ARetreatStopsTheFightAndWalksHomeUnlessInTheRearArea) {
  for (const bool inRearArea : {false, true}) {
    SoldierUnit unit = MakeSoldier({.name = "Retreating", .position = {2.0F, 0.0F, 0.0F}});
    SoldierUnit enemy = MakeSoldier({.name = "Enemy", .side = FactionType::Enemy, .position = {3.0F, 0.0F, 0.0F}});
    ASSERT_TRUE(unit.soldier->FindNearestEnemy());
    // The flag is set by hand, since the soldier stands at 2 in both passes. In the rear area he
    // keeps his enemy and does not walk home, though his state becomes Retreat all the same.
    unit.faction->SetInRearArea(inRearArea);
    unit.soldiering->Retreat();
    Play(1);
    EXPECT_EQ(unit.State(), SoldierState::Retreat);
    EXPECT_EQ(unit.soldier->Enemy() == nullptr, !inRearArea);
    EXPECT_EQ(unit.move->currentVelocity().x < 0.0F, !inRearArea);
    // Both units are destroyed and a frame is run before the next pass, so that its search cannot
    // find the enemy of this one.
    unit.soldier->GetObject().Destroy();
    enemy.soldier->GetObject().Destroy();
    Frame(kStep);
  }
}

TEST_F(SoldieringTest, StoppingTheCurrentActionEndsTheDefenceWalkAndABeatenStateOnlyIdles) {
  SoldierUnit unit = MakeSoldier({.name = "Defender"});
  unit.soldier->MoveToDefensePosition({-5.0F, 0.0F, 0.0F});
  auto tree = TaskTree(*unit.soldiering, "MoveToDefensePosition");
  ASSERT_EQ(tree->Tick(), stage::BehaviorStatus::Running);
  unit.soldiering->State = SoldierState::Beaten;
  // The first call finds the state Beaten and only turns it into Idle, so the walk goes on. The
  // second finds Idle and ends the walk, which the tree reports as Success. The return value is
  // true both times and does not tell the two apart.
  EXPECT_TRUE(unit.soldiering->StopCurrentAction());
  EXPECT_EQ(unit.State(), SoldierState::Idle);
  EXPECT_EQ(tree->Tick(), stage::BehaviorStatus::Running) << "a beaten soldier's walk is left alone";
  EXPECT_TRUE(unit.soldiering->StopCurrentAction());
  EXPECT_EQ(tree->Tick(), stage::BehaviorStatus::Success);
}

}  // namespace
}  // namespace Engine::testing
