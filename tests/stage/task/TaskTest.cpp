/*
 * Pins down how coroutine tasks start, resume, fail and stop. A coroutine runs inside the call up
 * to its first unfinished await. A source settled on the main thread resumes its awaiters within
 * the Try call, while one settled on another thread takes effect at DrainPosted. Faults and
 * cancellations climb from await to await as exceptions, so a test settles one source and reads
 * the outermost task. Coroutines bound to a LifeAnchor are cancelled once their owner is dead.
 */
#include "stage/task/Task.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "FrameFixture.h"
#include "stage/task/CompletionSource.h"
#include "stage/task/TaskCombinators.h"

namespace stage::test {
namespace {

using ::testing::ElementsAre;

class TaskTest : public FrameFixture {};

// The await binds tighter than the plus, so 1 is added to the result. A fault in the input is
// rethrown at the await and becomes the fault of this task.
Task<int> AddOne(Task<int> input) { co_return co_await input + 1; }

// The name is taken by value so that a temporary string survives in the frame while the coroutine
// waits. The events vector is a reference and must outlive it.
Task<void> Record(Task<int> input, std::vector<std::string>& events, std::string name) {
  const int value = co_await input;
  events.push_back(name + "=" + std::to_string(value));
}

TEST_F(TaskTest, CompletionOnAnotherThreadResumesOnlyAtDrainOnTheMainThread) {
  const CompletionSource<int> source;
  // A default id equals no running thread's id, so the last check cannot pass unless the coroutine
  // really resumed and wrote it.
  std::thread::id resumedOn;
  auto awaiting = [](Task<int> input, std::thread::id& thread) -> Task<int> {
    const int value = co_await input;
    thread = std::this_thread::get_id();
    co_return value;
  }(source.GetTask(), resumedOn);

  std::thread worker([source] { source.TrySetResult(7); });
  worker.join();
  // The worker's call has returned, yet even the source's own task is not done: the outcome is
  // queued, not just the continuation.
  EXPECT_FALSE(source.GetTask().IsDone());
  EXPECT_FALSE(awaiting.IsDone());

  Scheduler().DrainPosted();
  ASSERT_TRUE(awaiting.IsDone());
  EXPECT_EQ(awaiting.Result(), 7);
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, CompletionOnTheMainThreadRunsContinuationsInlineInAwaitOrder) {
  const CompletionSource<int> source;
  std::vector<std::string> events;
  auto first = Record(source.GetTask(), events, "first");
  auto second = Record(source.GetTask(), events, "second");
  // The two markers frame the call: entries between "waiting" and "set" must have been written
  // inside TrySetResult, in the order of the awaits.
  events.emplace_back("waiting");

  EXPECT_TRUE(source.TrySetResult(3));
  events.emplace_back("set");

  EXPECT_THAT(events, ElementsAre("waiting", "first=3", "second=3", "set"));
  EXPECT_TRUE(first.IsDone());
  EXPECT_TRUE(second.IsDone());
}

// A memoised start: the first call starts the work, later calls get the same task.
class Loader {
 public:
  // Returns another handle to the stored task, so callers share one run. The handle is never
  // cleared here, so a load that failed would also be handed out again.
  Task<int> Load() {
    if (!load_.Valid()) load_ = Run();
    return load_;
  }
  CompletionSource<int> ready;
  int starts = 0;

 private:
  // The count rises before the first await, so it is already visible when Load returns. The factor
  // applies to the awaited value: 4 becomes 40.
  Task<int> Run() {
    ++starts;
    co_return co_await ready.GetTask() * 10;
  }
  Task<int> load_;
};

TEST_F(TaskTest, MemoisedTaskIsAwaitedByTwoCallersAndKeepsItsResult) {
  Loader loader;
  std::vector<std::string> events;
  auto first = Record(loader.Load(), events, "first");
  auto second = Record(loader.Load(), events, "second");
  loader.ready.TrySetResult(4);

  EXPECT_EQ(loader.starts, 1);
  EXPECT_THAT(events, ElementsAre("first=40", "second=40"));

  // A finished task gives its result at once, synchronously.
  auto late = Record(loader.Load(), events, "late");
  EXPECT_TRUE(late.IsDone());
  EXPECT_EQ(events.back(), "late=40");
  EXPECT_EQ(loader.starts, 1);
}

// The value is dropped, but the await matters: it makes the throw happen on resumption, so the
// fault has to travel through the waiting tasks.
Task<int> FailAfter(Task<int> input) {
  co_await input;
  throw std::runtime_error("inner failed");
}

TEST_F(TaskTest, FaultPropagatesThroughTwoLevelsOfAwait) {
  const CompletionSource<int> source;
  // The source's 1 never gets an addition. The innermost task throws, and each AddOne rethrows at
  // its await before reaching its plus.
  auto outer = AddOne(AddOne(FailAfter(source.GetTask())));
  EXPECT_FALSE(outer.IsDone());

  source.TrySetResult(1);

  ASSERT_TRUE(outer.IsFaulted());
  EXPECT_EQ(FaultText(outer.Exception()), "inner failed");
  EXPECT_THROW(outer.Result(), std::runtime_error);
}

TEST_F(TaskTest, FirstOutcomeOfACompletionSourceWins) {
  const CompletionSource<int> source;
  // A copied source shares its state with the original, so an outcome set through one makes later
  // attempts on the other return false.
  const CompletionSource<int> copy = source;
  EXPECT_TRUE(copy.TrySetResult(1));
  EXPECT_FALSE(source.TrySetResult(2));
  EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
  EXPECT_EQ(source.GetTask().Result(), 1);

  const CompletionSource<void> failing;
  EXPECT_TRUE(failing.TrySetException(std::make_exception_ptr(std::runtime_error("first"))));
  EXPECT_FALSE(failing.TrySetResult());
  EXPECT_TRUE(failing.GetTask().IsFaulted());
}

TEST_F(TaskTest, ReadyMadeTasksAndMisuseOfResults) {
  EXPECT_EQ(Task<std::string>::FromResult("ready").Result(), "ready");
  EXPECT_TRUE(Task<void>::Completed().IsDone());
  EXPECT_FALSE(Task<void>::Completed().IsFaulted());
  const auto faulted = Task<int>::FromException(std::make_exception_ptr(std::runtime_error("no")));
  EXPECT_TRUE(faulted.IsFaulted());
  EXPECT_THROW(faulted.Result(), std::runtime_error);
  // A task that succeeded has a null exception, so callers can test the pointer.
  EXPECT_EQ(Task<int>::FromResult(1).Exception(), nullptr);

  const CompletionSource<int> pending;
  // Reading too early, or from a task with no work behind it, is a logic_error. It is unrelated to
  // runtime_error, so misuse cannot be mistaken for the fault set above.
  EXPECT_THROW(pending.GetTask().Result(), std::logic_error);
  EXPECT_THROW(Task<int>().Result(), std::logic_error);
  // The error is raised inside the coroutine, so it lands in the returned task and the call does
  // not throw.
  auto awaitsEmpty = AddOne(Task<int>());
  EXPECT_TRUE(awaitsEmpty.IsFaulted());
}

TEST_F(TaskTest, DroppedCompletionSourceCancelsItsAwaiters) {
  int destroyed = 0;
  Task<int> awaiting;
  {
    const CompletionSource<int> source;
    awaiting = [](Task<int> input, int& count) -> Task<int> {
      const FrameSentinel sentinel(count);
      co_return co_await input;
    }(source.GetTask(), destroyed);
  }
  // Leaving the block destroyed the last source handle; the task handle kept by the coroutine does
  // not hold the source alive. The awaiter is cancelled right there, with no drain or Reset.
  ASSERT_TRUE(awaiting.IsFaulted());
  EXPECT_TRUE(IsCancellation(awaiting.Exception()));
  EXPECT_EQ(destroyed, 1);
}

// An owner whose coroutine touches it after every await; running on after its death would be a
// use after free that the sanitizers report.
struct Owner {
  LifeAnchor anchor;
  int steps = 0;
};

// Binding comes before the sentinel, so an owner that is already dead stops the coroutine before
// anything is constructed. After that, an await that resumes with a dead owner throws instead of
// letting the body go on to the raw pointer.
Task<void> Work(Owner* owner, Task<int> first, Task<int> second, int& destroyed) {
  co_await BindLiveness(owner->anchor.Watch());
  const FrameSentinel sentinel(destroyed);
  // The right side of a compound assignment is evaluated first, so the owner is dereferenced after
  // the await, once its liveness has been checked.
  owner->steps += co_await first;
  owner->steps += co_await second;
}

TEST_F(TaskTest, CoroutineBoundToADeadOwnerStopsAfterItsNextAwait) {
  const CompletionSource<int> first;
  const CompletionSource<int> second;
  auto owner = std::make_unique<Owner>();
  int destroyed = 0;
  auto work = Work(owner.get(), first.GetTask(), second.GetTask(), destroyed);
  first.TrySetResult(1);
  EXPECT_EQ(owner->steps, 1);

  // The owner dies while the coroutine waits for the second input. Completing that input must
  // cancel the coroutine instead of running the second addition through the dangling pointer.
  owner.reset();
  second.TrySetResult(1);

  ASSERT_TRUE(work.IsFaulted());
  EXPECT_TRUE(IsCancellation(work.Exception()));
  EXPECT_EQ(destroyed, 1);
  Forget(work);
  EXPECT_TRUE(Logged().Records().empty());
}

TEST_F(TaskTest, BindingAnAlreadyDeadOwnerStopsAtOnce) {
  Owner owner;
  owner.anchor.Kill();
  int destroyed = 0;
  // Both inputs are finished, so nothing but the binding can stop this run. No step is counted,
  // and the sentinel count stays 0 because none was built.
  auto work = Work(&owner, Task<int>::FromResult(1), Task<int>::FromResult(1), destroyed);
  EXPECT_TRUE(IsCancellation(work.Exception()));
  EXPECT_EQ(owner.steps, 0);
  EXPECT_EQ(destroyed, 0);
}

TEST_F(TaskTest, CancellationOfAChildIsAFaultForItsAwaiter) {
  const CompletionSource<int> source;
  Owner owner;
  int destroyed = 0;
  auto child = Work(&owner, source.GetTask(), Task<int>::FromResult(1), destroyed);
  // The parent is not bound to the anchor, so it can catch the child's cancellation like another
  // exception and still finish normally. The text is copied into the result while the exception is
  // alive.
  auto parent = [](Task<void> input) -> Task<std::string> {
    try {
      co_await input;
    } catch (const TaskCancelled& cancelled) {
      co_return cancelled.what();
    }
    co_return "finished";
  }(child);
  owner.anchor.Kill();
  source.TrySetResult(1);
  EXPECT_EQ(parent.Result(), "The task was cancelled");
}

}  // namespace
}  // namespace stage::test
