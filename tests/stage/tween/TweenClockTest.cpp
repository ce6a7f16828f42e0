/*
 * Runs tweens on a virtual clock and checks which time moves them and when they finish. Frames
 * feeds TweenManager::Main() a scaled and an unscaled delta per update, and a tween advances by
 * whichever its own setting picks. The tweens write into locals captured by reference, so a test
 * must end or kill them before those locals go away or stop updating the manager.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "stage/tween/Tweens.h"

namespace stage::testing {
namespace {

class TweenClockTest : public TweenFixture {};

TEST_F(TweenClockTest, DefaultClockSwitchAffectsOnlyLaterTweens) {
  float before = 0.0F;
  float after = 0.0F;
  TweenFloat([&] { return before; }, [&](float v) { before = v; }, 1.0F, 1.0).SetEase(Ease::Linear);
  // The default is copied to a tween at creation, and the fixture's Reset puts it back to false.
  TweenManager::Main().SetDefaultIgnoreTimeScale(true);
  TweenFloat([&] { return after; }, [&](float v) { after = v; }, 1.0F, 1.0).SetEase(Ease::Linear);

  Frames(5, 0.1, 0.0);

  EXPECT_FLOAT_EQ(before, 0.0F);
  EXPECT_NEAR(after, 0.5F, 1e-5);
}

TEST_F(TweenClockTest, EachTweenFollowsItsOwnClockUnderTimeScale) {
  struct Case {
    bool ignoreTimeScale;
    double timeScale;
    float expected;
  };
  // Five 0.1 s frames are 0.5 s of real time. Scale 0.5 gives 0.25 s on the scaled clock, and
  // scale 2 gives 1 s, the whole tween.
  for (const Case& c : {Case{false, 0.0, 0.0F}, Case{true, 0.0, 0.5F}, Case{false, 0.5, 0.25F}, Case{true, 0.5, 0.5F},
                        Case{false, 2.0, 1.0F}}) {
    SCOPED_TRACE(::testing::Message() << "ignore " << c.ignoreTimeScale << " scale " << c.timeScale);
    float value = 0.0F;
    TweenValue(0.0F, 1.0F, 1.0, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale(c.ignoreTimeScale);
    Frames(5, 0.1, c.timeScale);
    EXPECT_NEAR(value, c.expected, 1e-5);
    // The setter refers to this iteration's value, so an unfinished tween must not survive into
    // the next case.
    TweenManager::Main().KillAll();
  }
}

TEST_F(TweenClockTest, CompletionRunsInALaterUpdateNeverAtCreation) {
  int calls = 0;
  DelayedCall(0.0, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  // An update of zero length is enough to fire a zero delay.
  Frames(1, 0.0);
  EXPECT_EQ(calls, 1);
  Frames(3, 0.1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenClockTest, DelayedCallRunsOnItsClock) {
  int scaled = 0;
  int unscaled = 0;
  DelayedCall(
      0.5, [&] { ++scaled; }, false);
  DelayedCall(
      0.5, [&] { ++unscaled; }, true);
  // One second passes in real time and none in scaled time.
  Frames(10, 0.1, 0.0);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenClockTest, OneBigStepLandsOnTheEndAndCompletesOnce) {
  float value = 0.0F;
  int completions = 0;
  TweenFloat([&] { return value; }, [&](float v) { value = v; }, 0.3F, 0.5)
      .SetEase(Ease::OutBack)
      .SetLoops(3, LoopType::Restart)
      .OnComplete([&] { ++completions; });
  // Three loops of 0.5 s end at 1.5 s, far inside this single step. The later frames would expose
  // a second completion.
  Frames(1, 10.0);
  Frames(2, 1.0);
  EXPECT_EQ(value, 0.3F);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(TweenManager::Main().ActiveCount(), 0U);
}

TEST_F(TweenClockTest, DelayCountsOnTheTweensClockAndStartValueIsReadAfterIt) {
  float value = 0.0F;
  Tween tween =
      TweenFloat([&] { return value; }, [&](float v) { value = v; }, 10.0F, 1.0).SetEase(Ease::Linear).SetDelay(0.5);
  Frames(4, 0.1);
  // The start is read at 0.5 s, so the remaining 0.5 s goes from 6 half-way to 10, which is 8. A
  // start read at creation would give 5.
  value = 6.0F;  // moved by someone else while the tween waits
  Frames(1, 0.1);
  Frames(5, 0.1);
  EXPECT_NEAR(value, 8.0F, 1e-4);
  EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenClockTest, ManualTweensMoveOnlyWhenDriven) {
  float value = 0.0F;
  Tween tween = TweenValue(0.0F, 1.0F, 1.0, [&](float v) { value = v; }).SetEase(Ease::Linear).SetManualUpdate();
  Frames(5, 0.1);
  EXPECT_FLOAT_EQ(value, 0.0F);
  tween.ManualUpdate(0.25);
  EXPECT_NEAR(value, 0.25F, 1e-6);
  // This drives the tween to 1.25 s in total. The value stops at 1 and the tween ends.
  tween.ManualUpdate(1.0);
  EXPECT_FLOAT_EQ(value, 1.0F);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenClockTest, PausePlayAndRestart) {
  float value = 0.0F;
  Tween tween = TweenValue(0.0F, 1.0F, 1.0, [&](float v) { value = v; }).SetEase(Ease::Linear);
  Frames(3, 0.1);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(tween.IsActive());
  Frames(3, 0.1);
  EXPECT_NEAR(value, 0.3F, 1e-5);
  tween.Play();
  Frames(2, 0.1);
  EXPECT_NEAR(value, 0.5F, 1e-5);
  tween.Restart();
  // Restart writes the start value at once, before another frame.
  EXPECT_FLOAT_EQ(value, 0.0F);
  Frames(2, 0.1);
  EXPECT_NEAR(value, 0.2F, 1e-5);
}

}  // namespace
}  // namespace stage::testing
