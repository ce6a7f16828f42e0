// A signed duration in 100 ns ticks, with the total and part readings the game's countdowns use.
#pragma once

#include <compare>
#include <cstdint>

#include "stage/base/Clock.h"

namespace stage {

inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

// Holds a single tick count. The Total readings divide it as a double and keep the fraction, while
// the parts divide as integers: for 90 minutes TotalHours() is 1.5, Hours() is 1 and Minutes() is
// 30.
class TimeSpan final {
 public:
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  // Fractions and negative counts are accepted: 0.5 days is 12 hours. A day is a fixed 24 hours.
  // The result must fit 64 bits of ticks.
  [[nodiscard]] static TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }
  [[nodiscard]] static TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
  [[nodiscard]] static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
  [[nodiscard]] static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
  [[nodiscard]] static TimeSpan FromMilliseconds(double ms) { return FromUnits(ms, kTicksPerMillisecond); }

  [[nodiscard]] constexpr std::int64_t Ticks() const { return ticks_; }
  [[nodiscard]] double TotalDays() const { return Total(kTicksPerDay); }
  [[nodiscard]] double TotalHours() const { return Total(kTicksPerHour); }
  [[nodiscard]] double TotalMinutes() const { return Total(kTicksPerMinute); }
  [[nodiscard]] double TotalSeconds() const { return Total(kTicksPerSecond); }
  [[nodiscard]] double TotalMilliseconds() const { return Total(kTicksPerMillisecond); }

  // Parts truncate toward zero and carry the sign of the span: -90 s is 0 h, -1 min, -30 s.
  [[nodiscard]] constexpr std::int64_t Days() const { return ticks_ / kTicksPerDay; }
  // Divides to whole hours first, then drops the full days: 25 h reads as 1 day and 1 hour. The
  // remainder lies between -23 and 23, so the cast to int loses nothing.
  [[nodiscard]] constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  [[nodiscard]] constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  [[nodiscard]] constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  [[nodiscard]] constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

  [[nodiscard]] constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  [[nodiscard]] constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  [[nodiscard]] constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  // Compares ticks, so a minute equals 60 seconds however each was built; == comes with the
  // defaulted operator.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  [[nodiscard]] static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);
  [[nodiscard]] double Total(std::int64_t ticksPerUnit) const {
    // Both sides become double before the division, or the fraction would be cut off. Tick counts
    // are exact as a double up to 2^53, about 28 years.
    return static_cast<double>(ticks_) / static_cast<double>(ticksPerUnit);
  }

  std::int64_t ticks_ = 0;
};

}  // namespace stage
