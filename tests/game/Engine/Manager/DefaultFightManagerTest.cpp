/*
 * Registers matches between a receiver and its dealers, lets the manager work through them, and
 * checks which dealers are told to stop. A test builds its units, calls AddNewMatch, changes the
 * world by a death or a position, and then calls ProcessFighting, which decides which matches end.
 * A fighter's stop callback raises its own counter, so the counters show who was told and how
 * often, while GetNumOfDealer shows which matches are left.
 */
#include "Engine/Manager/DefaultFightManager.h"

#include <gtest/gtest.h>

#include "Engine/Components/MeleeDamageDealer.h"
#include "game/Engine/UnitFixture.h"

namespace Engine::testing {
namespace {

using Components::MeleeDamageDealer;
using Components::SoldierState;

class DefaultFightManagerTest : public UnitTest {
 protected:
  struct Fighter {
    Unit unit;
    MeleeDamageDealer* dealer;
    int stops = 0;
  };
  // Each fighter stays where its stop callback counts.
  Fighter& MakeFighter(const std::string& name, stage::Vector3 position = {}) {
    fighters_.push_back(std::make_unique<Fighter>());
    Fighter& fighter = *fighters_.back();
    fighter.unit = MakeUnit({.name = name, .side = Entities::FactionType::Ally, .position = position});
    fighter.dealer = &AddDealer<MeleeDamageDealer>(fighter.unit, 2.0F);
    fighter.dealer->SetOnStopFight([&fighter] { ++fighter.stops; });
    return fighter;
  }

  Manager::DefaultFightManager fights_{SoldierState::Prepair};
  // Holds pointers because the stop callbacks capture a Fighter by reference: when the vector
  // grows, the pointers move and the fighters do not.
  std::vector<std::unique_ptr<Fighter>> fighters_;
};

TEST_F(DefaultFightManagerTest, APairIsMatchedOnce) {
  Unit target = MakeUnit({.name = "Target"});
  Fighter& a = MakeFighter("A");
  Fighter& b = MakeFighter("B");
  fights_.AddNewMatch(*target.receiver, *a.dealer);
  fights_.AddNewMatch(*target.receiver, *a.dealer);
  EXPECT_EQ(fights_.GetNumOfDealer(*target.receiver), 1);
  fights_.AddNewMatch(*target.receiver, *b.dealer);
  // One removal is enough although A was added twice. Had the second add stored a copy, two
  // dealers would be left here instead of one.
  fights_.RemoveMatch(*target.receiver, *a.dealer);
  EXPECT_EQ(fights_.GetNumOfDealer(*target.receiver), 1);
  fights_.ProcessFighting();
  EXPECT_EQ(fights_.GetNumOfDealer(*target.receiver), 1);
  EXPECT_EQ(a.stops + b.stops, 0);
}

TEST_F(DefaultFightManagerTest, ADeadReceiverStopsEveryLiveDealerOnce) {
  Unit target = MakeUnit({.name = "Target"});
  Fighter& a = MakeFighter("A");
  Fighter& b = MakeFighter("B");
  Fighter& dead = MakeFighter("Dead");
  for (Fighter* fighter : {&a, &b, &dead}) fights_.AddNewMatch(*target.receiver, *fighter->dealer);
  // This dealer dies before the pass, so its match ends without a stop call.
  dead.unit.entity->KillMe();
  target.entity->KillMe();
  fights_.ProcessFighting();
  // The second pass shows that the matches ended by the first are gone; otherwise the counters of
  // A and B would reach 2.
  fights_.ProcessFighting();
  EXPECT_EQ(a.stops, 1);
  EXPECT_EQ(b.stops, 1);
  EXPECT_EQ(dead.stops, 0);
  EXPECT_EQ(fights_.GetNumOfDealer(*target.receiver), 0);
}

TEST_F(DefaultFightManagerTest, AReceiverBehindItsBaseEndsItsMatches) {
  rightBase_->GetTransform().SetLocalPosition({20, 0, 0});
  Unit target = MakeUnit({.name = "Target", .position = {21, 0, 0}});
  // The dealer stands on the target's own spot, so distance cannot end this match. What ends it is
  // the receiver at x 21, past the base at x 20.
  Fighter& a = MakeFighter("A", {21, 0, 0});
  fights_.AddNewMatch(*target.receiver, *a.dealer);
  fights_.ProcessFighting();
  EXPECT_EQ(a.stops, 1);
}

TEST_F(DefaultFightManagerTest, ADealerOutOfRangeIsToldAndDropped) {
  Unit target = MakeUnit({.name = "Target"});
  // Near is about 1.41 from the origin, within the 2.0 given to its dealer, and Far is 2.1 away,
  // just outside.
  Fighter& near = MakeFighter("Near", {1, 1, 0});
  Fighter& far = MakeFighter("Far", {2.1F, 0, 0});
  fights_.AddNewMatch(*target.receiver, *near.dealer);
  fights_.AddNewMatch(*target.receiver, *far.dealer);
  fights_.ProcessFighting();
  EXPECT_EQ(near.stops, 0);
  EXPECT_EQ(far.stops, 1);
  EXPECT_EQ(fights_.GetNumOfDealer(*target.receiver), 1);
}

TEST_F(DefaultFightManagerTest, AStopThatChangesTheMatchesMidWalkSkipsNobodyAndStopsNobodyTwice) {
  Unit first = MakeUnit({.name = "First"});
  Unit second = MakeUnit({.name = "Second"});
  Unit fresh = MakeUnit({.name = "Fresh"});
  Fighter& a = MakeFighter("A");
  Fighter& b = MakeFighter("B");
  Fighter& c = MakeFighter("C");
  for (Fighter* fighter : {&a, &b, &c}) fights_.AddNewMatch(*first.receiver, *fighter->dealer);
  // A's second match must outlive the removal below, which names the first receiver.
  fights_.AddNewMatch(*second.receiver, *a.dealer);
  // C goes first (last matched): its stop drops A from the first receiver and matches C anew.
  c.dealer->SetOnStopFight([&] {
    ++c.stops;
    // A has not had its turn yet, so the pass must notice that its match is gone, and must still
    // reach B in the shortened list.
    fights_.RemoveMatch(*first.receiver, *a.dealer);
    fights_.AddNewMatch(*fresh.receiver, *c.dealer);
  });
  first.entity->KillMe();
  fights_.ProcessFighting();
  EXPECT_EQ(c.stops, 1);
  EXPECT_EQ(b.stops, 1);
  EXPECT_EQ(a.stops, 0);
  EXPECT_EQ(fights_.GetNumOfDealer(*first.receiver), 0);
  EXPECT_EQ(fights_.GetNumOfDealer(*second.receiver), 1);
  EXPECT_EQ(fights_.GetNumOfDealer(*fresh.receiver), 1);
}

TEST_F(DefaultFightManagerTest, AReceiverDestroyedBetweenStepsReadsAsDead) {
  Unit target = MakeUnit({.name = "Target"});
  Fighter& a = MakeFighter("A");
  fights_.AddNewMatch(*target.receiver, *a.dealer);
  Fighter& gone = MakeFighter("Gone");
  fights_.AddNewMatch(*target.receiver, *gone.dealer);
  target.entity->KillMe();
  gone.unit.entity->KillMe();
  Steps(1);  // the destruction pass destroys both objects
  Frame(0.02);
  // The matches have outlived both objects, so this pass meets a receiver and a dealer that no
  // longer exist, and A must still be told. The dealer count is not asked for, since that would
  // dereference the destroyed receiver.
  fights_.ProcessFighting();
  EXPECT_EQ(a.stops, 1);
}

}  // namespace
}  // namespace Engine::testing
