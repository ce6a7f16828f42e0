/*
 * Keeps the frame clocks in one shared state that Advance updates and the getters read. Frame
 * times therefore hold still between calls of Advance, while real time is read from the monotonic
 * clock on each request. Reset has to come before the first frame, since it clears the totals and
 * sets the start that real time counts from.
 */
#include "stage/core/Time.h"

#include <algorithm>

#include "stage/base/Clock.h"

namespace stage {

namespace {

struct TimeState {
  double timeScale = 1.0;
  double deltaSeconds = 0.0;
  double unscaledDeltaSeconds = 0.0;
  double sinceStartSeconds = 0.0;
  double unscaledSinceStartSeconds = 0.0;
  double startRealSeconds = 0.0;
  double maximumDeltaSeconds = Time::kDefaultMaximumDeltaSeconds;
  std::uint64_t frameCount = 0;
};

TimeState& State() {
  static TimeState state;
  return state;
}

}  // namespace

double Time::DeltaTime() { return State().deltaSeconds; }
double Time::UnscaledDeltaTime() { return State().unscaledDeltaSeconds; }
double Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(double scale) { State().timeScale = std::max(scale, 0.0); }
double Time::TimeSinceStart() { return State().sinceStartSeconds; }
double Time::UnscaledTimeSinceStart() { return State().unscaledSinceStartSeconds; }
double Time::RealtimeSinceStartup() { return Clocks::Monotonic().NowSeconds() - State().startRealSeconds; }
std::uint64_t Time::FrameCount() { return State().frameCount; }
double Time::MaximumDeltaTime() { return State().maximumDeltaSeconds; }

// Zero, negative and NaN values are ignored; a cap of 0 would stop both frame clocks.
void Time::SetMaximumDeltaTime(double seconds) {
  if (seconds > 0.0) State().maximumDeltaSeconds = seconds;
}

// The time scale and the delta cap also go back to their defaults.
void Time::Reset(double startRealSeconds) {
  State() = TimeState{};
  State().startRealSeconds = startRealSeconds;
}

double Time::Advance(double unscaledDeltaSeconds) {
  TimeState& state = State();
  // Also rejects NaN: a bad reading must not poison every clock after it.
  const double delta = unscaledDeltaSeconds > 0.0 ? std::min(unscaledDeltaSeconds, state.maximumDeltaSeconds) : 0.0;
  // With the default cap of 1/3 and a scale of 0.5, a 2 second stall adds 1/3 to unscaled time and
  // 1/6 to scaled time.
  state.unscaledDeltaSeconds = delta;
  state.deltaSeconds = delta * state.timeScale;
  state.unscaledSinceStartSeconds += delta;
  state.sinceStartSeconds += state.deltaSeconds;
  ++state.frameCount;
  return delta;
}

}  // namespace stage
