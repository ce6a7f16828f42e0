/*
 * Covers how tweens end and what may happen to them while they run: kills by handle or target, the
 * death of a linked object, and callbacks that change tweens during an update. FadeIn ties a tween
 * to a Widget both as target and through its life watch, and the widget's counters then show which
 * callbacks ran. After each ending the tests run further frames, so a tween that is still alive
 * would give itself away by another write or completion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TweenFixture.h"
#include "stage/base/Liveness.h"
#include "stage/tween/Sequence.h"
#include "stage/tween/Tweens.h"

namespace stage::testing {
namespace {

class TweenLifetimeTest : public TweenFixture {};

// Stands in for a scene object: tweens write into it and it can die mid-tween.
struct Widget {
  // Tweens hold a watch on this anchor and stop once it is killed or destroyed along with the
  // widget.
  LifeAnchor life;
  float alpha = 0.0F;
  int updates = 0;
  int completions = 0;
};

// The lambdas keep a plain reference to the widget. The address given to SetTarget is what
// Kill(&widget) matches, and the watch beside it keeps the lambdas from running after the widget
// has died.
Tween FadeIn(Widget& widget, double seconds) {
  return TweenFloat([&widget] { return widget.alpha; }, [&widget](float v) { widget.alpha = v; }, 1.0F, seconds)
      .SetTarget(&widget, widget.life.Watch())
      .OnUpdate([&widget] { ++widget.updates; })
      .OnComplete([&widget] { ++widget.completions; });
}

TEST_F(TweenLifetimeTest, KillSkipsTheCompletionAndCompleteRunsIt) {
  struct Case {
    bool complete;
    float alpha;
    int completions;
  };
  for (const Case& c : {Case{false, 0.5F, 0}, Case{true, 1.0F, 1}}) {
    Widget widget;
    Tween tween = FadeIn(widget, 1.0).SetEase(Ease::Linear);
    Frames(5, 0.1);
    // Without completion alpha stays at the 0.5 reached so far; with it the tween jumps to 1 and
    // runs OnComplete.
    tween.Kill(c.complete);
    Frames(10, 0.1);
    EXPECT_NEAR(widget.alpha, c.alpha, 1e-5);
    EXPECT_EQ(widget.completions, c.completions);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenLifetimeTest, KillByTargetLeavesOtherTargetsRunning) {
  Widget a;
  Widget b;
  FadeIn(a, 1.0);
  FadeIn(b, 1.0);
  Frames(2, 0.1);
  const float frozen = a.alpha;
  TweenManager::Main().Kill(&a);
  Frames(20, 0.1);
  // Exact equality holds because nothing writes to a after the kill.
  EXPECT_EQ(a.alpha, frozen);
  EXPECT_EQ(a.completions, 0);
  EXPECT_EQ(b.alpha, 1.0F);
  EXPECT_EQ(b.completions, 1);
}

TEST_F(TweenLifetimeTest, KillByTargetReachesStepsOfSequences) {
  Widget a;
  Widget b;
  int sequenceDone = 0;
  // Join starts b's fade together with a's, so both steps are running when a is killed.
  Sequence::Create().Append(FadeIn(a, 1.0)).Join(FadeIn(b, 1.0)).OnComplete([&] { ++sequenceDone; });
  Frames(2, 0.1);
  TweenManager::Main().Kill(&a, true);
  EXPECT_EQ(a.alpha, 1.0F);
  EXPECT_EQ(a.completions, 1);
  Frames(20, 0.1);
  // The sequence plays on to its end and must not complete the finished step a second time.
  EXPECT_EQ(a.completions, 1);
  EXPECT_EQ(b.completions, 1);
  EXPECT_EQ(sequenceDone, 1);
}

// Run under AddressSanitizer: any write or callback into the freed widget is a failure.
TEST_F(TweenLifetimeTest, TweensDieSilentlyWithTheirLink) {
  auto widget = std::make_unique<Widget>();
  Tween tween = FadeIn(*widget, 1.0);
  auto stepOwner = std::make_unique<Widget>();
  Sequence sequence = Sequence::Create().Append(FadeIn(*stepOwner, 0.5)).AppendCallback([] {});
  // Taken before the reset. The delayed call would write through it at 0.5 s, after the widget is
  // freed at 0.2 s, unless its link stops it.
  Widget* raw = widget.get();
  int delayedCalls = 0;
  DelayedCall(0.5, [raw, &delayedCalls] {
    ++raw->completions;
    ++delayedCalls;
  }).SetLink(raw->life.Watch());
  Frames(2, 0.1);
  widget.reset();
  stepOwner.reset();
  Frames(20, 0.1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(delayedCalls, 0);
  EXPECT_FALSE(sequence.IsActive());  // it ran on, without its dead step, to its end
}

TEST_F(TweenLifetimeTest, LinkDyingInsideAnUpdateStopsTheCompletion) {
  Widget widget;
  Tween tween = FadeIn(widget, 0.1);
  // OnUpdate replaces the counter set by FadeIn. The fade lasts one frame, so the link dies
  // between the final write and the completion due in the same update.
  tween.OnUpdate([&widget] { widget.life.Kill(); });
  Frames(3, 0.1);
  EXPECT_EQ(widget.completions, 0);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenLifetimeTest, HandlesAreSafeAfterTheTweenDied) {
  Tween empty;
  // A default handle refers to no tween, yet every call on it does nothing and can still be
  // chained.
  empty.SetEase(Ease::InSine).SetLoops(3).Pause().Play().Restart().Kill(true);
  EXPECT_FALSE(empty.IsActive());
  float value = 0.0F;
  Tween done = TweenValue(0.0F, 1.0F, 0.1, [&](float v) { value = v; });
  Frames(2, 0.1);
  // Restart does not bring a finished tween back, so the new completion callback must never run.
  done.SetDelay(1.0).OnComplete([] { FAIL(); }).Restart().Complete();
  Frames(2, 0.1);
  EXPECT_FALSE(done.IsActive());
  EXPECT_FALSE(done.IsPlaying());
}

TEST_F(TweenLifetimeTest, CallbacksMayKillAndCreateTweensReentrantly) {
  std::vector<int> order;
  Tween second;
  Tween self;
  // The callback captures self by reference, so the handle is declared first and assigned before
  // any frame runs.
  self = TweenValue(0.0F, 1.0F, 1.0, [](float) {}).OnUpdate([&] {
    order.push_back(1);
    self.Kill();  // itself, from its own update: no completion may follow
  });
  self.OnComplete([&] { order.push_back(-1); });
  second = DelayedCall(0.1, [&] {
    order.push_back(2);
    TweenManager::Main().KillAll();
    // Created after KillAll, so it survives. Even with zero delay it waits for the next update,
    // which is why 3 and 4 each take a frame of their own.
    DelayedCall(0.0, [&] {
      order.push_back(3);
      DelayedCall(0.0, [&] { order.push_back(4); });
    });
  });
  Frames(1, 0.1);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  Frames(1, 0.1);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  Frames(1, 0.1);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(TweenManager::Main().ActiveCount(), 0U);
}

TEST_F(TweenLifetimeTest, ATweenMayCompleteItselfFromItsOwnUpdate) {
  float value = 0.0F;
  int updates = 0;
  int completions = 0;
  Tween tween;
  tween = TweenValue(0.0F, 1.0F, 1.0, [&](float v) { value = v; })
              .OnUpdate([&] {
                ++updates;
                // The jump to the end runs OnUpdate again, and this line with it. That nested kill
                // must have no effect, or the updates would recurse.
                tween.Kill(true);
              })
              .OnComplete([&] { ++completions; });
  Frames(3, 0.1);
  EXPECT_EQ(value, 1.0F);
  EXPECT_EQ(updates, 2);  // the frame's own, then the one of the jump to the end
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenLifetimeTest, ACallbackMayReplaceItsOwnCallbackWhileRunning) {
  int first = 0;
  int second = 0;
  Tween tween;
  tween = TweenValue(0.0F, 1.0F, 1.0, [](float) {}).OnUpdate([&, big = std::vector<int>(64, 7)] {
    first += big[0];
    // The closure being replaced is the one running and it owns a vector, so its storage has to
    // last until it returns. It adds 7 once, and the new callback counts the other two frames.
    tween.OnUpdate([&] { ++second; });
  });
  Frames(3, 0.1);
  EXPECT_EQ(first, 7);
  EXPECT_EQ(second, 2);
}

TEST_F(TweenLifetimeTest, TheLastWriterEachFrameWins) {
  float value = 0.0F;
  const auto get = [&] { return value; };
  const auto set = [&](float v) { value = v; };
  TweenFloat(get, set, 10.0F, 1.0).SetEase(Ease::Linear);
  Frames(1, 0.1);
  TweenFloat(get, set, -10.0F, 1.0).SetEase(Ease::Linear);
  Frames(6, 0.1);
  // The newer tween started from 2 (the older one wrote first in its first frame) and has run
  // 0.6 s towards -10; the older one is overwritten every frame.
  EXPECT_NEAR(value, 2.0F + (-10.0F - 2.0F) * 0.6F, 1e-4);
}

}  // namespace
}  // namespace stage::testing
