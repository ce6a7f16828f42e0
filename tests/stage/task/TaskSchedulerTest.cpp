/*
 * Pins down when waiting work resumes, be it a timer on one of two clocks, a wait for the next
 * frame or an item posted from some thread. Frame moves the clocks and pumps what is due, while
 * posted items wait for a drain. A frame wait or item registered during a pump or drain is left
 * for a later one. Reset ends the waits by cancelling them, which unwinds the suspended coroutines
 * instead of leaking them.
 */
#include "stage/task/TaskScheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "FrameFixture.h"
#include "stage/task/Delay.h"
#include "stage/task/TaskCombinators.h"

namespace stage::test {
namespace {

using ::testing::ElementsAre;

class TaskSchedulerTest : public FrameFixture {};

struct DelayCase {
  TimeKind kind;
  double realDeltaSeconds;
  double scaledDeltaSeconds;
  bool resumes;
};

TEST_F(TaskSchedulerTest, DelayCountsOnlyItsOwnClock) {
  // Each row moves one clock by 1.0 s and holds the other still, so a 500 ms delay is either well
  // past due or untouched.
  const DelayCase cases[] = {
      {TimeKind::Real, 1.0, 0.0, true},
      {TimeKind::Real, 0.0, 1.0, false},
      {TimeKind::Scaled, 1.0, 0.0, false},
      {TimeKind::Scaled, 0.0, 1.0, true},
  };
  for (const DelayCase& delayCase : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(delayCase.kind) << " real "
                                      << delayCase.realDeltaSeconds << " scaled " << delayCase.scaledDeltaSeconds);
    Frame();
    // A delay that does not finish in its own row stays registered during later rows. Each row
    // reads its own handle, so the leftovers do not affect the result.
    auto delay = Delay(500, delayCase.kind);
    Frame(delayCase.realDeltaSeconds, delayCase.scaledDeltaSeconds);
    EXPECT_EQ(delay.IsDone(), delayCase.resumes);
  }
}

TEST_F(TaskSchedulerTest, DelayResumesAtTheFirstPumpAtOrAfterItsDueTime) {
  auto delay = Delay(100, TimeKind::Real);
  // Nine frames make 0.09 s of the 0.1 s, so waking in this loop would be too early.
  for (int frame = 0; frame < 9; ++frame) {
    Frame(0.01);
    EXPECT_FALSE(delay.IsDone()) << "frame " << frame;
  }
  // Ten 10 ms frames add up to a hair under 0.1 s in floating point; the delay is still due.
  Frame(0.01);
  EXPECT_TRUE(delay.IsDone());
}

TEST_F(TaskSchedulerTest, TimersDueInOnePumpWakeEarliestFirst) {
  std::vector<std::string> woken;
  // The timers are added out of order. A single step of 0.4 s passes three of them: they wake by
  // due time, and the two at 0.1 keep the order in which they were added. The one at 0.5 is not
  // due yet.
  Scheduler().AddTimer(TimeKind::Real, 0.3, [&] { woken.emplace_back("0.3"); });
  Scheduler().AddTimer(TimeKind::Real, 0.1, [&] { woken.emplace_back("0.1"); });
  Scheduler().AddTimer(TimeKind::Real, 0.1, [&] { woken.emplace_back("0.1 again"); });
  Scheduler().AddTimer(TimeKind::Real, 0.5, [&] { woken.emplace_back("0.5"); });
  Frame(0.4);
  EXPECT_THAT(woken, ElementsAre("0.1", "0.1 again", "0.3"));
}

TEST_F(TaskSchedulerTest, NonPositiveDelayIsAlreadyComplete) {
  // No frame is pumped here, so a delay of zero or less must be finished when the call returns.
  EXPECT_TRUE(Delay(0, TimeKind::Real).IsDone());
  EXPECT_TRUE(Delay(-5, TimeKind::Scaled).IsDone());
}

// The loop has no exit of its own: it ends when the await throws, which Reset brings about. The
// call itself runs up to the first await, so the count is still 0 when it returns.
Task<void> CountFrames(int& count) {
  for (;;) {
    co_await NextFrame();
    ++count;
  }
}

TEST_F(TaskSchedulerTest, NextFrameResumesOncePerFrameAtTheNextFramesPump) {
  int count = 0;
  auto counting = CountFrames(count);
  // Pumps again without starting a new frame. If this woke the wait, the loop could count more
  // than once per frame.
  Scheduler().RunDue();
  EXPECT_EQ(count, 0) << "a pump of the same frame";
  Frame();
  EXPECT_EQ(count, 1);
  Frame();
  Frame();
  EXPECT_EQ(count, 3) << "a wait registered during the pump waits for the next frame";
  Scheduler().Reset();
  EXPECT_TRUE(IsCancellation(counting.Exception()));
}

TEST_F(TaskSchedulerTest, ItemsPostedWhileDrainingRunAtTheNextDrain) {
  std::vector<std::string> ran;
  // The inner item is posted in the middle of a drain. Leaving it for the next drain keeps a drain
  // finite even when an item posts itself again.
  Scheduler().Post([&] {
    ran.emplace_back("first");
    Scheduler().Post([&] { ran.emplace_back("posted while draining"); });
  });
  // An item that throws is logged and the drain goes on, so the item behind it still runs.
  Scheduler().Post([] { throw std::runtime_error("posted item failed"); });
  Scheduler().Post([&] { ran.emplace_back("after the failure"); });

  Scheduler().DrainPosted();
  EXPECT_THAT(ran, ElementsAre("first", "after the failure"));
  EXPECT_EQ(Logged().Count("posted item failed"), 1U);

  Scheduler().DrainPosted();
  EXPECT_THAT(ran, ElementsAre("first", "after the failure", "posted while draining"));
}

TEST_F(TaskSchedulerTest, PostIsSafeFromManyThreads) {
  // A plain int is enough: the workers just post the increments, and these run in DrainPosted on
  // this thread after the joins. The flag is written by the workers themselves, so it is atomic.
  int ran = 0;
  std::atomic<bool> workerSawMainThread{false};
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([&] {
      if (Scheduler().IsMainThread()) workerSawMainThread = true;
      for (int item = 0; item < 100; ++item) Scheduler().Post([&] { ++ran; });
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_FALSE(workerSawMainThread);
  EXPECT_EQ(ran, 0) << "nothing runs before the drain";
  Scheduler().DrainPosted();
  EXPECT_EQ(ran, 400);
}

TEST_F(TaskSchedulerTest, ResetCancelsEveryWaiterAndFreesItsFrame) {
  int destroyed = 0;
  // The counter is a parameter, not a capture. Captures live in the lambda object, which is gone
  // after this statement, while parameters are kept in the coroutine frame across the suspension.
  auto waiting = [](int& count) -> Task<void> {
    const FrameSentinel sentinel(count);
    co_await Delay(1000, TimeKind::Real);
    co_await Delay(1000, TimeKind::Scaled);
  }(destroyed);
  auto chained = [](Task<void> first) -> Task<void> { co_await first; }(waiting);
  Forget(chained);

  // Reset makes the first await throw, so the scaled delay is never reached. The sentinel is
  // destroyed as the frame unwinds, and the chained task is cancelled in turn through its own
  // await.
  Scheduler().Reset();

  EXPECT_TRUE(IsCancellation(waiting.Exception()));
  EXPECT_TRUE(IsCancellation(chained.Exception()));
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(Logged().Records().empty());
  EXPECT_EQ(Scheduler().FrameIndex(), 0U);
}

TEST_F(TaskSchedulerTest, ResetAlsoCancelsACompletionStillInTheQueue) {
  const CompletionSource<int> source;
  auto awaiting = [](Task<int> input) -> Task<int> { co_return co_await input; }(source.GetTask());
  // Set on another thread, the result waits in the queue until a drain. Reset comes first, so the
  // awaiter sees a cancellation and never the 1.
  std::thread worker([source] { source.TrySetResult(1); });
  worker.join();

  Scheduler().Reset();

  EXPECT_TRUE(IsCancellation(awaiting.Exception()));
}

}  // namespace
}  // namespace stage::test
