// Calendar helpers shared by the notification service and its stand-ins.
#pragma once

#include <cstdint>

#include "stage/base/Clock.h"
#include "stage/base/DateTime.h"

namespace stage::sdk {

// The next local date-time, strictly after now, whose time of day is hour:minute. Values outside
// a day wrap (25:00 is 01:00), so no input can overflow; a time already past today is tomorrow's.
[[nodiscard]] DateTime NextLocalOccurrence(std::int64_t hour, std::int64_t minute,
                                           const ICalendarClock& calendar = Clocks::Calendar());

// Milliseconds since 1970-01-01 UTC of a date-time (local or unspecified values are local).
[[nodiscard]] std::int64_t UnixMsOf(DateTime dateTime, const ICalendarClock& calendar = Clocks::Calendar());

}  // namespace stage::sdk
