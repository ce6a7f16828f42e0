// Conversions between date-times and Unix epoch counts; local time uses the calendar clock's
// offset, so tests can fix the time zone.
#pragma once

#include <cstdint>

#include "stage/base/DateTime.h"

namespace Omberlyn {

class TimeUtils final {
 public:
  TimeUtils() = delete;

  // Whole seconds since 1970-01-01 UTC, rounded down; a UTC date-time is taken as UTC, any
  // other as local time.
  [[nodiscard]] static std::int64_t ConvertDateTimeToEpochSeconds(stage::DateTime dateTime);
  [[nodiscard]] static std::int64_t ConvertDateTimeToEpochMilliSeconds(stage::DateTime dateTime);
  // Throws std::out_of_range outside the years 1 to 9999.
  [[nodiscard]] static stage::DateTime ConvertEpochSecondsToLocalDateTime(std::int64_t epochSeconds);
};

}  // namespace Omberlyn
