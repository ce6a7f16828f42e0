/*
 * Plays sequences in frames of mostly 0.05 s and compares values and an event log with a timeline
 * worked out by hand. RunFor advances the test's clock before the tweens, so a callback that calls
 * Note stamps the time of the frame it runs in. Ramp supplies the usual step, whose value equals
 * its progress. The cases move from placing steps to looping, to who may move a step, and to
 * stopping a sequence from its own callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "stage/base/Log.h"
#include "stage/tween/Sequence.h"
#include "stage/tween/Tweens.h"

namespace stage::testing {
namespace {

class SequenceTest : public TweenFixture {
 protected:
  // A linear 0 -> 1 tween writing into `value` and logging its completion with the time.
  Tween Ramp(float& value, double seconds, const std::string& name) {
    // The float is captured by reference and must outlive the tween. The name is copied, because
    // the callback runs long after this call has returned.
    return TweenValue(0.0F, 1.0F, seconds, [&value](float v) { value = v; })
        .SetEase(Ease::Linear)
        .OnComplete([this, name] { Note(name); });
  }
  // Rounding to hundredths hides the error of adding 0.05 again and again: thirty frames give
  // "@150".
  void Note(const std::string& name) { events_.push_back(name + "@" + std::to_string(std::lround(now_ * 100))); }
  // Frames of 0.05 s until `seconds` have passed.
  void RunFor(double seconds) {
    // The frame count is rounded, so 1.1 s gives 22 frames even if the division is slightly off.
    // Times should be multiples of 0.05, or the nearest whole frame is used.
    for (int i = 0; i < std::lround(seconds / 0.05); ++i) {
      now_ += 0.05;
      Frames(1, 0.05);
    }
  }

  std::vector<std::string> events_;
  double now_ = 0.0;
};

TEST_F(SequenceTest, StepsRunAtTheirPlaceOnTheTimeline) {
  float a = 0.0F;
  float b = 0.0F;
  float c = 0.0F;
  float d = 0.0F;
  // Before the prepend, a runs from 0 to 1.0 and b joins it at 0. The interval ends at 1.5, where
  // the callback sits and c begins, and d is inserted at 0.25. Prepending 1.0 shifts all of it: a
  // runs 1.0 to 2.0, d 1.25 to 1.75 and c 2.5 to 3.5, for a total of 3.5.
  Sequence sequence = Sequence::Create()
                          .Append(Ramp(a, 1.0, "a"))
                          .Join(Ramp(b, 0.5, "b"))
                          .AppendInterval(0.5)
                          .AppendCallback([this] { Note("callback"); })
                          .Append(Ramp(c, 1.0, "c"))
                          .Insert(0.25, Ramp(d, 0.5, "d"))
                          .PrependInterval(1.0)
                          .OnComplete([this] { Note("sequence"); });
  EXPECT_DOUBLE_EQ(sequence.DurationSeconds(), 3.5);

  // At 1.1 s both a and b have played 0.1 s, which is a tenth of a but a fifth of b. The insert at
  // 1.25 has not begun.
  RunFor(1.1);
  EXPECT_NEAR(a, 0.1F, 1e-4);
  EXPECT_NEAR(b, 0.2F, 1e-4);
  EXPECT_EQ(c, 0.0F);
  EXPECT_EQ(d, 0.0F);
  RunFor(0.4);
  EXPECT_NEAR(a, 0.5F, 1e-4);
  EXPECT_NEAR(d, 0.5F, 1e-4);
  RunFor(1.1);
  EXPECT_EQ(a, 1.0F);
  EXPECT_NEAR(c, 0.1F, 1e-4);
  RunFor(1.0);
  EXPECT_EQ(c, 1.0F);
  EXPECT_EQ(events_, (std::vector<std::string>{"b@150", "d@175", "a@200", "callback@250", "c@350", "sequence@350"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, SequenceDelayComesBeforeEveryStep) {
  float a = 0.0F;
  // The returned handle is dropped and the sequence still plays, so handles do not keep it alive.
  // After 1.0 s the delay has used half, leaving a at 0.5.
  Sequence::Create().Append(Ramp(a, 1.0, "a")).SetDelay(0.5);
  RunFor(0.5);
  EXPECT_EQ(a, 0.0F);
  RunFor(0.5);
  EXPECT_NEAR(a, 0.5F, 1e-4);
}

TEST_F(SequenceTest, RestartLoopsRewindStepsAndRunCallbacksEveryLoop) {
  float y = 0.0F;
  // The steps read y when they begin, not when they are built. Otherwise the second relative step
  // would go from 0 to -10 instead of from 10 back to 0.
  const auto get = [&] { return y; };
  const auto set = [&](float v) { y = v; };
  int bounces = 0;
  // A bounce: up 10, hold, down again, then a pause before every repeat.
  Sequence bounce = Sequence::Create()
                        .Append(TweenFloat(get, set, 10.0F, 0.2).SetRelative().SetEase(Ease::Linear))
                        .AppendInterval(0.1)
                        .Append(TweenFloat(get, set, -10.0F, 0.2).SetRelative().SetEase(Ease::Linear))
                        .AppendCallback([&] { ++bounces; })
                        .PrependInterval(2.0)
                        .SetLoops(-1);
  // One loop lasts 2.0 + 0.2 + 0.1 + 0.2 = 2.5 s. Two loops and 2.2 s end at the top of the third
  // bounce, with its callback still ahead.
  RunFor(2.5 * 2 + 2.2);
  EXPECT_NEAR(y, 10.0F, 1e-4);
  EXPECT_EQ(bounces, 2);
  RunFor(0.3);
  EXPECT_NEAR(y, 0.0F, 1e-4);
  EXPECT_EQ(bounces, 3);
  RunFor(2.5 * 4);
  EXPECT_EQ(bounces, 7);
  EXPECT_TRUE(bounce.IsActive());
  // Stops halfway up in the eighth loop, so the completing kill has both a position to finish and
  // a callback to run.
  RunFor(2.1);
  int done = 0;
  bounce.OnComplete([&] { ++done; });
  bounce.Kill(true);  // completes the current loop: back at rest, callback run
  EXPECT_NEAR(y, 0.0F, 1e-4);
  EXPECT_EQ(bounces, 8);
  EXPECT_EQ(done, 1);
  RunFor(5.0);
  EXPECT_EQ(bounces, 8);
}

TEST_F(SequenceTest, YoyoPlaysStepsBackwardsInReverseOrder) {
  float a = 0.0F;
  float b = 0.0F;
  // The second pass runs from 2 s to 4 s in reverse, so b falls back before a does. The steps log
  // their completion on the way forward but not on the way back.
  Sequence::Create().Append(Ramp(a, 1.0, "a")).Append(Ramp(b, 1.0, "b")).SetLoops(2, LoopType::Yoyo).OnComplete([this] {
    Note("sequence");
  });
  RunFor(2.5);
  EXPECT_EQ(a, 1.0F);
  EXPECT_NEAR(b, 0.5F, 1e-4);
  RunFor(1.0);
  EXPECT_EQ(b, 0.0F);
  EXPECT_NEAR(a, 0.5F, 1e-4);
  RunFor(0.5);
  EXPECT_EQ(a, 0.0F);
  EXPECT_EQ(events_, (std::vector<std::string>{"a@100", "b@200", "sequence@400"}));
}

TEST_F(SequenceTest, StepsAreMovedOnlyByTheirSequence) {
  float a = 0.0F;
  Tween step = Ramp(a, 1.0, "a");
  Sequence::Create().AppendInterval(0.5).Append(step);
  RunFor(0.75);
  EXPECT_NEAR(a, 0.25F, 1e-4);
  step.Pause();  // the sequence owns its clock
  RunFor(0.25);
  // Another 0.25 s takes a from 0.25 to 0.5, so pausing the step had no effect.
  EXPECT_NEAR(a, 0.5F, 1e-4);
}

TEST_F(SequenceTest, StepsFollowTheSequencesClock) {
  float a = 0.0F;
  // Step and sequence ask for different clocks. The frames carry 0.1 s of real time and no scaled
  // time, so a reaches 0.5 only if the sequence's setting wins.
  Sequence::Create().Append(Ramp(a, 1.0, "a").SetIgnoreTimeScale(false)).SetIgnoreTimeScale(true);
  Frames(5, 0.1, 0.0);
  EXPECT_NEAR(a, 0.5F, 1e-4);
}

TEST_F(SequenceTest, OnlyFreshTweensBecomeSteps) {
  ScopedLogCapture log;
  float a = 0.0F;
  float b = 0.0F;
  Tween running = Ramp(a, 1.0, "a");
  RunFor(0.5);
  Tween taken = Ramp(b, 1.0, "b");
  Sequence first = Sequence::Create().Append(taken);
  // One tween has already played for 0.5 s and the other belongs to the first sequence, so both
  // are refused, as is the sequence itself below. A refusal logs once and adds no time.
  Sequence second = Sequence::Create().Append(running).Append(taken);
  second.Append(second.AsTween());
  EXPECT_DOUBLE_EQ(second.DurationSeconds(), 0.0);
  EXPECT_EQ(log.Sink().Count("can become a step"), 3U);
  // Refused tweens stay with whatever moved them before: a finishes on its own, and b is halfway
  // through the first sequence.
  RunFor(0.5);
  EXPECT_EQ(a, 1.0F);
  EXPECT_NEAR(b, 0.5F, 1e-4);
}

TEST_F(SequenceTest, NestedSequencesKeepTheirTimeline) {
  float a = 0.0F;
  float b = 0.0F;
  Sequence inner = Sequence::Create().AppendInterval(0.5).Append(Ramp(b, 0.5, "b"));
  // The inner sequence lasts 1.0 s and starts at 1.0, and its own interval puts b between 1.5 and
  // 2.0. At 1.75 s b is therefore halfway.
  Sequence::Create().Append(Ramp(a, 1.0, "a")).Append(inner).OnComplete([this] { Note("outer"); });
  RunFor(1.75);
  EXPECT_NEAR(b, 0.5F, 1e-4);
  RunFor(0.25);
  EXPECT_EQ(events_, (std::vector<std::string>{"a@100", "b@200", "outer@200"}));
}

TEST_F(SequenceTest, ACallbackMayKillOrCompleteItsOwnSequence) {
  enum class Stop { Kill, KillCompleting, Complete };
  for (const Stop stop : {Stop::Kill, Stop::KillCompleting, Stop::Complete}) {
    SCOPED_TRACE(static_cast<int>(stop));
    float a = 0.0F;
    float b = 0.0F;
    int completions = 0;
    // Declared ahead of the chain because the callback captures the handle by reference. The
    // assignment is finished before the first frame can run the callback.
    Sequence sequence;
    sequence = Sequence::Create()
                   .Append(Ramp(a, 0.2, "a"))
                   .AppendCallback([&] {
                     if (stop == Stop::Complete) {
                       sequence.Complete();
                     } else {
                       sequence.Kill(stop == Stop::KillCompleting);
                     }
                   })
                   .Append(Ramp(b, 1.0, "b"))
                   .OnComplete([&] { ++completions; });
    RunFor(0.5);
    const bool completed = stop != Stop::Kill;
    EXPECT_EQ(a, 1.0F);
    // The callback fires at 0.2 s, before b begins. A plain kill leaves b at 0, while both
    // completing ways carry it to 1 and report completion once.
    EXPECT_EQ(b, completed ? 1.0F : 0.0F);
    EXPECT_EQ(completions, completed ? 1 : 0);
    // The callbacks refer to locals of this loop round, so the sequence must be over before the
    // round ends.
    EXPECT_FALSE(sequence.IsActive());
  }
}

}  // namespace
}  // namespace stage::testing
