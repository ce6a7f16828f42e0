/*
 * Turns date-times into Unix epoch counts by way of UTC ticks, and epoch seconds back into local
 * date-times within the supported calendar range.
 */
#include "Omberlyn/Runtime/Manager/TimeUtils.h"

#include <stdexcept>
#include <string>

namespace Omberlyn {
namespace {

// Division in C++ truncates towards zero, so a negative inexact quotient needs one less: -1 tick
// falls in second -1, not 0. The divisor must be positive.
constexpr std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

std::int64_t UtcTicksSinceEpoch(stage::DateTime dateTime) {
  const stage::DateTime utc = dateTime.Kind() == stage::DateTimeKind::Utc ? dateTime : dateTime.ToUtc();
  return utc.Ticks() - stage::kUnixEpochTicks;
}

}  // namespace

std::int64_t TimeUtils::ConvertDateTimeToEpochSeconds(stage::DateTime dateTime) {
  return FloorDiv(UtcTicksSinceEpoch(dateTime), stage::kTicksPerSecond);
}

std::int64_t TimeUtils::ConvertDateTimeToEpochMilliSeconds(stage::DateTime dateTime) {
  return FloorDiv(UtcTicksSinceEpoch(dateTime), stage::kTicksPerMillisecond);
}

stage::DateTime TimeUtils::ConvertEpochSecondsToLocalDateTime(std::int64_t epochSeconds) {
  constexpr std::int64_t kMinSeconds = -stage::kUnixEpochTicks / stage::kTicksPerSecond;
  constexpr std::int64_t kMaxSeconds = (stage::DateTime::kMaxTicks - stage::kUnixEpochTicks) / stage::kTicksPerSecond;
  if (epochSeconds < kMinSeconds || epochSeconds > kMaxSeconds) {
    throw std::out_of_range("Epoch seconds outside the years 1 to 9999: " + std::to_string(epochSeconds));
  }
  // The offset is asked for this very instant, since it can change over the year.
  const std::int64_t localSeconds = epochSeconds + stage::Clocks::Calendar().LocalOffsetSeconds(epochSeconds);
  // A second check is needed because the offset can push a valid instant past either end of the
  // range.
  if (localSeconds < kMinSeconds || localSeconds > kMaxSeconds) {
    throw std::out_of_range("Epoch seconds outside the years 1 to 9999: " + std::to_string(epochSeconds));
  }
  return {stage::kUnixEpochTicks + localSeconds * stage::kTicksPerSecond, stage::DateTimeKind::Local};
}

}  // namespace Omberlyn
