/*
 * Turns an upgrade's remaining time into an offer to finish it early and into countdown text,
 * using nothing but the arguments.
 */
#include "Varnhold/Manager/Upgrade/SkipOffer.h"

#include <algorithm>
#include <cmath>

#include "stage/base/Format.h"

namespace Varnhold::Manager {

SkipOffer ChooseSkipOffer(std::int32_t currentLevel, stage::TimeSpan timeLeft) {
  if (currentLevel <= 1) return {SkipPanel::Free, 0};
  const double minutes = timeLeft.TotalMinutes();
  if (minutes < 1.0) return {SkipPanel::Ads, 0};
  // The test above keeps this at 1 or more. Begun minutes are free: 10.5 minutes cost 10 gems
  // without a video choice, while exactly 10 cost the same and still offer it.
  const auto gems = static_cast<std::int32_t>(std::floor(minutes));
  return {minutes > 10.0 ? SkipPanel::Gems : SkipPanel::AdsOrGems, gems};
}

std::string FormatTimeLeft(stage::TimeSpan timeLeft) {
  // Negative time shows as 0s; 3725 seconds show as 1:2:5s.
  const std::int64_t totalSeconds = std::max<std::int64_t>(0, timeLeft.Ticks() / stage::kTicksPerSecond);
  const std::int64_t hours = totalSeconds / 3600;
  const std::int64_t minutes = totalSeconds / 60 % 60;
  const std::int64_t seconds = totalSeconds % 60;
  if (hours > 0) return stage::Format("{0}:{1}:{2}s", hours, minutes, seconds);
  if (minutes > 0) return stage::Format("{0}:{1}s", minutes, seconds);
  return stage::Format("{0}s", seconds);
}

}  // namespace Varnhold::Manager
