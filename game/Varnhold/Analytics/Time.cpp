/*
 * Each call reads the clock afresh, so two calls within one millisecond return the same number.
 */
#include "Varnhold/Analytics/Time.h"

#include "stage/base/Clock.h"

namespace Varnhold::Analytics {

std::int64_t Time::Milliseconds() { return stage::Clocks::Calendar().UnixMs(); }

}  // namespace Varnhold::Analytics
