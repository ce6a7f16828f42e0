/*
 * Checks the small helpers for time, distance, curves and tasks by calling them directly, and two
 * components by stepping an engine. The curve tests pin down the ends, the angle and the
 * degenerate inputs, where a division or a direction would otherwise be undefined. The task tests
 * follow a result or a fault through a continuation. The component tests hold a handle to an
 * object and let frames pass, since timers and parallax act only as the engine advances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/Varnhold/EngineFixture.h"
#include "Varnhold/Utils/DistanceXY.h"
#include "Varnhold/Utils/Epoch.h"
#include "Varnhold/Utils/GeneratePoints.h"
#include "Varnhold/Utils/Parallax.h"
#include "Varnhold/Utils/SelfDestroyTimer.h"
#include "Varnhold/Utils/TaskExtensions.h"
#include "Varnhold/Utils/Utils.h"
#include "stage/base/Clock.h"
#include "stage/base/DateTime.h"
#include "stage/base/Log.h"
#include "stage/core/Application.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/core/Transform.h"
#include "stage/task/CompletionSource.h"

namespace Varnhold::Utils {
namespace {

using stage::Vector3;

TEST(EpochTest, DateStringsOfCountdowns) {
  // 3725 is 1 * 3600 + 2 * 60 + 5. Hours do not roll over into days, so 360000 gives 100, and a
  // negative rest counts as zero.
  const std::pair<int, const char*> cases[] = {
      {3725, "01:02:05"}, {360000, "100:00:00"}, {0, "00:00:00"}, {59, "00:00:59"}, {-65, "00:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Epoch::GetDateString(seconds), text) << seconds;
}

TEST(EpochTest, CurrentSecondsCountFromTwoThousandOnTheLocalClock) {
  stage::ScopedVirtualClock clock;
  // 2000-01-02 00:00:10 UTC, read one hour east of UTC.
  const std::int64_t utc = stage::TicksFromCivil({{2000, 1, 2}, 0, 0, 10, 0}).Value();
  // Both the UTC time and the offset are fixed, so the result does not depend on the machine's
  // clock or time zone.
  clock.Clock().SetUtcTicks(utc);
  clock.Clock().SetLocalOffsetSeconds(3600);
  // One whole day since 2000-01-01, plus the hour of local offset, plus the 10 seconds.
  EXPECT_EQ(Epoch::CurrentSeconds(), 86400 + 3600 + 10);
}

TEST(UtilsTest, VersionCodeComesFromTheBuild) {
  stage::Application::SetVersionCode(42);
  EXPECT_EQ(Utils::GetVersionCode(), 42);
  // The version code is static, so it is put back for the tests that follow.
  stage::Application::Reset();
}

TEST(DistanceXYTest, IgnoresDepth) {
  // The result is the squared distance, with no root taken: 3 * 3 + 4 * 4 = 25. The depth
  // difference of 103 must not show up.
  EXPECT_FLOAT_EQ(DistanceXY::DistancePower2({1, 2, 100}, {4, 6, -3}), 25.0F);
}

TEST(GeneratePointsTest, QuadraticStepsRunFromOriginToDestination) {
  const Vector3 origin{0, 0, 1};
  const Vector3 control{5, 10, 1};
  const Vector3 destination{10, 0, 1};
  const BezierPoint start = GeneratePoints::StepBezierPoint(0, 10, origin, control, destination);
  const BezierPoint end = GeneratePoints::StepBezierPoint(10, 10, origin, control, destination);
  // The single-step function keeps the depth, here 1, unlike the generated lists tested further
  // down.
  EXPECT_EQ(start.Position, origin);
  EXPECT_EQ(end.Position, destination);
  // Flip is set on this run from x = 0 to x = 10 and clear on the run back below.
  EXPECT_TRUE(start.Flip);
  // Leaving to the upper right is clockwise from the leftward direction: a negative angle.
  EXPECT_NEAR(start.Angle, -(180.0F - 63.4349F), 1e-3F);
  // Arriving to the lower right: counter-clockwise from left, past the downward direction.
  EXPECT_NEAR(end.Angle, 180.0F - 63.4349F, 1e-3F);
  // The top of the arc heads right: the reverse of the reference direction.
  EXPECT_NEAR(GeneratePoints::StepBezierPoint(5, 10, origin, control, destination).Angle, 180.0F, 1e-3F);

  const BezierPoint back = GeneratePoints::StepBezierPoint(0, 4, destination, control, origin);
  EXPECT_FALSE(back.Flip);
  // Leaving to the upper left is a small clockwise turn from the left.
  EXPECT_NEAR(back.Angle, -63.4349F, 1e-3F);
}

TEST(GeneratePointsTest, AVanishingTangentHasAngleZero) {
  // With all three points equal the tangent is zero and has no direction; the angle must then be
  // exactly 0.
  const Vector3 point{3, 3, 0};
  EXPECT_EQ(GeneratePoints::StepBezierPoint(1, 2, point, point, point).Angle, 0.0F);
}

TEST(GeneratePointsTest, NoSegmentsGiveTheDestination) {
  const Vector3 destination{4, 5, 0};
  // Zero segments would mean dividing step 0 by 0, so the destination is returned directly. The
  // generated list still holds that one point and is not empty.
  EXPECT_EQ(GeneratePoints::StepBezierPoint(0, 0, {0, 0, 0}, {2, 2, 0}, destination).Position, destination);
  EXPECT_EQ(GeneratePoints::GenerateBezierPoints(0, {0, 0, 0}, {2, 2, 0}, destination),
            std::vector<Vector3>{destination});
}

TEST(GeneratePointsTest, CubicStepsMatchTheEndsAndTheTangent) {
  const Vector3 origin{10, 0, 0};
  const Vector3 c1{10, 5, 0};
  const Vector3 c2{0, 5, 0};
  const Vector3 destination{0, 0, 0};
  // The starting tangent runs from the origin to the first control point, (0, 5), so it is
  // vertical. The curve as a whole goes left, from x = 10 to x = 0, which leaves Flip clear.
  const BezierPoint start = GeneratePoints::StepCubicBezierPoint(0, 8, origin, c1, c2, destination);
  EXPECT_EQ(start.Position, origin);
  EXPECT_FALSE(start.Flip);
  // Straight up is a quarter turn clockwise from the left.
  EXPECT_NEAR(start.Angle, -90.0F, 1e-3F);
  EXPECT_EQ(GeneratePoints::StepCubicBezierPoint(8, 8, origin, c1, c2, destination).Position, destination);
}

TEST(GeneratePointsTest, GeneratedPointsEndExactlyAtTheDestinationWithZeroDepth) {
  // These coordinates have no exact float form, so an end point computed with rounding could miss
  // the exact comparison below. The depth of 5 must be dropped.
  const Vector3 destination{7.3F, -2.1F, 5.0F};
  const auto points = GeneratePoints::GenerateBezierPoints(3, {0, 0, 4}, {3, 3, 4}, destination);
  // Both ends are included, so n segments give n + 1 points: 3 give 4 here, and 5 give 6 for the
  // cubic version.
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points.front(), (Vector3{0, 0, 0}));
  EXPECT_EQ(points.back(), (Vector3{7.3F, -2.1F, 0.0F}));
  for (const Vector3& point : points) EXPECT_EQ(point.z, 0.0F);
  EXPECT_EQ(GeneratePoints::GenerateCubicBezierPoints(5, {0, 0, 0}, {1, 1, 0}, {2, 1, 0}, destination).size(), 6u);
}

class TaskExtensionsTest : public ::testing::Test {
 protected:
  stage::ScopedLogCapture log_;
};

TEST_F(TaskExtensionsTest, ThenPassesResultsAndFaults) {
  const stage::CompletionSource<int> source;
  // The continuation is attached while the task is still pending; the other cases here start from
  // tasks that have already finished.
  const auto doubled = TaskExtensions::Then(source.GetTask(), [](int value) { return value * 2; });
  source.TrySetResult(21);
  EXPECT_EQ(doubled.Result(), 42);

  // A faulted task must skip the action and hand its fault on to the returned task.
  bool ran = false;
  const auto afterFault =
      TaskExtensions::Then(stage::Task<int>::FromException(std::make_exception_ptr(std::runtime_error("task"))),
                           [&ran] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_TRUE(afterFault.IsFaulted());

  // An exception from the action must end up in the returned task and not escape from Then.
  const auto actionFault = TaskExtensions::Then(stage::Task<int>::FromResult(1), [](int) { throw std::runtime_error("action"); });
  EXPECT_TRUE(actionFault.IsFaulted());
}

TEST_F(TaskExtensionsTest, ForgetLogsOnlyFaults) {
  // Success has to leave the log empty, because the next check looks for a record that only the
  // fault may write.
  TaskExtensions::Forget(stage::Task<int>::FromResult(1));
  EXPECT_TRUE(log_.Sink().Records().empty());
  TaskExtensions::Forget(stage::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("lost scene"))));
  EXPECT_TRUE(log_.Sink().Contains("lost scene"));
}

using ComponentUtilsTest = Testing::EngineTest;

TEST_F(ComponentUtilsTest, SelfDestroyTimerWithoutTimeDestroysAtOnce) {
  stage::Object& effect = stage::Object::Create("Effect");
  // The fields keep their defaults, so the timer starts by itself and has no time to wait.
  effect.AddComponent<TowerDefense::Towers::SelfDestroyTimer>();
  const stage::Handle<stage::Object> handle(&effect);
  Frame();
  EXPECT_FALSE(handle);
}

TEST_F(ComponentUtilsTest, SelfDestroyTimerPlayedWaitsItsGameTime) {
  // Fields set in the template, as the editor would, before the created hook runs.
  stage::Templates::Register("Effects/Label", [](stage::Object& root) {
    root.AddComponent<TowerDefense::Towers::SelfDestroyTimer>().m_PlayOnAwake = false;
  });
  const stage::Handle<stage::Object> handle = stage::Templates::Instantiate("Effects/Label");
  // The live object no longer needs its template, and removing it here keeps the name free even if
  // a later assertion ends the test.
  stage::Templates::Unregister("Effects/Label");
  auto& timer = *handle->GetComponent<TowerDefense::Towers::SelfDestroyTimer>();
  // With m_PlayOnAwake off, a frame must not destroy the object, although its time is still the
  // default that ended the effect at once in the test above.
  Frame();
  ASSERT_TRUE(handle);

  timer.m_Time = 0.5F;
  timer.Play();
  // 20 * 0.02 = 0.4 seconds is short of 0.5. The next ten frames bring it to 0.6, so both checks
  // stay well clear of the limit and of rounding.
  Frames(20, 0.02);
  EXPECT_TRUE(handle);
  Frames(10, 0.02);
  EXPECT_FALSE(handle);
}

TEST_F(ComponentUtilsTest, ParallaxFollowsTheCameraByItsFactor) {
  stage::Object& camera = stage::Object::Create("Camera");
  stage::Object& layer = stage::Object::Create("Layer");
  layer.GetTransform().SetPosition({3, 2, 1});
  auto& parallax = layer.AddComponent<Parallax>();
  parallax.cam = &camera;
  parallax.parallexEffect = 0.5F;
  // One frame passes with the camera still in its first place, so the later shift comes from the
  // camera's move alone.
  Frame();
  camera.GetTransform().SetPosition({10, 0, 0});
  Frame();
  // The camera moved 10 and the factor is 0.5, so x becomes 3 + 5 = 8, while y and z stay.
  EXPECT_EQ(layer.GetTransform().Position(), (Vector3{8, 2, 1}));
}

}  // namespace
}  // namespace Varnhold::Utils
