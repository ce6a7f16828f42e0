/*
 * Checks how a soldier's state decides what happens when it enters or leaves a base, the rear area
 * or another soldier. Each case builds a fresh soldier and marker, passes one contact to the
 * listener and reads four results: two flags on the soldier, the number of bypass callbacks and
 * the number of spawn starts. The callback is installed on the world and counts into the fixture,
 * while spawns are counted by a summoner component on the soldier.
 */
#include "Engine/Collision/SoldierListener.h"

#include <gtest/gtest.h>

#include "Engine/Entities/Base.h"
#include "Engine/Entities/IMinionSummoner.h"
#include "Engine/Entities/RearArea.h"
#include "game/Engine/SoldierFixture.h"

namespace Engine::testing {
namespace {

using Components::SoldierState;
using Entities::FactionType;

// Counts the requests to spawn. It says that no spawn is under way, so it gives the listener no
// reason to hold a request back.
class CountingSummoner final : public stage::ComponentOf<CountingSummoner>, public Entities::IMinionSummoner {
 public:
  [[nodiscard]] bool IsSpawning() const override { return false; }
  void StartToSpawn() override { ++starts; }
  int starts = 0;
};

enum class Marker { EnemyBase, OwnBase, RearArea, OtherSoldier };

class SoldierListenerTest : public SoldierBattleTest {
 protected:
  SoldierListenerTest() {
    Manager::TowerCallback callback;
    // The side is checked inside the callback, so that check runs only in the cases that cause a
    // bypass.
    callback.ByPassTheBaseWhenRetreat = [this](Entities::Entity& /*entity*/, FactionType side) {
      EXPECT_EQ(side, FactionType::Ally);
      ++bypasses_;
    };
    world_->SetLevelCallback(callback);
  }

  // Makes a new marker at each call, so the caller has to destroy it if it must not outlive the
  // case.
  Entities::Entity& MarkerOf(Marker marker) {
    switch (marker) {
      case Marker::EnemyBase:
        return Registered(Make<Entities::Base>("EnemyBase", FactionType::Enemy));
      case Marker::OwnBase:
        return Registered(Make<Entities::Base>("OwnBase", FactionType::Ally));
      case Marker::RearArea:
        return Registered(Make<Entities::RearArea>("RearArea", FactionType::Ally));
      case Marker::OtherSoldier:
        // A soldier comes from the fixture's own maker, so this case leaves the switch to reach
        // the return below.
        break;
    }
    return *MakeSoldier({.name = "Other", .side = FactionType::Enemy}).soldier;
  }
  Entities::Entity& Registered(Entities::Entity& entity) {
    world_->AddEntity(entity);
    return entity;
  }

  Collision::SoldierListener listener_;
  int bypasses_ = 0;
};

TEST_F(SoldierListenerTest, ASoldiersContactsWithTheMarkersByState) {
  // The last four fields are the values expected after the contact, not the starting ones.
  struct Case {
    const char* what;
    SoldierState state;
    bool enter;
    Marker marker;
    bool reachEnemyBase;
    bool inRearArea;
    int bypasses;
    int spawns;
  };
  // Every soldier starts marked at the enemy base and in its rear area, so clearing shows.
  const Case cases[] = {
      {"attacker reaches the enemy base", SoldierState::Attack, true, Marker::EnemyBase, true, true, 0, 0},
      {"its own base is nothing on entry", SoldierState::Idle, true, Marker::OwnBase, true, true, 0, 0},
      {"the rear area ends a retreat", SoldierState::Retreat, true, Marker::RearArea, true, true, 1, 0},
      {"retreating out of the enemy base", SoldierState::Retreat, false, Marker::EnemyBase, false, true, 0, 0},
      {"retreating out of its own base", SoldierState::Retreat, false, Marker::OwnBase, true, true, 1, 0},
      {"retreating out of the rear area", SoldierState::Retreat, false, Marker::RearArea, true, true, 0, 0},
      {"attacking out of the enemy base", SoldierState::Attack, false, Marker::EnemyBase, false, false, 0, 1},
      {"defending out of its own base", SoldierState::Defense, false, Marker::OwnBase, true, false, 0, 1},
      {"defending out of the rear area", SoldierState::Defense, false, Marker::RearArea, true, false, 0, 0},
      {"another soldier is no marker", SoldierState::Idle, true, Marker::OtherSoldier, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    SoldierUnit unit = MakeSoldier({.name = "Soldier"});
    // Added before the contact so that the listener can find it on the soldier.
    auto& summoner = unit.soldier->GetObject().AddComponent<CountingSummoner>();
    // State and flags are written directly, so a case does not depend on how a soldier would get
    // there. Attacking out of the enemy base, for example, turns both flags from true to false and
    // starts one spawn, whereas retreating out of it clears only the first flag.
    unit.soldiering->State = c.state;
    unit.soldiering->IsReachEnemyBase = true;
    unit.faction->SetInRearArea(true);
    // The counter belongs to the fixture and would otherwise add up over the cases; the summoner
    // is new each time and starts at 0.
    bypasses_ = 0;
    Entities::Entity& marker = MarkerOf(c.marker);
    if (c.enter) {
      listener_.OnCollisionEntered(*unit.soldier, marker, {}, *world_);
    } else {
      listener_.OnCollisionExited(*unit.soldier, marker, *world_);
    }
    EXPECT_EQ(unit.soldiering->IsReachEnemyBase, c.reachEnemyBase) << c.what;
    EXPECT_EQ(unit.faction->InRearArea(), c.inRearArea) << c.what;
    EXPECT_EQ(bypasses_, c.bypasses) << c.what;
    EXPECT_EQ(summoner.starts, c.spawns) << c.what;
    // Both objects are destroyed and a frame is run so that they do not linger into the next case.
    // The summoner lives on the soldier, so its count is read before this.
    unit.soldier->GetObject().Destroy();
    marker.GetObject().Destroy();
    Frame(kStep);
  }
}

TEST_F(SoldierListenerTest, OnlyTheSoldiersOwnReportActs) {
  SoldierUnit unit = MakeSoldier({.name = "Soldier", .side = FactionType::Enemy});
  // "Own" is meant from the Ally side; to this Enemy soldier it is the enemy base.
  Entities::Entity& base = MarkerOf(Marker::OwnBase);
  listener_.OnCollisionEntered(base, *unit.soldier, {}, *world_);
  EXPECT_FALSE(unit.soldiering->IsReachEnemyBase) << "the base's report";
  listener_.OnCollisionEntered(*unit.soldier, base, {}, *world_);
  EXPECT_TRUE(unit.soldiering->IsReachEnemyBase);
  EXPECT_EQ(unit.State(), SoldierState::Idle) << "it stops what it did";
}

}  // namespace
}  // namespace Engine::testing
