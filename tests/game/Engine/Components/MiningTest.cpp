/*
 * Checks the mining component one rule at a time: digging, the dig booster, turning into a
 * soldier, the enemy area, being beaten and the online messages. Most tests build a small
 * behaviour tree from JSON with TreeOf and tick it by hand, so that one task runs at a known
 * moment. Time passes separately through Steps, which carries the digs and brings booster changes
 * to the miners. Tests that depend on the behaviour switches set them with UseBehaviorConfig
 * before the miner is made.
 */
#include "Engine/Components/Mining.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Strategy/IDBooster.h"
#include "game/Engine/MinerFixture.h"
#include "game/Engine/OnlineBattleFixture.h"
#include "game/Engine/RecordingLink.h"

namespace Engine::testing {
namespace {

using Components::Mining;
using Components::MiningState;
using stage::BehaviorStatus;

class MiningTest : public MinerTest {
 protected:
  // Steps until the digging task ends; the digs are the steps that took gold from the mine.
  struct Outcome {
    BehaviorStatus status = BehaviorStatus::Running;
    int digs = 0;
  };
  // Runs StartMining alone on a miner that already has its mine. The first tick starts the work;
  // after that each round takes one step, compares the mine's gold with what it held before, and
  // ticks again for the status. If maxSteps runs out first, the outcome still says Running, which
  // the caller's check for Success catches.
  Outcome DigUntilDone(Entities::Miner& miner, Entities::Mine& mine, int maxSteps = 2000) {
    auto tree = TreeOf(miner, R"({"task": "StartMining"})");
    Outcome outcome;
    outcome.status = tree->Tick();
    for (int step = 0; step < maxSteps && outcome.status == BehaviorStatus::Running; ++step) {
      const int before = mine.GetCurrentGold();
      Steps(1);
      if (mine.GetCurrentGold() != before) ++outcome.digs;
      outcome.status = tree->Tick();
    }
    return outcome;
  }
};

TEST_F(MiningTest, DiggingFillsTheBagFromTheMineAndTakesNoMoreThanTheBagHolds) {
  struct Case {
    int bag, dig, gold;
    int digs, bagAfter, mineAfter;
    bool released;
  };
  // In the first case the bag goes 3, 6, 9, 10. In the second a dig of 5 finds 2 gold, takes them
  // and empties the mine, so the task succeeds with the bag part-filled. In the third 5 + 5 fills
  // the bag and 2 gold stay behind, so the miner keeps its claim on the mine.
  const Case cases[] = {
      {10, 3, 100, 4, 10, 90, false},  // the fourth dig takes only the one gold the bag still holds
      {10, 5, 2, 1, 2, 0, true},       // a mine that runs dry is let go
      {10, 5, 12, 2, 10, 2, false},
  };
  for (const Case& c : cases) {
    Entities::Mine& mine = MakeMine({.x = 3.0F, .gold = c.gold});
    Entities::Miner& miner = MakeMiner({.bagGolds = c.bag, .goldsEachDig = c.dig, .timeForEachDig = 0.1F});
    Mining& mining = MiningOf(miner);
    // The mine is given directly, so the test doesn't depend on the search for one.
    mining.SetMyMine(&mine);
    const Outcome outcome = DigUntilDone(miner, mine);
    EXPECT_EQ(outcome.status, BehaviorStatus::Success);
    EXPECT_EQ(outcome.digs, c.digs) << c.gold;
    EXPECT_EQ(mining.CurrentGolds(), c.bagAfter) << c.gold;
    EXPECT_EQ(mine.GetCurrentGold(), c.mineAfter) << c.gold;
    EXPECT_EQ(mining.MyMine() == nullptr, c.released) << c.gold;
    EXPECT_EQ(mine.IsHadChoiceBy(miner), !c.released) << c.gold;
  }
}

TEST_F(MiningTest, UpgradesAndTheDigBoosterRaiseTheDigRate) {
  Entities::Mine& mine = MakeMine({.x = 3.0F, .gold = 1000});
  // The booster belongs to the Ally side only.
  Entities::Miner& plain = MakeMiner({.name = "Plain", .side = FactionType::Enemy, .bagGolds = 1000, .goldsEachDig = 1});
  Entities::Miner& quick = MakeMiner({.name = "Quick", .bagGolds = 1000, .goldsEachDig = 1});
  // The upgrade and the booster multiply: 1.5 x 2 gives three digs a second against one for the
  // plain miner.
  MiningOf(quick).SkillDig = 1.5F;
  allyControl_->EnableBooster(Entities::EntityType::Miner, Strategy::IDBooster::SpeedDig, 2);
  for (Entities::Miner* miner : {&plain, &quick}) {
    MiningOf(*miner).SetMyMine(&mine);
    // One tick starts the digging. From here the steps alone carry it on, with no further ticks of
    // this tree.
    TreeOf(*miner, R"({"task": "StartMining"})")->Tick();
  }
  // Two seconds of battle. The quick miner gets 2 x 3 = 6 gold at one per dig, while the plain
  // miner's second dig, due right at the end, hasn't been counted yet.
  Steps(120);
  EXPECT_EQ(MiningOf(plain).CurrentGolds(), 1) << "a dig after every second of digging";
  EXPECT_EQ(MiningOf(quick).CurrentGolds(), 6) << "1.5 x 2: a dig about every third of a second";
  EXPECT_FLOAT_EQ(MiningOf(quick).BooseterDig(), 2.0F);
}

TEST_F(MiningTest, TheDigBoosterRestartsTheWorkOnlyOfADiggingMiner) {
  Entities::Mine& mine = MakeMine({.x = 3.0F});
  Entities::Miner& digger = MakeMiner({.name = "Digger"});
  Entities::Miner& walker = MakeMiner({.name = "Walker"});
  MiningOf(digger).SkillDig = 1.5F;
  MiningOf(digger).SetMyMine(&mine);
  auto tree = TreeOf(digger, R"({"task": "StartMining"})");
  tree->Tick();
  // The walker is put into another state by hand, so the two miners differ in what they are doing
  // while both are on the boosted side.
  MiningOf(walker).SetState(MiningState::LookForMine);
  const auto scaleOf = [](Entities::Miner& miner) {
    return miner.GetObject().GetComponent<stage::SkeletonAnimation>()->TimeScale();
  };
  EXPECT_FLOAT_EQ(scaleOf(digger), 1.5F) << "the upgrade shows in the work";
  allyControl_->EnableBooster(Entities::EntityType::Miner, Strategy::IDBooster::SpeedDig, 2);
  // A booster switch reaches the miners during a world step, so the animation speed is read after
  // one. The digger then plays at 1.5 x 2 = 3, while the walker stores the factor and keeps its
  // animation at 1.
  Steps(1);
  EXPECT_FLOAT_EQ(scaleOf(digger), 3.0F);
  EXPECT_FLOAT_EQ(scaleOf(walker), 1.0F);
  EXPECT_FLOAT_EQ(MiningOf(walker).BooseterDig(), 2.0F) << "the factor is kept for its next dig";
  allyControl_->DisableBooster(Entities::EntityType::Miner, Strategy::IDBooster::SpeedDig);
  // Switching off takes away the booster's factor alone; the upgrade of 1.5 stays.
  Steps(1);
  EXPECT_FLOAT_EQ(scaleOf(digger), 1.5F);
  EXPECT_FALSE(MiningOf(digger).BoosterEnable());
}

TEST_F(MiningTest, WithoutAFreeMineAMinerMayTurnSoldierForGoodAndThenOnlyIdles) {
  UseBehaviorConfig(R"({"miner_attack": 1, "miner_change_soldier": 1})");
  UseMines();
  Entities::Miner& miner = MakeMiner({});
  Mining& mining = MiningOf(miner);
  // The search comes first in the sequence. While it answers Running, StartMining after it isn't
  // reached.
  auto tree = TreeOf(miner, R"({"sequence": [{"task": "LookingForMine"}, {"task": "StartMining"}]})");
  EXPECT_EQ(tree->Tick(), BehaviorStatus::Running);
  EXPECT_TRUE(mining.GetIsChangedToSoldier());
  EXPECT_TRUE(mining.GetIsRage());
  // Forces a working state on the changed miner to show that the next tick puts it back to Idle
  // instead of letting it dig.
  mining.SetState(MiningState::Digging);
  EXPECT_EQ(tree->Tick(), BehaviorStatus::Running);
  EXPECT_EQ(mining.State(), MiningState::Idle);
  // With nobody near, the search for an enemy finds none. An unchanged miner calms down in that
  // situation, but the change into a soldier keeps the anger.
  EXPECT_FALSE(mining.FindNearestEnemy());
  EXPECT_TRUE(mining.GetIsRage()) << "a changed miner stays angry with nobody about";
}

TEST_F(MiningTest, TheSwitchesOffLeaveAMinerCalmAndAMiner) {
  UseBehaviorConfig(R"({"miner_attack": 0, "miner_change_soldier": 0})");
  UseMines();
  Entities::Miner& miner = MakeMiner({});
  Mining& mining = MiningOf(miner);
  // Both setters are called with true and have no effect, because the switches are 0. The code
  // that calls them needn't look at the switches first.
  mining.SetRage(true);
  mining.SetIsChangedToSoldier(true);
  EXPECT_FALSE(mining.GetIsRage());
  EXPECT_FALSE(mining.GetIsChangedToSoldier());
  auto tree = TreeOf(miner, R"({"task": "LookingForMine"})");
  EXPECT_EQ(tree->Tick(), BehaviorStatus::Running) << "it keeps looking";
  EXPECT_FALSE(mining.GetIsChangedToSoldier());
}

TEST_F(MiningTest, TheEnemyAreaChangesOnlyFourUnitsPastTheCentre) {
  struct Case {
    FactionType side;
    int playerId;  // 0: offline
    bool east, west;
  };
  // Offline the miner's side decides which half is the enemy's. Online the player's number does:
  // for player 2 the west is the enemy area whether the miner is Ally or Enemy.
  const Case cases[] = {
      {FactionType::Ally, 0, true, false},
      {FactionType::Enemy, 0, false, true},
      {FactionType::Ally, 1, true, false},
      {FactionType::Ally, 2, false, true},
      {FactionType::Enemy, 2, false, true},
  };
  for (const Case& c : cases) {
    // Lives for one round of the loop, so an online case ends its battle before the next case
    // begins. It is set up before the miner is made.
    std::optional<OnlineBattle> online;
    if (c.playerId != 0) online.emplace(c.playerId);
    Entities::Miner& miner = MakeMiner({.side = c.side});
    Mining& mining = MiningOf(miner);
    // Moves the miner and asks at once. The answer between -4 and 4 depends on the answer before
    // it, so the order of the five checks below matters: at 0 the result is first that of the east
    // and later that of the west.
    const auto at = [&](float x) {
      miner.GetTransform().SetLocalPosition({x, 0.0F, 0.0F});
      return mining.IsInEnemyArea();
    };
    EXPECT_EQ(at(4.0F), c.east) << c.playerId;
    EXPECT_EQ(at(0.0F), c.east) << "unchanged between the bands";
    EXPECT_EQ(at(-3.9F), c.east) << "unchanged short of the band";
    EXPECT_EQ(at(-4.0F), c.west);
    EXPECT_EQ(at(0.0F), c.west);
  }
}

TEST_F(MiningTest, AKnockBackDropsTheWorkUntilTheMinerLands) {
  UseMines();
  Entities::Mine& mine = MakeMine({.x = 3.0F});
  Entities::Miner& miner = MakeMiner({});
  Mining& mining = MiningOf(miner);
  mining.SetMyMine(&mine);
  auto tree = TreeOf(miner, R"({"task": "StartMining"})");
  ASSERT_EQ(tree->Tick(), BehaviorStatus::Running);
  // Being beaten acts at once: the state changes and the mine is let go within the call. The tree
  // learns of it at its next tick, where the running dig ends with Success.
  mining.BeBeaten();
  EXPECT_EQ(mining.State(), MiningState::Beaten);
  EXPECT_EQ(mining.FightState(), Components::FightingState::Beaten);
  EXPECT_EQ(tree->Tick(), BehaviorStatus::Success) << "the running dig was ended";
  EXPECT_FALSE(mine.IsHadChoiceBy(miner)) << "and its mine let go";
  // While the miner is beaten, none of the three working tasks may start. Each gets a fresh tree,
  // so no earlier tick plays a part in the result.
  for (const char* work : {R"({"task": "LookingForMine"})", R"({"task": "StartMining"})",
                           R"({"task": "BringGoldBackToStore"})"}) {
    EXPECT_EQ(TreeOf(miner, work)->Tick(), BehaviorStatus::Failure) << work;
  }
  // Landing gives Idle and not the old work. The mine was let go, so the miner has to look for one
  // again.
  mining.EndBeaten();
  EXPECT_EQ(mining.State(), MiningState::Idle);
  EXPECT_EQ(TreeOf(miner, R"({"task": "LookingForMine"})")->Tick(), BehaviorStatus::Running);
}

TEST_F(MiningTest, OnlineOurMinerTellsEachNewAnimationOnceAndThePeersMinerReplaysIts) {
  using Components::ActionAnimation;
  const OnlineBattle online(1);
  Entities::Miner& own = MakeMiner({});
  auto& link = own.GetObject().AddComponent<RecordingLink>();
  auto& mining = *own.GetObject().GetComponent<Mining>();
  // Idle twice over, the second time a change the peer need not hear of.
  for (int twice = 0; twice < 2; ++twice) {
    mining.StopAnimation();
    mining.StopMovingToDefense();
  }
  mining.StopFightingImmediately();
  const std::string idle = "10:" + std::to_string(static_cast<int>(ActionAnimation::Idle));
  EXPECT_EQ(link.sent, (std::vector<std::string>{idle, "16"}));

  Entities::Miner& peers = MakeMiner({.name = "PeersMiner", .side = Entities::FactionType::Enemy});
  auto& replay = *peers.GetObject().GetComponent<Mining>();
  const auto* animation = peers.GetObject().GetComponent<Components::SkeletonAnimation>();
  struct Case {
    ActionAnimation received;
    ActionAnimation played;
  };
  // The order matters for Run: it comes right after Idle, and Idle is still what plays afterwards.
  // The walking of the peer's miner therefore isn't started by this message.
  for (const Case& c : {Case{ActionAnimation::Working1, ActionAnimation::Working1},
                        Case{ActionAnimation::Idle, ActionAnimation::Idle}, Case{ActionAnimation::Run, ActionAnimation::Idle},
                        Case{ActionAnimation::Attack, ActionAnimation::Attack}}) {
    replay.UpdateAnimation(c.received);
    EXPECT_EQ(animation->CurrentAnimation(), c.played) << static_cast<int>(c.received);
  }
  // For our own miner a received animation is ignored, since its animation follows from its own
  // actions here.
  mining.UpdateAnimation(ActionAnimation::Working);
  EXPECT_NE(own.GetObject().GetComponent<Components::SkeletonAnimation>()->CurrentAnimation(), ActionAnimation::Working)
      << "our own miner plays only what it does";
}

}  // namespace
}  // namespace Engine::testing
