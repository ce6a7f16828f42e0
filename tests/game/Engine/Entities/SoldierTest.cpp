/*
 * Exercises a soldier through its public calls and its behaviour tasks, looking at the state,
 * health and matches that result. The first fixture builds a bare soldier around a real weapon to
 * follow one event from weapon to soldier. The second takes finished soldiers from the battle
 * fixture and ticks single-task trees by hand, so a test decides when a task starts, runs or ends.
 * Tests that loop over cases share one world, so they destroy their units and run a frame before
 * the next case.
 */
#include "Engine/Entities/Soldier.h"

#include <gtest/gtest.h>

#include <memory>

#include "Engine/Components/Shootable.h"
#include "Engine/Strategy/Reloader/AutoReloader.h"
#include "Engine/Strategy/Weapon/GoldSpawner.h"
#include "Engine/Manager/IOnlineBattle.h"
#include "game/Engine/SoldierFixture.h"
#include "game/Engine/Strategy/RemoteConfigFixture.h"
#include "stage/anim/AnimationState.h"
#include "stage/behavior/BehaviorScript.h"
#include "stage/behavior/BehaviorTree.h"
#include "stage/behavior/TreeTaskRegistry.h"

namespace Engine::testing {
namespace {

using Components::ActionAnimation;
using Components::ActionAnimationNames;
using Components::SoldierState;
using Entities::FactionType;

// Builds a soldier that has not yet joined the world, so a test can compare the event relay before
// and after AddEntity. shots_ counts what the soldier raises, while weapon_ lets the test raise
// the event at its source.
class SoldierTest : public WorldTest {
 protected:
  SoldierTest() {
    stage::Object& object = stage::Object::Create("Soldier");
    object.AddComponent<Components::Updater>();
    auto& shootable = object.AddComponent<Components::Shootable>();
    auto weapon = std::make_unique<Strategy::Weapon::GoldSpawner>(
        Strategy::Weapon::WeaponType::Spawn, std::make_unique<Strategy::Reloader::AutoReloader>(1.0F));
    // The pointer has to be taken before the move below, which hands the weapon over and leaves
    // the unique_ptr empty.
    weapon_ = weapon.get();
    shootable.SetWeapon(std::move(weapon));
    soldier_ = &object.AddComponent<Entities::Soldier>();
    // Connected before the soldier joins a world, so a count of 0 later means that nothing was
    // relayed, not that nobody was listening.
    soldier_->EventShootBegan.Connect([this] { ++shots_; });
  }

  Strategy::Weapon::IWeapon* weapon_ = nullptr;
  Entities::Soldier* soldier_ = nullptr;
  int shots_ = 0;
};

// The same event is raised on both sides of AddEntity: the first leaves the count at 0 and the
// second brings it to 1, so joining is what ties the weapon to the soldier.
TEST_F(SoldierTest, AShotItsWeaponBeginsIsTheSoldiersOnceItHasJoinedAWorld) {
  weapon_->EventShootBegan.Raise();
  EXPECT_EQ(shots_, 0);
  world_->AddEntity(*soldier_);
  weapon_->EventShootBegan.Raise();
  EXPECT_EQ(shots_, 1);
}

// A relay added on the second join without the first being dropped would count this one shot twice
// and give 2.
TEST_F(SoldierTest, JoiningAgainKeepsOneRelay) {
  world_->AddEntity(*soldier_);
  world_->RemoveEntity(*soldier_);
  world_->AddEntity(*soldier_);
  weapon_->EventShootBegan.Raise();
  EXPECT_EQ(shots_, 1);
}

class SoldierFightTest : public SoldierBattleTest {
 protected:
  // A tree whose root is one task of the soldier, ticked by hand.
  static std::unique_ptr<stage::BehaviorTree> TaskTree(Soldier& soldier, const std::string& taskName) {
    // The registry and the script are locals, while the tree returned from here is ticked long
    // after both are gone. The soldier whose tasks were registered has to outlive the ticks.
    stage::TreeTaskRegistry registry;
    soldier.RegisterTasks(registry);
    // For the task name Fight the text reads {"trees": {"Root": {"task": "Fight"}}}. The name is
    // pasted in unescaped, so it must not hold quotes or backslashes.
    const std::string text = R"({"trees": {"Root": {"task": ")" + taskName + R"("}}})";
    auto script = stage::BehaviorScript::Parse(text, "test");
    return std::move(stage::BehaviorTree::Create(script.Value(), registry).Value());
  }
};

// From the origin the squared distances to the three places are 1, 2 and 1.21 + 0.81 = 2.02. The
// limit of 2 belongs to the fight, so the first two cases succeed on the first tick and the last
// must walk first.
TEST_F(SoldierFightTest, TheApproachEndsInAFightAtSquaredDistanceTwoAndKeepsAtLeastThatDistance) {
  struct Case {
    stage::Vector3 enemyAt;
    stage::BehaviorStatus firstTick;
    // How many dealers are matched to the enemy in the prepare manager after the first tick: one
    // while the ally is still approaching, none when it fights at once.
    int prepareMatches;
    float keptDistance;
  };
  const Case cases[] = {
      {{1.0F, 0.0F, 0.0F}, stage::BehaviorStatus::Success, 0, 2.0F},
      {{1.0F, 1.0F, 0.0F}, stage::BehaviorStatus::Success, 0, 2.0F},
      {{1.1F, 0.9F, 0.0F}, stage::BehaviorStatus::Running, 1, 2.0F},
  };
  for (const Case& c : cases) {
    SoldierUnit ally = MakeSoldier({.name = "Ally"});
    SoldierUnit enemy = MakeSoldier({.name = "Enemy", .side = FactionType::Enemy, .position = c.enemyAt});
    auto tree = TaskTree(*ally.soldier, "PrepareToFight");
    ASSERT_TRUE(ally.soldier->FindNearestEnemy());
    EXPECT_EQ(tree->Tick(), c.firstTick);
    EXPECT_EQ(world_->PrepairManager()->GetNumOfDealer(*enemy.receiver), c.prepareMatches);
    if (c.firstTick == stage::BehaviorStatus::Running) {
      EXPECT_EQ(ally.State(), SoldierState::Prepair);
      // The tree is ticked after each step because nothing else drives it. The bound of 120 turns
      // an approach that never arrives into a failed expectation instead of an endless loop.
      for (int i = 0; i < 120 && tree->Status() == stage::BehaviorStatus::Running; ++i) {
        Steps(1);
        tree->Tick();
      }
      EXPECT_EQ(tree->Status(), stage::BehaviorStatus::Success) << "the arrival started the fight";
      // Arriving must give the prepare match back, or the enemy would go on counting an
      // approaching dealer that is already fighting.
      EXPECT_EQ(world_->PrepairManager()->GetNumOfDealer(*enemy.receiver), 0);
    }
    EXPECT_EQ(ally.State(), SoldierState::Fight);
    EXPECT_GE(ally.dealer->DistanceFromDealer(), c.keptDistance);
    // Old units would still be around for the next search, and a left-over enemy could be picked
    // as the nearest one in place of the new one.
    ally.soldier->GetObject().Destroy();
    enemy.soldier->GetObject().Destroy();
    Frame(kStep);
  }
}

// StopFighting only leaves a request. OnAfterShoot marks the end of an attack, and the next tick
// then fails, forgets the enemy, clears the flag and frees the prepare match. Asking twice must
// not leave a second request behind, which the later OnAfterShoot would bring to light.
TEST_F(SoldierFightTest, StopsAskedTwiceAreServedOnceByTheNextAttacksEnd) {
  for (const bool beaten : {false, true}) {
    SoldierUnit ally = MakeSoldier({.name = "Ally"});
    SoldierUnit enemy = MakeSoldier({.name = "Enemy", .side = FactionType::Enemy, .position = {3.0F, 0.0F, 0.0F}});
    auto tree = TaskTree(*ally.soldier, "PrepareToFight");
    ASSERT_TRUE(ally.soldier->FindNearestEnemy());
    ASSERT_EQ(tree->Tick(), stage::BehaviorStatus::Running);
    ally.soldier->StopFighting();
    ally.soldier->StopFighting();
    // The state is set by hand, without a throw. Serving the stop may idle a soldier that was
    // preparing, but it must leave a beaten one as it is.
    if (beaten) ally.soldiering->State = SoldierState::Beaten;
    ally.soldier->OnAfterShoot();
    EXPECT_EQ(tree->Tick(), stage::BehaviorStatus::Failure);
    EXPECT_FALSE(ally.soldier->WillStopFighting);
    EXPECT_EQ(ally.soldier->Enemy(), nullptr);
    EXPECT_EQ(ally.State(), beaten ? SoldierState::Beaten : SoldierState::Idle);
    EXPECT_EQ(world_->PrepairManager()->GetNumOfDealer(*enemy.receiver), 0);
    // The stop dropped the enemy, so a new one has to be found before the same tree can start the
    // approach again.
    ASSERT_TRUE(ally.soldier->FindNearestEnemy());
    EXPECT_EQ(tree->Tick(), stage::BehaviorStatus::Running);
    ally.soldier->OnAfterShoot();
    EXPECT_EQ(tree->Tick(), stage::BehaviorStatus::Running) << "the stop was served once; none is pending";
    ally.soldier->GetObject().Destroy();
    enemy.soldier->GetObject().Destroy();
    Frame(kStep);
  }
}

// The enemy stands within reach, so the first tick already succeeds and enters one dealer in the
// fight manager. Ticking the same tree after the enemy's death must fail and bring the ally back
// to Idle, not leave it in Fight.
TEST_F(SoldierFightTest, AFightWithoutALiveTargetFailsAndIdles) {
  SoldierUnit ally = MakeSoldier({.name = "Ally"});
  SoldierUnit enemy = MakeSoldier({.name = "Enemy", .side = FactionType::Enemy, .position = {1.0F, 0.0F, 0.0F}});
  auto tree = TaskTree(*ally.soldier, "Fight");
  ASSERT_TRUE(ally.soldier->FindNearestEnemy());
  EXPECT_EQ(tree->Tick(), stage::BehaviorStatus::Success);
  EXPECT_EQ(ally.State(), SoldierState::Fight);
  EXPECT_EQ(world_->FightManager()->GetNumOfDealer(*enemy.receiver), 1);
  enemy.soldier->KillMe();
  EXPECT_EQ(tree->Tick(), stage::BehaviorStatus::Failure);
  EXPECT_EQ(ally.State(), SoldierState::Idle);
}

TEST_F(SoldierFightTest, ThrownAwayFromTheThrower) {
  struct Case {
    float attackerX;
    float direction;
  };
  // The unit stands at x 0. An attacker at 2 sends it left and one at -1 sends it right; one at 0,
  // on the very same spot, gives no side, and the throw then goes right.
  for (const Case c : {Case{2.0F, -1.0F}, Case{0.0F, 1.0F}, Case{-1.0F, 1.0F}}) {
    SoldierUnit unit = MakeSoldier({.name = "Thrown"});
    unit.soldier->ThrowMe({c.attackerX, 0.0F, 0.0F});
    EXPECT_EQ(unit.State(), SoldierState::Beaten);
    // Plays until the throw is over, with 240 as the limit, so a unit that never lands fails the
    // Idle check below.
    for (int i = 0; i < 240 && unit.State() == SoldierState::Beaten; ++i) Play(1);
    EXPECT_EQ(unit.State(), SoldierState::Idle) << "landed";
    // Aimed three units away; the mover's landing falls a little short of its aim.
    EXPECT_GT(unit.X() * c.direction, 2.0F);
    EXPECT_LE(unit.X() * c.direction, 3.0F);
    unit.soldier->GetObject().Destroy();
    Frame(kStep);
  }
}

// The unit starts at x -1, left of the origin, so a throw of three units aims at -4. Landing a
// little short of that still leaves it beyond -3.
TEST_F(SoldierFightTest, TheDeveloperCommandsThrowFromTheWorldOriginAndKill) {
  SoldierUnit unit = MakeSoldier({.name = "Unit", .position = {-1.0F, 0.0F, 0.0F}});
  unit.soldier->ForceThrow();
  EXPECT_EQ(unit.State(), SoldierState::Beaten);
  for (int i = 0; i < 240 && unit.State() == SoldierState::Beaten; ++i) Play(1);
  EXPECT_LT(unit.X(), -3.0F) << "away from the origin";
  unit.soldier->ForceDie();
  EXPECT_FALSE(unit.soldier->IsAlive());
}

// One soldier goes through all the places in this order, because the answer depends on the one
// before. At 4 it becomes true and at 0 it stays so; at -4 it becomes false, and 3.9 is not yet
// far enough to turn it back.
TEST_F(SoldierFightTest, TheEnemyAreaKeepsItsLastAnswerInsideTheBandAboutTheCentre) {
  SoldierUnit ally = MakeSoldier({.name = "Ally"});
  struct Case {
    float x;
    bool inEnemyArea;
  };
  for (const Case c : {Case{4.0F, true}, Case{0.0F, true}, Case{-4.0F, false}, Case{3.9F, false}}) {
    ally.soldier->GetTransform().SetLocalPosition({c.x, 0.0F, 0.0F});
    EXPECT_EQ(ally.soldier->IsInEnemyArea(), c.inEnemyArea) << c.x;
    // The faction component has to agree with the soldier's own answer, also where that answer is
    // merely kept.
    EXPECT_EQ(ally.faction->InEnemyArea(), c.inEnemyArea);
  }
}

// Starting from 100, the health goes to 40, is healed to 50 and then hits exactly 0, which already
// counts as death.
TEST_F(SoldierFightTest, BlowsThroughTheReceiverWearTheHealthDownToDeath) {
  SoldierUnit ally = MakeSoldier({.name = "Ally"});
  SoldierUnit enemy = MakeSoldier({.name = "Enemy", .side = FactionType::Enemy, .position = {1.0F, 0.0F, 0.0F}});
  ally.receiver->TakeDamage(enemy.soldier, 60.0F);
  EXPECT_FLOAT_EQ(ally.health->GetCurrentHealth(), 40.0F);
  ally.receiver->GiveHealth(enemy.soldier, 10.0F);
  EXPECT_FLOAT_EQ(ally.health->GetCurrentHealth(), 50.0F);
  ally.receiver->TakeDamage(enemy.soldier, 50.0F);
  EXPECT_FALSE(ally.soldier->IsAlive());
}

// The enemy is two units away at first and one unit away after the move. What decides is the
// ally's own place: one unit behind its base it finds nobody.
TEST_F(SoldierFightTest, NoTargetFromBehindTheOwnBase) {
  SoldierUnit ally = MakeSoldier({.name = "Ally", .position = {-kBaseX - 1.0F, 0.0F, 0.0F}});
  MakeSoldier({.name = "Enemy", .side = FactionType::Enemy, .position = {-kBaseX + 1.0F, 0.0F, 0.0F}});
  EXPECT_FALSE(ally.soldier->FindNearestEnemy());
  // Standing exactly on the base's x is no longer behind it, so the limit itself allows a target.
  ally.soldier->GetTransform().SetLocalPosition({-kBaseX, 0.0F, 0.0F});
  EXPECT_TRUE(ally.soldier->FindNearestEnemy());
}

// The value 2 is there to show that a switch is compared with 1 and not merely tested for being
// non-zero.
TEST_F(SoldierFightTest, TheBehaviourSwitchesAreOnOnlyWhenTheirMemberIsOne) {
  struct Case {
    const char* text;
    bool on;
  };
  const Case cases[] = {
      {R"({"swordman_combo": 1, "beaten_thrown": 1, "attack_random_y": 1})", true},
      {R"({"swordman_combo": 0, "beaten_thrown": 0, "attack_random_y": 0})", false},
      {R"({"swordman_combo": 2, "beaten_thrown": 2, "attack_random_y": 2})", false},
  };
  for (const Case& c : cases) {
    // In place before the soldiers are made, as their switches are compared below without a frame
    // in between. It lasts for one pass of the loop, so the cases do not mix.
    const Strategy::testing::ScopedRemoteText config("behavior_config_v2", c.text);
    SoldierUnit thrower = MakeSoldier({.name = "Thrower"});
    SoldierUnit target = MakeSoldier({.name = "Target", .side = FactionType::Enemy, .position = {1.0F, 0.0F, 0.0F}});
    EXPECT_EQ(thrower.soldier->IsCombo, c.on) << c.text;
    EXPECT_EQ(thrower.soldier->IsBeatenThrown, c.on) << c.text;
    EXPECT_EQ(thrower.soldier->IsAttackRandomY, c.on) << c.text;
    ASSERT_TRUE(thrower.soldier->FindNearestEnemy());
    thrower.soldier->ThrowEnemy();
    // ThrowEnemy is called in all three cases. With the switch off it must leave the target
    // unbeaten, so both sides of the comparison are then false.
    EXPECT_EQ(target.State() == SoldierState::Beaten, c.on) << c.text;
    thrower.soldier->GetObject().Destroy();
    target.soldier->GetObject().Destroy();
    Frame(kStep);
  }
}

// An online battle with a fixed player id, enough to make the receivers follow their online rules.
class PeerBattle final : public Manager::IOnlineBattle {
 public:
  [[nodiscard]] int playerId() override { return 1; }
};

// The ally is the local unit here and the enemy the remote one. A direct blow leaves the local
// unit at 100, and the same 30 arriving through TakeDameFromServer brings it to 70. The remote
// unit loses its 30 from the direct blow.
TEST_F(SoldierFightTest, OnlineALocalUnitIsHurtOnlyByWhatThePeerAnnouncesAndARemoteOneAlsoHere) {
  PeerBattle battle;
  // Locals are destroyed in reverse order, so this anchor, whose watch is handed to Use, goes
  // before the battle it was registered with.
  stage::LifeAnchor life;
  Manager::IOnlineBattle::Use(&battle, life.Watch());
  SoldierUnit local = MakeSoldier({.name = "Local"});
  SoldierUnit remote = MakeSoldier({.name = "Remote", .side = FactionType::Enemy, .position = {1.0F, 0.0F, 0.0F}});
  local.receiver->TakeDamage(remote.soldier, 30.0F);
  EXPECT_FLOAT_EQ(local.health->GetCurrentHealth(), 100.0F) << "the attacker's owner sends it";
  local.receiver->TakeDameFromServer(30.0F);
  EXPECT_FLOAT_EQ(local.health->GetCurrentHealth(), 70.0F);
  remote.receiver->TakeDamage(local.soldier, 30.0F);
  EXPECT_FLOAT_EQ(remote.health->GetCurrentHealth(), 70.0F);
}

// The new place is stored in all three states. Defense and Fight are broken off into Idle, while
// an attacking soldier keeps its state and merely remembers the place.
TEST_F(SoldierFightTest, ANewFormationPlaceIdlesEverySoldierButAnAttacker) {
  for (const SoldierState state : {SoldierState::Defense, SoldierState::Fight, SoldierState::Attack}) {
    SoldierUnit unit = MakeSoldier({.name = "Unit"});
    unit.soldiering->State = state;
    unit.soldier->MoveToDefensePosition({-2.0F, 1.0F, 0.0F});
    EXPECT_EQ(unit.soldier->DefensePosition, (stage::Vector3{-2.0F, 1.0F, 0.0F}));
    EXPECT_EQ(unit.State(), state == SoldierState::Attack ? SoldierState::Attack : SoldierState::Idle);
    unit.soldier->GetObject().Destroy();
    Frame(kStep);
  }
}

// Each skeleton lacks one more animation than the last, so the soldier must take the next one it
// has: Victory, then Relax, then Idle.
TEST_F(SoldierFightTest, VictoryFallsBackToRelaxThenToIdle) {
  constexpr const char* kWithoutVictory = R"({"bones": [{"name": "root"}], "slots": [], "skins": {"default": {}},
    "animations": {"Idle": {"duration": 1}, "Relax": {"duration": 1}}})";
  constexpr const char* kIdleOnly = R"({"bones": [{"name": "root"}], "slots": [], "skins": {"default": {}},
    "animations": {"Idle": {"duration": 1}}})";
  struct Case {
    std::string_view skeleton;
    ActionAnimation plays;
  };
  for (const Case& c : {Case{kSoldierSkeleton, ActionAnimation::Victory}, Case{kWithoutVictory, ActionAnimation::Relax},
                        Case{kIdleOnly, ActionAnimation::Idle}}) {
    SoldierUnit unit = MakeSoldier({.name = "Winner", .skeleton = c.skeleton});
    Play(1);  // its first frame starts it idling
    unit.soldier->AnimationVictory();
    // Long enough to run past the one-second animations of the two skeletons above, so an
    // animation that played once and gave way to another would be noticed.
    Play(90);
    EXPECT_EQ(unit.soldier->skeletonAnimation()->CurrentAnimation(), c.plays) << "and it loops";
    unit.soldier->GetObject().Destroy();
    Frame(kStep);
  }
}

// The enemy side is the remote one. The last case asks an ally to replay Run and expects it to
// stay on its looping Idle, since a local unit ignores what the peer announces.
TEST_F(SoldierFightTest, OnlyARemoteUnitReplaysThePeersAnimationsAndItsRelaxAndFallOnce) {
  struct Case {
    FactionType side;
    ActionAnimation replayed;
    const char* track;
    bool loops;
  };
  const Case cases[] = {
      {FactionType::Enemy, ActionAnimation::Run, "Run", true},
      {FactionType::Enemy, ActionAnimation::Fall, "Fall", false},
      {FactionType::Enemy, ActionAnimation::Relax, "Relax", false},
      {FactionType::Ally, ActionAnimation::Run, "Idle", true},
  };
  for (const Case& c : cases) {
    SoldierUnit unit = MakeSoldier({.name = "Replayed", .side = c.side});
    Play(1);  // its first frame starts it idling
    unit.soldier->UpdateAnimation(c.replayed);
    // Read from the skeleton's own track, because the loop flag is checked along with the name.
    const stage::TrackEntry* track =
        unit.soldier->GetObject().GetComponent<stage::SkeletonAnimation>()->GetState()->Current();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->AnimationName(), c.track) << ActionAnimationNames().Name(c.replayed);
    EXPECT_EQ(track->Loop(), c.loops) << ActionAnimationNames().Name(c.replayed);
    unit.soldier->GetObject().Destroy();
    Frame(kStep);
  }
}

}  // namespace
}  // namespace Engine::testing
