// The two outside clocks: real monotonic time and calendar time. Everything reads them through
// Clocks, so tests and headless runs can put a VirtualClock in their place.
#pragma once

#include <cstdint>

namespace stage {

// 100 ns ticks since 0001-01-01 00:00 UTC, the unit of the saved 64-bit date-time encoding.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class IMonotonicClock {
 public:
  virtual ~IMonotonicClock() = default;
  // Seconds since an arbitrary start; never scaled, paused or set back.
  [[nodiscard]] virtual double NowSeconds() const = 0;
};

class ICalendarClock {
 public:
  virtual ~ICalendarClock() = default;
  [[nodiscard]] virtual std::int64_t UtcNowTicks() const = 0;
  // Local time minus UTC, in seconds, at the given instant (daylight saving included).
  [[nodiscard]] virtual std::int32_t LocalOffsetSeconds(std::int64_t unixSeconds) const = 0;

  [[nodiscard]] std::int64_t UnixMs() const { return (UtcNowTicks() - kUnixEpochTicks) / kTicksPerMillisecond; }
  [[nodiscard]] std::int64_t UnixSeconds() const { return (UtcNowTicks() - kUnixEpochTicks) / kTicksPerSecond; }
  [[nodiscard]] std::int32_t LocalOffsetNowSeconds() const { return LocalOffsetSeconds(UnixSeconds()); }
  [[nodiscard]] std::int64_t LocalNowTicks() const {
    return UtcNowTicks() + static_cast<std::int64_t>(LocalOffsetNowSeconds()) * kTicksPerSecond;
  }
};

// The machine's clocks: steady_clock, system_clock and localtime_r.
class SystemClock final : public IMonotonicClock, public ICalendarClock {
 public:
  [[nodiscard]] double NowSeconds() const override;
  [[nodiscard]] std::int64_t UtcNowTicks() const override;
  [[nodiscard]] std::int32_t LocalOffsetSeconds(std::int64_t unixSeconds) const override;
};

// A clock that moves only when told to; real and calendar time advance together.
class VirtualClock final : public IMonotonicClock, public ICalendarClock {
 public:
  explicit VirtualClock(std::int64_t utcTicks = kUnixEpochTicks + 1'767'225'600LL * kTicksPerSecond,
                        std::int32_t localOffsetSeconds = 0)
      : utcTicks_(utcTicks), offsetSeconds_(localOffsetSeconds) {}

  void Advance(double seconds);
  void SetUtcTicks(std::int64_t ticks) { utcTicks_ = ticks; }
  void SetLocalOffsetSeconds(std::int32_t seconds) { offsetSeconds_ = seconds; }
  // The calendar jumps to that clock's present and keeps its current local offset from then on.
  void SetCalendarFrom(const ICalendarClock& calendar);

  [[nodiscard]] double NowSeconds() const override { return nowSeconds_; }
  [[nodiscard]] std::int64_t UtcNowTicks() const override { return utcTicks_; }
  [[nodiscard]] std::int32_t LocalOffsetSeconds(std::int64_t) const override { return offsetSeconds_; }

 private:
  double nowSeconds_ = 0.0;
  std::int64_t utcTicks_;
  std::int32_t offsetSeconds_;
};

class Clocks final {
 public:
  [[nodiscard]] static const IMonotonicClock& Monotonic();
  [[nodiscard]] static const ICalendarClock& Calendar();
  // nullptr restores the system clock. The clocks must outlive their use.
  static void Use(const IMonotonicClock* monotonic, const ICalendarClock* calendar);
};

// Installs a virtual clock for the lifetime of the scope (tests, headless runs).
class ScopedVirtualClock final {
 public:
  ScopedVirtualClock() { Clocks::Use(&clock_, &clock_); }
  ~ScopedVirtualClock() { Clocks::Use(nullptr, nullptr); }
  ScopedVirtualClock(const ScopedVirtualClock&) = delete;
  ScopedVirtualClock& operator=(const ScopedVirtualClock&) = delete;
  [[nodiscard]] VirtualClock& Clock() { return clock_; }

 private:
  VirtualClock clock_;
};

}  // namespace stage
