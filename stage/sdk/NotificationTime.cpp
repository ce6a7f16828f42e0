/*
 * Works out when a local time of day next comes round and converts date-times to Unix
 * milliseconds, counting in ticks.
 */
#include "stage/sdk/NotificationTime.h"

namespace stage::sdk {
namespace {

constexpr std::int64_t kMinutesPerDay = 24 * 60;
constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr std::int64_t kTicksPerDay = kMinutesPerDay * kTicksPerMinute;

// The % operator keeps the sign of the value, hence the second step: -30 over 1440 gives -30, then
// 1410.
std::int64_t FloorMod(std::int64_t value, std::int64_t divisor) { return ((value % divisor) + divisor) % divisor; }

}  // namespace

DateTime NextLocalOccurrence(std::int64_t hour, std::int64_t minute, const ICalendarClock& calendar) {
  // Hour and minute are reduced before the multiplication, which therefore cannot overflow, and
  // the sum is wrapped once more: 23 and 90 give 1380 + 90 = 1470, then 30, which is 00:30.
  const std::int64_t minuteOfDay = FloorMod(FloorMod(hour, 24) * 60 + FloorMod(minute, kMinutesPerDay), kMinutesPerDay);
  const std::int64_t localNowTicks = DateTime::Now(calendar).Ticks();
  std::int64_t fireTicks = LocalMidnightTicks(calendar.UtcNowTicks(), calendar.LocalOffsetNowSeconds()) +
                           minuteOfDay * kTicksPerMinute;
  // Equal counts as past: 08:00 requested at exactly 08:00 gives tomorrow.
  if (fireTicks <= localNowTicks) fireTicks += kTicksPerDay;
  return {fireTicks, DateTimeKind::Local};
}

std::int64_t UnixMsOf(DateTime dateTime, const ICalendarClock& calendar) {
  return (dateTime.ToUtc(calendar).Ticks() - kUnixEpochTicks) / kTicksPerMillisecond;
}

}  // namespace stage::sdk
