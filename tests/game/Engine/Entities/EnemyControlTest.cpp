/*
 * Checks the opponent's basic bookkeeping and orders, without any choice of what to train. Units
 * map to numbered slots, and adding or removing a unit changes that slot's count and the readiness
 * for a new order. Commands are read from both armies, while attack, defence and retreat go to the
 * level, which records them. An attack can be locked, and the lock tests move a calendar clock
 * forward to see when it opens.
 */
#include "Engine/Entities/EnemyControl.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/Engine/Entities/OpponentFixture.h"
#include "stage/behavior/BehaviorTree.h"
#include "stage/behavior/TreeTask.h"

namespace Engine::testing {
namespace {

using Entities::EnemyControl;
using Manager::ControlCommand;

TEST(EnemyControlSlotsTest, SlotsAndTypesConvertBothWays) {
  const std::vector<EntityType> slots = {EntityType::Miner,  EntityType::Sword, EntityType::Archer, EntityType::Spear,
                                         EntityType::Wizard, EntityType::Giant, EntityType::Minion};
  // A type's position in the list is its slot number, so one loop checks both directions.
  for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
    EXPECT_EQ(EnemyControl::ConvertToEntityType(slot), slots[static_cast<std::size_t>(slot)]);
    EXPECT_EQ(EnemyControl::ConvertToIndex(slots[static_cast<std::size_t>(slot)]), slot);
  }
  for (EntityType other : {EntityType::Boss, EntityType::Statue, EntityType::Healer, EntityType::Unknown}) {
    // The value -1 is put in beforehand to show that a failed conversion leaves the output alone.
    int index = -1;
    EXPECT_FALSE(EnemyControl::TryConvertToIndex(other, index));
    EXPECT_EQ(index, -1);
  }
  // Slots run from 0 to 6, so 7 is the first one past the end. Both calls return an empty
  // optional.
  EXPECT_FALSE(EnemyControl::ConvertToEntityType(7).has_value());
  EXPECT_FALSE(EnemyControl::ConvertToEntityType(-1).has_value());
}

class EnemyControlTest : public OpponentTest {};

TEST_F(EnemyControlTest, CountsFollowTheUnitsOfEachSlot) {
  level_->record.Soldiers = {2, 3};
  EnemyControl& opponent = Opponent<EnemyControl>();
  // A record of two caps still gives three counts.
  ASSERT_EQ(opponent.CurrentSoldier().size(), 3U);
  opponent.AddSoldier(EntityType::Sword);
  opponent.AddSoldier(EntityType::Sword);
  // A boss has no slot and changes nothing. Two swords added and one removed leave one.
  opponent.AddSoldier(EntityType::Boss);
  opponent.RemoveSoldier(EntityType::Sword);
  EXPECT_EQ(opponent.CurrentSoldier(), (std::vector<std::int32_t>{0, 1, 0}));
}

TEST_F(EnemyControlTest, UnitsBeyondTheCountsAreIgnoredButReadinessReturns) {
  level_->record.Soldiers = {2, 3};
  EnemyControl& opponent = Opponent<EnemyControl>();
  // A giant and a summoned minion have no entry in a record of two slots.
  opponent.AddSoldier(EntityType::Giant);
  opponent.AddSoldier(EntityType::Minion);
  opponent.RemoveSoldier(EntityType::Minion);
  EXPECT_EQ(opponent.CurrentSoldier(), (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_TRUE(opponent.IsReadyToCreateNewEntity());
}

TEST_F(EnemyControlTest, ACountNeverGoesBelowZero) {
  level_->record.Soldiers = {2, 3};
  EnemyControl& opponent = Opponent<EnemyControl>();
  // Removing from an empty slot keeps it at zero. Had the count gone to -1, the miner added next
  // would bring it to 0 instead of 1.
  opponent.RemoveSoldier(EntityType::Miner);
  opponent.AddSoldier(EntityType::Miner);
  EXPECT_EQ(opponent.CurrentSoldier()[0], 1);
}

TEST_F(EnemyControlTest, ALevelWithoutARecordHasNoCaps) {
  level_->hasRecord = false;
  EnemyControl& opponent = Opponent<EnemyControl>();
  EXPECT_TRUE(opponent.MaxSoldiers().empty());
  opponent.AddSoldier(EntityType::Miner);
  // Without a record the caps are empty, yet the miner is still counted in an entry of its own.
  EXPECT_EQ(opponent.CurrentSoldier(), (std::vector<std::int32_t>{1}));
}

TEST_F(EnemyControlTest, CommandTasksReadEachArmy) {
  EnemyControl& opponent = Opponent<EnemyControl>();
  player_->SetCommand(ControlCommand::Attack);
  enemy_->SetCommand(ControlCommand::Retreat);
  std::string name = "IsEnemyAttack";
  stage::TreeTask task(name);
  // Inspecting is a switch for all trees. It is on only for this call, so that the task writes its
  // debug text, and then off again for later tests.
  stage::BehaviorTree::SetInspecting(true);
  // The enemy is meant from the opponent's side, so this reads the player's army. IsRetreat and
  // the checks after it read the opponent's own.
  EXPECT_TRUE(opponent.IsEnemyAttack(task));
  stage::BehaviorTree::SetInspecting(false);
  EXPECT_EQ(task.DebugInfo(), "IsEnemyAttack = True");
  EXPECT_TRUE(opponent.IsRetreat());
  EXPECT_FALSE(opponent.IsAttack());
  EXPECT_FALSE(opponent.IsDefense());
}

TEST_F(EnemyControlTest, OrdersGoToTheLevelManager) {
  EnemyControl& opponent = Opponent<EnemyControl>();
  opponent.Attack();
  opponent.Defense();
  opponent.Retreat();
  EXPECT_EQ(level_->calls, (std::vector<std::string>{"attack", "defense", "retreat"}));
}

TEST_F(EnemyControlTest, ALockedAttackWaitsNineMinutesOfCalendarTime) {
  EnemyControl& opponent = Opponent<EnemyControl>();
  opponent.SetCanAttack(false);
  // Eight minutes are less than nine, so the first attempt is dropped. Two more make ten, and the
  // second goes through. The world is never stepped; only the calendar clock moves.
  clock_.Clock().Advance(8 * 60.0);
  opponent.Attack();
  EXPECT_TRUE(level_->calls.empty());
  clock_.Clock().Advance(2 * 60.0);
  opponent.Attack();
  EXPECT_EQ(level_->calls, (std::vector<std::string>{"attack"}));
  // The lock is lifted: the next attempt orders at once.
  opponent.Attack();
  EXPECT_EQ(level_->calls.size(), 2U);
}

TEST_F(EnemyControlTest, UnlockingOrdersAtOnce) {
  EnemyControl& opponent = Opponent<EnemyControl>();
  opponent.SetCanAttack(false);
  opponent.SetCanAttack(true);
  opponent.Attack();
  EXPECT_EQ(level_->calls, (std::vector<std::string>{"attack"}));
}

TEST_F(EnemyControlTest, AHeldLockOutlastsTheNineMinutes) {
  EnemyControl& opponent = Opponent<EnemyControl>();
  opponent.HoldAttackLock();
  // An hour is far past the nine minutes, so a held lock does not run out by itself. Only
  // SetCanAttack(true) opens it.
  clock_.Clock().Advance(60 * 60.0);
  opponent.Attack();
  EXPECT_TRUE(level_->calls.empty());
  opponent.SetCanAttack(true);
  opponent.Attack();
  EXPECT_EQ(level_->calls, (std::vector<std::string>{"attack"}));
}

}  // namespace
}  // namespace Engine::testing
