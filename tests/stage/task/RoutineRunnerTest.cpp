/*
 * Checks how the runner starts, resumes and ends coroutine routines. Start runs a routine up to
 * its first await; from then on the fixture's Frame moves the clocks and calls Step and
 * StepEndOfFrame, and a routine goes on when what it awaits is due. Some tests call Step by itself
 * within a frame to show that nothing is resumed twice. A routine ends by returning, by a fault,
 * by Stop or with its owner, which it follows through a LifeAnchor's Watch. Progress is mostly
 * read from events_, and freed coroutine frames are counted by FrameSentinel.
 */
#include "stage/task/RoutineRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameFixture.h"

namespace stage::test {
namespace {

using ::testing::ElementsAre;

class RoutineRunnerTest : public FrameFixture {
 protected:
  RoutineHandle Start(Routine routine) { return Runner().Start(std::move(routine), owner_.Watch()); }

  LifeAnchor owner_;
  std::vector<std::string> events_;
};

Routine Steps(std::vector<std::string>& events) {
  events.emplace_back("start");
  co_await WaitFrame{};
  events.emplace_back("frame 1");
  co_await WaitFrame{};
  events.emplace_back("frame 2");
}

TEST_F(RoutineRunnerTest, WaitFrameResumesOncePerFrame) {
  const auto handle = Start(Steps(events_));
  EXPECT_THAT(events_, ElementsAre("start")) << "runs up to its first await at Start";
  Runner().Step();
  EXPECT_THAT(events_, ElementsAre("start")) << "not again in the frame it started";
  Frame();
  Runner().Step();
  EXPECT_THAT(events_, ElementsAre("start", "frame 1")) << "one resumption per frame";
  EXPECT_TRUE(Runner().IsRunning(handle));
  Frame();
  EXPECT_THAT(events_, ElementsAre("start", "frame 1", "frame 2"));
  EXPECT_FALSE(Runner().IsRunning(handle));
}

Routine WaitThen(std::vector<std::string>& events, bool realtime, double seconds) {
  if (realtime) {
    co_await WaitSecondsRealtime{seconds};
  } else {
    co_await WaitSeconds{seconds};
  }
  events.emplace_back("done");
}

struct SecondsCase {
  bool realtime;
  double realDeltaSeconds;
  double scaledDeltaSeconds;
  int framesUntilDone;  // 0: not within five frames
};

TEST_F(RoutineRunnerTest, WaitSecondsCountsScaledTimeAndWaitSecondsRealtimeRealTime) {
  // Each wait is 0.5 s. Steps of 0.25 s on the clock it follows finish it in frame 2, a step of
  // 1.0 s overshoots and finishes it in frame 1, and time on the other clock alone leaves it
  // waiting.
  const SecondsCase cases[] = {
      {false, 0.0, 0.25, 2},
      {false, 0.25, 0.0, 0},
      {true, 0.25, 0.0, 2},
      {true, 0.0, 0.25, 0},
      {false, 1.0, 1.0, 1},
  };
  for (const SecondsCase& secondsCase : cases) {
    SCOPED_TRACE(::testing::Message() << "realtime " << secondsCase.realtime << " real " << secondsCase.realDeltaSeconds
                                      << " scaled " << secondsCase.scaledDeltaSeconds);
    events_.clear();
    Start(WaitThen(events_, secondsCase.realtime, 0.5));
    int doneAt = 0;
    for (int frame = 1; frame <= 5 && doneAt == 0; ++frame) {
      Frame(secondsCase.realDeltaSeconds, secondsCase.scaledDeltaSeconds);
      if (!events_.empty()) doneAt = frame;
    }
    EXPECT_EQ(doneAt, secondsCase.framesUntilDone);
    // Two of the cases leave their routine waiting; it could otherwise write its event into a
    // later case.
    Runner().Reset();
  }
}

TEST_F(RoutineRunnerTest, ZeroSecondsStillWaitsForTheNextFrame) {
  Start(WaitThen(events_, false, 0.0));
  Runner().Step();
  EXPECT_TRUE(events_.empty());
  Frame();
  EXPECT_THAT(events_, ElementsAre("done"));
}

TEST_F(RoutineRunnerTest, WaitUntilChecksItsPredicateOncePerFrame) {
  int checks = 0;
  bool open = false;
  // The lambda captures nothing and takes references as parameters, because the closure is a
  // temporary that is gone after this statement while the parameters live on in the coroutine
  // frame. The inner predicate can then refer to them.
  Start([](std::vector<std::string>& events, int& count, bool& gate) -> Routine {
    co_await WaitUntil{[&] {
      ++count;
      return gate;
    }};
    events.emplace_back("open");
  }(events_, checks, open));
  Frame();
  Frame();
  Runner().Step();
  EXPECT_EQ(checks, 2);
  open = true;
  Frame();
  EXPECT_EQ(checks, 3);
  EXPECT_THAT(events_, ElementsAre("open"));
}

TEST_F(RoutineRunnerTest, AThrowingPredicateThrowsIntoTheRoutine) {
  Start([](std::vector<std::string>& events) -> Routine {
    try {
      // The runner calls the predicate while stepping, yet its exception has to surface at this
      // co_await, where the routine can catch it.
      co_await WaitUntil{[]() -> bool { throw std::runtime_error("predicate failed"); }};
    } catch (const std::runtime_error& error) {
      events.emplace_back(error.what());
    }
  }(events_));
  Frame();
  EXPECT_THAT(events_, ElementsAre("predicate failed"));
}

Routine Child(std::vector<std::string>& events, bool fail) {
  events.emplace_back("child start");
  co_await WaitFrame{};
  if (fail) throw std::runtime_error("child failed");
  events.emplace_back("child end");
}

Routine Parent(std::vector<std::string>& events, bool childFails) {
  events.emplace_back("parent start");
  // Starts the child straight away, within the same Start call. When the child ends, the parent
  // goes on in that same frame, up to its next await.
  co_await Child(events, childFails);
  events.emplace_back("parent after child");
  co_await WaitFrame{};
  events.emplace_back("parent end");
}

TEST_F(RoutineRunnerTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  const auto handle = Start(Parent(events_, false));
  EXPECT_THAT(events_, ElementsAre("parent start", "child start"));
  Frame();
  EXPECT_THAT(events_, ElementsAre("parent start", "child start", "child end", "parent after child"));
  Frame();
  EXPECT_EQ(events_.back(), "parent end");
  EXPECT_FALSE(Runner().IsRunning(handle));
}

TEST_F(RoutineRunnerTest, AFaultInANestedRoutineEndsTheParentAndIsLogged) {
  const auto handle = Start(Parent(events_, true));
  Frame();
  EXPECT_THAT(events_, ElementsAre("parent start", "child start"));
  EXPECT_FALSE(Runner().IsRunning(handle));
  EXPECT_EQ(Logged().Count("child failed"), 1U);
}

// The routine writes into its owner after every wait: running on after the owner died would be a
// use after free that the sanitizers report.
struct Blinker {
  // Dies with the Blinker, so destroying the object stops its routines even without a call to
  // Kill.
  LifeAnchor enabled;
  int blinks = 0;
};

Routine Blink(Blinker* blinker, int& destroyed) {
  const FrameSentinel sentinel(destroyed);
  for (;;) {
    co_await WaitFrame{};
    ++blinker->blinks;
  }
}

TEST_F(RoutineRunnerTest, RoutinesStopWithTheirOwnerAndOnlyTheirs) {
  auto blinker = std::make_unique<Blinker>();
  Blinker other;
  int destroyed = 0;
  const auto first = Runner().Start(Blink(blinker.get(), destroyed), blinker->enabled.Watch());
  const auto second = Runner().Start(Blink(blinker.get(), destroyed), blinker->enabled.Watch());
  const auto third = Runner().Start(Blink(&other, destroyed), other.enabled.Watch());
  Frame();
  EXPECT_EQ(blinker->blinks, 2);

  blinker->enabled.Kill();
  blinker.reset();
  // The routine counts as stopped as soon as its owner is killed; its frame need only be gone
  // after the next Frame.
  EXPECT_FALSE(Runner().IsRunning(first));
  Frame();

  EXPECT_EQ(destroyed, 2) << "both frames of the dead owner are destroyed";
  EXPECT_FALSE(Runner().IsRunning(second));
  EXPECT_TRUE(Runner().IsRunning(third));
  EXPECT_EQ(other.blinks, 2);
}

Routine BlinkInside(Blinker* blinker, int& destroyed) {
  // One sentinel here and one in Blink make the expected count of 2, which shows that the outer
  // and the inner frame are both destroyed.
  const FrameSentinel sentinel(destroyed);
  co_await Blink(blinker, destroyed);
}

TEST_F(RoutineRunnerTest, OwnerDeathDestroysTheFramesOfNestedRoutinesToo) {
  auto blinker = std::make_unique<Blinker>();
  int destroyed = 0;
  Runner().Start(BlinkInside(blinker.get(), destroyed), blinker->enabled.Watch());
  Frame();
  EXPECT_EQ(blinker->blinks, 1);
  blinker.reset();
  Frame();
  EXPECT_EQ(destroyed, 2);
}

TEST_F(RoutineRunnerTest, StopByHandleFromOutsideOrFromInsideTheRoutine) {
  int destroyed = 0;
  Blinker blinker;
  // The empty watch names no owner, which is different from a dead one: the body still runs, or
  // there would be no sentinel to count.
  const auto outside = Runner().Start(Blink(&blinker, destroyed), {});
  Runner().Stop(outside);
  EXPECT_EQ(destroyed, 1) << "stopped from outside: destroyed at once";
  EXPECT_FALSE(Runner().IsRunning(outside));

  // Passed by reference because Start returns the handle after the body has begun. The body reads
  // it a frame later, when it has been assigned.
  RoutineHandle self;
  self = Start([](RoutineHandle& handle, std::vector<std::string>& events) -> Routine {
    co_await WaitFrame{};
    // A routine cannot be destroyed while it is running, so Stop from inside takes effect at the
    // next await.
    Runner().Stop(handle);
    events.emplace_back("goes on to its next await");
    co_await WaitFrame{};
    events.emplace_back("never");
  }(self, events_));
  Frame();
  Frame();
  EXPECT_THAT(events_, ElementsAre("goes on to its next await"));
  EXPECT_FALSE(Runner().IsRunning(self));
  Runner().Stop(RoutineHandle{});
}

TEST_F(RoutineRunnerTest, WaitEndOfFrameResumesAfterRenderOfTheSameFrame) {
  Start([](std::vector<std::string>& events) -> Routine {
    co_await WaitEndOfFrame{};
    events.emplace_back("end of frame 0");
    co_await WaitEndOfFrame{};
    events.emplace_back("end of frame 1");
  }(events_));
  // Step leaves alone a routine that waits for the end of the frame; StepEndOfFrame resumes it,
  // even in the frame in which it started.
  Runner().Step();
  EXPECT_TRUE(events_.empty());
  Runner().StepEndOfFrame();
  EXPECT_THAT(events_, ElementsAre("end of frame 0"));
  Frame();
  EXPECT_THAT(events_, ElementsAre("end of frame 0", "end of frame 1"));
}

TEST_F(RoutineRunnerTest, RoutineStartedDuringStepRunsAtOnceAndResumesNextFrame) {
  Start([](std::vector<std::string>& events, LifeAnchor& owner) -> Routine {
    co_await WaitFrame{};
    // Start runs Steps up to its first await before returning, so "start" comes before "starter
    // went on". Its WaitFrame then sits out the Step in progress.
    Runner().Start(Steps(events), owner.Watch());
    events.emplace_back("starter went on");
  }(events_, owner_));
  Frame();
  EXPECT_THAT(events_, ElementsAre("start", "starter went on"));
  Frame();
  EXPECT_THAT(events_, ElementsAre("start", "starter went on", "frame 1"));
}

TEST_F(RoutineRunnerTest, AFaultEscapingARoutineIsLoggedAndEndsIt) {
  const auto handle = Start([]() -> Routine {
    co_await WaitFrame{};
    throw std::runtime_error("routine failed");
  }());
  Frame();
  EXPECT_FALSE(Runner().IsRunning(handle));
  EXPECT_EQ(Logged().Count("routine failed"), 1U);
}

TEST_F(RoutineRunnerTest, ARoutineOfADeadOwnerNeverRuns) {
  owner_.Kill();
  const auto handle = Start(Steps(events_));
  // Not even the part before the first await has run.
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(Runner().IsRunning(handle));
}

TEST_F(RoutineRunnerTest, CallLaterAndInvokeRepeatingRunOnScaledTimeUntilTheirOwnerDies) {
  int later = 0;
  int repeated = 0;
  Runner().CallLater(owner_.Watch(), 0.5, [&] { ++later; });
  Runner().InvokeRepeating(owner_.Watch(), 0.25, 0.5, [&] { ++repeated; });
  Frame(1.0, 0.0);
  EXPECT_EQ(later + repeated, 0) << "real time does not count";
  Frame(0.25);
  EXPECT_EQ(repeated, 1);
  Frame(0.25);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(repeated, 1);
  Frame(0.25);
  EXPECT_EQ(repeated, 2);
  // Scaled time goes from 0.75 to 1.75, past the repeats due at 1.25 and 1.75, yet the callback
  // runs once.
  Frame(1.0);
  EXPECT_EQ(repeated, 3) << "at most once per frame";
  owner_.Kill();
  Frame(1.0);
  EXPECT_EQ(repeated, 3);
  EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace stage::test
