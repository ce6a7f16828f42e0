/*
 * Checks the three decisions behind an area blow: which attack animation fits the distance, where
 * the blow is centred, and whom it reaches. The first two are pure functions tested on plain
 * numbers; the last looks up opponents through a world with both faction managers, so those tests
 * build real units.
 */
#include "Engine/Entities/AreaAttack.h"

#include <gtest/gtest.h>

#include <memory>

#include "Engine/Manager/DefaultFactionManager.h"
#include "game/Engine/UnitFixture.h"

namespace Engine::testing {
namespace {

using Components::ActionAnimation;
using Entities::FactionType;
namespace AreaAttack = Entities::AreaAttack;

TEST(AreaAttackTest, TheDistanceInXChoosesTheCloseAttacks) {
  struct Case {
    float targetX;
    ActionAnimation expected;
  };
  // The sign of the distance does not matter, as -0.99 and -3 show. Both limits belong to the
  // farther attack: exactly 1 gives Attack1_2 and exactly 2 gives Attack2.
  const Case cases[] = {{0.5F, ActionAnimation::Attack1_1}, {-0.99F, ActionAnimation::Attack1_1},
                        {1.0F, ActionAnimation::Attack1_2}, {1.5F, ActionAnimation::Attack1_2},
                        {2.0F, ActionAnimation::Attack2},   {-3.0F, ActionAnimation::Attack2}};
  for (const Case& c : cases) {
    // The target is 5 higher in y throughout, which must not influence the choice.
    EXPECT_EQ(AreaAttack::ChooseActionAnimation(10.0F, {10.0F + c.targetX, 5.0F, 0.0F}, ActionAnimation::Attack2),
              c.expected)
        << c.targetX;
  }
}

TEST(AreaAttackTest, AWideBlowLandsAboutTheEffectOnTheFacingSideAndACloseOneAboutTheTarget) {
  const stage::Vector3 unit{10, 1, 0};
  const stage::Vector3 effect{2, 0.5F, 0.1F};
  const stage::Vector3 target{11, 0, 0};
  EXPECT_EQ(AreaAttack::Centre(unit, effect, true, 2.5F, target), (stage::Vector3{12, 1.5F, 0.1F}));
  // Facing the other way subtracts the whole effect offset, not just its x: 10 - 2 = 8, 1 - 0.5 =
  // 0.5 and 0 - 0.1 = -0.1.
  EXPECT_EQ(AreaAttack::Centre(unit, effect, false, 2.0F, target), (stage::Vector3{8, 0.5F, -0.1F}));
  // The close radius is the case that ignores unit and effect and uses the target's own position.
  EXPECT_EQ(AreaAttack::Centre(unit, effect, true, AreaAttack::kCloseRadius, target), target);
}

class AreaAttackWorldTest : public UnitTest {
 protected:
  AreaAttackWorldTest() {
    // At 30 to either side the bases lie far outside the 2.5 radius used about the origin, so they
    // cannot appear among those reached.
    leftBase_->GetTransform().SetLocalPosition({-30, 0, 0});
    rightBase_->GetTransform().SetLocalPosition({30, 0, 0});
    world_->SetEnemyManager(std::make_shared<Manager::DefaultFactionManager>(*world_, FactionType::Enemy));
    world_->SetAllyManager(std::make_shared<Manager::DefaultFactionManager>(*world_, FactionType::Ally));
  }
};

TEST_F(AreaAttackWorldTest, TheBlowReachesTheOtherSideStrictlyInsideItsRadius) {
  Unit giant = MakeUnit({.name = "Giant", .side = FactionType::Ally, .type = Entities::EntityType::Giant});
  Unit inside = MakeUnit({.name = "Inside", .position = {2.4F, 0, 0}});
  MakeUnit({.name = "OnTheEdge", .position = {2.5F, 0, 0}});
  MakeUnit({.name = "OwnSide", .side = FactionType::Ally, .position = {1, 0, 0}});
  Unit dead = MakeUnit({.name = "Dead", .position = {1, 0, 0}});
  dead.entity->KillMe();
  // Of the four others, one sits exactly on the radius, one is on the giant's own side and one is
  // dead, so a single receiver remains.
  EXPECT_EQ(AreaAttack::Reached(*giant.entity, {0, 0, 0}, 2.5F),
            (std::vector<Components::DamageReceiver*>{inside.receiver}));
}

TEST_F(AreaAttackWorldTest, OutsideAWorldTheBlowReachesNobody) {
  // The last argument keeps the giant out of the world, so it has no managers through which to
  // find the nearby unit.
  Unit giant = MakeUnit({.name = "Giant", .side = FactionType::Enemy}, false);
  MakeUnit({.name = "Near", .side = FactionType::Ally});
  EXPECT_TRUE(AreaAttack::Reached(*giant.entity, {0, 0, 0}, 2.5F).empty());
}

}  // namespace
}  // namespace Engine::testing
