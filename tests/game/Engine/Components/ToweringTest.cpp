/*
 * Puts tower garrisons through finding an enemy, fighting, stopping and retreating, and checks the
 * state, the animation and the arrows that result. The order of calls matters: FindNearestEnemy
 * stores the target, Fight works on the stored target, and arrows appear only as the world is
 * stepped. With an online battle in place, the local side shoots and sends messages, while the
 * other side is shown from what it is told.
 */
#include "Engine/Components/Towering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/Entities/IFighter.h"
#include "Engine/Manager/IOnlineBattle.h"
#include "game/Engine/RecordingLink.h"
#include "game/Engine/TowerFixture.h"
#include "stage/base/Liveness.h"

namespace Engine::testing {
namespace {

using Entities::FactionType;
using State = Components::Towering::TowerState;

class ToweringTest : public TowerTest {};

// While an object of this type exists the code under test sees an online battle with player 1 on
// this machine, so the ally garrison is the local one. A test switches the mode on by declaring
// one.
class OnlineBattle final : public Manager::IOnlineBattle {
 public:
  // Registers its own address, so copies are forbidden. The registration happens in the body, when
  // the life anchor is already built, and the destructor takes it back for the tests that follow.
  OnlineBattle() { Use(this, life_.Watch()); }
  OnlineBattle(const OnlineBattle&) = delete;
  OnlineBattle& operator=(const OnlineBattle&) = delete;
  ~OnlineBattle() override { Use(nullptr, {}); }
  [[nodiscard]] int playerId() override { return 1; }

 private:
  stage::LifeAnchor life_;
};

TEST_F(ToweringTest, ArrowsStartAheadOfTheGarrisonTowardsItsEnemy) {
  const stage::Vector3 at{1.0F, 2.0F, 0.0F};
  const Components::Towering& ally = MakeTower({.side = FactionType::Ally, .position = at});
  const Components::Towering& enemy = MakeTower({.side = FactionType::Enemy, .position = at});
  const stage::Vector3 allyShot = ally.GetShootPosition();
  const stage::Vector3 enemyShot = enemy.GetShootPosition();
  // The offset is 0.9 along the direction of fire: 1.0 + 0.9 for the ally and 1.0 - 0.9 for the
  // enemy. Height and depth do not depend on the side: 2.0 + 0.95 and 0.0 + 0.2.
  EXPECT_FLOAT_EQ(allyShot.x, 1.9F);
  EXPECT_FLOAT_EQ(enemyShot.x, 0.1F);
  for (const stage::Vector3& shot : {allyShot, enemyShot}) {
    EXPECT_FLOAT_EQ(shot.y, 2.95F);
    EXPECT_FLOAT_EQ(shot.z, 0.2F);
  }
}

TEST_F(ToweringTest, AFightWithoutATargetFailsAndWithADeadOneSucceedsWithoutShooting) {
  Components::Towering& towering = MakeTower({});
  EXPECT_FALSE(towering.Fight()) << "nothing found yet";
  Unit enemy = MakeTarget(FactionType::Enemy, {4.0F, 0.0F, 0.0F});
  ASSERT_TRUE(towering.FindNearestEnemy());
  EXPECT_EQ(towering.Enemy(), enemy.entity);
  enemy.entity->KillMe();
  // The dead target is still stored, so the fight counts as done and not as failed, and the state
  // is left alone. False is kept for a garrison that has no target at all.
  EXPECT_TRUE(towering.Fight());
  EXPECT_EQ(towering.State(), State::Retreat) << "the state a garrison starts in";
  Steps(120);
  EXPECT_TRUE(Arrows().empty());
}

TEST_F(ToweringTest, TheNearestEnemyIsLookedForOnTheOtherSideWithinTheDealersRange) {
  Components::Towering& enemyTower = MakeTower({.side = FactionType::Enemy, .range = 3.0F});
  // Nearer than the ally made below, so a search that ignored sides would pick this one.
  MakeTarget(FactionType::Enemy, {1.0F, 0.0F, 0.0F});
  EXPECT_FALSE(enemyTower.FindNearestEnemy()) << "its own side";
  Unit ally = MakeUnit({.name = "Ally", .side = FactionType::Ally, .position = {2.9F, 0.0F, 0.0F}});
  EXPECT_TRUE(enemyTower.FindNearestEnemy());
  // The ally was found at 2.9 and is now at 3.1, beyond the range of 3. The search must measure
  // again and not answer from the earlier find.
  ally.entity->GetTransform().SetLocalPosition({3.1F, 0.0F, 0.0F});
  EXPECT_FALSE(enemyTower.FindNearestEnemy()) << "out of range";
}

TEST_F(ToweringTest, AStoppedFightLeavesTheGarrisonIdleUnlessItRetreats) {
  Components::Towering& towering = MakeTower({});
  MakeTarget(FactionType::Enemy, {4.0F, 0.0F, 0.0F});
  ASSERT_TRUE(towering.FindNearestEnemy());
  ASSERT_TRUE(towering.Fight());
  EXPECT_EQ(towering.State(), State::Fight);
  EXPECT_TRUE(towering.GetObject().GetComponent<Entities::IFighter>()->IsFight()) << "what the level manager asks";
  towering.StopFighting();
  EXPECT_EQ(towering.State(), State::Idle);
  EXPECT_EQ(towering.Enemy(), nullptr);
  towering.Retreat();
  // Retreat outranks the stop: StopFighting turns a fight into Idle, but a garrison on its way
  // home keeps its state.
  towering.StopFighting();
  EXPECT_EQ(towering.State(), State::Retreat);
}

TEST_F(ToweringTest, RetreatSwitchesTheSidesTowersOffStopsShootingAndWalksHome) {
  Components::Towering& towering = MakeTower({.position = {4.0F, 0.0F, 0.0F}});
  MakeTarget(FactionType::Enemy, {6.0F, 0.0F, 0.0F});
  ASSERT_TRUE(towering.FindNearestEnemy());
  ASSERT_TRUE(towering.Fight());
  towering.Retreat();
  // Exactly one entry is expected, for the garrison's own side. A second call or one for the enemy
  // would fail the comparison.
  EXPECT_EQ(deactivated_, (std::vector<FactionType>{FactionType::Ally}));
  EXPECT_TRUE(towering.IsWait());
  // EndShoot returns false when there is no shooting left to end, so the call serves as a probe of
  // what Retreat has already done.
  EXPECT_FALSE(towering.GetObject().GetComponent<Components::Shootable>()->Weapon()->EndShoot())
      << "the weapon had stopped already";
  Steps(30);
  EXPECT_LT(towering.GetTransform().LocalPosition().x, 4.0F);
  EXPECT_TRUE(Arrows().empty());
}

TEST_F(ToweringTest, TheGarrisonRunsToItsSlotStandsThereAndPlaysShotThenAimTowardsItsTarget) {
  using Components::ActionAnimation;
  Components::Towering& towering = MakeTower({.withSkeleton = true});
  const auto* animation = towering.GetObject().GetComponent<Components::SkeletonAnimation>();
  auto* skeleton = towering.GetObject().GetComponent<stage::SkeletonAnimation>();
  const auto* move = towering.GetObject().GetComponent<Components::Move>();
  const auto walk = TaskTree(towering, "MoveToDefensePosition");
  // One tick starts the run. The world then carries the garrison to its slot without further
  // ticks, and the next tick only reads that the walk is over.
  walk->Tick();
  EXPECT_EQ(animation->CurrentAnimation(), ActionAnimation::Run);
  for (int step = 0; step < 600 && move->CheckIsMoving(); ++step) Steps(1);
  EXPECT_EQ(animation->CurrentAnimation(), ActionAnimation::Idle2);
  EXPECT_TRUE(move->IsFaceToForward()) << "it faces the enemy at its slot";
  EXPECT_EQ(walk->Tick(), stage::BehaviorStatus::Success) << "the walk ended at the slot";

  // At -1 the target is on the far side from where an ally garrison looks, so the turn can be
  // seen. A target in front would leave the facing as it was.
  Unit behind = MakeTarget(FactionType::Enemy, {-1.0F, 0.0F, 0.0F});
  ASSERT_TRUE(towering.FindNearestEnemy());
  ASSERT_TRUE(towering.Fight());
  Steps(61);
  EXPECT_EQ(animation->CurrentAnimation(), ActionAnimation::Shot);
  EXPECT_FALSE(move->IsFaceToForward()) << "it turned to the enemy that came round it";
  // Shot lasts half a second. The small extra pushes the track past its end despite rounding, and
  // the end brings in Aim2.
  skeleton->Advance(0.5F + 1e-4F);
  EXPECT_EQ(animation->CurrentAnimation(), ActionAnimation::Aim2);
  EXPECT_TRUE(behind.entity->IsAlive());
}

TEST_F(ToweringTest, InAnOnlineBattleOnlyTheLocalGarrisonShoots) {
  const OnlineBattle online;
  Components::Towering& local = MakeTower({.side = FactionType::Ally, .cooldownSeconds = 0.5F});
  Components::Towering& remote = MakeTower({.side = FactionType::Enemy, .position = {8.0F, 0.0F, 0.0F}});
  MakeTarget(FactionType::Enemy, {4.0F, 0.0F, 0.0F});
  // Gives the remote garrison a target too, so its Fight succeeds. That no enemy arrow appears is
  // then due to the online rule and not to an empty search.
  MakeUnit({.name = "Ally", .side = FactionType::Ally, .position = {5.0F, 0.0F, 0.0F}});
  for (Components::Towering* towering : {&local, &remote}) {
    ASSERT_TRUE(towering->FindNearestEnemy());
    ASSERT_TRUE(towering->Fight());
  }
  int shot = 0;
  for (int step = 0; step < 120; ++step) {
    Steps(1);
    for (const Entities::Arrow* arrow : Arrows()) {
      // An arrow in flight is counted again on each step, so this is not the number of shots. It
      // only proves that the checks in the loop have run at all.
      ++shot;
      EXPECT_EQ(arrow->GetObject().GetComponent<Components::FactionComponent>()->Faction(), FactionType::Ally)
          << "the peer's garrison is replayed from its messages, never shot from here";
      EXPECT_FALSE(arrow->GetObject().GetComponent<Components::DamageDealer>()->IsFake());
    }
  }
  EXPECT_GT(shot, 0);
}

TEST_F(ToweringTest, InAnOnlineBattleTheLocalGarrisonTellsItsShotsAndThePeersIsReplayedHarmlessly) {
  using Components::ActionAnimation;
  const OnlineBattle online;
  Components::Towering& local = MakeTower({.side = FactionType::Ally, .cooldownSeconds = 0.5F, .withSkeleton = true});
  auto& link = local.GetObject().AddComponent<RecordingLink>();
  Unit target = MakeTarget(FactionType::Enemy, {4.0F, 0.0F, 0.0F});
  target.entity->GetObject().AddComponent<RecordingLink>().id = "E1";
  ASSERT_TRUE(local.FindNearestEnemy());
  ASSERT_TRUE(local.Fight());
  Steps(61);
  // Shot has the number 22, so the text looked for is "12:E1:22", with the target's id in the
  // middle. It is searched for anywhere in the list, since other messages may surround it.
  const std::string shot = "12:E1:" + std::to_string(static_cast<int>(ActionAnimation::Shot));
  EXPECT_NE(std::find(link.sent.begin(), link.sent.end(), shot), link.sent.end());
  local.StopFighting();
  EXPECT_EQ(link.sent.back(), "16");

  Components::Towering& remote = MakeTower({.side = FactionType::Enemy, .position = {9.0F, 0.0F, 0.0F}, .withSkeleton = true});
  const auto* animation = remote.GetObject().GetComponent<Components::SkeletonAnimation>();
  Unit ally = MakeUnit({.name = "Ally", .side = FactionType::Ally, .position = {6.0F, 0.0F, 0.0F}});
  // The target and the action are passed in, so no search comes before it. Both the animation and
  // the stored enemy change at once, before a step is run.
  remote.FightFromInformation(*ally.entity, ActionAnimation::Shot);
  EXPECT_EQ(animation->CurrentAnimation(), ActionAnimation::Shot);
  EXPECT_EQ(remote.Enemy(), ally.entity);
  bool fake = false;
  for (int step = 0; step < 90; ++step) {
    Steps(1);
    for (const Entities::Arrow* arrow : Arrows()) {
      // The result is kept once it is true, because the arrow may be gone again before the last of
      // the 90 steps.
      fake = fake || arrow->GetObject().GetComponent<Components::DamageDealer>()->IsFake();
    }
  }
  EXPECT_TRUE(fake) << "the replayed shot flies but hurts nobody here";
  remote.UpdateAnimation(ActionAnimation::Run);
  EXPECT_EQ(animation->CurrentAnimation(), ActionAnimation::Run);
}

}  // namespace
}  // namespace Engine::testing
