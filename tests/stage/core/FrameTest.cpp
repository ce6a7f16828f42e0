/*
 * Drives whole engine frames on a virtual clock and reads back what ran, in which order and how
 * often. Stepper and the Noting classes write their hooks to the fixture's journal, and each Take
 * empties it, so an expectation covers just the frames since the last one. The tests go from the
 * order of phases, through routines and delayed calls tied to a component's life, to scaled and
 * real time and the quitting of the realtime loop.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "stage/core/Application.h"
#include "stage/core/Handle.h"
#include "stage/core/Time.h"
#include "stage/task/Delay.h"
#include "stage/task/RoutineRunner.h"
#include "stage/task/TaskCombinators.h"
#include "stage/task/TaskScheduler.h"

namespace stage::testing {
namespace {

using ::testing::ElementsAre;

// Writes its update hooks, and the steps of a routine it starts, to the journal.
class Stepper final : public ComponentOf<Stepper> {
 public:
  explicit Stepper(Journal* journal) : journal_(journal) {}
  int routineSteps = 0;
  bool destroyAfterLate = false;
  RoutineHandle routine;

  // Has no end of its own: it runs until it is stopped or its component is disabled or destroyed.
  Routine Count() {
    for (;;) {
      // Waiting comes before counting, so the frame that starts the routine adds no step.
      co_await WaitFrame{};
      ++routineSteps;
      journal_->push_back("routine");
    }
  }

 protected:
  void OnStart() override { routine = StartRoutine(Count()); }
  void OnUpdate() override { journal_->push_back("update"); }
  void OnLateUpdate() override {
    journal_->push_back("late");
    // Destruction is deferred: OnDestroy runs after the late updates and before rendering, not
    // inside this call.
    if (destroyAfterLate) GetObject().Destroy();
  }
  void OnDestroy() override { journal_->push_back("destroy"); }

 private:
  Journal* journal_;
};

class FrameTest : public EngineTest {};

TEST_F(FrameTest, PhasesRunInTheFrameOrder) {
  // The connections are held in locals because a ScopedConnection disconnects when it goes out of
  // scope.
  ScopedConnection platform =
      engine_->Phase(FramePhase::PlatformEvents).Connect([this](const FrameTime&) { journal_.push_back("platform"); });
  ScopedConnection tweens =
      engine_->Phase(FramePhase::Tweens).Connect([this](const FrameTime&) { journal_.push_back("tweens"); });
  ScopedConnection render =
      engine_->Phase(FramePhase::Render).Connect([this](const FrameTime&) { journal_.push_back("render"); });
  Object& object = Object::Create("Stepper");
  Stepper& stepper = object.AddComponent<Stepper>(&journal_);
  TaskScheduler::Main().Post([this] { journal_.push_back("posted"); });
  // The journal is passed as a parameter, not captured. The closure is gone at the end of this
  // statement, while the coroutine keeps its parameters until it finishes.
  Forget([](Journal* journal) -> Task<void> {
    co_await NextFrame();
    journal->push_back("task");
  }(&journal_));

  Frame();
  // Drops the first frame, in which the component starts and the posted call and the task run, so
  // the next one shows a steady frame.
  Take();
  stepper.destroyAfterLate = true;
  Frame();
  EXPECT_THAT(Take(), ElementsAre("platform", "update", "routine", "tweens", "late", "destroy", "render"));

  // The first Stepper is gone by now. This one starts its routine in the coming frame, so no
  // "routine" entry is expected yet.
  Object::Create("Late").AddComponent<Stepper>(&journal_);
  Forget([](Journal* journal) -> Task<void> {
    co_await NextFrame();
    journal->push_back("task");
  }(&journal_));
  TaskScheduler::Main().Post([this] { journal_.push_back("posted"); });
  Frame();
  EXPECT_THAT(Take(), ElementsAre("platform", "posted", "update", "task", "tweens", "late", "render"));
}

class Quiet final : public ComponentOf<Quiet> {};

// Update hooks in a base of the class, overridden again below it.
class Noting : public Component {
 public:
  Noting(std::string tag, Journal* journal) : tag_(std::move(tag)), journal_(journal) {}

 protected:
  void OnUpdate() override { Note("update"); }
  void Note(const char* hook) const { journal_->push_back(tag_ + "." + hook); }

 private:
  std::string tag_;
  Journal* journal_;
};

// Gets its update hook from Noting and adds a late one of its own. The override is private, yet
// the engine still calls it, as access is checked against the base it calls through.
class LateNoting final : public ComponentOf<LateNoting, Noting> {
 public:
  using ComponentOf::ComponentOf;

 private:
  void OnLateUpdate() override { Note("late"); }
};

class MoreNoting final : public ComponentOf<MoreNoting, Noting> {
 public:
  using ComponentOf::ComponentOf;

 protected:
  void OnUpdate() override {
    // The override replaces the inherited hook, so "b.update" appears only because of this
    // explicit call.
    Noting::OnUpdate();
    Note("more");
  }
};

TEST_F(FrameTest, EveryUpdateHookRunsEachFrameAmongComponentsWithout) {
  Object& a = Object::Create("A");
  a.AddComponent<Quiet>();
  a.AddComponent<LateNoting>("a", &journal_);
  a.AddComponent<Quiet>();
  Object::Create("B").AddComponent<MoreNoting>("b", &journal_);
  Object& c = Object::Create("C");
  c.AddComponent<Quiet>();
  for (int frame = 0; frame < 3; ++frame) {
    Frame();
    // All updates come before all late updates, and within a phase the objects follow the order in
    // which they were created.
    EXPECT_THAT(Take(), ElementsAre("a.update", "b.update", "b.more", "a.late")) << "frame " << frame;
  }
  // Added to an object whose components had no hooks.
  c.AddComponent<LateNoting>("c", &journal_);
  Frames(2);
  // Two frames in one journal: the same six entries twice, with the new component after those of A
  // and B.
  EXPECT_THAT(Take(), ElementsAre("a.update", "b.update", "b.more", "c.update", "a.late", "c.late", "a.update",
                                  "b.update", "b.more", "c.update", "a.late", "c.late"));
}

TEST_F(FrameTest, RoutineStopsWhenItsComponentIsDisabledOrDestroyed) {
  Object& object = Object::Create("Stepper");
  Stepper& stepper = object.AddComponent<Stepper>(&journal_);
  Frames(3);
  // The first frame starts the routine and the next two step it.
  EXPECT_EQ(stepper.routineSteps, 2);

  stepper.SetEnabled(false);
  Frames(2);
  EXPECT_EQ(stepper.routineSteps, 2);
  EXPECT_FALSE(RoutineRunner::Main().IsRunning(stepper.routine));

  // A disabled component cannot start a routine: the call logs an error and returns an invalid
  // handle.
  EXPECT_FALSE(stepper.StartRoutine(stepper.Count()).Valid());
  EXPECT_TRUE(log_.Sink().Contains("StartRoutine refused"));

  stepper.SetEnabled(true);
  const RoutineHandle restarted = stepper.StartRoutine(stepper.Count());
  Frames(2);
  // Two steps from before plus one for each of the two new frames. Had enabling also revived the
  // old routine, the count would be 6.
  EXPECT_EQ(stepper.routineSteps, 4);
  object.Destroy();
  Frame();
  EXPECT_FALSE(RoutineRunner::Main().IsRunning(restarted));
}

TEST_F(FrameTest, DelayedCallsStopWithTheirComponentAndCanBeCancelled) {
  Object& object = Object::Create("Caller");
  Probe& probe = object.AddComponent<Probe>("p", &journal_);
  int later = 0;
  int repeated = 0;
  // Three frames of a sixtieth make 0.05 seconds, so the six frames below leave time for a second
  // call if it repeated by mistake.
  probe.CallLater(0.05, [&] { ++later; });
  probe.InvokeRepeating(0.0, 0.02, [&] { ++repeated; });
  Frames(6);
  EXPECT_EQ(later, 1);
  EXPECT_GT(repeated, 2);

  probe.CancelInvokes();
  const int before = repeated;
  Frames(3);
  EXPECT_EQ(repeated, before);

  // Cancelling does not block later calls. This one is set up anew, then stopped by the inactive
  // object before it can fire.
  probe.InvokeRepeating(0.0, 0.02, [&] { ++repeated; });
  object.SetActive(false);
  Frames(3);
  EXPECT_EQ(repeated, before);
}

TEST_F(FrameTest, StopAllRoutinesLeavesDelayedCallsRunning) {
  Object& object = Object::Create("Stepper");
  Stepper& stepper = object.AddComponent<Stepper>(&journal_);
  int calls = 0;
  stepper.CallLater(0.05, [&] { ++calls; });
  // Runs OnStart, so there is a routine to stop; it is stopped before its first step, hence the
  // zero below.
  Frame();
  stepper.StopAllRoutines();
  Frames(5);
  EXPECT_EQ(stepper.routineSteps, 0);
  EXPECT_EQ(calls, 1);
}

TEST_F(FrameTest, TimeFollowsTheFramesTheScaleAndTheCap) {
  Frame(0.1);
  EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.1);
  EXPECT_EQ(Time::FrameCount(), 1U);

  Time::SetTimeScale(0.5);
  Frame(0.2);
  EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.1);
  EXPECT_DOUBLE_EQ(Time::UnscaledDeltaTime(), 0.2);
  // Scaled time is 0.1 plus half of 0.2, while unscaled time is 0.1 plus 0.2.
  EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.2);
  EXPECT_DOUBLE_EQ(Time::UnscaledTimeSinceStart(), 0.3);

  Frame(2.0);
  EXPECT_DOUBLE_EQ(Time::UnscaledDeltaTime(), Time::kDefaultMaximumDeltaSeconds);
  // The cap limits the frame's delta, not the real time: 0.1 + 0.2 + 2.0 is counted in full.
  EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 2.3);
  EXPECT_DOUBLE_EQ(engine_->LastFrame().deltaSeconds, Time::kDefaultMaximumDeltaSeconds * 0.5);
  EXPECT_EQ(engine_->LastFrame().frameCount, 3U);

  Time::SetTimeScale(-1.0);
  // A negative scale is clamped to zero, so time stands still and does not run backwards.
  EXPECT_DOUBLE_EQ(Time::TimeScale(), 0.0);
  Frame(0.1);
  EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.0);
}

TEST_F(FrameTest, ScaledDelayFollowsEngineTimeAndRealDelayDoesNot) {
  Time::SetTimeScale(0.0);
  bool scaledDone = false;
  bool realDone = false;
  Forget([](bool* done) -> Task<void> {
    co_await Delay(100, TimeKind::Scaled);
    *done = true;
  }(&scaledDone));
  Forget([](bool* done) -> Task<void> {
    co_await Delay(100, TimeKind::Real);
    *done = true;
  }(&realDone));
  // Ten frames are about 167 milliseconds, past the 100 of both delays, but at scale zero no
  // engine time passes.
  Frames(10);
  EXPECT_TRUE(realDone);
  EXPECT_FALSE(scaledDone);
  Time::SetTimeScale(1.0);
  Frames(10);
  EXPECT_TRUE(scaledDone);
}

TEST_F(FrameTest, RealtimeLoopRunsUntilAskedToStopThenSendsQuit) {
  Object::Create("Probe").AddComponent<Probe>("p", &journal_);
  Application::SetTargetFrameRate(1000);
  int frames = 0;
  ScopedConnection counter = engine_->Phase(FramePhase::Render).Connect([&](const FrameTime&) {
    if (++frames == 3) Application::Quit();
  });
  // The predicate never asks for a stop, so the loop ends only through Quit, after the frame that
  // called it.
  engine_->RunRealtime([] { return false; });
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(Take().back(), "p.quit");
  // Application's state is static and would otherwise reach the tests that follow.
  Application::Reset();
}

TEST(EngineSingletonTest, OnlyOneEngineAtATime) {
  // The test does without the fixture, which already holds an engine and would make this one the
  // second.
  const Engine engine;
  EXPECT_TRUE(Engine::Exists());
  EXPECT_THROW(Engine(), std::logic_error);
}

}  // namespace
}  // namespace stage::testing
