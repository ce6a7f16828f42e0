/*
 * Checks an opponent that sends its army in waves taken from the level record. Making the opponent
 * sends the first wave at once, so the record has to be filled in before that. Later waves are
 * sent by a direct call in the first group of tests and by the behavior tree in the second. The
 * recording level manager keeps the units with their delays and the calls in order, and the tests
 * read the outcome from there.
 */
#include "Engine/Entities/EnemyControlDefense.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/Engine/Entities/OpponentFixture.h"

namespace Engine::testing {
namespace {

using Entities::EnemyControlDefense;

class EnemyControlDefenseTest : public OpponentTest {
 protected:
  EnemyControlDefenseTest() {
    level_->level = 3;
    level_->record.Soldiers = {0, 30, 20};
    // The position in a wave gives the unit type: miners first, then swords, then archers. The
    // first wave asks for 5 miners, 2 swords and 1 archer.
    level_->record.AttackWaves = {{5, 2, 1}, {0, 0, 3}};
    level_->record.AttackDelay = 2.0F;
  }

  [[nodiscard]] std::size_t CountWave(EntityType type) const {
    return static_cast<std::size_t>(std::count_if(level_->waveUnits.begin(), level_->waveUnits.end(),
                                                  [type](const TimedUnit& unit) { return unit.type == type; }));
  }
};

TEST_F(EnemyControlDefenseTest, TheFirstWaveLeavesAtOnceStaggeredAndWithoutMiners) {
  EnemyControlDefense& opponent = Opponent<EnemyControlDefense>();
  // The delay grows by half a second per unit of the same type and starts again at 0 for the next
  // type. The 5 miners of the record are left out.
  EXPECT_EQ(level_->waveUnits, (std::vector<TimedUnit>{{EntityType::Sword, 0.0F},
                                                       {EntityType::Sword, 0.5F},
                                                       {EntityType::Archer, 0.0F}}));
  EXPECT_EQ(level_->calls, (std::vector<std::string>{"wave 1/2"}));
  EXPECT_EQ(opponent.Wave(), 1);
  // The counts use the same positions as the record, and the unsent miners are not counted as part
  // of the army.
  EXPECT_EQ(opponent.CurrentSoldier(), (std::vector<std::int32_t>{0, 2, 1, 0}));
}

TEST_F(EnemyControlDefenseTest, TheNextWaveIsDueAfterTheAttackDelay) {
  EnemyControlDefense& opponent = Opponent<EnemyControlDefense>();
  // The delay of 2 seconds is 120 steps, so 119 fall just short and two more go past it.
  Steps(119);
  EXPECT_FALSE(opponent.IsInAttackTime());
  Steps(2);
  ASSERT_TRUE(opponent.IsInAttackTime());
  level_->waveUnits.clear();
  EXPECT_TRUE(opponent.CreateNextAttackSoldier());
  // Sending the wave clears the due state, so the same delay cannot trigger a second wave.
  EXPECT_FALSE(opponent.IsInAttackTime());
  EXPECT_EQ(level_->waveUnits, (std::vector<TimedUnit>{{EntityType::Archer, 0.0F},
                                                       {EntityType::Archer, 0.5F},
                                                       {EntityType::Archer, 1.0F}}));
  EXPECT_EQ(level_->calls.back(), "wave 2/2");
  EXPECT_FALSE(opponent.HadMoreCounterAttack());
}

TEST_F(EnemyControlDefenseTest, NoWaveIsSentPastTheLast) {
  EnemyControlDefense& opponent = Opponent<EnemyControlDefense>();
  EXPECT_TRUE(opponent.CreateNextAttackSoldier());
  const std::size_t sent = level_->waveUnits.size();
  // The first wave left on creation and the second just now, so this call must be refused without
  // sending units or advancing the wave number.
  EXPECT_FALSE(opponent.CreateNextAttackSoldier());
  EXPECT_EQ(level_->waveUnits.size(), sent);
  EXPECT_EQ(opponent.Wave(), 2);
}

TEST_F(EnemyControlDefenseTest, ALevelWithoutWavesSendsNothing) {
  // Emptied before the opponent is made, since making it would otherwise send the first wave.
  level_->record.AttackWaves = {};
  EnemyControlDefense& opponent = Opponent<EnemyControlDefense>();
  EXPECT_TRUE(level_->waveUnits.empty());
  EXPECT_TRUE(level_->calls.empty());
  EXPECT_FALSE(opponent.HadMoreCounterAttack());
}

TEST_F(EnemyControlDefenseTest, AboveTheLowLevelWavesAreATenthOfTheCaps) {
  level_->level = 26;
  level_->record.AttackWaves = {{9, 9, 9}, {9, 9}, {0, 0, 0, 9}};
  EnemyControlDefense& opponent = Opponent<EnemyControlDefense>();
  // The caps are 30 swords and 20 archers, so a tenth gives 3 and 2; the 9 in the wave only says
  // that the type takes part.
  EXPECT_EQ(CountWave(EntityType::Sword), 3U);
  EXPECT_EQ(CountWave(EntityType::Archer), 2U);
  level_->waveUnits.clear();
  ASSERT_TRUE(opponent.CreateNextAttackSoldier());
  EXPECT_EQ(CountWave(EntityType::Sword), 3U);
  // The second wave has no archer entry, so no archers come although their cap would allow 2.
  EXPECT_EQ(CountWave(EntityType::Archer), 0U);
  // An entry beyond the caps has no cap to divide.
  level_->waveUnits.clear();
  ASSERT_TRUE(opponent.CreateNextAttackSoldier());
  EXPECT_EQ(CountWave(EntityType::Spear), 0U);
}

TEST_F(EnemyControlDefenseTest, CounterAttackOrdersTheArmyAndIsRemembered) {
  EnemyControlDefense& opponent = Opponent<EnemyControlDefense>();
  EXPECT_FALSE(opponent.IsAttacking());
  opponent.CounterAttack();
  EXPECT_TRUE(opponent.IsAttacking());
  EXPECT_EQ(level_->calls.back(), "attack");
}

TEST_F(EnemyControlDefenseTest, TheArmyIsEmptyWhenEveryCountIsSpent) {
  EnemyControlDefense& opponent = Opponent<EnemyControlDefense>();
  EXPECT_FALSE(opponent.CurrentSoldierEmpty());
  // The first wave put 2 swords and 1 archer in the count, and these three removals bring it to
  // zero.
  for (EntityType type : {EntityType::Sword, EntityType::Sword, EntityType::Archer}) opponent.RemoveSoldier(type);
  EXPECT_TRUE(opponent.CurrentSoldierEmpty());
}


class DefenseTreeTest : public EnemyControlDefenseTest {
 protected:
  DefenseTreeTest() {
    // Replaces the waves of the base fixture with small ones that amount to 2 swords and 1 archer
    // in total, so a test can spend the whole army in three removals.
    level_->record.AttackWaves = {{0, 2}, {0, 0, 1}};
    level_->record.AttackDelay = 2.0F;
  }

  EnemyControlDefense& Run() {
    EnemyControlDefense& opponent = Opponent<EnemyControlDefense>({}, "behavior/EnemyControlDefense");
    // Three seconds go past the 2 second delay, so both waves have been sent by the time this
    // returns.
    Steps(3 * 60);
    return opponent;
  }

  [[nodiscard]] std::size_t Calls(const std::string& call) const {
    return static_cast<std::size_t>(std::count(level_->calls.begin(), level_->calls.end(), call));
  }
};

TEST_F(DefenseTreeTest, EveryWaveMarchesOnThePlayerAndTheSpentArmyEndsTheBattleOnce) {
  EnemyControlDefense& opponent = Run();
  EXPECT_EQ(level_->waveUnits, (std::vector<TimedUnit>{{EntityType::Sword, 0.0F},
                                                       {EntityType::Sword, 0.5F},
                                                       {EntityType::Archer, 0.0F}}));
  // There is one attack order for two waves, since the army is already attacking when the second
  // wave comes.
  EXPECT_EQ(level_->calls, (std::vector<std::string>{"wave 1/2", "attack", "wave 2/2"}))
      << "the first wave attacks at once, and the second joins the attack";
  for (EntityType type : {EntityType::Sword, EntityType::Sword, EntityType::Archer}) opponent.RemoveSoldier(type);
  // Five further seconds give the tree time to report the end again if it were going to; both
  // calls must still appear once.
  Steps(5 * 60);
  EXPECT_EQ(Calls("fail Enemy"), 1U);
  EXPECT_EQ(Calls("won"), 1U);
  EXPECT_EQ(level_->calls.back(), "won");
  EXPECT_FALSE(log_.Sink().Contains("Behavior tree of"));
}

TEST_F(DefenseTreeTest, EndGameWaitsWhileAStatueFalls) {
  EnemyControlDefense& opponent = Run();
  for (EntityType type : {EntityType::Sword, EntityType::Sword, EntityType::Archer}) opponent.RemoveSoldier(type);
  // Set before the next step, so the tree does not get to see the spent army without the falling
  // statue.
  level_->statueFall = true;
  Steps(60);
  EXPECT_EQ(Calls("won"), 0U);
  const auto* runner = opponent.GetObject().GetComponent<stage::BehaviorTreeRunner>();
  ASSERT_NE(runner->Tree(), nullptr);
  // The tree must be held in its waiting node, not finished or failed, so that it can still end
  // the battle later.
  EXPECT_EQ(runner->Tree()->Status(), stage::BehaviorStatus::Running);
}

}  // namespace
}  // namespace Engine::testing
