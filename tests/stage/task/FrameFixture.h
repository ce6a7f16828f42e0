// Drives the main scheduler and routine runner by hand on a virtual clock, one frame at a time.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/task/RoutineRunner.h"
#include "stage/task/TaskScheduler.h"

namespace stage::test {

class FrameFixture : public ::testing::Test {
 protected:
  FrameFixture() { ResetAll(); }
  ~FrameFixture() override { ResetAll(); }

  // One frame: the queue, the clocks, step routines, due continuations, end of frame.
  void Frame(double realDeltaSeconds, double scaledDeltaSeconds) {
    clock_.Clock().Advance(realDeltaSeconds);
    scaledSeconds_ += scaledDeltaSeconds;
    Scheduler().DrainPosted();
    Scheduler().SetTimes(clock_.Clock().NowSeconds(), scaledSeconds_);
    Runner().Step();
    Scheduler().RunDue();
    Runner().StepEndOfFrame();
  }
  void Frame(double deltaSeconds = 0.0) { Frame(deltaSeconds, deltaSeconds); }

  static TaskScheduler& Scheduler() { return TaskScheduler::Main(); }
  static RoutineRunner& Runner() { return RoutineRunner::Main(); }
  CaptureLogSink& Logged() { return log_.Sink(); }

 private:
  static void ResetAll() {
    RoutineRunner::Main().Reset();
    TaskScheduler::Main().Reset();
  }

  ScopedVirtualClock clock_;
  ScopedLogCapture log_;
  double scaledSeconds_ = 0.0;
};

// The what() text of a fault, or "" when there is none.
inline std::string FaultText(const std::exception_ptr& fault) {
  if (fault == nullptr) return "";
  try {
    std::rethrow_exception(fault);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "not a std::exception";
  }
}

// Counts its own destructions, to show that a coroutine frame was freed.
class FrameSentinel final {
 public:
  explicit FrameSentinel(int& destroyed) : destroyed_(&destroyed) {}
  FrameSentinel(const FrameSentinel&) = delete;
  FrameSentinel& operator=(const FrameSentinel&) = delete;
  ~FrameSentinel() { ++*destroyed_; }

 private:
  int* destroyed_;
};

}  // namespace stage::test
