/*
 * Reads the machine's clocks, moves the virtual one, and selects which of them Clocks hands out.
 * The selection is two plain global pointers, so Use must not run while another thread reads a
 * clock.
 */
#include "stage/base/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace stage {
namespace {

const SystemClock& System() {
  static const SystemClock clock;
  return clock;
}

const IMonotonicClock* gMonotonic = nullptr;
const ICalendarClock* gCalendar = nullptr;

}  // namespace

double SystemClock::NowSeconds() const {
  // The first call fixes the start, so readings begin near 0.
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::int64_t SystemClock::UtcNowTicks() const {
  const auto sinceUnix = std::chrono::system_clock::now().time_since_epoch();
  // A tick is 100 ns, hence the division by 100.
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceUnix).count() / 100;
}

std::int32_t SystemClock::LocalOffsetSeconds(std::int64_t unixSeconds) const {
  // GCC 12 has no time-zone database in <chrono>; tm_gmtoff is the platform's answer.
  const std::time_t instant = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (localtime_r(&instant, &local) == nullptr) return 0;
  return static_cast<std::int32_t>(local.tm_gmtoff);
}

void VirtualClock::SetCalendarFrom(const ICalendarClock& calendar) {
  utcTicks_ = calendar.UtcNowTicks();
  offsetSeconds_ = calendar.LocalOffsetNowSeconds();
}

void VirtualClock::Advance(double seconds) {
  nowSeconds_ += seconds;
  // Rounded, not truncated, so a product just short of a whole tick does not lose it; 0.1 s adds
  // 1,000,000 ticks.
  utcTicks_ += static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

const IMonotonicClock& Clocks::Monotonic() { return gMonotonic != nullptr ? *gMonotonic : System(); }

const ICalendarClock& Clocks::Calendar() { return gCalendar != nullptr ? *gCalendar : System(); }

void Clocks::Use(const IMonotonicClock* monotonic, const ICalendarClock* calendar) {
  gMonotonic = monotonic;
  gCalendar = calendar;
}

}  // namespace stage
