/*
 * Checks that a tower's garrison stops moving only when it is retreating and the zone it meets is
 * the rear area. Each case first sets the garrison moving, then reports the contact and asks the
 * move component whether it still moves.
 */
#include "Engine/Collision/TowerListener.h"

#include <gtest/gtest.h>

#include "Engine/Entities/Base.h"
#include "Engine/Entities/RearArea.h"
#include "game/Engine/TowerFixture.h"

namespace Engine::testing {
namespace {

using State = Components::Towering::TowerState;

class TowerListenerTest : public TowerTest {
 protected:
  Collision::TowerListener listener_;
};

TEST_F(TowerListenerTest, OnlyARetreatingGarrisonStopsAtTheRearArea) {
  struct Case {
    bool retreating;
    bool rearArea;
    bool stops;
  };
  for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    Components::Towering& towering = MakeTower({.position = {6.0F, 0.0F, 0.0F}});
    if (c.retreating) {
      towering.Retreat();
    } else {
      // Running the task by hand starts the walk to the defence position, so this garrison is
      // moving too and a stop would show.
      TaskTree(towering, "MoveToDefensePosition")->Tick();
    }
    ASSERT_EQ(towering.State(), c.retreating ? State::Retreat : State::Defense);
    // The cast gives both branches a common type, as a rear area and a base are unrelated to the
    // conditional operator.
    Entities::Entity& zone = c.rearArea ? static_cast<Entities::Entity&>(Make<Entities::RearArea>("Rear"))
                                        : Make<Entities::Base>("Base", Entities::FactionType::Ally);
    world_->AddEntity(zone);
    Entities::Entity& tower = *towering.Entity();
    // Entry and exit are both reported, so the check also covers what leaving does.
    listener_.OnCollisionEntered(tower, zone, {}, *world_);
    listener_.OnCollisionExited(tower, zone, *world_);
    EXPECT_EQ(tower.GetObject().GetComponent<Components::Move>()->CheckIsMoving(), !c.stops)
        << c.retreating << " " << c.rearArea;
  }
}

TEST_F(TowerListenerTest, TheZonesOwnReportOfTheContactDoesNothing) {
  Components::Towering& towering = MakeTower({});
  towering.Retreat();
  auto& rear = Make<Entities::RearArea>("Rear");
  world_->AddEntity(rear);
  listener_.OnCollisionEntered(rear, *towering.Entity(), {}, *world_);
  EXPECT_TRUE(towering.GetObject().GetComponent<Components::Move>()->CheckIsMoving());
}

}  // namespace
}  // namespace Engine::testing
