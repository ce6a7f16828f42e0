/*
 * Settles completion sources by hand to fix the order in which inputs of WhenAny, WhenAll, Forget
 * and Then finish. A Try call on a source runs the waiting continuations before it returns, so a
 * combined task can be read on the next line with no pump in between. Just the delays depend on
 * the fixture's Frame to move time. Logged() separates a fault that was reported from one that
 * passed quietly.
 */
#include "stage/task/TaskCombinators.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "stage/task/Delay.h"

namespace stage::test {
namespace {

using ::testing::ElementsAre;

class TaskCombinatorsTest : public FrameFixture {};

std::exception_ptr Failure(const std::string& text) { return std::make_exception_ptr(std::runtime_error(text)); }

// Sets the flag before it throws, so a test can tell a loser that ran on from one dropped while
// suspended. The bool is held by reference across the delay and must outlive the coroutine.
Task<int> SlowFailure(bool& ran) {
  co_await Delay(1000, TimeKind::Real);
  ran = true;
  throw std::runtime_error("loser failed");
}

TEST_F(TaskCombinatorsTest, WhenAnyGivesTheWinnerWhileALoserRunsOnAndFaultsQuietly) {
  bool loserRan = false;
  const CompletionSource<int> fast;
  auto loser = SlowFailure(loserRan);
  // The vector takes a copy of the loser's handle. Both handles refer to one task, so the fault
  // can still be read from the test's own handle later.
  auto any = WhenAny(std::vector<Task<int>>{loser, fast.GetTask()});
  EXPECT_FALSE(any.IsDone());

  fast.TrySetResult(5);
  // The result is the winner's position, not its value: the source finished with 5 but sits at
  // index 1.
  EXPECT_EQ(any.Result(), 1U);

  // One second makes the 1000 ms delay due, so the loser throws after the race is decided. That
  // must neither change the index nor reach the log.
  Frame(1.0);
  EXPECT_TRUE(loserRan);
  EXPECT_TRUE(loser.IsFaulted());
  EXPECT_EQ(any.Result(), 1U);
  EXPECT_TRUE(Logged().Records().empty());
}

TEST_F(TaskCombinatorsTest, WhenAnyOfMixedTypesAndOfFinishedOrFaultedInputs) {
  const CompletionSource<std::string> text;
  const CompletionSource<void> signal;
  // Inputs of different value types can race because the result is just an index.
  auto any = WhenAny(text.GetTask(), signal.GetTask(), Delay(1000, TimeKind::Real));
  signal.TrySetException(Failure("winner failed"));
  EXPECT_EQ(any.Result(), 1U) << "a faulted winner still wins; the caller reads its fault";

  // The string task is still pending, so the finished task at index 1 decides the race at once.
  EXPECT_EQ(WhenAny(text.GetTask(), Task<int>::FromResult(1)).Result(), 1U);
  // An empty list could never have a winner, so the call itself throws instead of returning a task
  // that stays pending.
  EXPECT_THROW(static_cast<void>(WhenAny(std::vector<Task<int>>{})), std::invalid_argument);
}

TEST_F(TaskCombinatorsTest, WhenAllGivesResultsInInputOrder) {
  const CompletionSource<int> first;
  const CompletionSource<int> second;
  auto all = WhenAll(std::vector<Task<int>>{first.GetTask(), second.GetTask()});
  // Finishing the second input first tells input order from completion order: the later 1 must
  // still stand before 2.
  second.TrySetResult(2);
  EXPECT_FALSE(all.IsDone());
  first.TrySetResult(1);
  EXPECT_THAT(all.Result(), ElementsAre(1, 2));

  auto variadic = WhenAll(Task<int>::FromResult(3), Task<int>::FromResult(4));
  EXPECT_THAT(variadic.Result(), ElementsAre(3, 4));
}

TEST_F(TaskCombinatorsTest, WhenAllWaitsForEveryInputThenFaultsWithTheFirstInInputOrder) {
  const CompletionSource<void> first;
  const CompletionSource<int> second;
  const CompletionSource<std::string> third;
  // Outcomes arrive as third, second, first, the reverse of the input order. Expecting "second"
  // shows that position picks the fault, not time.
  auto all = WhenAll(first.GetTask(), second.GetTask(), third.GetTask());
  third.TrySetException(Failure("third"));
  second.TrySetException(Failure("second"));
  EXPECT_FALSE(all.IsDone()) << "one input is still running";
  first.TrySetResult();

  ASSERT_TRUE(all.IsFaulted());
  EXPECT_EQ(FaultText(all.Exception()), "second");

  // With no inputs there is nothing to wait for, so the task is done on return, where WhenAny
  // would throw.
  EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsDone());
  EXPECT_TRUE(WhenAll(std::vector<Task<void>>{Task<void>::Completed(), Task<void>::Completed()}).IsDone());
}

TEST_F(TaskCombinatorsTest, ForgetLogsAFaultAndPassesItToTheHookButNotACancellation) {
  std::vector<std::string> hooked;
  const auto hook = [&](std::exception_ptr fault) { hooked.push_back(FaultText(fault)); };
  const CompletionSource<int> failing;
  Forget(failing.GetTask(), hook);
  // This fault arrives after Forget has returned, while the next call gets a task that has already
  // failed and no hook. Both must be logged.
  failing.TrySetException(Failure("init failed"));
  Forget(Task<void>::FromException(Failure("already failed")));
  // Neither a cancellation nor a success is reported, so four calls leave one hook entry and two
  // records.
  Forget(Task<void>::FromException(std::make_exception_ptr(TaskCancelled())), hook);
  Forget(Task<int>::FromResult(1), hook);

  EXPECT_THAT(hooked, ElementsAre("init failed"));
  const auto records = Logged().Records();
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0].level, LogLevel::Error);
  EXPECT_EQ(records[0].text, "init failed");
  EXPECT_EQ(records[1].text, "already failed");
}

TEST_F(TaskCombinatorsTest, ThenContinuesWithTheValueWithNothingOrWithTheFinishedTask) {
  const CompletionSource<int> source;
  // The callable's parameter selects the form: an int receives the value, an empty list receives
  // nothing, and a Task receives the finished task itself.
  auto doubled = Then(source.GetTask(), [](int value) { return value * 2; });
  auto text = Then(source.GetTask(), [] { return std::string("done"); });
  int seen = 0;
  auto inspected = Then(source.GetTask(), [&](const Task<int>& finished) { seen = finished.Result(); });
  auto afterVoid = Then(Task<void>::Completed(), [] { return 1; });
  source.TrySetResult(21);

  EXPECT_EQ(doubled.Result(), 42);
  EXPECT_EQ(text.Result(), "done");
  EXPECT_TRUE(inspected.IsDone());
  EXPECT_EQ(seen, 21);
  EXPECT_EQ(afterVoid.Result(), 1);
}

TEST_F(TaskCombinatorsTest, ThenCarriesAFaultPastValueAndNothingContinuations) {
  const auto failed = Task<int>::FromException(Failure("broken"));
  int calls = 0;
  auto withValue = Then(failed, [&](int) { ++calls; });
  auto withNothing = Then(failed, [&] { ++calls; });
  // A callable that takes the task runs even after a fault, since it can inspect it. Its return
  // value becomes an ordinary result, so the fault ends here.
  auto withTask = Then(failed, [&](const Task<int>& finished) { return finished.IsFaulted(); });

  EXPECT_EQ(calls, 0);
  EXPECT_THROW(withValue.Result(), std::runtime_error);
  EXPECT_THROW(withNothing.Result(), std::runtime_error);
  EXPECT_TRUE(withTask.Result());

  // The exception surfaces at Result, not at the Then call. The explicit return type is needed
  // because a body that only throws would be deduced as void.
  auto throwing = Then(Task<int>::FromResult(1), [](int) -> int { throw std::runtime_error("in then"); });
  EXPECT_THROW(throwing.Result(), std::runtime_error);
}

}  // namespace
}  // namespace stage::test
