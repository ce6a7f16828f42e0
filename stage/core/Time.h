// The engine's frame clocks as game code reads them. Scaled time is the frame delta times the
// time scale; unscaled time is the frame delta alone; both use the delta capped at the maximum.
#pragma once

#include <cstdint>

namespace stage {

class Time final {
 public:
  [[nodiscard]] static double DeltaTime();
  [[nodiscard]] static double UnscaledDeltaTime();
  [[nodiscard]] static double TimeScale();
  // Negative scales are clamped to 0.
  static void SetTimeScale(double scale);
  [[nodiscard]] static double TimeSinceStart();
  [[nodiscard]] static double UnscaledTimeSinceStart();
  // Real (monotonic) seconds since the engine started.
  [[nodiscard]] static double RealtimeSinceStartup();
  [[nodiscard]] static std::uint64_t FrameCount();
  [[nodiscard]] static double MaximumDeltaTime();
  static void SetMaximumDeltaTime(double seconds);

  static constexpr double kDefaultMaximumDeltaSeconds = 1.0 / 3.0;

 private:
  friend class Engine;
  static void Reset(double startRealSeconds);
  // Starts a frame; returns the capped unscaled delta.
  static double Advance(double unscaledDeltaSeconds);
};

}  // namespace stage
