/*
 * Plays an opponent against a level that records orders, calls and reinforcements, and checks
 * which decisions reach that record. Most tests set the level's number, caps and points first,
 * then create the opponent and call one decision directly. Confirmed orders come back to the
 * opponent as added soldiers, so repeated creation cycles feed on their own results. The later
 * duel tests step the world instead and let a behaviour tree make the same decisions over
 * simulated time.
 */
#include "Engine/Entities/EnemyControlDual.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/Engine/Entities/OpponentFixture.h"
#include "stage/base/Random.h"

namespace Engine::testing {
namespace {

using Entities::EnemyControlDual;
using Manager::ControlCommand;

class EnemyControlDualTest : public OpponentTest {
 protected:
  // Creation cycles with every ordered unit killed at once, so only what was ordered counts.
  void CyclesKillingEachUnit(EnemyControlDual& opponent, int cycles) {
    // A cycle may order nothing, so the size is compared first. Without that check, back() would
    // read an empty list or remove an earlier unit a second time.
    for (int cycle = 0; cycle < cycles; ++cycle) {
      const std::size_t before = level_->ordered.size();
      opponent.CheckToCreateEnemy();
      if (level_->ordered.size() > before) opponent.RemoveSoldier(level_->ordered.back());
    }
  }

  // Sets up the pair of commands that the ambush timing needs: the player retreats while the
  // opponent's army attacks. Only the level number varies between callers.
  EnemyControlDual& RetreatingUnderAttack(int level) {
    level_->level = level;
    EnemyControlDual& opponent = Opponent<EnemyControlDual>();
    player_->SetCommand(ControlCommand::Retreat);
    enemy_->SetCommand(ControlCommand::Attack);
    return opponent;
  }

  // A fixed seed makes the random slot draws repeat from run to run.
  stage::ScopedRandom random_{11};
};

TEST_F(EnemyControlDualTest, TheTutorialOrdersItsCapsOnceEvenWhenTheyDie) {
  level_->level = 1;
  level_->record.Soldiers = {2, 3};
  EnemyControlDual& opponent = Opponent<EnemyControlDual>(Tutorial());
  // Forty cycles are far more than the five units the caps allow. After two miners and three
  // swords, the remaining cycles must order nothing, although no unit is left alive.
  CyclesKillingEachUnit(opponent, 40);
  EXPECT_EQ(CountOrdered(EntityType::Miner), 2U);
  EXPECT_EQ(CountOrdered(EntityType::Sword), 3U);
  EXPECT_EQ(level_->ordered.size(), 5U);
}

TEST_F(EnemyControlDualTest, OutsideTheTutorialLossesAreReplaced) {
  level_->level = 1;
  level_->record.Soldiers = {2, 3};
  EnemyControlDual& opponent = Opponent<EnemyControlDual>();
  // Same caps and same losses as in the tutorial, but each death reopens its slot, so the total
  // passes 2 + 3 = 5.
  CyclesKillingEachUnit(opponent, 40);
  EXPECT_GT(level_->ordered.size(), 5U);
}

TEST_F(EnemyControlDualTest, TheArmyStopsAtTheLevelsPopulationCap) {
  level_->level = 3;
  level_->record.Soldiers = {2, 3};
  level_->maxSoldier = 4;
  // The population is set one short of the cap of 4. The record would still have room, with one of
  // two miners and none of three swords, so it is the population limit that stops the order.
  level_->population.EnemyCount = 3;
  EnemyControlDual& opponent = Opponent<EnemyControlDual>();
  opponent.AddSoldier(EntityType::Miner);
  opponent.CheckToCreateEnemy();
  EXPECT_TRUE(level_->ordered.empty());
}

TEST_F(EnemyControlDualTest, AtHighLevelsSlotsAtHalfTheirCapOrderNothingNotEvenAMiner) {
  level_->level = 30;
  level_->record.Soldiers = {4, 6, 4};
  EnemyControlDual& opponent = Opponent<EnemyControlDual>();
  // Three of six swords and two of four archers are exactly half, which already closes both slots.
  // The miner slot stands at 0 of 4, and even that must not bring an order.
  for (EntityType type : {EntityType::Sword, EntityType::Sword, EntityType::Sword, EntityType::Archer,
                          EntityType::Archer}) {
    opponent.AddSoldier(type);
  }
  opponent.CheckToCreateEnemy();
  EXPECT_TRUE(level_->ordered.empty());
}

TEST_F(EnemyControlDualTest, AtHighLevelsOnlySlotsBelowHalfTheirCapAreDrawn) {
  level_->level = 30;
  level_->record.Soldiers = {0, 6, 4};
  EnemyControlDual& opponent = Opponent<EnemyControlDual>();
  // Three of six swords close that slot before the first cycle. Two archers then fill half of
  // four, which leaves eight of the ten cycles with nothing to order.
  for (int i = 0; i < 3; ++i) opponent.AddSoldier(EntityType::Sword);
  for (int cycle = 0; cycle < 10; ++cycle) opponent.CheckToCreateEnemy();
  // Archers are drawn until two stand; then nothing is left below half a cap.
  EXPECT_EQ(level_->ordered, (std::vector<EntityType>{EntityType::Archer, EntityType::Archer}));
}

TEST_F(EnemyControlDualTest, ARefusedOrderFallsBackToAMinerOrToReadiness) {
  level_->level = 3;
  level_->record.Soldiers = {1, 1};
  // The level now takes miners only, so the cycle ends in a miner whichever slot was drawn first.
  level_->accept = [](EntityType type) { return type == EntityType::Miner; };
  EnemyControlDual& opponent = Opponent<EnemyControlDual>();
  opponent.CheckToCreateEnemy();
  EXPECT_EQ(level_->ordered, (std::vector<EntityType>{EntityType::Miner}));
  // With the miner refused too, the list stays at one entry. The opponent must become ready again,
  // or the refused order would block later cycles.
  level_->accept = [](EntityType) { return false; };
  opponent.CheckToCreateEnemy();
  EXPECT_EQ(level_->ordered.size(), 1U);
  EXPECT_TRUE(opponent.IsReadyToCreateNewEntity());
}

TEST_F(EnemyControlDualTest, AnOrderInFlightBlocksTheNextCycle) {
  level_->level = 3;
  level_->record.Soldiers = {0, 5};
  EnemyControlDual& opponent = Opponent<EnemyControlDual>();
  level_->opponent = nullptr;  // the level view has not confirmed the order yet
  opponent.CheckToCreateEnemy();
  // The first order is still unconfirmed, so this call adds nothing and the list stays at one.
  opponent.CheckToCreateEnemy();
  EXPECT_EQ(level_->ordered.size(), 1U);
  // Adding the sword by hand plays the part of the confirmation. It ends the wait, and the next
  // cycle may order again.
  opponent.AddSoldier(EntityType::Sword);
  opponent.CheckToCreateEnemy();
  EXPECT_EQ(level_->ordered.size(), 2U);
}

TEST_F(EnemyControlDualTest, ExtraCapsGrowFactoriallyWhileBothArmiesDefend) {
  level_->level = 5;
  level_->record.Soldiers = {0, 2};
  EnemyControlDual& opponent = Opponent<EnemyControlDual>();
  // The extra caps start as a copy of the record's caps, filled up with a zero to three slots.
  EXPECT_EQ(opponent.MaxExtraSoldiers(), (std::vector<std::int32_t>{0, 2, 0}));
  // The record's two, then the extra caps raised to 2 x 2! and 2 x 3!.
  const std::vector<std::pair<int, std::int32_t>> stages = {{2, 4}, {4, 12}, {12, 48}};
  for (const auto& [units, nextCap] : stages) {
    // The condition looks at the total ordered so far, not at this stage's share. The limit of 30
    // cycles ends the loop if the orders stop coming, and the check below then reports it.
    for (int cycle = 0; cycle < 30 && static_cast<int>(level_->ordered.size()) < units; ++cycle) {
      opponent.CheckToCreateEnemy();
    }
    EXPECT_EQ(static_cast<int>(level_->ordered.size()), units);
    // One more cycle at a full cap raises it: 2 becomes 4, 4 becomes 12, and 12 becomes 2 x 4! =
    // 48.
    opponent.CheckToCreateEnemy();
    EXPECT_EQ(opponent.MaxExtraSoldiers()[1], nextCap);
  }
}

TEST_F(EnemyControlDualTest, NoExtraSoldiersUnlessBothArmiesDefend) {
  level_->level = 5;
  level_->record.Soldiers = {0, 2};
  EnemyControlDual& opponent = Opponent<EnemyControlDual>();
  // One army leaving its defence is enough. The ten cycles stop at the record's two swords, and
  // the cap stays at 2 instead of rising to 4.
  player_->SetCommand(ControlCommand::Attack);
  for (int cycle = 0; cycle < 10; ++cycle) opponent.CheckToCreateEnemy();
  EXPECT_EQ(level_->ordered.size(), 2U);
  EXPECT_EQ(opponent.MaxExtraSoldiers()[1], 2);
}

TEST_F(EnemyControlDualTest, AttacksAreAllowedAfterTwoMinutesFromLevelTwo) {
  level_->level = 2;
  EnemyControlDual& opponent = Opponent<EnemyControlDual>();
  Steps(7199);  // 119.98 s
  EXPECT_FALSE(opponent.CanAttack());
  // At 60 steps a second this makes 7201 steps, or 120.02 s, just past the two minutes.
  Steps(2);
  EXPECT_TRUE(opponent.CanAttack());
  // The level is read at each call, so dropping to one forbids the attack although the time has
  // passed.
  level_->level = 1;
  EXPECT_FALSE(opponent.CanAttack());
}

TEST_F(EnemyControlDualTest, AnAmbushAnswersAPlayerWhoRetreatsForAMinuteUnderAttack) {
  EnemyControlDual& opponent = RetreatingUnderAttack(10);
  Steps(59 * 60);
  // A single step of defence restarts the minute. The two stretches of 59 s add up to 118 s, yet
  // no ambush is due until the second stretch alone passes 60 s.
  player_->SetCommand(ControlCommand::Defense);
  Steps(1);
  player_->SetCommand(ControlCommand::Retreat);
  Steps(59 * 60);
  EXPECT_FALSE(opponent.CallAmbush());
  Steps(2 * 60);
  EXPECT_TRUE(opponent.CallAmbush());
  EXPECT_EQ(level_->calls, (std::vector<std::string>{"ambush"}));
  // The ambush just made uses up the minute of retreat, so asking again at once gives false.
  EXPECT_FALSE(opponent.CallAmbush());
}

TEST_F(EnemyControlDualTest, NoAmbushAtLevelNine) {
  EnemyControlDual& opponent = RetreatingUnderAttack(9);
  // Seventy seconds are more than the minute required, so only the level stands in the way; level
  // ten is allowed in the test above.
  Steps(70 * 60);
  EXPECT_FALSE(opponent.CallAmbush());
}

TEST_F(EnemyControlDualTest, TheStatueIsWeakBelowAThresholdByLoseStreakAndLevel) {
  struct Case {
    int loseChain;
    int level;
    float health;
    bool weak;
  };
  // statue_weaker_for_defense is 0.3 here.
  const Case cases[] = {
      {0, 10, 0.49F, true},  {0, 10, 0.50F, false}, {0, 19, 0.49F, true},  {0, 20, 0.74F, true},
      {0, 20, 0.75F, false}, {0, 9, 0.29F, true},   {0, 9, 0.30F, false},  {1, 5, 0.49F, true},
      {2, 25, 0.50F, false}, {3, 25, 0.29F, true},  {3, 25, 0.30F, false}, {-1, 25, 0.29F, true},
      {-1, 25, 0.30F, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "lose " << c.loseChain << " level " << c.level << " health " << c.health);
    level_->level = c.level;
    level_->enemyStatueHealth = c.health;
    Entities::EnemyControlSettings settings;
    // The number is copied into the callback, so the settings do not depend on the loop's case.
    settings.loseChain = [lose = c.loseChain] { return lose; };
    EnemyControlDual& opponent = Opponent<EnemyControlDual>(settings);
    EXPECT_EQ(opponent.IsStatueWeekerForDefense(), c.weak);
  }
}

TEST_F(EnemyControlDualTest, StrengthJudgementsAtTheirBoundaries) {
  struct Case {
    int level;
    float ally;
    float enemy;
    bool stronger;
    bool weakerForRetreat;
    bool weakerForDefense;
  };
  // stronger_for_attack 0.3, weaker_for_defense 0.5.
  const Case cases[] = {
      {10, 100.0F, 130.0F, false, false, false}, {10, 100.0F, 131.0F, true, false, false},
      {10, 100.0F, 99.0F, false, true, false},   {10, 100.0F, 100.0F, false, false, false},
      {10, 100.0F, 49.0F, false, true, true},    {10, 100.0F, 50.0F, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " ally " << c.ally << " enemy " << c.enemy);
    level_->level = c.level;
    level_->points = {c.ally, c.enemy};
    EnemyControlDual& opponent = Opponent<EnemyControlDual>();
    EXPECT_EQ(opponent.IsStrongerForAttack(), c.stronger);
    EXPECT_EQ(opponent.IsWeakerForRetreat(), c.weakerForRetreat);
    EXPECT_EQ(opponent.IsWeekerForDefense(), c.weakerForDefense);
  }
}

TEST_F(EnemyControlDualTest, AFullArmyIsStrongEnoughToAttackFromLevelTwo) {
  level_->level = 5;
  level_->maxSoldier = 10;
  level_->population.EnemyCount = 10;
  // One point against 100 would fail the comparison of strength, so the result rests on the army
  // being full, 10 of 10.
  level_->points = {100.0F, 1.0F};
  EnemyControlDual& opponent = Opponent<EnemyControlDual>();
  EXPECT_TRUE(opponent.IsStrongerForAttack());
  // The first level never attacks, however strong.
  level_->level = 1;
  // Both reasons for attacking hold now: the army is still full and 500 is far above 130. The
  // refusal can only come from the level.
  level_->points = {100.0F, 500.0F};
  EXPECT_FALSE(opponent.IsStrongerForAttack());
}

TEST_F(EnemyControlDualTest, AtLowLevelsRetreatWhenHalfTheArmyOfTheLastAttackIsGone) {
  level_->level = 9;
  level_->enemyPopulationSnapshot = 9;
  EnemyControlDual& opponent = Opponent<EnemyControlDual>();
  // Half of the nine units counted at the last attack is 4.5, so five may stay and four must
  // retreat.
  level_->population.EnemyCount = 5;
  EXPECT_FALSE(opponent.IsWeakerForRetreat());
  level_->population.EnemyCount = 4;
  EXPECT_TRUE(opponent.IsWeakerForRetreat());
  // A tutorial opponent sees the same four of nine and still does not retreat.
  EXPECT_FALSE(Opponent<EnemyControlDual>(Tutorial()).IsWeakerForRetreat());
}

TEST_F(EnemyControlDualTest, ReinforcementsAreStaggeredBelowLevelTwenty) {
  struct Case {
    int level;
    std::vector<TimedUnit> units;
  };
  // At level 19 each unit comes 0.2 s after the one before, so the third waits 2 x 0.2 = 0.4 s.
  // From level 20 all delays are zero.
  const Case cases[] = {
      {19, {{EntityType::Sword, 0.0F}, {EntityType::Sword, 0.2F}, {EntityType::Sword, 0.4F}}},
      {20, {{EntityType::Sword, 0.0F}, {EntityType::Sword, 0.0F}, {EntityType::Sword, 0.0F}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    level_->level = c.level;
    level_->record.Soldiers = {2, 3};
    level_->record.Reinforcements = {0, 3};
    level_->enemyStatueHealth = 0.1F;
    // Both cases share one level, so what the first case recorded must go before the second is
    // counted.
    level_->reinforcements.clear();
    level_->calls.clear();
    EnemyControlDual& opponent = Opponent<EnemyControlDual>();
    ASSERT_TRUE(opponent.CreateReinforcements());
    ASSERT_EQ(level_->reinforcements.size(), c.units.size());
    for (std::size_t i = 0; i < c.units.size(); ++i) {
      EXPECT_EQ(level_->reinforcements[i].type, c.units[i].type);
      EXPECT_FLOAT_EQ(level_->reinforcements[i].delaySeconds, c.units[i].delaySeconds);
    }
    EXPECT_EQ(level_->calls, (std::vector<std::string>{"immortal Enemy", "dialog"}));
    EXPECT_TRUE(opponent.IsHadReinforcement());
    // Their deaths will be counted off, so they are counted in.
    EXPECT_EQ(opponent.CurrentSoldier()[1], 3);
  }
}

TEST_F(EnemyControlDualTest, ReinforcementsFailWhenTheStatueStandsOrTheRecordHasNone) {
  level_->level = 12;
  level_->record.Reinforcements = {0, 3};
  level_->enemyStatueHealth = 0.9F;
  EnemyControlDual& standing = Opponent<EnemyControlDual>();
  // A healthy statue refuses the reinforcements without using them up, so they can still come
  // later.
  EXPECT_FALSE(standing.CreateReinforcements());
  EXPECT_FALSE(standing.IsHadReinforcement());

  level_->record.Reinforcements = {};
  level_->enemyStatueHealth = 0.1F;
  EnemyControlDual& without = Opponent<EnemyControlDual>();
  EXPECT_FALSE(without.CreateReinforcements());
  // A record without reinforcements also gives false, but here the chance counts as used, although
  // nothing was sent and no call was made.
  EXPECT_TRUE(without.IsHadReinforcement());
  EXPECT_TRUE(level_->reinforcements.empty());
  EXPECT_TRUE(level_->calls.empty());
}


// Runs the whole opponent from its behaviour tree instead of calling its methods. Equal points
// keep the start neutral, neither strong enough to attack nor weak enough to retreat, and each
// test then shifts one condition.
class DuelTreeTest : public EnemyControlDualTest {
 protected:
  DuelTreeTest() {
    level_->level = 10;
    level_->record.Soldiers = {1, 2};
    level_->record.Reinforcements = {0, 2};
    level_->points = {100.0F, 100.0F};
  }

  // Runs the battle until the call is made, at most `seconds`; false when it never comes.
  bool RunUntil(const std::string& call, int seconds) {
    for (int step = 0; step < seconds * 60; ++step) {
      world_->Step(kStep);
      if (!level_->calls.empty() && level_->calls.back() == call) return true;
    }
    return false;
  }

  EnemyControlDual& Duel() { return Opponent<EnemyControlDual>({}, "behavior/EnemyControlDual"); }
};

TEST_F(DuelTreeTest, TheDuelTreeTrainsByItsRecord) {
  EnemyControlDual& opponent = Duel();
  Steps(4 * 60);
  // Without a loaded tree nothing would be decided, so the test stops here instead of failing on
  // the counts.
  ASSERT_NE(opponent.GetObject().GetComponent<stage::BehaviorTreeRunner>()->Tree(), nullptr);
  EXPECT_EQ(CountOrdered(EntityType::Miner), 1U);
  // Both armies defend, so extra swords may already have joined the record's two; hence at least
  // two.
  EXPECT_GE(CountOrdered(EntityType::Sword), 2U);
  EXPECT_TRUE(level_->calls.empty());
}

TEST_F(DuelTreeTest, TheDuelTreeAttacksWhenStrongerAndRetreatsWhenWeaker) {
  Duel();
  level_->points = {100.0F, 200.0F};
  Steps(110 * 60);
  EXPECT_TRUE(level_->calls.empty()) << "no attack in the first two minutes";
  // The wait covers 110 to 125 s, which takes in the two-minute mark where attacks become
  // possible.
  ASSERT_TRUE(RunUntil("attack", 15));
  // Sixty is below the ally's 100, which brings the retreat, but above half of it, so the army can
  // return to its line.
  level_->points = {100.0F, 60.0F};
  ASSERT_TRUE(RunUntil("retreat", 3));
  // Back to the defence line once it is no longer badly outnumbered.
  EXPECT_TRUE(RunUntil("defense", 3));
}

TEST_F(DuelTreeTest, TheDuelTreeCallsReinforcementsAndDefendsAWeakStatue) {
  Duel();
  // A health of 0.2 is below the weak-statue limit of 0.5 that holds at level ten without losses.
  level_->enemyStatueHealth = 0.2F;
  ASSERT_TRUE(RunUntil("defense", 3));
  EXPECT_EQ(level_->calls, (std::vector<std::string>{"immortal Enemy", "dialog", "defense"}));
  EXPECT_EQ(level_->reinforcements.size(), 2U);
  // Reinforcements come once; the weak statue is still defended after an attack.
  level_->calls.clear();
  enemy_->SetCommand(ControlCommand::Attack);
  ASSERT_TRUE(RunUntil("defense", 3));
  EXPECT_EQ(level_->calls, (std::vector<std::string>{"defense"}));
}

TEST_F(DuelTreeTest, TheDuelTreeAmbushesAPlayerWhoKeepsRetreating) {
  Duel();
  level_->points = {100.0F, 200.0F};
  // The attack must come first, because the ambush counts only retreat under attack. The 125 s
  // include the two minutes without attacks, and the 63 s below leave a little over the minute of
  // retreat.
  ASSERT_TRUE(RunUntil("attack", 125));
  player_->SetCommand(ControlCommand::Retreat);
  EXPECT_TRUE(RunUntil("ambush", 63));
}

}  // namespace
}  // namespace Engine::testing
