/*
 * Checks the values tweens write at chosen times: ease curves, loop types, relative ends, colours,
 * jumps and paths. Each test steps the fixture's clock to a known moment and compares the captured
 * local with a value worked out by hand. Samples in mid-flight allow a tolerance because frame
 * times and float maths round, while final values are mostly compared exactly. Tweens here start
 * from the getter's value or from an explicit one, and run on past their duration where the end
 * matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "stage/tween/Tweens.h"

namespace stage::testing {
namespace {

class TweenCurveTest : public TweenFixture {};

// Vector type local to the tests; the templated tweens read and write it through its x, y and z
// members.
struct Point {
  float x = 0.0F;
  float y = 0.0F;
  float z = 0.0F;
};

// Kept by hand: an ease added to the enum is not covered by the end value test until it is listed
// here.
constexpr Ease kAllEases[] = {Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
                              Ease::OutQuad,    Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
                              Ease::InQuart,    Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
                              Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
                              Ease::OutCirc,    Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
                              Ease::InElastic,  Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
                              Ease::InOutBounce};

TEST_F(TweenCurveTest, EveryEaseEndsExactlyOnTheEndValue) {
  for (const Ease ease : kAllEases) {
    SCOPED_TRACE(static_cast<int>(ease));
    float value = 0.1F;
    Point point{0.1F, -7.3F, 0.7F};
    int count = 0;
    TweenFloat([&] { return value; }, [&](float v) { value = v; }, 0.3F, 0.7).SetEase(ease);
    TweenVec3<Point>([&] { return point; }, [&](Point p) { point = p; }, Point{1.1F, 2.2F, -3.3F}, 0.7).SetEase(ease);
    TweenValueInt(3, 250, 0.7, [&](int v) { count = v; }).SetEase(ease);
    // Eight frames make 0.8 s, past the 0.7 s duration, so the three tweens are finished before
    // their captured locals go out of scope.
    Frames(8, 0.1);
    // Exact on purpose. Computing start + (end - start) * 1 in floats can miss 0.3F by a rounding
    // step, so the last write has to be the end value itself.
    EXPECT_EQ(value, 0.3F);
    EXPECT_EQ(point.x, 1.1F);
    EXPECT_EQ(point.y, 2.2F);
    EXPECT_EQ(point.z, -3.3F);
    EXPECT_EQ(count, 250);
    EXPECT_EQ(EaseProgress(ease, 0.0), 0.0);
    EXPECT_EQ(EaseProgress(ease, 1.0), 1.0);
  }
}

TEST_F(TweenCurveTest, EasesShapeTheMiddle) {
  EXPECT_NEAR(EaseProgress(Ease::InOutSine, 0.5), 0.5, 1e-6);
  EXPECT_NEAR(EaseProgress(Ease::OutSine, 0.5), std::sin(M_PI / 4), 1e-6);
  EXPECT_NEAR(EaseProgress(Ease::InQuad, 0.5), 0.25, 1e-6);
  // OutBack overshoots its end before settling, so progress may leave the range 0 to 1 and callers
  // must not assume otherwise.
  EXPECT_GT(EaseProgress(Ease::OutBack, 0.8), 1.0);
  // Tweens without an explicit ease use the project default, OutQuad.
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
  float value = 0.0F;
  TweenValue(0.0F, 1.0F, 1.0, [&](float v) { value = v; });
  Frames(5, 0.1);
  // OutQuad half-way is 1 - 0.5 * 0.5 = 0.75; a linear default would give 0.5.
  EXPECT_NEAR(value, 0.75F, 1e-5);
}

TEST_F(TweenCurveTest, LoopTypesOverTime) {
  struct Case {
    LoopType type;
    std::vector<float> samples;  // after 0.5, 1.5, 2.5 and 3 s of a 0 -> 1 tween of 1 s, 3 loops
  };
  // Restart and Yoyo share one row of values, because half-way through a loop looks the same in
  // both directions. Incremental starts each loop where the last one ended, so 2.5 s gives 2 +
  // 0.5.
  const std::vector<Case> cases = {
      {LoopType::Restart, {0.5F, 0.5F, 0.5F, 1.0F}},
      {LoopType::Yoyo, {0.5F, 0.5F, 0.5F, 1.0F}},
      {LoopType::Incremental, {0.5F, 1.5F, 2.5F, 3.0F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    float value = 0.0F;
    std::vector<float> seen;
    std::vector<float> yoyoDirection;
    TweenValue(0.0F, 1.0F, 1.0, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(3, c.type);
    Frames(5, 0.1);
    seen.push_back(value);
    Frames(10, 0.1);
    seen.push_back(value);
    // This stops at 1.7 s, off the middle of the loop, where the three types differ: 0.7 for
    // Restart, 1 - 0.7 = 0.3 for Yoyo and 1 + 0.7 for Incremental.
    Frames(2, 0.1);
    yoyoDirection.push_back(value);
    Frames(8, 0.1);
    seen.push_back(value);
    // These frames run to 3.5 s, so the last sample also shows that the value holds after the
    // third loop.
    Frames(10, 0.1);
    seen.push_back(value);
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.samples[i], 1e-4) << i;
    // 1.7 s in: the second loop runs backwards only for yoyo.
    EXPECT_NEAR(yoyoDirection[0], c.type == LoopType::Yoyo ? 0.3F : c.type == LoopType::Restart ? 0.7F : 1.7F, 1e-4);
  }
}

TEST_F(TweenCurveTest, EndlessLoopsRunUntilKilledAndCompleteAtTheEndOfTheLoop) {
  for (const LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
    float value = 0.0F;
    int completions = 0;
    Tween tween = TweenValue(0.0F, 1.0F, 0.5, [&](float v) { value = v; })
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, type)
                      .OnComplete([&] { ++completions; });
    // Loops are counted from 0 here: 3.3 s is six loops of 0.5 s plus 0.3 s, and 0.3 / 0.5 = 0.6.
    Frames(33, 0.1);  // 3.3 s: loop 6, 0.3 s in
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(value, 0.6F, 1e-4);  // an even loop runs forwards either way
    Frames(2, 0.1);                  // loop 7, 0.0 s in
    EXPECT_NEAR(value, type == LoopType::Yoyo ? 1.0F : 0.0F, 1e-4);
    // Moves 0.1 s into loop 7, so that Complete has a partly played loop to finish.
    Frames(1, 0.1);
    // An endless tween has no last loop to jump to, so Complete goes to the end of the current
    // one. Loop 7 runs backwards for Yoyo and therefore ends on 0.
    tween.Complete();
    EXPECT_EQ(value, type == LoopType::Yoyo ? 0.0F : 1.0F);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenCurveTest, RelativeEndIsAnOffsetFromTheStart) {
  float value = 5.0F;
  TweenFloat([&] { return value; }, [&](float v) { value = v; }, 20.0F, 1.0).SetRelative();
  Frames(11, 0.1);
  // The end is 5 + 20, not 20.
  EXPECT_FLOAT_EQ(value, 25.0F);
}

TEST_F(TweenCurveTest, ColorTweenMovesEveryChannel) {
  ColorRgba color{1.0F, 1.0F, 1.0F, 0.0F};
  TweenColor([&] { return color; }, [&](ColorRgba c) { color = c; }, ColorRgba{1.0F, 0.0F, 0.0F, 1.0F}, 0.2)
      .SetEase(Ease::Linear);
  Frames(1, 0.1);
  // Green falls from 1 to 0 while alpha rises from 0 to 1, so both pass 0.5 half-way.
  EXPECT_NEAR(color.g, 0.5F, 1e-5);
  EXPECT_NEAR(color.a, 0.5F, 1e-5);
  Frames(2, 0.1);
  EXPECT_EQ(color, (ColorRgba{1.0F, 0.0F, 0.0F, 1.0F}));
}

TEST_F(TweenCurveTest, JumpArcsPeakHalfWayAndLandOnTheEnd) {
  Point point{0.0F, 1.0F, 0.0F};
  std::vector<Point> seen;
  TweenJump<Point>([&] { return point; },
                   [&](Point p) {
                     point = p;
                     // Every written position is kept, so the peak can be searched for over the
                     // whole flight and not just at the sampled frame.
                     seen.push_back(p);
                   },
                   Point{4.0F, 3.0F, 2.0F}, 5.0, 1, 1.0);
  Frames(5, 0.1);
  // Half-way: x and z have eased out (sin 45 degrees), y is the mid-line plus the full height.
  EXPECT_NEAR(point.x, 4.0 * std::sin(M_PI / 4), 1e-4);
  EXPECT_NEAR(point.z, 2.0 * std::sin(M_PI / 4), 1e-4);
  // The line from 1 to 3 is at 2 half-way, and the jump height of 5 comes on top.
  EXPECT_NEAR(point.y, 2.0F + 5.0F, 1e-4);
  Frames(6, 0.1);
  float highest = -1e9F;
  for (const Point& p : seen) highest = std::max(highest, p.y);
  EXPECT_NEAR(highest, 7.0F, 1e-4);
  EXPECT_EQ(point.x, 4.0F);
  EXPECT_EQ(point.y, 3.0F);
  EXPECT_EQ(point.z, 2.0F);
}

TEST_F(TweenCurveTest, SeveralJumpsTouchTheLineBetweenThem) {
  Point point{};
  // Start and end are the same point, so y shows the arcs alone. Two jumps share the second: peaks
  // at 0.25 s and 0.75 s, and a touch-down at 0.5 s.
  TweenJump<Point>([&] { return point; }, [&](Point p) { point = p; }, Point{}, 2.0, 2, 1.0);
  Frames(25, 0.01);
  EXPECT_NEAR(point.y, 2.0F, 1e-4);
  Frames(25, 0.01);
  EXPECT_NEAR(point.y, 0.0F, 1e-4);
  Frames(25, 0.01);
  EXPECT_NEAR(point.y, 2.0F, 1e-4);
}

TEST_F(TweenCurveTest, PathMovesAlongStraightSegmentsAtEvenSpeed) {
  Point point{};
  // The current position is the first point of the path, so the segments are 3, 4 and 3 units
  // long. Progress is spread over the total of 10; equal time per segment would put x at 1.8 after
  // 0.2 s, not 2.
  TweenPath<Point>([&] { return point; }, [&](Point p) { point = p; },
                   {Point{3.0F, 0.0F, 0.0F}, Point{3.0F, 4.0F, 0.0F}, Point{3.0F, 4.0F, 3.0F}}, 1.0)
      .SetEase(Ease::Linear);
  Frames(2, 0.1);  // 2 of 10 length units: on the first segment
  EXPECT_NEAR(point.x, 2.0F, 1e-4);
  EXPECT_NEAR(point.y, 0.0F, 1e-4);
  Frames(3, 0.1);  // 5 units: 2 along the second
  EXPECT_NEAR(point.x, 3.0F, 1e-4);
  EXPECT_NEAR(point.y, 2.0F, 1e-4);
  Frames(4, 0.1);  // 9 units: 2 along the third
  EXPECT_NEAR(point.z, 2.0F, 1e-4);
  Frames(1, 0.1);
  EXPECT_EQ(point.z, 3.0F);
  EXPECT_EQ(point.y, 4.0F);
}

}  // namespace
}  // namespace stage::testing
