/*
 * Checks whom enemies_ picks as a target, lists as in range and offers for healing, with nearly
 * all searches made from x 0. A test places units, may engage them through fights_, and then reads
 * Target(), a pair of a count and a unit. The count is the size of the group the pick was drawn
 * from. With no target it is 1 when nobody is left to wait for, and 0 when a unit of the side
 * still waits in its base area.
 */
#include "Engine/Manager/DefaultFactionManager.h"

#include <gtest/gtest.h>

#include "Engine/Components/MeleeDamageDealer.h"
#include "Engine/Manager/DefaultFightManager.h"
#include "game/Engine/UnitFixture.h"
#include "stage/base/Random.h"

namespace Engine::testing {
namespace {

using Components::ReceiverType;
using Entities::EntityType;
using Entities::FactionType;

// A distance must be below this, not equal to it, to be in range.
constexpr float kRange = 5.0F;

class DefaultFactionManagerTest : public UnitTest {
 protected:
  DefaultFactionManagerTest() {
    // The battle's centre at x 0: the enemy's base area begins at x 4.
    fights_ = std::make_shared<Manager::DefaultFightManager>(Components::SoldierState::Fight);
    // The world and the test share one fight manager, so matches added by Engage are the ones a
    // search counts.
    world_->SetFightManager(fights_);
    // Units beyond x 30 stand behind the enemy's base and are left out, which is why some tests
    // place one at x 31.
    rightBase_->GetTransform().SetLocalPosition({30, 0, 0});
    leftBase_->GetTransform().SetLocalPosition({-30, 0, 0});
  }

  // Passes no side, so the tests rely on MakeUnit making an enemy by default.
  Unit Enemy(const std::string& name, stage::Vector3 position, ReceiverType receiver = ReceiverType::Soldier,
             EntityType type = EntityType::Sword) {
    return MakeUnit({.name = name, .type = type, .receiver = receiver, .position = position});
  }
  // Each dealer is a new ally with a match of its own. One dealer leaves the target free; two or
  // more make it taken.
  void Engage(const Unit& target, int dealers) {
    for (int i = 0; i < dealers; ++i) {
      // Far from the units under test, so the dealers do not get in the way of a search around x
      // 0.
      Unit fighter = MakeUnit({.name = "Dealer", .side = FactionType::Ally, .position = {-20, 0, 0}});
      fights_->AddNewMatch(*target.receiver, AddDealer<Components::MeleeDamageDealer>(fighter));
    }
  }
  [[nodiscard]] std::pair<int, Entities::Entity*> Target() const {
    // Despite the name of the call, distance only decides who is in range; within the best group
    // the pick is random.
    return enemies_.GetNearestEnemyInRange({0, 0, 0}, kRange);
  }

  std::shared_ptr<Manager::DefaultFightManager> fights_;
  // Built before the constructor's body sets the fight manager and moves the bases, so it has to
  // ask the world for both at each search.
  Manager::DefaultFactionManager enemies_{*world_, FactionType::Enemy};
  // A fixed seed makes the random picks the same in every run.
  stage::ScopedRandom random_{3};
};

TEST_F(DefaultFactionManagerTest, NothingAtAllGivesOneAndNoTarget) {
  // A count of 1 therefore does not promise a target; callers have to check the pointer as well.
  EXPECT_EQ(Target(), (std::pair<int, Entities::Entity*>{1, nullptr}));
}

TEST_F(DefaultFactionManagerTest, AnArcherTowerIsNeverATarget) {
  Enemy("Tower", {1, 0, 0}, ReceiverType::Other, EntityType::ArcherTower);
  // Stands in the base area as a soldier would. Were it counted as waiting, the result would be 0
  // instead of 1.
  Enemy("FarTower", {10, 0, 0}, ReceiverType::Soldier, EntityType::ArcherTower);
  EXPECT_EQ(Target(), (std::pair<int, Entities::Entity*>{1, nullptr}));
}

TEST_F(DefaultFactionManagerTest, TheFreeSoldierComesBeforeOneEngagedByTwo) {
  Unit busy = Enemy("Busy", {1, 0, 0});
  Unit free = Enemy("Free", {2, 0, 0});
  Engage(busy, 2);
  Engage(free, 1);
  // Busy is nearer but has two dealers. The count is 1 because only the group of free soldiers is
  // counted, not all in range.
  EXPECT_EQ(Target(), (std::pair<int, Entities::Entity*>{1, free.entity}));
}

TEST_F(DefaultFactionManagerTest, GroupsComeInOrderFreeSoldiersFreeOthersTakenSoldiersTakenOthers) {
  // Units join from the worst group to the best, so each newcomer must take the pick from all
  // those before it.
  Unit takenOther = Enemy("TakenOther", {1, 0, 0}, ReceiverType::Other);
  Engage(takenOther, 2);
  EXPECT_EQ(Target().second, takenOther.entity);
  Unit takenSoldier = Enemy("TakenSoldier", {1, 1, 0});
  Engage(takenSoldier, 3);
  EXPECT_EQ(Target().second, takenSoldier.entity);
  Unit freeOther = Enemy("FreeOther", {0, 1, 0}, ReceiverType::Other);
  EXPECT_EQ(Target().second, freeOther.entity);
  Unit freeSoldier = Enemy("FreeSoldier", {0, 2, 0});
  EXPECT_EQ(Target(), (std::pair<int, Entities::Entity*>{1, freeSoldier.entity}));
}

TEST_F(DefaultFactionManagerTest, ThePickIsUniformOverTheChosenGroup) {
  Unit a = Enemy("A", {1, 0, 0});
  Unit b = Enemy("B", {2, 0, 0});
  std::map<Entities::Entity*, int> picks;
  for (int i = 0; i < 400; ++i) {
    const auto [count, target] = Target();
    EXPECT_EQ(count, 2);
    ++picks[target];
  }
  // 400 draws over two units give 200 each with a standard deviation of 10, so 40 leaves room for
  // four of them. A at distance 1 gets no more than B at 2.
  EXPECT_NEAR(picks[a.entity], 200, 40);
  EXPECT_NEAR(picks[b.entity], 200, 40);
}

TEST_F(DefaultFactionManagerTest, AStatueIsTheTargetOnlyWhenNothingElseIsInRange) {
  Unit statue = Enemy("Statue", {3, 0, 0}, ReceiverType::Statue, EntityType::Statue);
  EXPECT_EQ(Target(), (std::pair<int, Entities::Entity*>{1, statue.entity}));
  // Farther away than the statue and still preferred, so a statue never competes on distance.
  Unit guard = Enemy("Guard", {4, 0, 0});
  EXPECT_EQ(Target(), (std::pair<int, Entities::Entity*>{1, guard.entity}));
}

TEST_F(DefaultFactionManagerTest, AnEnemyWaitingInItsBaseAreaOutOfRangeGivesZeroAndNoTarget) {
  Enemy("Waiting", {10, 0, 0});
  Enemy("Statue", {3, 0, 0}, ReceiverType::Statue, EntityType::Statue);
  // The unit at x 10 is past x 4, where the base area begins, but beyond range 5. It holds back
  // even the statue, which is in range at 3.
  EXPECT_EQ(Target(), (std::pair<int, Entities::Entity*>{0, nullptr}));
}

// Whoever waited in the last search may have died or walked out of the base area since.
TEST_F(DefaultFactionManagerTest, EachSearchAsksAgainWhoWaitsInTheBaseArea) {
  Unit statue = Enemy("Statue", {3, 0, 0}, ReceiverType::Statue, EntityType::Statue);
  Unit first = Enemy("First", {10, 0, 0});
  Unit second = Enemy("Second", {12, 0, 0});
  EXPECT_EQ(Target(), (std::pair<int, Entities::Entity*>{0, nullptr}));
  first.entity->KillMe();
  EXPECT_EQ(Target(), (std::pair<int, Entities::Entity*>{0, nullptr}));
  // At x 3 it has left the base area, which begins at 4, and its distance is the root of 9 +
  // 20.25, about 5.4, so it is out of range too. Nobody waits any more and the statue becomes the
  // target.
  second.entity->GetObject().GetTransform().SetLocalPosition({3, -4.5F, 0});
  EXPECT_EQ(Target(), (std::pair<int, Entities::Entity*>{1, statue.entity}));
}

TEST_F(DefaultFactionManagerTest, OnlyALiveReceiverOfTheSideWaitsInItsBaseArea) {
  Unit statue = Enemy("Statue", {3, 0, 0}, ReceiverType::Statue, EntityType::Statue);
  Unit dead = Enemy("Dead", {10, 0, 0});
  dead.entity->KillMe();
  MakeUnit({.name = "Ally", .side = FactionType::Ally, .position = {10, 0, 0}});
  Enemy("Marker", {10, 0, 0}, ReceiverType::NotReceiver);
  Enemy("Behind", {31, 0, 0});
  // Four units stand where one might wait: a dead one, an ally, one that is no receiver and one
  // behind the base. Counting any of them would turn this into 0 and no target.
  EXPECT_EQ(Target(), (std::pair<int, Entities::Entity*>{1, statue.entity}));
}

// The side's units are remembered between searches; a unit that joins, leaves or changes side
// in between is seen by the next one.
TEST_F(DefaultFactionManagerTest, SearchesFollowUnitsThatJoinLeaveOrChangeSide) {
  Unit first = Enemy("First", {1, 0, 0});
  EXPECT_EQ(Target(), (std::pair<int, Entities::Entity*>{1, first.entity}));
  Unit ally = MakeUnit({.name = "Ally", .side = FactionType::Ally, .position = {1, 0, 0}});
  EXPECT_EQ(Target().first, 1);

  // Changes side without leaving the world, so a list refreshed only when units join or leave
  // would miss it.
  ally.faction->SetFaction(FactionType::Enemy);
  EXPECT_EQ(Target().first, 2);
  first.faction->SetFaction(FactionType::Ally);
  EXPECT_EQ(Target(), (std::pair<int, Entities::Entity*>{1, ally.entity}));

  Unit late = Enemy("Late", {2, 0, 0});
  EXPECT_EQ(Target().first, 2);
  world_->RemoveEntity(*ally.entity);
  EXPECT_EQ(Target(), (std::pair<int, Entities::Entity*>{1, late.entity}));
  EXPECT_EQ(enemies_.GetEnemiesInRange({0, 0, 0}, kRange), (std::vector<Components::DamageReceiver*>{late.receiver}));
}

TEST_F(DefaultFactionManagerTest, ExactlyAtRangeIsOutOfRange) {
  // Sides 3 and 4 give a distance of exactly 5. At x 3 it is also short of the base area, so the
  // count is 1 and not 0; moved to 3.99 the distance is about 4.99 and it is found.
  Unit edge = Enemy("Edge", {3, 4, 0});
  EXPECT_EQ(Target(), (std::pair<int, Entities::Entity*>{1, nullptr}));
  EXPECT_TRUE(enemies_.GetEnemiesInRange({0, 0, 0}, kRange).empty());
  edge.entity->GetObject().GetTransform().SetLocalPosition({3, 3.99F, 0});
  EXPECT_EQ(Target().second, edge.entity);
}

TEST_F(DefaultFactionManagerTest, TargetsAreLiveReceiversOfTheSideInFrontOfTheirBase) {
  Unit first = Enemy("First", {1, 0, 0});
  Unit dead = Enemy("Dead", {1, 0, 0});
  dead.entity->KillMe();
  MakeUnit({.name = "Ally", .side = FactionType::Ally, .position = {1, 0, 0}});
  Enemy("Marker", {1, 0, 0}, ReceiverType::NotReceiver);
  Unit statue = Enemy("Statue", {2, 0, 0}, ReceiverType::Statue, EntityType::Statue);
  Enemy("Behind", {31, 0, 0});
  EXPECT_EQ(enemies_.GetEnemiesInRange({26, 0, 0}, kRange), (std::vector<Components::DamageReceiver*>{}));
  // Unlike the pick of a target, this list keeps the statue beside the soldier. The comparison
  // also fixes the order, which is that of joining.
  EXPECT_EQ(enemies_.GetEnemiesInRange({0, 0, 0}, kRange),
            (std::vector<Components::DamageReceiver*>{first.receiver, statue.receiver}));
}

TEST_F(DefaultFactionManagerTest, TheNearestWoundedUnitButNoStatueIsHealedFirst) {
  Unit statue = Enemy("Statue", {0.5F, 0, 0}, ReceiverType::Statue, EntityType::Statue);
  statue.health->TakeDamage(10);
  Enemy("Healthy", {0.5F, 0, 0});
  Unit far = Enemy("Far", {3, 0, 0});
  far.health->TakeDamage(10);
  // The statue is wounded and nearer but never healed, and the nearer healthy unit needs nothing,
  // so the one at 3 is chosen.
  EXPECT_EQ(enemies_.GetNearestInRange({0, 0, 0}, kRange), far.entity);
  Unit nearFirst = Enemy("NearFirst", {-1, 0, 0});
  Unit nearSecond = Enemy("NearSecond", {1, 0, 0});
  nearFirst.health->TakeDamage(1);
  nearSecond.health->TakeDamage(50);
  // Both stand at distance 1. The tie goes to the one that joined first, although the other has
  // lost 50 and it only 1: the size of the wound does not count.
  EXPECT_EQ(enemies_.GetNearestInRange({0, 0, 0}, kRange), nearFirst.entity);
  EXPECT_EQ(enemies_.GetNearestInRange({20, 0, 0}, kRange), nullptr);
}

}  // namespace
}  // namespace Engine::testing
