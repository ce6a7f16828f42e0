/*
 * Turns the local wall clock into 32-bit seconds since 2000 and formats second counts as text.
 */
#include "Varnhold/Utils/Epoch.h"

#include <algorithm>

#include "stage/base/Clock.h"
#include "stage/base/DateTime.h"
#include "stage/base/Format.h"

namespace Varnhold::Utils {

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

}  // namespace

std::int32_t Epoch::CurrentSeconds() {
  const std::int64_t epochTicks =
      stage::kUnixEpochTicks + stage::DaysFromCivil({2000, 1, 1}) * kSecondsPerDay * stage::kTicksPerSecond;
  const std::int64_t localTicks = stage::Clocks::Calendar().LocalNowTicks();
  // Both tick counts share one origin, so subtracting them leaves ticks since 2000; the 32-bit
  // result lasts until early 2068.
  return static_cast<std::int32_t>((localTicks - epochTicks) / stage::kTicksPerSecond);
}

std::string Epoch::GetDateString(std::int32_t totalSeconds) {
  const std::int32_t seconds = std::max(totalSeconds, 0);
  // 3725 gives 01:02:05 and 90000 gives 25:00:00.
  return stage::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace Varnhold::Utils
