// Walking, facing, lanes, destinations and thrown arcs of units, and the arrows' flight, over the
// battle world's steps and a real physics world.
#include "Engine/Components/Move.h"

#include <gmock/gmock.h>

#include "Engine/Components/ArrowMove.h"
#include "Engine/Components/HasBody.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "game/Engine/WorldFixture.h"
#include "stage/anim/SkeletonAnimation.h"
#include "stage/anim/SkeletonData.h"
#include "stage/base/Random.h"
#include "stage/physics/BoxCollider2D.h"
#include "stage/physics/Rigidbody2D.h"

namespace Engine::testing {
namespace {

using Components::ActionAnimation;
using Components::Move;
using Entities::FactionType;

// The least a skeleton needs here: one bone, no slots, and the two animations the tests rely on.
// The durations give Attack1 a time during which it counts as playing.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}], "slots": [], "skins": {"default": {}},
  "animations": {"Idle": {"duration": 1}, "Attack1": {"duration": 0.5}}
})";

class MoveTest : public WorldTest {
 protected:
  // Builds a walking unit with its body, skeleton and mover. The skeleton has its data before the
  // animation component is added, and AddEntity comes last, when the parts are in place. T chooses
  // the kind of unit, since swords and miners treat repeated orders differently. skeleton_ and
  // animation_ point to the parts of the unit made last.
  template <typename T = Sword>
  Move& Walker(float speed, FactionType side = FactionType::Ally, stage::Vector3 at = {}) {
    T& unit = Make<T>("Walker", side);
    stage::Object& object = unit.GetObject();
    object.GetTransform().SetLocalPosition(at);
    object.AddComponent<stage::Rigidbody2D>(stage::BodyType::Kinematic);
    stage::Object& body = object.AddChild("Body");
    object.AddComponent<Components::HasBody>().SetBody(&body);
    skeleton_ = &object.AddComponent<stage::SkeletonAnimation>();
    skeleton_->SetSkeletonData(stage::SkeletonData::Parse(std::string_view(kSkeleton), "walker").Value());
    animation_ = &object.AddComponent<Components::SkeletonAnimation>();
    Move& move = object.AddComponent<Move>();
    move.SetSpeed(speed);
    world_->AddEntity(unit);
    return move;
  }
  static stage::Vector2 Velocity(const Move& move) { return move.currentVelocity(); }
  static float BodyScaleX(Move& move) {
    return move.GetObject().GetComponent<Components::HasBody>()->Body()->LocalScale().x;
  }

  // A fixed seed makes the drawn speeds the same on each run.
  stage::ScopedRandom random_{42};
  stage::SkeletonAnimation* skeleton_ = nullptr;
  Components::SkeletonAnimation* animation_ = nullptr;
};

TEST_F(MoveTest, SpeedsFollowTheUnitsSpeedAndStopDuringAProtectedAnimation) {
  struct Case {
    float speed;
    float low;
    float high;
  };
  // The range doesn't grow in step with the speed: doubling it from 1 to 2 moves the low end from
  // 0.9 to 1.4. The small margin in the checks allows for float rounding.
  for (const Case c : {Case{1.0F, 0.9F, 1.35F}, Case{2.0F, 1.4F, 2.1F}}) {
    Move& move = Walker(c.speed);
    for (int i = 0; i < 200; ++i) {
      const float s = move.GetRandomSpeed();
      EXPECT_GE(s, c.low - 1e-5F);
      EXPECT_LE(s, c.high + 1e-5F);
    }
  }
  Move& busy = Walker(1.0F);
  // Attack1 is a protected animation, so the speed drawn is exactly 0 and turning is refused for
  // as long as it plays.
  animation_->SetAnimation(ActionAnimation::Attack1, false);
  EXPECT_EQ(busy.GetRandomSpeed(), 0.0F);
  const float before = BodyScaleX(busy);
  busy.FaceToBackward();
  EXPECT_EQ(BodyScaleX(busy), before) << "no turning while the attack plays";
}

TEST_F(MoveTest, WalkersFaceTheirWayAndKeepTheirDepthEqualToTheirHeight) {
  Move& ally = Walker(1.0F, FactionType::Ally, {0.0F, 1.5F, 0.0F});
  ally.MoveToEnemy();
  EXPECT_GT(Velocity(ally).x, 0.0F);
  EXPECT_EQ(BodyScaleX(ally), 1.0F);
  // The depth is set during a step, not by the order to move: z starts at 0 and takes the height
  // of 1.5 after one step.
  Steps(1);
  EXPECT_FLOAT_EQ(ally.GetTransform().LocalPosition().z, 1.5F);
  // The scale of the body child carries the facing, 1 towards the east and -1 towards the west. An
  // Ally going home therefore looks the same way as an Enemy advancing.
  ally.MoveBackHome();
  EXPECT_LT(Velocity(ally).x, 0.0F);
  EXPECT_EQ(BodyScaleX(ally), -1.0F);

  Move& enemy = Walker(1.0F, FactionType::Enemy);
  enemy.MoveToEnemy();
  EXPECT_LT(Velocity(enemy).x, 0.0F);
  EXPECT_EQ(BodyScaleX(enemy), -1.0F);
}

TEST_F(MoveTest, ARepeatedLaneOrderIsIgnoredUntilTheUnitHasStoodStill) {
  Move& sword = Walker(1.0F);
  sword.MoveToEnemy(2.5F);
  const stage::Vector2 first = Velocity(sword);
  // A restart would draw a new random speed, so an unchanged velocity shows that the second order
  // was ignored.
  sword.MoveToEnemy(2.5F);
  EXPECT_EQ(Velocity(sword), first) << "already on its way to that lane";
  sword.StopMoving();
  // The step lets the unit stand still for a moment, after which the same lane counts as a new
  // order.
  Steps(1);
  sword.MoveToEnemy(2.5F);
  EXPECT_NE(Velocity(sword), (stage::Vector2{0.0F, 0.0F})) << "obeyed again after standing still";

  Move& miner = Walker<Miner>(1.0F);
  miner.MoveToEnemy(2.5F);
  const stage::Vector2 before = Velocity(miner);
  miner.MoveToEnemy(2.5F);
  EXPECT_NE(Velocity(miner), before) << "a miner restarts with a new speed";
}

TEST_F(MoveTest, ALaneMoveTurnsStraightAtTheLane) {
  Move& unit = Walker(2.0F, FactionType::Ally, {0.0F, 1.0F, 0.0F});
  unit.MoveToEnemy(3.0F);
  EXPECT_GT(Velocity(unit).y, 0.0F);
  int steps = 0;
  // Counts steps until the climb ends, with ten seconds as the limit. At the top speed of 2.1 one
  // step covers 0.035, so a unit that stops climbing at the first step on the lane stays below
  // 3.1.
  while (Velocity(unit).y > 0.0F && steps < 600) {
    Steps(1);
    ++steps;
  }
  EXPECT_GE(unit.GetTransform().LocalPosition().y, 3.0F);
  EXPECT_LT(unit.GetTransform().LocalPosition().y, 3.1F) << "at the first step on the lane";
  EXPECT_GT(Velocity(unit).x, 0.0F);
}

TEST_F(MoveTest, ADestinationIsReachedOnceAndStoppingCancelsIt) {
  Move& unit = Walker(1.0F);
  int arrivals = 0;
  unit.MoveToDestination({0.09F, 0.0F, 0.0F}, [&] { ++arrivals; });
  Steps(3);
  EXPECT_EQ(arrivals, 1);

  int cancelled = 0;
  unit.MoveToDestination({5.0F, 0.0F, 0.0F}, [&] { ++cancelled; });
  unit.StopMoving();
  // Puts the unit on the cancelled destination by hand. If the order were still waiting, the next
  // steps would find it arrived and call back.
  unit.GetTransform().SetLocalPosition({5.0F, 0.0F, 0.0F});
  Steps(2);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(MoveTest, AThrownUnitLandsOnceAtTheTargetHeightAndAFlightOfNoLengthLandsAtOnce) {
  // Starts with a depth of 0.4 although its height is 0, so the check after landing shows that the
  // depth is brought back to the height as well.
  Move& unit = Walker(1.0F, FactionType::Ally, {0.0F, 0.0F, 0.4F});
  int landings = 0;
  unit.Thrown({-2.0F, 0.0F, 0.0F}, [&] { ++landings; }, 1.0F);
  // The body is dynamic for the flight and kinematic again once it has landed; ordinary walking
  // uses the kinematic kind.
  EXPECT_EQ(unit.GetObject().GetComponent<stage::Rigidbody2D>()->Type(), stage::BodyType::Dynamic);
  Steps(1);
  EXPECT_EQ(landings, 0) << "rising, not landing";
  // Five more seconds after the landing would show a second call if the flight weren't closed.
  Steps(300);
  EXPECT_EQ(landings, 1);
  EXPECT_FLOAT_EQ(unit.GetTransform().LocalPosition().y, 0.0F);
  EXPECT_FLOAT_EQ(unit.GetTransform().LocalPosition().z, 0.0F);
  EXPECT_EQ(unit.GetObject().GetComponent<stage::Rigidbody2D>()->Type(), stage::BodyType::Kinematic);

  // A target equal to the present place gives a flight of no length. The callback runs inside the
  // call, so the count rises without a step; a speed of 0 is treated the same way below.
  unit.Thrown(unit.GetTransform().LocalPosition(), [&] { ++landings; }, 1.0F);
  EXPECT_EQ(landings, 2);
  unit.Thrown({3.0F, 0.0F, 0.0F}, [&] { ++landings; }, 0.0F);
  EXPECT_EQ(landings, 3) << "no speed, no flight: never a velocity of x / 0";
}

TEST_F(MoveTest, AnArrowTurnsAlongItsFlightFreezesWhereItLandsAndCallsBackLater) {
  Sword& arrow = Make<Sword>("Arrow");
  arrow.GetObject().AddComponent<stage::Rigidbody2D>(stage::BodyType::Dynamic).SetGravityScale(0.0F);
  auto& flight = arrow.GetObject().AddComponent<Components::ArrowMove>();
  world_->AddEntity(arrow);
  int landed = 0;
  flight.Fly({3.0F, 0.0F, 0.0F}, [&] { ++landed; }, 1.0F);
  Steps(1);
  EXPECT_GT(flight.LastRotate(), 0.0F) << "nose up";
  // The arrow has come down by now, but the callback waits on a timer of the tween manager. Steps
  // doesn't advance that timer, so landed is still 0.
  Steps(400);
  EXPECT_LT(flight.LastRotate(), 0.0F) << "nose down when it came down";
  EXPECT_EQ(arrow.GetTransform().LocalEulerAngles().z, flight.LastRotate());
  EXPECT_EQ(landed, 0);
  // Advances the timer past its end. The longer update after it shows that the callback runs once
  // per flight.
  stage::TweenManager::Main().Update(2.1, 2.1);
  EXPECT_EQ(landed, 1);
  stage::TweenManager::Main().Update(5.0, 5.0);
  EXPECT_EQ(landed, 1);

  // Given back to its pool before its timer ran: the next flight never hears of the last one.
  flight.Fly({3.0F, 0.0F, 0.0F}, [&] { ++landed; }, 1.0F);
  Steps(400);
  // Ending the use while the timer is pending drops the callback. Switching the object on again
  // stands for its next use, and the elapsed time then calls nothing.
  arrow.GetObject().EndUse();
  arrow.GetObject().SetActive(true);
  stage::TweenManager::Main().Update(2.1, 2.1);
  EXPECT_EQ(landed, 1);
}

}  // namespace
}  // namespace Engine::testing
