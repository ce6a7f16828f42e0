/*
 * Drives a battle through its view and checks how orders, training, retreats, timed arrivals and
 * deaths change gold, population and the units on the field. The kinds that can be made are chosen
 * first with UseUnits, then the level is built, and only after that are orders accepted. Seconds
 * feeds fixed steps straight to the view to move training on, while the fixture's Frame and Frames
 * run delayed creations and removals. Expected numbers build on the start of level 0, where the
 * player has 500 gold and three units, one of them a sword.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "Engine/Components/Creating.h"
#include "Engine/Entities/Wizard.h"
#include "Engine/Manager/IGoldManager.h"
#include "Engine/Strategy/IDBooster.h"
#include "Varnhold/Manager/Battle/IControlManager.h"
#include "Varnhold/UI/Battle/LevelView.h"

namespace Varnhold::UI::Testing {
namespace {

class LevelViewPlayTest : public BattleTest {
 protected:
  // Level 0: the player holds 500 gold; a sword costs 125 and trains in 3 s, an archer 300 in 4 s.
  void Start(const std::vector<EntityType>& kinds = {EntityType::Miner, EntityType::Sword, EntityType::Archer,
                                                     EntityType::Spear}) {
    UseUnits(kinds);
    Build(0);
  }
  // Returns a reference into the gold manager's own array, where slot 0 is the player, so a test
  // can set or raise the balance as well as read it.
  int& AllyGold() { return World().GoldManager()->Golds()[0]; }
  // Adding 0.5 before the cast rounds to the nearest whole step, so a quotient that float error
  // leaves just under a whole number does not lose one. Each call passes exactly one TimeStep, so
  // no rest builds up between calls.
  void Seconds(float seconds) {
    const int steps = static_cast<int>(seconds / LevelView::TimeStep + 0.5F);
    for (int i = 0; i < steps; ++i) view_->Step(LevelView::TimeStep);
  }
};

TEST_F(LevelViewPlayTest, FrameTimeBecomesWholeFixedStepsWithTheRestCarried) {
  struct Case {
    float frame;
    int steps;
  };
  for (const Case& c : {Case{0.04F, 2}, Case{0.01F, 0}, Case{LevelView::TimeStep, 1}}) {
    SCOPED_TRACE(c.frame);
    // The carried rest belongs to the view, so each case gets a new one; time left over from one
    // frame could otherwise add a step to the next case. Counting begins after the build, so that
    // only the single Step call below is measured.
    view_ = nullptr;
    Battlefield();
    Build(0);
    steps_ = 0;
    CountSteps();
    view_->Step(c.frame);
    EXPECT_EQ(steps_, c.steps);
  }
}

TEST_F(LevelViewPlayTest, NothingStepsBeforeTheBattleIsBuilt) {
  // The view exists here but Build was never called, so it has no entity manager. A full second of
  // time must pass without needing one, and an order must be refused.
  LevelView& view = Battlefield();
  view.Step(1.0F);
  EXPECT_EQ(view.entityManager(), nullptr);
  EXPECT_FALSE(view.CreateNewCreator(EntityType::Sword, FactionType::Ally, "", false));
}

TEST_F(LevelViewPlayTest, OrdersWaitInBuyingOrderAndOnlyTheHeadTrains) {
  Start();
  ASSERT_TRUE(view_->CreateNewCreator(EntityType::Sword, FactionType::Ally, "", false));
  ASSERT_TRUE(view_->CreateNewCreator(EntityType::Sword, FactionType::Ally, "", false));
  // Two swords leave 500 - 250 = 250, which is short of the archer's 300. The top-up makes it 550,
  // and paying for the archer brings the balance back to 250.
  AllyGold() += 300;
  ASSERT_TRUE(view_->CreateNewCreator(EntityType::Archer, FactionType::Ally, "", false));
  EXPECT_EQ(view_->CreateQueue(FactionType::Ally),
            (std::vector<EntityType>{EntityType::Sword, EntityType::Sword, EntityType::Archer}));
  ASSERT_NE(view_->Creator(FactionType::Ally, EntityType::Sword), nullptr);
  // Orders of one kind share a creator that counts them, while the queue above still lists each
  // order separately.
  EXPECT_EQ(view_->Creator(FactionType::Ally, EntityType::Sword)->Total(), 2);
  EXPECT_EQ(AllyGold(), 500 - 250);
  // A queued order counts towards the population as soon as it is paid for: three starting units
  // plus three orders still in training.
  EXPECT_EQ(view_->SoldierCount(), 3 + 3);

  // The swords train one after the other and finish near 3 s and 6 s, so the checks at 3.1 s and
  // 6.1 s find one and then two beside the starting sword. Parallel training would show both at
  // the first check.
  Seconds(3.1F);
  EXPECT_EQ(Count(FactionType::Ally, EntityType::Sword), 2);
  EXPECT_EQ(Count(FactionType::Ally, EntityType::Archer), 0);
  Seconds(3.0F);
  EXPECT_EQ(Count(FactionType::Ally, EntityType::Sword), 3);
  EXPECT_EQ(view_->Creator(FactionType::Ally, EntityType::Sword), nullptr);
  // The archer waited paused: it has trained for one second of its four only.
  Seconds(2.0F);
  EXPECT_EQ(Count(FactionType::Ally, EntityType::Archer), 0);
  // The archer becomes the head near 6 s and needs 4 s, so it is still missing at 8.1 s and
  // present at 10.2 s.
  Seconds(2.1F);
  EXPECT_EQ(Count(FactionType::Ally, EntityType::Archer), 1);
  EXPECT_TRUE(view_->CreateQueue(FactionType::Ally).empty());
}

TEST_F(LevelViewPlayTest, CancellingTheLastWaitingUnitRefundsItOnce) {
  Start();
  ASSERT_TRUE(view_->CreateNewCreator(EntityType::Sword, FactionType::Ally, "", false));
  view_->CancelCreateNewCreator(EntityType::Sword);
  EXPECT_EQ(AllyGold(), 500);
  EXPECT_EQ(view_->SoldierCount(), 3);
  // The refund and the population are corrected at once, but the creator is only expected to be
  // gone after a frame has run.
  Frame();
  EXPECT_EQ(view_->Creator(FactionType::Ally, EntityType::Sword), nullptr);
  // A second, stray cancel gives nothing back.
  view_->CancelCreateNewCreator(EntityType::Sword);
  EXPECT_EQ(AllyGold(), 500);
  EXPECT_EQ(view_->SoldierCount(), 3);
  // Four seconds outlast the sword's three, so a cancelled order that was still training would
  // appear here as a second sword.
  Seconds(4.0F);
  EXPECT_EQ(Count(FactionType::Ally, EntityType::Sword), 1);
}

TEST_F(LevelViewPlayTest, RefusedOrdersChargeNothing) {
  struct Case {
    const char* name;
    EntityType kind;
    int gold;
    bool isAuto;
    int shakes;
  };
  Start({EntityType::Miner, EntityType::Sword});
  // The first two cases are 25 gold short of a sword, and only the manual order shakes the gold
  // display. The last two have plenty of gold, so that their refusal can only come from the
  // missing record or template.
  for (const Case& c : {Case{"manual without gold", EntityType::Sword, 100, false, 1},
                        Case{"automatic without gold", EntityType::Sword, 100, true, 0},
                        Case{"no record", EntityType::Catapult, 1000, false, 0},
                        Case{"no unit template", EntityType::Giant, 1000, false, 0}}) {
    SCOPED_TRACE(c.name);
    goldShakes_ = 0;
    AllyGold() = c.gold;
    EXPECT_FALSE(view_->CreateNewCreator(c.kind, FactionType::Ally, "", c.isAuto));
    EXPECT_EQ(AllyGold(), c.gold);
    EXPECT_EQ(view_->SoldierCount(), 3);
    EXPECT_EQ(goldShakes_, c.shakes);
  }
}

TEST_F(LevelViewPlayTest, TheSpeedTrainingBoosterCutsTheTrainingTime) {
  Start();
  // The booster is enabled under the miner kind, yet it shortens the archer's training: 25 percent
  // off 4 s gives 3 s, between the checks at 2.9 s and 3.1 s.
  World().ControlManager()->EnableBooster(EntityType::Miner, Engine::Strategy::IDBooster::SpeedTraining, 25);
  AllyGold() += 1000;
  ASSERT_TRUE(view_->CreateNewCreator(EntityType::Archer, FactionType::Ally, "", false));
  Seconds(2.9F);
  EXPECT_EQ(Count(FactionType::Ally, EntityType::Archer), 0);
  Seconds(0.2F);
  EXPECT_EQ(Count(FactionType::Ally, EntityType::Archer), 1);
}

TEST_F(LevelViewPlayTest, RetreatingUnitsManTheArcherTowers) {
  struct Case {
    int retreated;
    std::size_t towers;
  };
  Start();
  // The expected numbers fit one tower for each started group of three units, up to the five that
  // exist: 4 units need two, 13 need five, and 20 would need seven but get five.
  for (const Case& c : {Case{1, 1}, Case{4, 2}, Case{7, 3}, Case{13, 5}, Case{20, 5}}) {
    SCOPED_TRACE(c.retreated);
    // One view serves all the cases, so the retreated units and manned towers of the previous
    // round have to be cleared first.
    view_->DeactiveArcherTower(FactionType::Ally);
    std::vector<stage::Object*> units;
    for (int i = 0; i < c.retreated; ++i) {
      auto& unit = stage::Object::Create("Retreating").AddComponent<TestSoldier>();
      view_->ByPassTheBaseWhenRetreat(unit, FactionType::Ally);
      // The same unit is reported twice on purpose: it must count once, or 4 units would be taken
      // for 8 and man too many towers.
      view_->ByPassTheBaseWhenRetreat(unit, FactionType::Ally);
    }
    EXPECT_EQ(view_->RetreatSoldierCount(FactionType::Ally), static_cast<std::size_t>(c.retreated));
    const auto& towers = view_->ArcherTowerList(FactionType::Ally);
    std::size_t manned = 0;
    for (const auto& tower : towers) manned += tower->IsWait() ? 0U : 1U;
    EXPECT_EQ(manned, c.towers);
  }
  view_->DeactiveArcherTower(FactionType::Ally);
  EXPECT_EQ(view_->RetreatSoldierCount(FactionType::Ally), 0U);
  for (const auto& tower : view_->ArcherTowerList(FactionType::Ally)) EXPECT_TRUE(tower->IsWait());
  // Towers fill from the front of the list again after a reset, and the list keeps its five
  // entries whether they are manned or not.
  view_->ByPassTheBaseWhenRetreat(stage::Object::Create("Next").AddComponent<TestSoldier>(), FactionType::Ally);
  const auto& towers = view_->ArcherTowerList(FactionType::Ally);
  EXPECT_EQ(towers.size(), 5U);
  EXPECT_FALSE(towers[0]->IsWait());
  EXPECT_TRUE(towers[1]->IsWait());
}

TEST_F(LevelViewPlayTest, AdSoldiersArriveStaggeredWithHalfAsManyForTheEnemy) {
  struct Case {
    int amount;
    int allies, enemies;
  };
  Start();
  // The battle is not rebuilt between cases, so these totals grow with each one. The enemy gets
  // the amount halved and rounded down: 5 brings two, 1 brings none.
  int allies = Count(FactionType::Ally, EntityType::Sword);
  int enemies = Count(FactionType::Enemy, EntityType::Sword);
  for (const Case& c : {Case{5, 5, 2}, Case{1, 1, 0}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.amount);
    view_->OnCreateAdSoldiers(EntityType::Sword, c.amount);
    // Only the first ally may have arrived after this short frame; the others follow during the
    // longer run below.
    Frame(0.1);
    EXPECT_EQ(Count(FactionType::Ally, EntityType::Sword), allies + (c.amount > 0 ? 1 : 0));
    Frames(120);
    allies += c.allies;
    enemies += c.enemies;
    EXPECT_EQ(Count(FactionType::Ally, EntityType::Sword), allies);
    EXPECT_EQ(Count(FactionType::Enemy, EntityType::Sword), enemies);
  }
}

TEST_F(LevelViewPlayTest, DelayedCreationsDieWithTheView) {
  Start();
  view_->CreateInstantNewEnemyWithDelay(EntityType::Sword, 0.5F);
  view_->OnCreateAdSoldiers(EntityType::Sword, 4);
  // The view goes while both requests are still pending. The frames after it give a leftover
  // delayed call the chance to show itself.
  view_->GetObject().Destroy();
  Frames(60);
  // The starting units went with the view, and no delayed one came after it.
  EXPECT_EQ(stage::Object::Find("Unit"), nullptr);
}

TEST_F(LevelViewPlayTest, AnInstantUnitOfAKindWithoutATemplateLeavesThePopulationAlone) {
  Start({EntityType::Miner, EntityType::Sword});
  EXPECT_EQ(view_->CreateInstantNewEntity(EntityType::Giant, FactionType::Ally, "", std::nullopt), nullptr);
  EXPECT_EQ(view_->SoldierCount(), 3);
  // The same call with a template returns the unit directly and raises the population by one,
  // without any training.
  EXPECT_NE(view_->CreateInstantNewEntity(EntityType::Sword, FactionType::Ally, "", std::nullopt), nullptr);
  EXPECT_EQ(view_->SoldierCount(), 4);
}

TEST_F(LevelViewPlayTest, ADeadAllyLowersThePopulationAndItsKindsCount) {
  Start();
  Engine::Entities::Entity* sword = view_->CreateInstantNewEntity(EntityType::Sword, FactionType::Ally, "", std::nullopt);
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(view_->TotalEntityInScene(EntityType::Sword), 2);
  sword->KillMe();
  // The counts are read after one step, which lets the view take the death into account.
  Seconds(LevelView::TimeStep);
  EXPECT_EQ(view_->TotalEntityInScene(EntityType::Sword), 1);
  EXPECT_EQ(view_->SoldierCount(), 3);
}

TEST_F(LevelViewPlayTest, AWizardOfEitherSideSummonsByTheMinionRecord) {
  constexpr const char* kWizardPath = "Test/Battle/Wizard";
  stage::Templates::Register(kWizardPath, [](stage::Object& root) {
    root.AddComponent<Engine::Components::Updater>();
    root.AddComponent<Engine::Components::FactionComponent>();
    root.AddComponent<Engine::Components::Health>();
    root.AddComponent<Engine::Components::DamageReceiver>();
    root.AddComponent<Engine::Entities::Wizard>();
  });
  // No standard kinds are asked for; the wizard is mapped to the template registered above, which
  // therefore has to exist before the build.
  UseUnits({}, {}, {{EntityType::Wizard, kWizardPath}});
  Build(0);
  const Engine::Strategy::Provider::MagicMinion& record = view_->creatorConfig().Minion();
  // With a zero in the record, the comparisons below could pass on a wizard that was never set up.
  ASSERT_GT(record.Minion, 0);
  ASSERT_GT(record.Delay, 0);
  for (FactionType side : {FactionType::Ally, FactionType::Enemy}) {
    SCOPED_TRACE(static_cast<int>(side));
    auto* wizard = dynamic_cast<Engine::Entities::Wizard*>(
        view_->CreateInstantNewEntity(EntityType::Wizard, side, "", std::nullopt));
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->MaxMinion(), record.Minion);
    EXPECT_EQ(wizard->DelayForMininon, record.Delay);
    EXPECT_EQ(wizard->CurrentMinion(), 0);
  }
  // Templates are registered globally, so this one would otherwise stay behind for later tests.
  stage::Templates::Unregister(kWizardPath);
}

TEST_F(LevelViewPlayTest, TheBloodFlashPlaysOnceUntilAnOrderRearmsIt) {
  Start();
  int flashes = 0;
  SceneCallback scene;
  // The view from Start is replaced and initialized by hand, because the test needs its own scene
  // callbacks to count the flashes.
  view_ = nullptr;
  Battlefield();
  scene.BlinkBlood = [&] { ++flashes; };
  scene.ChangeMusic = [](auto, auto, bool) {};
  scene.SoldierCount = [] { return 0; };
  view_->Initialize(0, Engine::Manager::LevelMode::Dual, {}, nullptr, scene, {});
  view_->Defense();
  view_->BlinkBlood();
  view_->BlinkBlood();
  EXPECT_EQ(flashes, 1);
  // Attack followed by Defense makes the flash available again, whereas the Retreat further down
  // leaves it spent.
  view_->Attack();
  view_->Defense();
  view_->BlinkBlood();
  EXPECT_EQ(flashes, 2);
  view_->Retreat();
  view_->BlinkBlood();
  EXPECT_EQ(flashes, 2);
}

}  // namespace
}  // namespace Varnhold::UI::Testing
