/*
 * Converts a fractional unit count to the nearest whole tick, halves away from zero.
 */
#include "stage/base/TimeSpan.h"

#include <cmath>

namespace stage {

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
  return TimeSpan(std::llround(count * static_cast<double>(ticksPerUnit)));
}

}  // namespace stage
